/*
 * Converts lengths between twips and pixels; 4 pixels give 60 twips.
 */
#include "platform/Twips.h"

#include "platform/WholeNumber.h"

int32_t gfn_TwipsToPixels(double twips) {
    return gfn_CLng(twips / kTwipsPerPixel);
}

int32_t gfn_PixelsToTwips(int32_t pixels) {
    return pixels * kTwipsPerPixel;
}

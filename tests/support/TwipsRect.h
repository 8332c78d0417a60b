#pragma once
#include <QRect>

#include "platform/Twips.h"

// A control's place given in twips, as the dialogs lay themselves out, in pixels.
inline QRect gfn_TwipsRect(int left, int top, int width, int height) {
    return {gfn_TwipsToPixels(left), gfn_TwipsToPixels(top), gfn_TwipsToPixels(width),
            gfn_TwipsToPixels(height)};
}

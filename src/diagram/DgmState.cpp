/*
 * Defines the three scroll bounds, zero at start, and the zoom rounding.
 */
#include "diagram/DgmState.h"

#include "platform/WholeNumber.h"

int32_t g_ScrollMinH = 0;
int32_t g_ScrollMinV = 0;
int32_t g_ScrollExtV = 0;

int32_t gfn_Zoomed(double zoom, double value) {
    return gfn_CLng(zoom * value);
}

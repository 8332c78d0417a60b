#pragma once
#include <QRect>

#include "platform/Twips.h"

// A place given in twips as a rectangle in pixels.
inline QRect gfn_TwipsRect(int left, int top, int width, int height) {
    return {gfn_TwipsToPixels(left), gfn_TwipsToPixels(top), gfn_TwipsToPixels(width),
            gfn_TwipsToPixels(height)};
}

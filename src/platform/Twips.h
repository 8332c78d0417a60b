#pragma once
#include <cstdint>

// Form and grid geometry is given in twips. The program maps 15 twips to one pixel (the
// platform's 100 % scaling); pixels are rounded to the nearest whole pixel, halves to even.
inline constexpr int32_t kTwipsPerPixel = 15;

int32_t gfn_TwipsToPixels(double twips);
int32_t gfn_PixelsToTwips(int32_t pixels);

// Twips and pixels at the screen's resolution.
#pragma once

#include <windows.h>

namespace runtime::win32 {

// The screen's dots per inch, across and down.
struct Resolution {
    int x;
    int y;
};

Resolution ScreenResolution();

// MulDiv(twips, dpi, 1440): 15 twips to the pixel at 96 dpi.
int TwipsToPixels(int twips, int dpi);
float PixelsToTwips(int pixels, int dpi);

// A box given in twips as a pixel rectangle: left and top convert on their own, so boxes that
// share an edge in twips share it in pixels.
RECT TwipsBoxToPixels(int left, int top, int width, int height, Resolution dpi);

}  // namespace runtime::win32

/*
 * Converts between twips and pixels, keeping the across and down resolutions apart for boxes.
 */
#include "runtime/win32/units.h"

#include "runtime/core/form_design.h"
#include "runtime/win32/gdi_handles.h"

namespace runtime::win32 {

Resolution ScreenResolution() {
    const ScreenDc screen;
    return {GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

// MulDiv rounds to the nearest pixel: 100 twips at 96 dpi is 6.67, so 7, which PixelsToTwips turns
// back into 105.
int TwipsToPixels(int twips, int dpi) {
    return MulDiv(twips, dpi, kTwipsPerInch);
}

float PixelsToTwips(int pixels, int dpi) {
    return static_cast<float>(pixels) * static_cast<float>(kTwipsPerInch) / static_cast<float>(dpi);
}

RECT TwipsBoxToPixels(int left, int top, int width, int height, Resolution dpi) {
    const int x = TwipsToPixels(left, dpi.x);
    const int y = TwipsToPixels(top, dpi.y);
    return {x, y, x + TwipsToPixels(width, dpi.x), y + TwipsToPixels(height, dpi.y)};
}

}  // namespace runtime::win32

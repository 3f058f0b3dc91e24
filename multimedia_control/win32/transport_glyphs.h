// The pictures on the transport buttons: triangles, bars, a square, a dot and the eject sign.
#pragma once

#include <windows.h>

#include "multimedia_control/core/transport_button.h"

namespace multimedia_control {

// Draws the button's glyph filled in one colour, scaled to the square box.
void DrawGlyph(HDC dc, TransportButton button, const RECT& box, COLORREF colour);

}  // namespace multimedia_control

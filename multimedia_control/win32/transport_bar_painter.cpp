/*
 * Draws the bar from the look of each button, without asking the window or the device.
 * PaintTransportBar takes each rectangle from the layout, and PaintButton draws face, edge, glyph
 * and focus mark over one another in that order.
 */
#include "multimedia_control/win32/transport_bar_painter.h"

#include <algorithm>

#include "multimedia_control/win32/transport_bar_layout.h"
#include "multimedia_control/win32/transport_glyphs.h"

namespace multimedia_control {

namespace {

// The glyph's square, centred in the button; a pressed button's glyph moves down and right.
RECT GlyphBox(const RECT& button, bool pressed) {
    const int width = button.right - button.left, height = button.bottom - button.top;
    // A 40 by 30 button gives min(34, 9) = 9, placed 15 from the left and 10 from the top.
    const int size = std::min(width - 6, height * 3 / 10);
    const int shift = pressed ? 1 : 0;
    const int left = button.left + (width - size) / 2 + shift;
    const int top = button.top + (height - size) / 2 + shift;
    return RECT{left, top, left + size, top + size};
}

void PaintButton(HDC dc, const RECT& rect, TransportButton button, const ButtonLook& look) {
    RECT face = rect;
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &face, look.pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    const RECT box = GlyphBox(rect, look.pressed);
    // Buttons under 6 pixels wide give a negative size; below 3 pixels the glyph is left out.
    if (box.right - box.left >= 3) {
        if (look.enabled) {
            DrawGlyph(dc, button, box, GetSysColor(COLOR_BTNTEXT));
        } else {
            // Etched: a highlight one pixel down and right under the shadow.
            RECT etched = box;
            OffsetRect(&etched, 1, 1);
            DrawGlyph(dc, button, etched, GetSysColor(COLOR_BTNHIGHLIGHT));
            // Drawn second, so the shadow covers the highlight except along its lower right rim.
            DrawGlyph(dc, button, box, GetSysColor(COLOR_BTNSHADOW));
        }
    }
    if (look.focused) {
        RECT focus = rect;
        // Drawn inside the edge. DrawFocusRect inverts pixels, so it relies on the face having
        // been freshly filled.
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace

void PaintTransportBar(HDC dc, const RECT& client, const BarLook& look) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    for (std::size_t i = 0; i < kTransportButtonCount; ++i) {
        const auto button = static_cast<TransportButton>(i);
        PaintButton(dc, ButtonRect(client, button), button, look[i]);
    }
}

}  // namespace multimedia_control

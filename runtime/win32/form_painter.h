// Painting of a form's own surface: its background and its windowless controls.
#pragma once

#include <windows.h>

#include <string>

#include "runtime/core/form_design.h"

namespace runtime::win32 {

// The back colour over the whole client area, then the picture (if any) at its own size from
// the top-left corner.
void PaintBackground(HDC dc, const RECT& client, COLORREF back_color, HBITMAP picture);

struct LabelLook {
    RECT box;
    const std::wstring& caption;
    Alignment alignment;
    bool opaque;
    COLORREF back_color;
    bool border;
    HFONT font;
};

// An opaque label fills its box, a transparent one leaves what lies beneath; a border is one
// pixel in the window frame colour; the text wraps at words, in the system's text colour.
void PaintLabel(HDC dc, const LabelLook& label);

}  // namespace runtime::win32

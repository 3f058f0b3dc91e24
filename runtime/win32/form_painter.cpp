/*
 * Draws a form's background and labels with GDI into whatever device context it is given. The
 * background has to come first, since it covers the whole client area and transparent labels let
 * it show through.
 */
#include "runtime/win32/form_painter.h"

#include "runtime/win32/gdi_handles.h"

namespace runtime::win32 {

void PaintBackground(HDC dc, const RECT& client, COLORREF back_color, HBITMAP picture) {
    const Brush back(CreateSolidBrush(back_color));
    FillRect(dc, &client, back.get());
    if (!picture) return;
    BITMAP info{};
    if (!GetObjectW(picture, sizeof(info), &info)) return;
    const MemoryDc source(dc);
    const SelectedObject selected(source.get(), picture);
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
}

void PaintLabel(HDC dc, const LabelLook& label) {
    RECT text_box = label.box;
    if (label.opaque) {
        const Brush back(CreateSolidBrush(label.back_color));
        FillRect(dc, &label.box, back.get());
    }
    if (label.border) {
        FrameRect(dc, &label.box, GetSysColorBrush(COLOR_WINDOWFRAME));
        // Keeps the text clear of the one-pixel frame.
        InflateRect(&text_box, -1, -1);
    }
    // An empty label still gets its fill and border.
    if (label.caption.empty()) return;

    // DT_NOPREFIX draws an ampersand as it stands instead of underlining the next letter.
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    switch (label.alignment) {
        case Alignment::Left:
            format |= DT_LEFT;
            break;
        case Alignment::Right:
            format |= DT_RIGHT;
            break;
        case Alignment::Center:
            format |= DT_CENTER;
            break;
    }
    const SelectedObject font(dc, label.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The clip region belongs to the device context; without the save and restore, later controls
    // would be confined to this label's box.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, text_box.left, text_box.top, text_box.right, text_box.bottom);
    DrawTextW(dc, label.caption.c_str(), static_cast<int>(label.caption.size()), &text_box, format);
    RestoreDC(dc, saved);
}

}  // namespace runtime::win32

/*
 * Gives callers label and text box objects that may outlive the form's window: Detach nulls the
 * handle, and each call tests it first. A label stores its caption and has the form repaint the
 * box, while a text box reads and writes the EDIT window directly.
 */
#include "runtime/win32/form_controls.h"

#include <utility>

#include "runtime/core/error.h"
#include "runtime/win32/run_time_errors.h"

namespace runtime::win32 {

LabelObject::LabelObject(HWND form_window, RECT box, std::wstring caption)
    : form_window_(form_window), box_(box), caption_(std::move(caption)) {}

void LabelObject::SetCaption(const std::wstring& caption) {
    if (!form_window_) RaiseObjectUnloaded();
    caption_ = caption;
    InvalidateRect(form_window_, &box_, FALSE);
}

std::wstring LabelObject::Caption() {
    if (!form_window_) RaiseObjectUnloaded();
    return caption_;
}

void TextBoxObject::SetText(const std::wstring& text) {
    if (!edit_) RaiseObjectUnloaded();
    if (!SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()))) {
        Raise(kOutOfMemory);  // the text box refused the text
    }
}

std::wstring TextBoxObject::Text() {
    if (!edit_) RaiseObjectUnloaded();
    const auto length = SendMessageW(edit_, WM_GETTEXTLENGTH, 0, 0);
    // WM_GETTEXT also writes a terminating null, hence the extra slot: "Open" needs 5, and the
    // resize to the copied count leaves 4.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(edit_, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                     reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace runtime::win32

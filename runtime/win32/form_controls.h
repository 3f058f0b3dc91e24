// The objects a form hands out for its labels and text boxes. Each lives as long as someone
// holds it; once the form's window is gone its calls raise "Object was unloaded".
#pragma once

#include <windows.h>

#include <string>

#include "runtime/core/form_model.h"

namespace runtime::win32 {

// A windowless label: its caption lives here, the form paints it in its box.
class LabelObject final : public RefCounted<Label> {
public:
    LabelObject(HWND form_window, RECT box, std::wstring caption);

    void SetCaption(const std::wstring& caption) override;
    std::wstring Caption() override;

    // For painting; the caption as it stands.
    const std::wstring& caption() const noexcept { return caption_; }
    // Called by the form when its window goes.
    void Detach() noexcept { form_window_ = nullptr; }

private:
    HWND form_window_;
    RECT box_;
    std::wstring caption_;
};

// A text box: a real EDIT child window.
class TextBoxObject final : public RefCounted<TextBox> {
public:
    explicit TextBoxObject(HWND edit) : edit_(edit) {}

    void SetText(const std::wstring& text) override;
    std::wstring Text() override;

    HWND window() const noexcept { return edit_; }
    void Detach() noexcept { edit_ = nullptr; }

private:
    HWND edit_;
};

}  // namespace runtime::win32

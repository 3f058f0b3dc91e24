// A form: a top-level window built from its design, with windowless labels and images painted
// on its own surface, text boxes as EDIT children and hosted controls as children of their own.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/form_design.h"
#include "runtime/win32/alpha_picture.h"
#include "runtime/win32/form_controls.h"
#include "runtime/win32/form_host.h"
#include "runtime/win32/gdi_handles.h"
#include "runtime/win32/hosted_control.h"
#include "runtime/win32/units.h"
#include "runtime/win32/window_procedure.h"

namespace runtime::win32 {

class ControlEventSink;

// Mouse routing: a press anywhere over a windowless control's box belongs to that control,
// which captures the mouse; releasing the left button over the same box is its Click. Where
// boxes overlap (neighbours share one pixel column) the later control of the design lies on
// top and takes the press, as it is also painted last. A press on no control's box is the
// form's MouseDown. Child windows take their own mouse input.
//
// Lifetime: the window holds a count on its form from WM_NCCREATE to WM_NCDESTROY; every
// handler call holds another, so a handler may unload its own form and run to its end. Once
// the window is gone, calls on the form and its controls raise "Object was unloaded".
class FormWindow final : public RefCounted<Form> {
public:
    FormWindow(const FormDesign& design, FormHost& host);
    ~FormWindow() override;

    // Creates the hidden window and its controls in the design's order; raises the run time's
    // error when a picture, a control class or a window cannot be had, leaving no window.
    void Build();

    Ref<DispatchControl> HostedControl(const std::wstring& name) override;
    Ref<TextBox> TextBoxControl(const std::wstring& name) override;
    Ref<Label> LabelControl(const std::wstring& name) override;
    std::int32_t hWnd() override;
    void SetWindowState(std::int16_t state) override;
    std::int16_t GetWindowState() override;

    const FormDesign& design() const noexcept { return design_; }
    HWND Window() const noexcept { return window_; }
    bool IsLoaded() const noexcept { return window_ != nullptr; }

    // Raises the Load event (reporting what its handler throws).
    void RaiseLoad() noexcept;
    // Shows the window modeless, centred on the screen when the design says so, and gives the
    // first tab stop the focus.
    void Show();
    // Destroys the window; nothing when it is already gone.
    void Unload() noexcept;

    // A control's box in client pixels, for tests and the run time's own use.
    std::optional<RECT> ControlBox(const std::wstring& name) const;
    // Paints the whole client area (without child windows) into dc.
    void PaintClient(HDC dc);

    static const wchar_t* ClassName() noexcept;
    static bool IsFormWindow(HWND window) noexcept;

    // For the hosted controls' events.
    void RaiseControlEvent(std::wstring source, const wchar_t* event_name) noexcept;
    void ForgetHost() noexcept { host_ = nullptr; }

private:
    struct Windowless {
        const ControlDesign* design;
        RECT box;
        Font own_font;
        Ref<LabelObject> label;
        std::optional<AlphaPicture> picture;
    };
    struct Child {
        const ControlDesign* design;
        HWND window;
        Ref<TextBoxObject> text_box;
        Ref<win32::HostedControl> hosted;
        std::unique_ptr<ControlEventSink> events;
    };

    template <class Owner>
    friend LRESULT CALLBACK AttachedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void Attach(HWND window) noexcept { window_ = window; }
    void Detach() noexcept;

    void LoadPictures();
    HFONT DefaultFont() const noexcept;
    void CreateControl(const ControlDesign& control, int index);
    std::vector<const Child*> ChildrenInTabOrder() const;
    void OrderTabStops();
    HWND FirstTabStop() const;

    void OnPaint();
    void OnButtonDown(UINT message, WPARAM flags, POINT point);
    void OnButtonUp(UINT message, POINT point);
    void OnSetFocus();
    void OnDestroy() noexcept;

    int WindowlessAt(POINT point) const;  // -1: none
    const EventBinding* FindBinding(const wchar_t* source, const wchar_t* event) const;
    template <class Call>
    void Dispatch(const EventBinding& binding, Call&& call) noexcept;
    void ReportCurrentFailure(const EventBinding& binding) noexcept;
    void RequireWindow() const;

    const FormDesign& design_;
    FormHost* host_;
    Resolution dpi_;
    HWND window_ = nullptr;
    bool loaded_ = false;  // counted by the host as a loaded form
    Bitmap background_;
    Icon big_icon_, small_icon_;
    Font default_font_;
    std::vector<Windowless> windowless_;
    std::vector<Child> children_;
    int pressed_ = -1;         // the windowless control holding the mouse
    UINT pressed_button_ = 0;  // the button-down message that pressed it
    HWND last_focus_ = nullptr;
    WindowState pending_state_ = WindowState::Normal;  // applied when first shown
};

}  // namespace runtime::win32

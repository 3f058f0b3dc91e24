// The multimedia control as a child window: the transport bar, its keyboard and mouse, the
// update timer, and the properties by dispatch ID.
#pragma once

#include <windows.h>

#include <optional>

#include "multimedia_control/core/multimedia_control_logic.h"
#include "multimedia_control/win32/transport_bar_painter.h"
#include "multimedia_control/win32/winmm_device.h"
#include "runtime/core/ref.h"
#include "runtime/win32/hosted_control.h"
#include "runtime/win32/window_procedure.h"

namespace multimedia_control {

constexpr UINT kUpdateIntervalMs = 1000;

class MultimediaControlWindow final : public runtime::RefCounted<runtime::win32::HostedControl>,
                                      private StatusEventSink {
public:
    // Creates the window in the site's bounds; raises the run time's error when it cannot.
    static runtime::Ref<MultimediaControlWindow> Create(
        const runtime::win32::HostedControlSite& site);

    HWND Window() const noexcept override { return window_; }

    // Raise the run time's error once the window is gone.
    void PutProperty(runtime::DispId id, const runtime::Variant& value) override;
    runtime::Variant GetProperty(runtime::DispId id) override;

    // What the bar shows, for tests.
    ButtonSet EnabledButtons() const;
    MciError LastError() const { return logic_.LastError(); }
    std::optional<TransportButton> FocusedButton() const;
    RECT ButtonRectOf(TransportButton button) const;

    explicit MultimediaControlWindow(runtime::win32::ControlEvents* events);

private:
    template <class Owner>
    friend LRESULT CALLBACK runtime::win32::AttachedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void Attach(HWND window) noexcept { window_ = window; }
    void Detach() noexcept { window_ = nullptr; }

    void RaiseStatusUpdate() noexcept override;

    void OnPaint();
    void Paint(HDC dc);
    void OnButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void OnButtonUp(POINT point);
    void OnKeyDown(WPARAM key, LPARAM flags);
    void OnKeyUp(WPARAM key);
    void MoveFocus(int step);
    void Fire(TransportButton button);
    void SyncWithDevice();
    bool IsEnabled(TransportButton button) const;
    RECT Client() const;

    WinmmDevice device_;
    MultimediaControlLogic logic_{device_};  // after the device: goes first, closing it
    runtime::win32::ControlEvents* events_;
    HWND window_ = nullptr;
    ButtonSet shown_;
    TransportButton focused_ = TransportButton::Prev;
    std::optional<TransportButton> pressed_;  // held by the mouse
    bool pressed_inside_ = false;
    bool space_down_ = false;
};

}  // namespace multimedia_control

/*
 * Runs the transport bar as a child window. HandleMessage hands mouse and key messages to handlers
 * that track a pressed and a focused button, and a completed press goes through Fire to the logic
 * object, which works the device. After presses, property calls and timer updates, SyncWithDevice
 * compares the enabled buttons with those last shown and repaints on a difference. Painting only
 * reads this state.
 */
#include "multimedia_control/win32/multimedia_control_window.h"

#include <windowsx.h>

#include "runtime/win32/gdi_handles.h"
#include "multimedia_control/win32/transport_bar_layout.h"
#include "runtime/core/error.h"

namespace multimedia_control {

namespace {

constexpr wchar_t kWindowClassName[] = L"OrvanelMultimediaControl";
constexpr UINT_PTR kUpdateTimerId = 1;

// The macros keep the sign, which matters while the mouse is captured: a point 5 pixels left of
// the window arrives as -5, where LOWORD would give 65531.
POINT PointOf(LPARAM lparam) {
    return POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

}  // namespace

// The sink is not owned and may be null; RaiseStatusUpdate checks it before use.
MultimediaControlWindow::MultimediaControlWindow(runtime::win32::ControlEvents* events)
    : events_(events) {}

runtime::Ref<MultimediaControlWindow> MultimediaControlWindow::Create(
    const runtime::win32::HostedControlSite& site) {
    static const ATOM window_class = runtime::win32::RegisterWindowClass(
        kWindowClassName, &runtime::win32::AttachedWindowProc<MultimediaControlWindow>);
    if (!window_class) {
        runtime::Raise(runtime::kOutOfMemory, "Cannot register the multimedia control's class");
    }
    auto control = runtime::MakeRef<MultimediaControlWindow>(site.events);
    // Settings go in before the window exists, because WM_CREATE runs inside CreateWindowExW and
    // already syncs the bar with the logic.
    if (site.saved_settings) control->logic_.ApplySavedSettings(site.saved_settings);
    // For a child window the menu argument carries the control's id.
    const HWND window = CreateWindowExW(
        0, kWindowClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
        site.bounds.left, site.bounds.top, site.bounds.right - site.bounds.left,
        site.bounds.bottom - site.bounds.top, site.parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(site.control_id)), GetModuleHandleW(nullptr),
        control.get());
    // Also reached when WM_CREATE returns -1 because no timer could be had.
    if (!window) {
        runtime::Raise(runtime::kOutOfMemory, "Cannot create the multimedia control's window");
    }
    return control;
}

LRESULT MultimediaControlWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    const HWND window = window_;
    switch (message) {
        case WM_CREATE:
            if (!SetTimer(window, kUpdateTimerId, kUpdateIntervalMs, nullptr)) return -1;
            SyncWithDevice();
            return 0;
        case WM_DESTROY:
            KillTimer(window, kUpdateTimerId);
            // References can keep this object, and device_ with it, alive after its window, so the
            // device is closed here and not left to the destructor.
            logic_.Execute(Command::Close);  // no road out leaves the drive held
            return 0;
        case WM_TIMER:
            if (wparam != kUpdateTimerId) break;
            logic_.Update(*this);  // raises the event last; touch nothing after it
            return 0;
        case WM_ERASEBKGND:
            // Claims the background is erased; Paint covers the whole client area, and a separate
            // erase would flicker.
            return 1;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(wparam));
            return 0;
        case WM_LBUTTONDOWN:
            OnButtonDown(PointOf(lparam));
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(PointOf(lparam));
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(PointOf(lparam));
            return 0;
        case WM_CAPTURECHANGED:
            // Capture lost to another window abandons the press without firing. OnButtonUp clears
            // pressed_ before it releases capture, so an ordinary release passes by here.
            if (pressed_ && reinterpret_cast<HWND>(lparam) != window) {
                pressed_.reset();
                InvalidateRect(window, nullptr, FALSE);
            }
            return 0;
        case WM_GETDLGCODE:
            // Keeps the arrow keys for moving between buttons; a dialog would otherwise use them
            // to move between controls.
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
            OnKeyDown(wparam, lparam);
            return 0;
        case WM_KEYUP:
            OnKeyUp(wparam);
            return 0;
        case WM_SETFOCUS:
            // The remembered button may have been disabled in the meantime, so the focus goes to
            // the next enabled one.
            if (!IsEnabled(focused_)) MoveFocus(1);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            // Losing the focus cancels a held space bar, so its release fires nothing.
            space_down_ = false;
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_ENABLE:
            // Disabling the window empties EnabledButtons, which greys the whole bar.
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void MultimediaControlWindow::PutProperty(runtime::DispId id, const runtime::Variant& value) {
    if (!window_) runtime::Raise(runtime::kObjectNotSet, "The multimedia control is gone");
    logic_.PutProperty(id, value);
    SyncWithDevice();
}

runtime::Variant MultimediaControlWindow::GetProperty(runtime::DispId id) {
    if (!window_) runtime::Raise(runtime::kObjectNotSet, "The multimedia control is gone");
    runtime::Variant value = logic_.GetProperty(id);
    SyncWithDevice();
    return value;
}

// The bar is brought up to date before the event goes out, so a handler finds it current. The
// event comes last because its handler may destroy the control.
void MultimediaControlWindow::RaiseStatusUpdate() noexcept {
    SyncWithDevice();
    if (window_ && events_) events_->Raise(kStatusUpdateEvent);
}

ButtonSet MultimediaControlWindow::EnabledButtons() const {
    // A disabled window counts as having no enabled button, which stops mouse, keyboard and focus
    // alike, since they all ask IsEnabled.
    if (!window_ || !IsWindowEnabled(window_)) return {};
    return logic_.EnabledButtons();
}

std::optional<TransportButton> MultimediaControlWindow::FocusedButton() const {
    if (!window_ || GetFocus() != window_ || !IsEnabled(focused_)) return std::nullopt;
    return focused_;
}

RECT MultimediaControlWindow::ButtonRectOf(TransportButton button) const {
    return ButtonRect(Client(), button);
}

bool MultimediaControlWindow::IsEnabled(TransportButton button) const {
    return EnabledButtons().Has(button);
}

RECT MultimediaControlWindow::Client() const {
    RECT client{};
    if (window_) GetClientRect(window_, &client);
    return client;
}

void MultimediaControlWindow::SyncWithDevice() {
    if (!window_) return;
    const ButtonSet enabled = EnabledButtons();
    // The timer comes here each second; leaving early avoids a repaint when nothing changed.
    if (enabled == shown_) return;
    shown_ = enabled;
    if (!enabled.Has(focused_)) MoveFocus(1);
    // Draws the held button as released, but keeps pressed_ so that the mouse-up still ends the
    // drag and the capture.
    if (pressed_ && !enabled.Has(*pressed_)) pressed_inside_ = false;
    InvalidateRect(window_, nullptr, FALSE);
}

void MultimediaControlWindow::OnPaint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (!dc) return;
    const RECT client = Client();
    // A client rectangle starts at (0, 0), so right and bottom are its width and height.
    runtime::win32::BackBuffer buffer(dc, client.right, client.bottom);
    if (buffer.IsValid()) {
        Paint(buffer.dc());
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer.dc(), 0, 0, SRCCOPY);
    } else {
        // Without an off-screen surface the bar is drawn directly: it may flicker, but it appears.
        Paint(dc);
    }
    EndPaint(window_, &paint);
}

void MultimediaControlWindow::Paint(HDC dc) {
    const bool has_focus = GetFocus() == window_;
    BarLook look;
    for (std::size_t i = 0; i < kTransportButtonCount; ++i) {
        const auto button = static_cast<TransportButton>(i);
        look[i].enabled = IsEnabled(button);
        // A button looks pressed while the mouse holds it and is over it, or while the space bar
        // holds the focused one.
        look[i].pressed = look[i].enabled && ((pressed_ == button && pressed_inside_) ||
                                              (space_down_ && focused_ == button));
        look[i].focused = look[i].enabled && has_focus && focused_ == button;
    }
    PaintTransportBar(dc, Client(), look);
}

void MultimediaControlWindow::OnButtonDown(POINT point) {
    // SetFocus delivers WM_SETFOCUS before it returns, and that may move focused_, so the clicked
    // button is stored afterwards.
    if (GetFocus() != window_) SetFocus(window_);
    const std::optional<TransportButton> button = ButtonAt(Client(), point);
    if (!button || !IsEnabled(*button)) return;
    pressed_ = button;
    pressed_inside_ = true;
    focused_ = *button;
    // Capture brings moves and the release here even when the mouse leaves the window.
    SetCapture(window_);
    InvalidateRect(window_, nullptr, FALSE);
}

void MultimediaControlWindow::OnMouseMove(POINT point) {
    if (!pressed_) return;
    const RECT rect = ButtonRectOf(*pressed_);
    const bool inside = PtInRect(&rect, point) != FALSE;
    if (inside == pressed_inside_) return;
    pressed_inside_ = inside;
    InvalidateRect(window_, nullptr, FALSE);
}

void MultimediaControlWindow::OnButtonUp(POINT point) {
    if (!pressed_) return;
    const TransportButton button = *pressed_;
    const RECT rect = ButtonRectOf(button);
    const bool inside = PtInRect(&rect, point) != FALSE;
    // The press is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once. The
    // button and the hit test are taken beforehand.
    pressed_.reset();
    pressed_inside_ = false;
    ReleaseCapture();
    InvalidateRect(window_, nullptr, FALSE);
    // Asked again because the device may have changed while the button was held.
    if (inside && IsEnabled(button)) Fire(button);
}

void MultimediaControlWindow::OnKeyDown(WPARAM key, LPARAM flags) {
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            MoveFocus(-1);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocus(1);
            break;
        case VK_SPACE:
            // Bit 30 tells that the key was already down, which also rules out a space bar held
            // since before the focus came.
            if ((flags & (1 << 30)) == 0 && IsEnabled(focused_)) {  // not a repeat
                space_down_ = true;
                InvalidateRect(window_, nullptr, FALSE);
            }
            break;
        default:
            break;
    }
}

void MultimediaControlWindow::OnKeyUp(WPARAM key) {
    if (key != VK_SPACE || !space_down_) return;
    space_down_ = false;
    InvalidateRect(window_, nullptr, FALSE);
    if (IsEnabled(focused_)) Fire(focused_);
}

// Steps round the bar to the next enabled button: from Prev (0) a step of -1 gives (0 - 1 + 9) % 9
// = 8, Eject. The ninth try is the starting button itself; with none enabled the focus stays put.
void MultimediaControlWindow::MoveFocus(int step) {
    const int count = static_cast<int>(kTransportButtonCount);
    int index = static_cast<int>(focused_);
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (IsEnabled(static_cast<TransportButton>(index))) {
            focused_ = static_cast<TransportButton>(index);
            // A held space bar belonged to the old button and must not fire the new one.
            space_down_ = false;
            InvalidateRect(window_, nullptr, FALSE);
            return;
        }
    }
}

void MultimediaControlWindow::Fire(TransportButton button) {
    logic_.Press(button);
    // Shows the result of the press at once instead of at the next timer tick.
    SyncWithDevice();
}

}  // namespace multimedia_control

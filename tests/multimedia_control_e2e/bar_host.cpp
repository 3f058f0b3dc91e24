// A small window with the transport bar in it, set up and opened as the disc window does it.
// Its caption counts the status events: "Transport bar test N".
#include <windows.h>

#include <string>

#include "multimedia_control/core/dispatch_ids.h"
#include "multimedia_control/win32/multimedia_control.h"
#include "runtime/core/error.h"

namespace {

constexpr wchar_t kClassName[] = L"OrvanelTransportBarTest";

class CaptionCounter final : public runtime::win32::ControlEvents {
public:
    void Raise(const wchar_t*) noexcept override {
        ++count_;
        // The window is null until the set-up in wWinMain is over. An event before that is counted
        // but not shown, so the next caption would include it.
        if (window)
            SetWindowTextW(window, (L"Transport bar test " + std::to_wstring(count_)).c_str());
    }
    HWND window = nullptr;

private:
    int count_ = 0;
};

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        // Posts WM_QUIT, for which GetMessageW returns 0, and so ends the loop in wWinMain.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &HostProc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = CreateSolidBrush(RGB(0, 96, 160));
    window_class.lpszClassName = kClassName;
    RegisterClassExW(&window_class);

    const HWND window = CreateWindowExW(0, kClassName, L"Transport bar test 0",
                                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 260, 140,
                                        nullptr, nullptr, instance, nullptr);
    // Declared before the control, which gets a pointer to it in the site. Locals are destroyed in
    // reverse order, so the reference to the control goes first.
    CaptionCounter events;
    runtime::Ref<runtime::win32::HostedControl> control;
    try {
        // The rectangle runs from 20 to 178 and from 30 to 71, which makes the control 158 by 41
        // pixels. The 1 is its control ID.
        const runtime::win32::HostedControlSite site{window, RECT{20, 30, 178, 71}, 1,
                                                     L"DeviceType=CDAudio", &events};
        control = multimedia_control::kMultimediaControlClass.create(site);
        control->PutProperty(multimedia_control::kTimeFormatId, std::int32_t{10});
        control->PutProperty(multimedia_control::kDeviceTypeId, L"CDAudio");
        // The open comes last, once the time format and the device type have been put.
        control->PutProperty(multimedia_control::kCommandId, L"Open");
    } catch (const runtime::Error& e) {
        MessageBoxA(nullptr, e.what(), "Transport bar test", MB_OK);
        return 1;
    }
    events.window = window;
    ShowWindow(window, SW_SHOW);

    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; the comparison with 0 ends the loop on
    // both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives the host dialog-style keys such as Tab. A message handled here has already been
        // processed and must not be dispatched again.
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

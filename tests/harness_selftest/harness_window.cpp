// A small window for the harness's own test: a coloured client area with three child
// controls; a left click on the surface changes the caption and the colour, Escape quits
// with exit code 3. It paints "painted text" so a +font log has something to show.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"OrvanelHarnessWindow";
constexpr wchar_t kCaption[] = L"Orvanel harness window";
constexpr wchar_t kClickedCaption[] = L"Orvanel harness window clicked";
constexpr COLORREF kColour = RGB(32, 128, 224);
constexpr COLORREF kClickedColour = RGB(224, 96, 32);
constexpr int kClientWidth = 240;
constexpr int kClientHeight = 120;
// Travels through PostQuitMessage into the result of WinMain and differs from 1, which reports a
// failed start.
constexpr int kExitCode = 3;

// Owns one GDI brush and deletes it at the end of its scope. Copying is barred because two owners
// would delete the same handle.
class SolidBrush {
public:
    explicit SolidBrush(COLORREF colour) : brush_(CreateSolidBrush(colour)) {}
    ~SolidBrush() { DeleteObject(brush_); }
    SolidBrush(const SolidBrush&) = delete;
    SolidBrush& operator=(const SolidBrush&) = delete;
    HBRUSH get() const { return brush_; }

private:
    HBRUSH brush_;
};

// Lives in WinMain, and the window keeps only a pointer to it, so it must outlast the window.
struct WindowState {
    bool clicked = false;
};

// The label shows the DPI the process sees, while positions are plain pixels and do not scale with
// it. For a child window the menu argument carries the control id, hence the casts of 101 to 103.
// The edit box is returned so that it can be given the focus.
HWND CreateChildren(HWND window) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    wchar_t dpi_text[32];
    wsprintfW(dpi_text, L"dpi %d", dpi);
    CreateWindowExW(0, L"STATIC", dpi_text, WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, window,
                    reinterpret_cast<HMENU>(101), instance, nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"edit",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 10, 40, 120,
                                22, window, reinterpret_cast<HMENU>(102), instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 140,
                    40, 60, 22, window, reinterpret_cast<HMENU>(103), instance, nullptr);
    return edit;
}

void Paint(HWND window, const WindowState& state) {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming back.
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    SolidBrush brush(state.clicked ? kClickedColour : kColour);
    FillRect(dc, &client, brush.get());
    // Lets the fill colour show behind the letters instead of a box in the background colour.
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 10, 75, L"painted text", 12);
    EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Null until WM_NCCREATE has stored the pointer and again after WM_NCDESTROY, so the cases
    // that use it check first.
    auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_NCCREATE: {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            // Goes on to DefWindowProcW, whose result lets the creation continue and which sets
            // the caption.
            break;
        }
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        case WM_ERASEBKGND:
            // Claims the background is done, since Paint fills the whole client area itself.
            return 1;
        case WM_PAINT:
            if (state) {
                Paint(window, *state);
                return 0;
            }
            break;
        case WM_LBUTTONUP:
            // Only the first click has an effect; later ones find clicked already set.
            if (state && !state->clicked) {
                state->clicked = true;
                SetWindowTextW(window, kClickedCaption);
                InvalidateRect(window, nullptr, FALSE);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(kExitCode);
            return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.lpszClassName = kClassName;
    if (!RegisterClassExW(&window_class)) return 1;

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    // Grows the wanted client size by borders and caption. Left and top become negative, so the
    // window size is taken from the differences.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    WindowState state;
    // The state pointer passed last reaches WindowProc in WM_NCCREATE.
    HWND window = CreateWindowExW(0, kClassName, kCaption, style, 100, 80, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, &state);
    if (!window) return 1;
    HWND edit = CreateChildren(window);
    ShowWindow(window, show);
    UpdateWindow(window);
    SetFocus(edit);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The focus is in the edit box, so the key is addressed to that control and WindowProc
        // would not see it. Destroying the window leads to WM_DESTROY and the quit message; the
        // key is not dispatched, because its target is gone.
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
            DestroyWindow(window);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // When the loop ends on WM_QUIT, wParam holds the exit code.
    return static_cast<int>(message.wParam);
}

/*
 * Gives the tests a real window around the control, a disc to play and a way to see what was
 * painted. SimulatedDisc passes its files to the drive through environment variables, so it has to
 * exist before the control opens the device; what the drive then writes to the log comes back
 * through Log and Requests. Timer events arrive while PumpUntil runs the thread's messages,
 * whereas Click sends its messages directly and has finished when it returns. PaintedBar has the
 * control paint into a bitmap and keeps a copy of the pixels, so it shows the state at its
 * construction and not later changes.
 */
#include "test_host.h"

#include <fstream>
#include <sstream>

namespace multimedia_control::testing {

namespace {

constexpr wchar_t kHostClass[] = L"OrvanelMultimediaControlTestHost";
constexpr int kControlId = 7;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterHostClass() {
    // The initialiser of a local static runs once, so further hosts in the same process do not try
    // to register the class name again, which would fail.
    static const bool registered = [] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = &HostProc;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        window_class.lpszClassName = kHostClass;
        return RegisterClassExW(&window_class) != 0;
    }();
    (void)registered;
}

std::wstring TempFile(const wchar_t* prefix) {
    wchar_t folder[MAX_PATH];
    wchar_t file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    // With 0 as the number, the call picks an unused name and creates an empty file under it,
    // which reserves the name.
    GetTempFileNameW(folder, prefix, 0, file);
    return file;
}

void WriteFile(const std::wstring& path, const std::string& text) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << text << "\n";
}

}  // namespace

void PumpMessages(DWORD milliseconds) {
    // The predicate is false throughout, so the whole time is used up.
    PumpUntil([] { return false; }, milliseconds);
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        // Empties the queue before the predicate is tested, so even a time of 0 handles the
        // messages already waiting.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done()) return true;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 0x20, or 32 ms.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return false;
        // Sleeps until new input arrives or the remaining time is up, instead of spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

void RecordingEvents::Raise(const wchar_t* event_name) noexcept {
    // The event is recorded before the callback runs, so it counts even if the callback destroys
    // the control.
    names.emplace_back(event_name);
    times.push_back(GetTickCount());
    if (on_raise) on_raise();
}

HostWindow::HostWindow(const wchar_t* saved_settings) {
    RegisterHostClass();
    window_ = CreateWindowExW(0, kHostClass, L"Multimedia control test", WS_OVERLAPPEDWINDOW, 50,
                              50, 300, 150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // From 10 to 168 and from 20 to 61 is 158 by 41 pixels. The site points at events_, which is
    // declared before control_ and is therefore destroyed after it.
    runtime::win32::HostedControlSite site{window_, RECT{10, 20, 168, 61}, kControlId,
                                           saved_settings, &events_};
    control_ = MultimediaControlWindow::Create(site);
}

HostWindow::~HostWindow() {
    Destroy();
}

void HostWindow::Destroy() {
    // The window may have been destroyed already, by a handler for instance. Clearing the handle
    // makes a second call, such as the destructor's, do nothing.
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    window_ = nullptr;
}

POINT HostWindow::CentreOf(TransportButton button) const {
    const RECT rect = control_->ButtonRectOf(button);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void HostWindow::Click(TransportButton button) {
    const POINT at = CentreOf(button);
    const LPARAM position = MAKELPARAM(at.x, at.y);
    SendMessageW(control_->Window(), WM_LBUTTONDOWN, MK_LBUTTON, position);
    SendMessageW(control_->Window(), WM_LBUTTONUP, 0, position);
}

SimulatedDisc::SimulatedDisc(const std::string& description)
    : disc_path_(TempFile(L"dsc")), log_path_(TempFile(L"log")) {
    WriteFile(disc_path_, description);
    // TempFile left an empty file behind. Without it the log is absent until something is written,
    // and Log then returns no lines.
    DeleteFileW(log_path_.c_str());
    SetEnvironmentVariableW(L"FAKECD_DISC", disc_path_.c_str());
    SetEnvironmentVariableW(L"FAKECD_LOG", log_path_.c_str());
}

SimulatedDisc::~SimulatedDisc() {
    // The variables go first, so they do not name files that have been deleted.
    ForgetSimulatedDisc();
    DeleteFileW(disc_path_.c_str());
    DeleteFileW(log_path_.c_str());
}

void SimulatedDisc::Change(const std::string& description) {
    // The new text is written in full beside the old file and then moved over it, so a reader does
    // not meet a half-written description.
    const std::wstring aside = disc_path_ + L".new";
    WriteFile(aside, description);
    MoveFileExW(aside.c_str(), disc_path_.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::vector<std::string> SimulatedDisc::Log() const {
    std::vector<std::string> lines;
    std::ifstream in(log_path_.c_str());
    for (std::string line; std::getline(in, line);) {
        // A carriage return left at the end would make comparisons with the expected lines fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SimulatedDisc::Requests(const std::vector<std::string>& words) const {
    std::vector<std::string> requests;
    for (std::string line : Log()) {
        // Takes the text up to the first blank. Without a blank, find gives npos and substr
        // returns the whole line.
        const std::string word = line.substr(0, line.find(' '));
        bool wanted = false;
        for (const std::string& w : words) wanted = wanted || w == word;
        if (!wanted) continue;
        // Removes the five characters of the first " wait": "pause wait" becomes "pause".
        const std::size_t wait = line.find(" wait");
        if (wait != std::string::npos) line.erase(wait, 5);
        requests.push_back(line);
    }
    return requests;
}

void ForgetSimulatedDisc() {
    SetEnvironmentVariableW(L"FAKECD_DISC", nullptr);
    SetEnvironmentVariableW(L"FAKECD_LOG", nullptr);
}

PaintedBar::PaintedBar(const MultimediaControlWindow& control) {
    const HWND window = control.Window();
    // A client rectangle starts at 0, 0, so right and bottom serve as width and height from here
    // on.
    GetClientRect(window, &client_);
    for (std::size_t i = 0; i < kTransportButtonCount; ++i)
        buttons_.push_back(control.ButtonRectOf(static_cast<TransportButton>(i)));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client_.right;
    info.bmiHeader.biHeight = -client_.bottom;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    // Has the control paint into the memory context, which works for a hidden window too.
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // GDI may batch its drawing; the flush completes it before the bitmap's memory is read
    // directly.
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    // Rows of 32-bit pixels have no padding, so width times height values cover the image. The
    // copy must come before DeleteObject, which frees the memory behind bits.
    pixels_.assign(pixels, pixels + client_.right * client_.bottom);
    // A bitmap cannot be deleted while it is selected into a context, so the previous one goes
    // back first.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

COLORREF PaintedBar::Pixel(int x, int y) const {
    // Rows follow one another from the top: at a width of 158, x 3 and y 2 give index 2 * 158 + 3
    // = 319.
    const DWORD bgr = pixels_[static_cast<std::size_t>(y * client_.right + x)];
    // The bitmap keeps red in the third byte and blue in the lowest, while a COLORREF has them the
    // other way round: 0x00FF0000 here becomes 0x000000FF.
    return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

int PaintedBar::CountInButton(TransportButton button, COLORREF colour) const {
    RECT rect = buttons_[static_cast<std::size_t>(button)];
    InflateRect(&rect, -4, -4);  // inside the 3-D edge and the focus rectangle
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) count += Pixel(x, y) == colour ? 1 : 0;
    return count;
}

}  // namespace multimedia_control::testing

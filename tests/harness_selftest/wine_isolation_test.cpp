// What every Windows test may rely on from the prefix it runs in.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The prefix maps the face the program asks for to Debian's Comic Neue (Wine still reports the
// requested name), whose bold 13-pixel "Num. ofTracks:" fits the 105-pixel box it is drawn in;
// the fallback face is 113 pixels wide.
TEST(WinePrefix, ComicSansMsSelectsComicNeue) {
    HFONT font =
        CreateFontW(-13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Comic Sans MS");
    ASSERT_NE(font, nullptr);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, L"Num. ofTracks:", 14, &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    EXPECT_LT(extent.cx, 105);
}

bool painted = false;

LRESULT CALLBACK RecordPaint(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) painted = true;
    return DefWindowProcW(window, message, wparam, lparam);
}

TEST(WinePrefix, ShownWindowIsForegroundAndPainted) {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = RecordPaint;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"OrvanelIsolationTest";
    ASSERT_NE(RegisterClassW(&window_class), 0);
    HWND window = CreateWindowExW(0, window_class.lpszClassName, L"isolation", WS_POPUP, 10, 10,
                                  100, 50, nullptr, nullptr, window_class.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    EXPECT_TRUE(painted);
    // Nobody else's window in this wineserver can take the foreground away.
    EXPECT_EQ(GetForegroundWindow(), window);
    DestroyWindow(window);
}

// Run twice in a row by CTest: the second run must not see the first run's write.
TEST(WinePrefix, RegistryWritesStayInThisRunsCopy) {
    const wchar_t* key_name = L"Software\\OrvanelHarness";
    HKEY key = nullptr;
    LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, key_name, 0, KEY_READ, &key);
    if (opened == ERROR_SUCCESS) RegCloseKey(key);
    EXPECT_EQ(opened, ERROR_FILE_NOT_FOUND) << "a write from another run leaked into this prefix";
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key_name, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

}  // namespace

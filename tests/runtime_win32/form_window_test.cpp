/*
 * Tests a form through its real window: a test loads the form of the test design, sends it
 * messages or calls its methods, then checks window styles, painted pixels, recorded boxes or the
 * log that the design's handlers write. Load() itself logs "Load visible=0", so a test either
 * expects that entry or clears the log first. on_load has to be set before Load(), while on_fail
 * is read when the fake control raises its Fail event. Many of the tests that use pixel positions
 * skip unless the screen is at 96 dpi, where one pixel is 15 twips.
 */
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <functional>
#include <new>
#include <stdexcept>

#include "fake_hosted_control.h"
#include "form_fixture.h"
#include "runtime/core/error.h"
#include "runtime/win32/gdi_handles.h"

namespace test_forms {
namespace {

using runtime::Error;
using runtime::Ref;
using runtime::win32::FormWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// RECT is a global type, so gtest's EXPECT_EQ would not find this operator by argument-dependent
// lookup. The tests therefore compare inside EXPECT_TRUE and print the box themselves.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

// Takes client coordinates in pixels. A point on no child gives the form itself, and a point
// outside the client area gives null.
HWND ChildAt(HWND form, int x, int y) {
    return ChildWindowFromPointEx(form, {x, y}, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
}

// Zero means that the call raised nothing. Only runtime errors are turned into numbers; any other
// exception passes through and fails the test.
std::int32_t ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

TEST_F(FormTest, ControlBoxesAreTheDesignsTwipsInPixels) {
    if (!At96Dpi()) GTEST_SKIP() << "the expected pixels are for 96 dpi";
    const auto form = Load();
    struct Row {
        const wchar_t* name;
        RECT box;
    };
    // Right and bottom are exclusive, so imgBanner's last column is 129, which is also lblSeam's
    // first. The mouse test below relies on this shared column.
    const Row rows[] = {
        {L"Text1", {10, 90, 70, 110}},      {L"fakeCtl", {100, 90, 160, 110}},
        {L"lblPlain", {10, 10, 50, 30}},    {L"lblOpaque", {60, 10, 100, 30}},
        {L"imgBanner", {110, 10, 130, 20}}, {L"lblSeam", {129, 10, 139, 20}},
        {L"lblClose", {150, 10, 170, 30}},
    };
    for (const Row& row : rows) {
        const auto box = form->ControlBox(row.name);
        ASSERT_TRUE(box.has_value());
        EXPECT_TRUE(*box == row.box)
            << "control " << std::string(row.name, row.name + wcslen(row.name)) << ": "
            << Describe(*box);
    }
    RECT window{}, client{};
    GetWindowRect(form->Window(), &window);
    GetClientRect(form->Window(), &client);
    EXPECT_EQ(window.right - window.left, 200);
    EXPECT_EQ(window.bottom - window.top, 120);
    EXPECT_EQ(client.right, 200) << "no frame: the client area is the whole window";
    EXPECT_EQ(client.bottom, 120);

    const auto* fake = FakeHostedControl::Last();
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->site().parent, form->Window());
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE(fake->site().bounds == (RECT{100, 90, 160, 110}));
    EXPECT_STREQ(fake->site().saved_settings, L"Mode=1");
}

TEST_F(FormTest, WindowHasNoFrameNoTaskbarButtonAndTheDesignsCaptionAndIcon) {
    const auto form = Load();
    const HWND window = form->Window();
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME. The check fails if even one bit of a listed
    // style is set, so it is stricter than asking for the whole style.
    for (const LONG_PTR absent : {WS_CAPTION, WS_THICKFRAME, WS_BORDER, WS_DLGFRAME, WS_SYSMENU,
                                  WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_FALSE(style & absent) << std::hex << absent;
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    const HWND owner = GetWindow(window, GW_OWNER);
    ASSERT_NE(owner, nullptr) << "an owned window gets no taskbar button";
    // The owner must be hidden, or it would be a visible window of its own beside the form.
    EXPECT_FALSE(IsWindowVisible(owner));

    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    EXPECT_STREQ(caption, L"Test form");
    // DefWindowProc answers 0 when a window has only its class's icon, so a nonzero answer points
    // to icons set on the window itself.
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(FormTest, LoadRunsHiddenThenShowCentresOnTheScreen) {
    if (!At96Dpi()) GTEST_SKIP() << "the stored position is for 96 dpi";
    const auto form = Load();
    // The Load handler has already run although Show has not been called, and it saw a hidden
    // window.
    EXPECT_THAT(Log(), ElementsAre("Load visible=0"));
    RECT before{};
    GetWindowRect(form->Window(), &before);
    EXPECT_EQ(before.left, 20);
    EXPECT_EQ(before.top, 30);

    form->Show();
    EXPECT_TRUE(IsWindowVisible(form->Window()));
    RECT after{};
    GetWindowRect(form->Window(), &after);
    // On a screen of 1920 by 1080 this gives (1920 - 200) / 2 = 860 and (1080 - 120) / 2 = 480, in
    // place of the stored 20 and 30.
    EXPECT_EQ(after.left, (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
    EXPECT_EQ(after.top, (GetSystemMetrics(SM_CYSCREEN) - 120) / 2);
    EXPECT_EQ(after.right - after.left, 200);
}

TEST_F(FormTest, DefaultInstanceIsOneFormWhileLoadedAndANewOneAfterUnload) {
    const auto first = Load();
    EXPECT_EQ(Load().get(), first.get());
    // The name is in capitals to check that forms are found whatever the case.
    EXPECT_EQ(app_->DefaultInstance(L"FRMTEST").get(), first.get());
    // Three requests have been made by now, but a single Load entry shows that the later two found
    // the loaded form.
    EXPECT_THAT(Log(), ElementsAre("Load visible=0"));
    EXPECT_EQ(ErrorNumberOf([&] { app_->DefaultInstance(L"frmOther"); }), runtime::kObjectNotSet);

    first->Unload();
    const auto second = Load();
    // first still holds its reference, so the old object has not been freed and the new one cannot
    // happen to have the same address.
    EXPECT_NE(second.get(), first.get());
    EXPECT_TRUE(second->IsLoaded());
    EXPECT_THAT(Log(), ElementsAre("Load visible=0", "Load visible=0"));
}

// One mouse message: x and y are client pixels, and flags is the message's wParam, the MK_ bits
// for buttons and keys held down.
struct MouseStep {
    UINT message;
    int x, y;
    WPARAM flags;
};

// The steps are sent in order, and the log must then equal expected exactly, so an empty list
// means that no handler may run.
struct RoutingCase {
    const char* what;
    std::vector<MouseStep> steps;
    std::vector<std::string> expected;
};

// A press belongs to the control under it even if that control has no handler or is transparent at
// that point, and the form then gets no MouseDown. Click needs the left button to go down and up
// on the same control. Where two controls overlap, the later one wins: column 129 goes to lblSeam,
// while column 128 is still the image's.
TEST_F(FormTest, MousePressesBelongToTheControlUnderThemAndTheRestToTheForm) {
    if (!At96Dpi()) GTEST_SKIP() << "the points are for 96 dpi";
    const auto form = Load();
    // A MouseDown entry holds the button (1 left, 2 right, 4 middle), the keys (1 Shift, 2
    // Control, 3 both) and the point in twips. The pixel (80, 60) becomes 80 * 15 = 1200 and 60 *
    // 15 = 900, and (195, 5) becomes 2925 and 75.
    const RoutingCase cases[] = {
        {"click on a label",
         {{WM_LBUTTONDOWN, 20, 20, MK_LBUTTON}, {WM_LBUTTONUP, 20, 20, 0}},
         {"lblPlain.Click"}},
        {"click on a label's transparent part, away from its text",
         {{WM_LBUTTONDOWN, 46, 26, MK_LBUTTON}, {WM_LBUTTONUP, 46, 26, 0}},
         {"lblPlain.Click"}},
        {"press on a label, release outside it",
         {{WM_LBUTTONDOWN, 20, 20, MK_LBUTTON}, {WM_LBUTTONUP, 80, 60, 0}},
         {}},
        {"press outside, release on a label",
         {{WM_LBUTTONDOWN, 80, 60, MK_LBUTTON}, {WM_LBUTTONUP, 20, 20, 0}},
         {"MouseDown 1 0 1200 900"}},
        {"right button on a label",
         {{WM_RBUTTONDOWN, 20, 20, MK_RBUTTON}, {WM_RBUTTONUP, 20, 20, 0}},
         {}},
        {"label without a Click handler",
         {{WM_LBUTTONDOWN, 70, 20, MK_LBUTTON}, {WM_LBUTTONUP, 70, 20, 0}},
         {}},
        {"transparent part of the image",
         {{WM_LBUTTONDOWN, 125, 15, MK_LBUTTON}, {WM_LBUTTONUP, 125, 15, 0}},
         {}},
        {"the column the image shares with a later label",
         {{WM_LBUTTONDOWN, 129, 15, MK_LBUTTON}, {WM_LBUTTONUP, 129, 15, 0}},
         {"lblSeam.Click"}},
        {"the image's column before it",
         {{WM_LBUTTONDOWN, 128, 15, MK_LBUTTON}, {WM_LBUTTONUP, 128, 15, 0}},
         {}},
        {"just right of a label's box",
         {{WM_LBUTTONDOWN, 50, 20, MK_LBUTTON}, {WM_LBUTTONUP, 50, 20, 0}},
         {"MouseDown 1 0 750 300"}},
        {"each button with its shift keys on the form's surface",
         {{WM_LBUTTONDOWN, 80, 60, MK_LBUTTON | MK_SHIFT},
          {WM_LBUTTONUP, 80, 60, 0},
          {WM_RBUTTONDOWN, 5, 115, MK_RBUTTON | MK_CONTROL},
          {WM_RBUTTONUP, 5, 115, 0},
          {WM_MBUTTONDOWN, 195, 5, MK_MBUTTON | MK_SHIFT | MK_CONTROL},
          {WM_MBUTTONUP, 195, 5, 0}},
         {"MouseDown 1 1 1200 900", "MouseDown 2 2 75 1725", "MouseDown 4 3 2925 75"}},
    };
    // One form serves all the cases, so a press that a case failed to finish would also upset the
    // cases after it.
    for (const RoutingCase& c : cases) {
        Log().clear();
        for (const MouseStep& step : c.steps)
            SendMessageW(form->Window(), step.message, step.flags, MAKELPARAM(step.x, step.y));
        EXPECT_EQ(Log(), c.expected) << c.what;
        // Whatever took the capture on the press must have given it up by the last release.
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
    }
}

TEST_F(FormTest, PressOnAControlTakesTheCapture) {
    const auto form = Load();
    SendMessageW(form->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    EXPECT_EQ(GetCapture(), form->Window());
    // Losing the capture (another window took it) ends the press without a Click.
    ReleaseCapture();
    // The release is over the same label as the press and would be a Click if the press were still
    // open. The log was not cleared, so the lone Load entry proves that nothing was added.
    SendMessageW(form->Window(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    EXPECT_THAT(Log(), ElementsAre("Load visible=0"));
}

// The handler of lblClose unloads its own form in the middle of a Click. The window goes at once,
// but the form object must stay alive until the handler returns, which the entries after "window
// gone" show.
TEST_F(FormTest, UnloadFromTheFormsOwnClickHandlerLetsTheHandlerRunToItsEnd) {
    if (!At96Dpi()) GTEST_SKIP() << "the points are for 96 dpi";
    const auto form = Load();
    Log().clear();
    SendMessageW(form->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(160, 20));
    SendMessageW(form->Window(), WM_LBUTTONUP, 0, MAKELPARAM(160, 20));
    EXPECT_THAT(Log(), ElementsAre("lblClose.Click", "window gone", "hWnd raised 364",
                                   "caption raised 364", "end"));
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_EQ(app_->LoadedForms(), 0);
    // The test's own reference keeps the object usable after the unload, but members that need the
    // loaded form raise 364, just as they did inside the handler.
    EXPECT_EQ(ErrorNumberOf([&] { form->LabelControl(L"lblPlain"); }), 364);
    EXPECT_EQ(ErrorNumberOf([&] { form->SetWindowState(0); }), 364);
    form->Unload();  // again: nothing

    MSG quit{};
    // The filter picks out the quit message alone, and PM_REMOVE takes it off the queue so that it
    // cannot end a later loop.
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        << "the last form's end ends the message loop";
    EXPECT_EQ(quit.wParam, 0u);
}

TEST_F(FormTest, ControlsByNameOfTheirOwnKindOnly) {
    const auto form = Load();
    struct Row {
        const char* kind;
        const wchar_t* name;
        std::int32_t error;
    };
    // An error of 0 means found. A control of another kind and a name that does not exist both
    // give 438, so callers cannot tell them apart by number. FAKECTL checks that case is ignored.
    const Row rows[] = {
        {"hosted", L"fakeCtl", 0},    {"hosted", L"FAKECTL", 0},      {"hosted", L"Text1", 438},
        {"text box", L"Text1", 0},    {"text box", L"lblPlain", 438}, {"label", L"lblPlain", 0},
        {"label", L"imgBanner", 438}, {"label", L"nothing", 438},
    };
    for (const Row& row : rows) {
        // Copied into a string so that the comparisons below look at the characters, not at
        // pointers.
        const std::string kind = row.kind;
        const auto error = ErrorNumberOf([&] {
            if (kind == "hosted") {
                EXPECT_TRUE(form->HostedControl(row.name));
            }
            if (kind == "text box") {
                EXPECT_TRUE(form->TextBoxControl(row.name));
            }
            if (kind == "label") {
                EXPECT_TRUE(form->LabelControl(row.name));
            }
        });
        EXPECT_EQ(error, row.error)
            << row.kind << " " << std::string(row.name, row.name + wcslen(row.name));
    }
}

TEST_F(FormTest, TextBoxIsACentredEditWithoutLengthLimitInTheMessageFont) {
    if (!At96Dpi()) GTEST_SKIP() << "the points are for 96 dpi";
    const auto form = Load();
    // The point (20, 100) lies inside Text1's box, {10, 90, 70, 110}.
    const HWND edit = ChildAt(form->Window(), 20, 100);
    wchar_t class_name[16] = {};
    GetClassNameW(edit, class_name, 16);
    ASSERT_EQ(_wcsicmp(class_name, L"Edit"), 0);
    const LONG_PTR style = GetWindowLongPtrW(edit, GWL_STYLE);
    EXPECT_TRUE(style & ES_CENTER);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_FALSE(style & ES_READONLY);
    EXPECT_TRUE(GetWindowLongPtrW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    // An edit control's default limit is well below 65536, so a larger answer shows that the limit
    // was raised on purpose.
    EXPECT_GT(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 0x10000);

    NONCLIENTMETRICSW metrics{};
    // SystemParametersInfoW needs the size filled in before the call, or it fails.
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof(font), &font);
    EXPECT_STREQ(font.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(font.lfHeight, metrics.lfMessageFont.lfHeight);

    const auto text_box = form->TextBoxControl(L"Text1");
    text_box->SetText(L"12:34");
    wchar_t shown[16] = {};
    GetWindowTextW(edit, shown, 16);
    EXPECT_STREQ(shown, L"12:34");
    // The text is changed through the window, past the TextBox object, so Text() must read the
    // window and not return what SetText was last given.
    SetWindowTextW(edit, L"typed");
    EXPECT_EQ(text_box->Text(), L"typed");
}

TEST_F(FormTest, HostedControlGetsItsPropertiesAndItsBoundEventsReachCode) {
    const auto form = Load();
    auto* fake = FakeHostedControl::Last();
    ASSERT_NE(fake, nullptr);
    // Cleared after loading, so that only the calls made below are compared.
    Log().clear();
    form->HostedControl(L"fakeCtl")->PutProperty(23, runtime::Variant(L"Open"));
    fake->RaiseEvent(L"Changed");
    // An event without a handler must be ignored without a log entry or an error. The next call
    // differs from the first in case only, and must still reach the handler.
    fake->RaiseEvent(L"NotBound");
    fake->RaiseEvent(L"changed");
    EXPECT_THAT(Log(),
                ElementsAre("put 23 VT_BSTR \"Open\"", "fakeCtl.Changed", "fakeCtl.Changed"));
    EXPECT_TRUE(GetWindowLongPtrW(fake->Window(), GWL_STYLE) & WS_TABSTOP)
        << "a control with a tab index is a tab stop";
}

TEST_F(FormTest, TabOrderFollowsTheTabIndexesNotTheDesignsOrder) {
    const auto form = Load();
    const HWND fake = FakeHostedControl::Last()->Window();
    const HWND edit = form->TextBoxControl(L"Text1") ? ChildAt(form->Window(), 20, 100) : nullptr;
    // Dialog navigation follows the order of the child windows, so the control that comes first in
    // tab order has to be the first child.
    EXPECT_EQ(GetWindow(form->Window(), GW_CHILD), fake);
    EXPECT_EQ(GetNextDlgTabItem(form->Window(), fake, FALSE), edit);
    // From the last tab stop the search wraps round to the first.
    EXPECT_EQ(GetNextDlgTabItem(form->Window(), edit, FALSE), fake);
}

TEST_F(FormTest, FailureInAHandlerIsReportedOncePerSourceAndTheProgramGoesOn) {
    const auto form = Load();
    auto* fake = FakeHostedControl::Last();
    on_fail = [](runtime::Form&) { runtime::Raise(runtime::kInvalidPropertyValue); };
    // The source and the failure are the same each time, so three failures give one box.
    for (int i = 0; i < 3; ++i) fake->RaiseEvent(L"Fail");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].owner, form->Window());
    EXPECT_EQ(boxes_[0].caption, L"TestApp");
    EXPECT_EQ(boxes_[0].text, L"Run-time error '380':\n\nInvalid property value");

    Log().clear();
    // The control and its other handlers must still work after the failures.
    fake->RaiseEvent(L"Changed");
    EXPECT_THAT(Log(), ElementsAre("fakeCtl.Changed"));
}

TEST_F(FormTest, EveryKindOfFailureLeavingAHandlerIsReported) {
    const auto form = Load();
    auto* fake = FakeHostedControl::Last();
    struct Row {
        std::function<void()> fail;
        std::wstring text;
    };
    // A runtime error keeps its own number and text, and bad_alloc becomes 7. Other standard
    // exceptions become 51 with their what() text, and a thrown value of another type becomes 51
    // without any detail.
    const Row rows[] = {
        {[] { runtime::Raise(runtime::kOverflow); }, L"Run-time error '6':\n\nOverflow"},
        {[] { throw std::runtime_error("boom"); }, L"Run-time error '51':\n\nInternal error: boom"},
        {[] { throw std::bad_alloc(); }, L"Run-time error '7':\n\nOut of memory"},
        {[] { throw 42; }, L"Run-time error '51':\n\nInternal error"},
    };
    for (const Row& row : rows) {
        // This empties the recorded boxes but not the reporter's memory of what it has shown. All
        // rows fail from the same source, so each needs a text or number of its own: the two with
        // 51 differ in text. A repeated row would show no box.
        boxes_.clear();
        on_fail = [&row](runtime::Form&) { row.fail(); };
        fake->RaiseEvent(L"Fail");
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, row.text);
    }
    EXPECT_TRUE(form->IsLoaded());
}

TEST_F(FormTest, WindowStateMinimisesWithoutAMinimiseBox) {
    const auto form = Load();
    form->Show();
    // The form's style has no WS_MINIMIZEBOX, so this checks that minimising from code does not
    // depend on it.
    form->SetWindowState(1);
    EXPECT_TRUE(IsIconic(form->Window()));
    EXPECT_EQ(form->GetWindowState(), 1);
    form->SetWindowState(0);
    EXPECT_FALSE(IsIconic(form->Window()));
    EXPECT_EQ(form->GetWindowState(), 0);
    // One value below and one above the accepted states; both must be refused with an error, not
    // clamped.
    for (const std::int16_t invalid : {std::int16_t{-1}, std::int16_t{3}})
        EXPECT_EQ(ErrorNumberOf([&] { form->SetWindowState(invalid); }),
                  runtime::kInvalidPropertyValue)
            << invalid;
}

TEST_F(FormTest, WindowStateSetBeforeShowingKeepsTheWindowHiddenUntilShown) {
    // Has to be in place before Load(), which runs the handler.
    on_load = [](runtime::Form& me) { me.SetWindowState(1); };
    const auto form = Load();
    EXPECT_FALSE(IsWindowVisible(form->Window()));
    // The state reads back as 1 while the window is still hidden. It takes effect on the window in
    // Show, which brings the form up minimised.
    EXPECT_EQ(form->GetWindowState(), 1);
    form->Show();
    EXPECT_TRUE(IsIconic(form->Window()));
}

// The form's own surface as it paints it, read back pixel by pixel.
class Surface {
public:
    // PrintClient asks the form to paint into the bitmap and works on a hidden window. Screen
    // copies what the window shows, so the window must be visible and already painted.
    enum class Source { PrintClient, Screen };

    Surface(HWND window, int width, int height, Source source = Source::PrintClient)
        : width_(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height makes the bitmap top-down, so row y starts at y * width. With a
        // positive height At would read the picture upside down.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel the rows need no padding, so the width is also the distance between
        // rows in bits_.
        info.bmiHeader.biBitCount = 32;
        const runtime::win32::ScreenDc screen;
        bitmap_ = runtime::win32::Bitmap(CreateDIBSection(
            screen.get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
        const runtime::win32::MemoryDc dc(screen.get());
        // Locals are destroyed in reverse order, so the selection ends before the memory DC is
        // deleted.
        const runtime::win32::SelectedObject selected(dc.get(), bitmap_.get());
        if (source == Source::PrintClient) {
            SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
        } else {
            const HDC window_dc = GetDC(window);
            BitBlt(dc.get(), 0, 0, width, height, window_dc, 0, 0, SRCCOPY);
            ReleaseDC(window, window_dc);
        }
        // GDI may still be holding drawing calls in a batch. They must be carried out before At
        // reads the bitmap's memory directly.
        GdiFlush();
    }
    // The point is not checked and must lie within the width and height given to the constructor.
    COLORREF At(int x, int y) const {
        const std::uint32_t p = bits_[y * width_ + x];
        // The bitmap stores red in the high byte and COLORREF stores it in the low one. A red
        // pixel 0x00FF0000 therefore comes out as 0x000000FF.
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    int width_;
    runtime::win32::Bitmap bitmap_;
    // Points into the memory of bitmap_, which owns it, so it is valid only as long as bitmap_ is.
    std::uint32_t* bits_ = nullptr;
};

// Gives red, green and blue in reading order, so that a failed comparison prints #FF0000 for red
// and not a decimal COLORREF.
std::string Hex(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

TEST_F(FormTest, SurfaceShowsBackgroundPictureLabelsAndTheImagesTransparency) {
    if (!At96Dpi()) GTEST_SKIP() << "the points are for 96 dpi";
    const auto form = Load();
    // The form has not been shown; WM_PRINTCLIENT paints it all the same.
    const Surface surface(form->Window(), 200, 120);
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    struct Row {
        const char* what;
        int x, y;
        COLORREF expected;
    };
    // The points test the edges of the boxes too: lblOpaque is {60, 10, 100, 30}, so its last
    // pixel is (99, 29), where the border must still be.
    const Row rows[] = {
        {"background picture, top half", 5, 5, kBackTop},
        {"background picture, bottom half (stored bottom-up)", 5, 70, kBackBottom},
        {"back colour right of the picture", 170, 50, kFormBack},
        {"back colour below the picture", 5, 100, kFormBack},
        {"transparent label away from its text", 46, 26, kBackTop},
        {"opaque label inside", 80, 20, white},
        {"opaque label's border, top-left", 60, 10, frame},
        {"opaque label's border, bottom-right", 99, 29, frame},
        {"image, opaque pixel", 112, 12, RGB(255, 0, 0)},
        {"image, transparent pixel", 125, 15, kBackTop},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Hex(surface.At(row.x, row.y)), Hex(row.expected)) << row.what;

    // Some text is painted in each captioned label.
    for (const RECT& box : {RECT{10, 10, 30, 30}, RECT{150, 10, 170, 30}}) {
        // Counts the pixels that are neither the picture's top colour nor the form's back colour,
        // the two backgrounds these labels may have.
        int text_pixels = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (surface.At(x, y) != kBackTop && surface.At(x, y) != kFormBack) ++text_pixels;
        // A low threshold, not an exact count, because the shapes and smoothing of the letters
        // depend on the machine's fonts.
        EXPECT_GT(text_pixels, 5) << Describe(box);
    }
}

TEST_F(FormTest, ShownWindowPaintsItsSurfaceOnTheScreen) {
    if (!At96Dpi()) GTEST_SKIP() << "the points are for 96 dpi";
    const auto form = Load();
    form->Show();
    // Paints at once. No message loop runs in this test, so a queued WM_PAINT would not be handled
    // before the pixels are read.
    UpdateWindow(form->Window());
    const Surface screen(form->Window(), 200, 120, Surface::Source::Screen);
    EXPECT_EQ(Hex(screen.At(125, 15)), Hex(kBackTop)) << "image, transparent pixel";
    EXPECT_EQ(Hex(screen.At(112, 12)), Hex(RGB(255, 0, 0))) << "image, opaque pixel";
    EXPECT_EQ(Hex(screen.At(80, 20)), Hex(RGB(255, 255, 255))) << "opaque label";
    EXPECT_EQ(Hex(screen.At(170, 50)), Hex(kFormBack)) << "back colour";
}

TEST_F(FormTest, CaptionSetLaterIsPainted) {
    if (!At96Dpi()) GTEST_SKIP() << "the points are for 96 dpi";
    const auto form = Load();
    const auto label = form->LabelControl(L"lblOpaque");
    label->SetCaption(L"88");
    EXPECT_EQ(label->Caption(), L"88");
    const Surface surface(form->Window(), 200, 120);
    int dark = 0;
    // Rows 11 to 28 and columns 61 to 98 leave out the label's border, one pixel on each side of
    // {60, 10, 100, 30}; otherwise the border would be counted as text.
    for (int y = 11; y < 29; ++y)
        for (int x = 61; x < 99; ++x)
            if (surface.At(x, y) != RGB(255, 255, 255)) ++dark;
    EXPECT_GT(dark, 5);
}

}  // namespace
}  // namespace test_forms

/*
 * Builds the form and project the runtime tests run against, and keeps a shared log of what
 * reaches the handlers. TestDesign lays out the controls and ties event names to the handlers
 * above it; TestProject wraps that design for the runtime. Handlers append text through Record, so
 * the order of entries in Log is the order of events. Two hooks, on_load and on_fail, let a test
 * run its own code inside a handler; being globals, they stay set until reassigned.
 */
#include "test_design.h"

#include <windows.h>

#include <cstdio>

#include "fake_hosted_control.h"
#include "runtime/core/error.h"
#include "runtime/core/services.h"
#include "test_resource_ids.h"

namespace test_forms {

using namespace runtime;

std::function<void(Form&)> on_load;
std::function<void(Form&)> on_fail;

// The vector is built on the first call, so static initialisation order does not matter. The
// reference lets a caller clear it between tests.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

void Record(const std::string& entry) {
    Log().push_back(entry);
}

namespace {

constexpr FontDesign kBold975{L"Comic Sans MS", 975, 700, 0, false, false, false};
constexpr FontDesign kBold825{L"Comic Sans MS", 825, 700, 0, false, false, false};

void FormLoad(Form& me) {
    // Logged before the hook runs, so entries the hook makes come after this one.
    Record("Load visible=" + std::to_string(IsWindowVisible(
                                 reinterpret_cast<HWND>(static_cast<INT_PTR>(me.hWnd())))));
    if (on_load) on_load(me);
}

void FormMouseDown(Form&, std::int16_t button, std::int16_t shift, float x, float y) {
    char text[80];
    // %g drops trailing zeros: button 1, shift 0 at (150, 22.5) gives "MouseDown 1 0 150 22.5".
    std::snprintf(text, sizeof(text), "MouseDown %d %d %g %g", button, shift, x, y);
    Record(text);
}

void PlainClick(Form&) {
    Record("lblPlain.Click");
}

void SeamClick(Form&) {
    Record("lblSeam.Click");
}

// Unloads its own form, then goes on using what it holds.
void CloseClick(Form& me) {
    Record("lblClose.Click");
    // The reference and the window handle are both taken before Unload, because the steps below
    // probe them once the form is unloaded.
    const Ref<Label> label = me.LabelControl(L"lblPlain");
    const HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(me.hWnd()));
    CurrentServices().Global()->Unload(me);
    Record(IsWindow(window) ? "window alive" : "window gone");
    try {
        me.hWnd();
        Record("hWnd answered");
    } catch (const Error& e) {
        Record("hWnd raised " + std::to_string(e.number()));
    }
    try {
        label->SetCaption(L"late");
        Record("caption set");
    } catch (const Error& e) {
        Record("caption raised " + std::to_string(e.number()));
    }
    Record("end");
}

void ControlChanged(Form&) {
    Record("fakeCtl.Changed");
}

void ControlFail(Form& me) {
    if (on_fail) on_fail(me);
}

}  // namespace

FormDesign TestDesign() {
    FormDesign d{};
    d.name = kTestFormName;
    d.caption = L"Test form";
    d.width = 3000;
    d.height = 1800;
    d.left = 300;
    d.top = 450;
    d.start_up_position = StartUpPosition::CenterScreen;
    d.border = false;
    d.control_box = false;
    d.min_button = false;
    d.max_button = false;
    d.show_in_taskbar = false;
    d.back_color = Rgb(0, 128, 0);
    d.picture = TEST_BACKGROUND_ID;
    d.icon = TEST_ICON_ID;
    const std::uint32_t white = Rgb(255, 255, 255);
    // Positions and sizes are 15 units to the pixel at 96 dpi: lblSeam's left of 1935 is pixel
    // 129, while imgBanner spans 1650 to 1950, pixels 110 to 129, so they overlap by one column.
    d.controls = {
        {L"Text1", ControlKind::TextBox, 150, 1350, 900, 300, L"", Alignment::Center,
         BackStyle::Opaque, white, true, nullptr, 1, 0, nullptr, nullptr},
        {L"fakeCtl", ControlKind::Hosted, 1500, 1350, 900, 300, nullptr, Alignment::Left,
         BackStyle::Opaque, 0, false, nullptr, 0, 0, kFakeProgId, L"Mode=1"},
        {L"lblPlain", ControlKind::Label, 150, 150, 600, 300, L"Hi", Alignment::Left,
         BackStyle::Transparent, 0, false, &kBold975, 2, 0, nullptr, nullptr},
        {L"lblOpaque", ControlKind::Label, 900, 150, 600, 300, L"", Alignment::Center,
         BackStyle::Opaque, white, true, nullptr, 3, 0, nullptr, nullptr},
        {L"imgBanner", ControlKind::Image, 1650, 150, 300, 150, nullptr, Alignment::Left,
         BackStyle::Transparent, 0, false, nullptr, -1, TEST_BANNER_ID, nullptr, nullptr},
        {L"lblSeam", ControlKind::Label, 1935, 150, 150, 150, L"", Alignment::Center,
         BackStyle::Transparent, 0, false, nullptr, 4, 0, nullptr, nullptr},
        {L"lblClose", ControlKind::Label, 2250, 150, 300, 300, L"X", Alignment::Center,
         BackStyle::Transparent, 0, false, &kBold825, 5, 0, nullptr, nullptr},
    };
    // Each entry fills one of two handler slots and leaves the other null; MouseDown uses the
    // second because its handler takes extra arguments.
    d.events = {
        {kTestFormName, L"Load", &FormLoad, nullptr},
        {kTestFormName, L"MouseDown", nullptr, &FormMouseDown},
        {L"lblPlain", L"Click", &PlainClick, nullptr},
        {L"lblSeam", L"Click", &SeamClick, nullptr},
        {L"lblClose", L"Click", &CloseClick, nullptr},
        {L"fakeCtl", L"Changed", &ControlChanged, nullptr},
        {L"fakeCtl", L"Fail", &ControlFail, nullptr},
    };
    return d;
}

// Takes the address of design, so the caller must keep it alive while the description is in use;
// don't pass a temporary.
win32::ProjectDescription TestProject(const FormDesign& design) {
    return {L"TestApp", kTestFormName, {&design}, {kFakeControlClass}, nullptr};
}

}  // namespace test_forms

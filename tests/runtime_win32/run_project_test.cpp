/*
 * Calls RunProject as a program's entry point would, and checks its exit code, the log, the
 * recorded boxes and that no form window is left. The call returns only when the run is over, so
 * whatever should happen during it is set up beforehand, in on_load or through a window that
 * receives posted messages.
 */
#include "runtime/win32/run_project.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_hosted_control.h"
#include "form_fixture.h"
#include "runtime/core/services.h"
#include "runtime/win32/form_window.h"
#include "test_resource_ids.h"

namespace test_forms {
namespace {

using runtime::win32::RunProject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RunProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        on_load = nullptr;
    }
    void TearDown() override {
        on_load = nullptr;
        // Removes what a run has left in the thread's queue, which the next run would otherwise
        // handle.
        DrainMessages();
    }
    std::vector<ShownBox> boxes_;
};

TEST_F(RunProjectTest, StartUpFormThatCannotBeCreatedIsReportedAndEndsWithOne) {
    struct Row {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing. Each one damages a
        // design made afresh for its row.
        void (*spoil)(runtime::FormDesign&);
        const wchar_t* text_start;
    };
    const Row rows[] = {
        {"hosted control class missing",
         [](runtime::FormDesign& d) { d.controls[1].prog_id = L"Test.Missing"; },
         L"Run-time error '429':"},
        {"background picture missing", [](runtime::FormDesign& d) { d.picture = TEST_MISSING_ID; },
         L"Run-time error '481':"},
        {"image's picture missing",
         [](runtime::FormDesign& d) { d.controls[4].picture = TEST_MISSING_ID; },
         L"Run-time error '481':"},
    };
    for (const Row& row : rows) {
        boxes_.clear();
        runtime::FormDesign design = TestDesign();
        row.spoil(design);
        const auto project = TestProject(design);
        EXPECT_EQ(RunProject(project, Recorder(boxes_)), 1) << row.what;
        ASSERT_EQ(boxes_.size(), 1u) << row.what;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the description open.
        EXPECT_EQ(boxes_[0].text.rfind(row.text_start, 0), 0u) << row.what;
        EXPECT_EQ(boxes_[0].caption, L"TestApp");
        EXPECT_THAT(Log(), IsEmpty()) << "no code runs: " << row.what;
        EXPECT_EQ(FindWindowW(runtime::win32::FormWindow::ClassName(), nullptr), nullptr)
            << "no window left: " << row.what;
    }
}

// Steps run from the message loop, one posted message after another.
constexpr UINT kStep = WM_APP + 1;

std::string FocusName() {
    const HWND focus = GetFocus();
    if (!focus) return "nothing";
    if (const auto* fake = FakeHostedControl::Last(); fake && focus == fake->Window())
        return "fakeCtl";
    wchar_t name[16] = {};
    GetClassNameW(focus, name, 16);
    // Any edit control is taken for Text1, by its class alone.
    return _wcsicmp(name, L"Edit") == 0 ? "Text1" : "other";
}

// Each step logs the form's visibility and the focus, then sets up the next one. Steps 1 and 2
// press Tab, and step 3 unloads the form, which must end the run.
LRESULT CALLBACK StepWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != kStep) return DefWindowProcW(window, message, wparam, lparam);
    const auto form = runtime::CurrentServices().DefaultInstance(kTestFormName);
    const HWND form_window = reinterpret_cast<HWND>(static_cast<INT_PTR>(form->hWnd()));
    Record("step " + std::to_string(wparam) +
           " visible=" + std::to_string(IsWindowVisible(form_window)) + " focus " + FocusName());
    if (wparam < 3) {
        // Posted, not sent, so that the key passes through the message loop. It is queued ahead of
        // the next step, which therefore logs the focus after the move.
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        PostMessageW(window, kStep, wparam + 1, 0);
    } else {
        runtime::CurrentServices().Global()->Unload(*form);
    }
    return 0;
}

TEST_F(RunProjectTest, ShowsTheStartUpFormTabsAmongTabStopsAndEndsWhenTheLastFormGoes) {
    // A message-only window is never shown and takes no focus, so it does not disturb what the
    // steps observe.
    const HWND steps = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(steps, nullptr);
    SetWindowLongPtrW(steps, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StepWindowProc));
    // The form is still hidden when Load runs. Posting puts step 1 off until the loop is running,
    // which is why it logs visible=1.
    on_load = [steps](runtime::Form&) { PostMessageW(steps, kStep, 1, 0); };

    const runtime::FormDesign design = TestDesign();
    const auto project = TestProject(design);
    EXPECT_EQ(RunProject(project, Recorder(boxes_)), 0);
    EXPECT_THAT(Log(),
                ElementsAre("Load visible=0", "step 1 visible=1 focus fakeCtl",
                            "step 2 visible=1 focus Text1", "step 3 visible=1 focus fakeCtl"));
    EXPECT_THAT(boxes_, IsEmpty());
    EXPECT_EQ(FindWindowW(runtime::win32::FormWindow::ClassName(), nullptr), nullptr);
    DestroyWindow(steps);
}

TEST_F(RunProjectTest, FormUnloadedByItsOwnLoadHandlerEndsTheRun) {
    // The form is gone before it could be shown. The run must still return 0, not wait for the end
    // of a form that no longer exists.
    on_load = [](runtime::Form& me) { runtime::CurrentServices().Global()->Unload(me); };
    const runtime::FormDesign design = TestDesign();
    const auto project = TestProject(design);
    EXPECT_EQ(RunProject(project, Recorder(boxes_)), 0);
    EXPECT_THAT(Log(), ElementsAre("Load visible=0"));
    EXPECT_THAT(boxes_, IsEmpty());
}

}  // namespace
}  // namespace test_forms

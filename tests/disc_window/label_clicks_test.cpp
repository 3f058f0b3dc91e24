/*
 * Drives the click handlers of the two labels that close and minimise the window. Both act on the
 * form through the run time's services, so the fixture installs fake ones and the shared log shows
 * the order of the steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "disc_window/handlers.h"
#include "fake_form.h"

namespace disc_window_test {
namespace {

class LabelClicks : public ::testing::Test {
protected:
    // The order of these members matters: the form refers to the log, and the services refer to
    // both.
    Log log;
    FakeForm form{log};
    FakeServices services{form, log};
};

// The global object is fetched before the form's default instance and released after it, so its
// release ends the log.
TEST_F(LabelClicks, CloseGivesTheControlCloseThenUnloadsTheDefaultInstance) {
    disc_window::Label3_Click(form);
    const Log expected = {
        "fetch mmcCD",   "put 23 VT_BSTR \"Close\"", "release mmcCD",
        "global object", "default instance frmCD",   "unload frmCD",
        "release frmCD", "release global",
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(form.loaded);
}

// The error leaves before the services are asked for anything, so no unload is logged.
TEST_F(LabelClicks, RefusedCloseLeavesTheWindowLoaded) {
    form.mmcCD.failures.emplace(23, runtime::Error(runtime::kInvalidPropertyValue, "refused"));
    EXPECT_THROW(disc_window::Label3_Click(form), runtime::Error);
    EXPECT_EQ(log, (Log{"fetch mmcCD", "put 23 VT_BSTR \"Close\"", "release mmcCD"}));
    EXPECT_TRUE(form.loaded);
}

// The second click arrives from inside the first one's unload. Both must run in full, giving two
// closes and two unloads.
TEST_F(LabelClicks, SecondClickDuringTheCloseRunsEveryStepAgain) {
    services.during_unload = [this] {
        services.during_unload = nullptr;
        disc_window::Label3_Click(form);
    };
    disc_window::Label3_Click(form);
    EXPECT_EQ(std::count(log.begin(), log.end(), "put 23 VT_BSTR \"Close\""), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "unload frmCD"), 2);
    EXPECT_EQ(log.back(), "release global");
}

// The text set beforehand would reveal a handler that cleared or rewrote the display while
// minimising.
TEST_F(LabelClicks, MinimiseSetsStateOneAndTouchesNothingElse) {
    form.Text1.text = L"45:30";
    disc_window::Label4_Click(form);
    EXPECT_EQ(log, (Log{"default instance frmCD", "window state 1", "release frmCD"}));
    EXPECT_EQ(form.Text1.text, L"45:30");
    EXPECT_TRUE(form.loaded);
}

}  // namespace
}  // namespace disc_window_test

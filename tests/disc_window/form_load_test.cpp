/*
 * Runs the load handler on a fake form and compares the log of control accesses, both when every
 * property is accepted and when one is refused.
 */
#include <gtest/gtest.h>

#include "disc_window/handlers.h"
#include "fake_form.h"

namespace disc_window_test {
namespace {

// A release between the puts shows that the control is looked up anew for each property instead of
// being held across all three.
TEST(FormLoad, WritesTimeFormatDeviceTypeAndOpenEachThroughAFreshReference) {
    Log log;
    FakeForm form(log);
    disc_window::Form_Load(form);
    const Log expected = {
        "fetch mmcCD",
        "put 39 VT_I4 10",
        "release mmcCD",
        "fetch mmcCD",
        "put 21 VT_BSTR \"CDAudio\"",
        "release mmcCD",
        "fetch mmcCD",
        "put 23 VT_BSTR \"Open\"",
        "release mmcCD",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(form.Text1.text, L"");
    EXPECT_EQ(form.lblTrackNum.caption, L"");
}

// The failure is set on property 21, the second put, so the log must end there without property
// 23. The outstanding count of 0 shows that the reference was given back while the error passed
// through.
TEST(FormLoad, RefusedDeviceTypeStopsBeforeOpenAndLeavesTheHandler) {
    Log log;
    FakeForm form(log);
    form.mmcCD.failures.emplace(21, runtime::Error(runtime::kInvalidPropertyValue, "refused"));
    try {
        disc_window::Form_Load(form);
        FAIL() << "the error did not leave the handler";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), runtime::kInvalidPropertyValue);
    }
    const Log expected = {
        "fetch mmcCD",
        "put 39 VT_I4 10",
        "release mmcCD",
        "fetch mmcCD",
        "put 21 VT_BSTR \"CDAudio\"",
        "release mmcCD",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(form.mmcCD.outstanding(), 0);
}

}  // namespace
}  // namespace disc_window_test

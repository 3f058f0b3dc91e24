// The control's window with no device: its status event, its properties and its lifetime.
#include <gtest/gtest.h>

#include <optional>

#include "runtime/core/error.h"
#include "test_host.h"

namespace multimedia_control {
namespace {

using runtime::Variant;
using testing::HostWindow;
using testing::PumpMessages;

class ControlWindow : public ::testing::Test {
protected:
    // Clears the drive's environment variables before each test, because they belong to the
    // process and would otherwise carry over from whatever set them earlier.
    void SetUp() override { testing::ForgetSimulatedDisc(); }
};

TEST_F(ControlWindow, IsA158By41TabStopThatWantsArrows) {
    HostWindow host;
    const HWND control = host.control().Window();
    RECT rect;
    GetClientRect(control, &rect);
    EXPECT_EQ(158, rect.right);
    EXPECT_EQ(41, rect.bottom);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_EQ(host.window(), GetParent(control));
    // 7 is the control ID that HostWindow puts in the site.
    EXPECT_EQ(7, GetDlgCtrlID(control));
    // Without this answer the dialog manager would use the arrow keys to move between controls.
    // The comparison is exact, so no other dialog code may be set.
    EXPECT_EQ(DLGC_WANTARROWS, SendMessageW(control, WM_GETDLGCODE, 0, 0));
}

TEST_F(ControlWindow, RaisesTheStatusEventAboutOnceASecondWithNoDevice) {
    HostWindow host;
    // With a period of about a second, 3.6 seconds hold events near 1000, 2000 and 3000 ms. The
    // bounds below leave room for a fourth and for timer jitter between neighbours.
    PumpMessages(3600);
    const auto& times = host.events().times;
    ASSERT_GE(times.size(), 3u);
    ASSERT_LE(times.size(), 4u);
    for (const std::wstring& name : host.events().names) EXPECT_EQ(kStatusUpdateEvent, name);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 700u);
        EXPECT_LE(times[i] - times[i - 1], 1500u);
    }
}

TEST_F(ControlWindow, AHandlerMayDestroyTheWindowAndLetGoOfTheControl) {
    HostWindow host;
    // Runs inside Raise, so the control's own code is still on the stack when its window goes and
    // the host's reference is dropped.
    host.events().on_raise = [&host] {
        host.Destroy();
        host.control_ref().Reset();  // the form's count goes with its window
    };
    PumpMessages(2600);
    // 2600 ms would hold two events at one a second. A single one shows that the timer ended with
    // the window.
    EXPECT_EQ(1u, host.events().times.size());
}

TEST_F(ControlWindow, PropertiesRaiseOnceTheWindowIsGone) {
    HostWindow host;
    // Destroys the window but keeps the host's reference, so the control object can still be
    // called below.
    host.Destroy();
    // Longer than one period, so a timer that outlived the window would show up as an event.
    PumpMessages(1300);
    EXPECT_TRUE(host.events().times.empty());
    EXPECT_THROW(host.control().GetProperty(kLengthId), runtime::Error);
    EXPECT_THROW(host.control().PutProperty(kCommandId, L"Close"), runtime::Error);
}

struct ErrorCase {
    runtime::DispId id;
    std::optional<Variant> put;  // none: a read
    std::int32_t error;
};

TEST_F(ControlWindow, PropertyErrorsReachTheCaller) {
    // Each row pairs an access with the error number it must give. A number written as text is not
    // converted: L"10" for the time format is a type mismatch.
    const ErrorCase cases[] = {
        {kCommandId, std::nullopt, runtime::kPropertyWriteOnly},
        {kCommandId, Variant(L"Rewind"), runtime::kInvalidPropertyValue},
        {kLengthId, Variant(std::int32_t{1}), runtime::kPropertyReadOnly},
        {kTimeFormatId, Variant(L"10"), runtime::kTypeMismatch},
        {1234, std::nullopt, runtime::kUnsupportedMethod},
    };
    HostWindow host;
    for (const ErrorCase& c : cases) {
        try {
            if (c.put) {
                host.control().PutProperty(c.id, *c.put);
            } else {
                host.control().GetProperty(c.id);
            }
            // Reached when the access returned normally. ADD_FAILURE records the failure without
            // leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "no error for dispatch ID " << c.id;
        } catch (const runtime::Error& e) {
            EXPECT_EQ(c.error, e.number()) << "dispatch ID " << c.id;
        }
    }
}

TEST_F(ControlWindow, WithNoDriveOpenRaisesNothingAndTheBarIsGrey) {
    HostWindow host;
    EXPECT_NO_THROW(host.control().PutProperty(kTimeFormatId, std::int32_t{10}));
    EXPECT_NO_THROW(host.control().PutProperty(kDeviceTypeId, L"CDAudio"));
    EXPECT_NO_THROW(host.control().PutProperty(kCommandId, L"Open"));
    EXPECT_NE(kMciNoError, host.control().LastError());
    // The length is listed twice, so that a second read straight after the first has to give 0 as
    // well.
    for (runtime::DispId id : {kLengthId, kLengthId, kTrackId, kTracksId})
        EXPECT_EQ(Variant(std::int32_t{0}), host.control().GetProperty(id));
    EXPECT_TRUE(host.control().EnabledButtons().IsEmpty());

    const testing::PaintedBar bar(host.control());
    for (std::size_t i = 0; i < kTransportButtonCount; ++i) {
        const auto button = static_cast<TransportButton>(i);
        EXPECT_EQ(0, bar.CountInButton(button, GetSysColor(COLOR_BTNTEXT))) << "button " << i;
        // CountInButton leaves out the edge, which can have shadow-coloured pixels of its own, so
        // what it counts here belongs to the grey glyph.
        EXPECT_LT(0, bar.CountInButton(button, GetSysColor(COLOR_BTNSHADOW))) << "button " << i;
    }
    EXPECT_NO_THROW(host.control().PutProperty(kCommandId, L"Close"));
}

TEST_F(ControlWindow, ADisabledButtonIgnoresPresses) {
    HostWindow host;
    // Nothing has been opened, so the Play button is still disabled.
    host.Click(TransportButton::Play);
    // An accepted press would take the mouse capture until the release; a refused one leaves it
    // free.
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(kMciNoError, host.control().LastError());  // no command was tried
}

}  // namespace
}  // namespace multimedia_control

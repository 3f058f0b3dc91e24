// Which buttons the bar enables for each state of the device.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "multimedia_control/core/auto_enable.h"
#include "multimedia_control/core/multimedia_control_logic.h"
#include "recording_device.h"

namespace multimedia_control {
namespace {

using B = TransportButton;

// Writes a set as text such as "{Play Eject}", or "{}" when it is empty, so that a failed
// comparison shows button names. The names are looked up by the button's numeric value, so their
// order here must follow the order of TransportButton.
std::string Describe(const ButtonSet& set) {
    static const char* const names[] = {"Prev", "Next", "Play",   "Pause", "Back",
                                        "Step", "Stop", "Record", "Eject"};
    std::string text;
    for (std::size_t i = 0; i < kTransportButtonCount; ++i) {
        if (set.Has(static_cast<B>(i))) text += std::string(text.empty() ? "" : " ") + names[i];
    }
    return "{" + text + "}";
}

// The four values of a state are told apart by the rows below: a false first value empties the
// set, a false third one drops Prev and Next, and a false fourth one drops Eject.
struct EnableCase {
    const char* name;
    DeviceState state;
    ButtonSet expected;
};

// googletest finds this overload by the argument's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const EnableCase& c, std::ostream* out) {
    *out << c.name;
}

class EnableRules : public ::testing::TestWithParam<EnableCase> {};

TEST_P(EnableRules, FollowTheDevice) {
    EXPECT_EQ(Describe(GetParam().expected), Describe(EnabledButtons(GetParam().state)));
}

// Play and Pause are not offered together in these rows. Playing swaps Play for Pause and adds
// Stop, while Seeking has Stop but neither of the two. A stopped drive without a disc still offers
// Play.
const EnableCase kEnableCases[] = {
    {"NoDevice", {false, DeviceMode::Stopped, true, true}, {}},
    {"NotReady", {true, DeviceMode::NotReady, false, true}, {}},
    {"DoorOpen", {true, DeviceMode::Open, false, true}, {B::Eject}},
    {"DoorOpenCannotEject", {true, DeviceMode::Open, false, false}, {}},
    {"Stopped", {true, DeviceMode::Stopped, true, true}, {B::Prev, B::Next, B::Play, B::Eject}},
    {"StoppedCannotEject", {true, DeviceMode::Stopped, true, false}, {B::Prev, B::Next, B::Play}},
    {"StoppedNoDisc", {true, DeviceMode::Stopped, false, true}, {B::Play, B::Eject}},
    {"Paused", {true, DeviceMode::Paused, true, true}, {B::Prev, B::Next, B::Play, B::Eject}},
    {"Playing",
     {true, DeviceMode::Playing, true, true},
     {B::Prev, B::Next, B::Pause, B::Stop, B::Eject}},
    {"Seeking", {true, DeviceMode::Seeking, true, true}, {B::Prev, B::Next, B::Stop, B::Eject}},
};

INSTANTIATE_TEST_SUITE_P(Modes, EnableRules, ::testing::ValuesIn(kEnableCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Through the control: what the device reports after each command.
TEST(EnableThroughTheControl, APauseReportedAsStoppedStillCountsAsPaused) {
    testing::RecordingDevice device;
    // The fake now reports Stopped after a pause, so the mode alone can't tell a pause from a stop
    // and the control has to remember it.
    device.pause_reports_stopped = true;
    // Differs from the fake's default of 0, so the position expected in the last check is
    // recognizable.
    device.position = 0x00050002;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    logic.Press(B::Play);
    EXPECT_EQ(Describe({B::Prev, B::Next, B::Pause, B::Stop, B::Eject}),
              Describe(logic.EnabledButtons()));

    logic.Press(B::Pause);
    // A stopped device with a disc has these same buttons, so only the "play from=" check below
    // proves that the pause was remembered.
    EXPECT_EQ(Describe({B::Prev, B::Next, B::Play, B::Eject}), Describe(logic.EnabledButtons()));

    struct : StatusEventSink {
        void RaiseStatusUpdate() noexcept override {}
    } sink;
    logic.Update(sink);  // still paused at the next update
    // Emptied so that front() is the first request made by the next press.
    device.log.clear();
    logic.Press(B::Play);
    EXPECT_EQ("play from=0x00050002", device.log.front());
}

TEST(EnableThroughTheControl, APlayThatRanToTheEndIsStoppedNotPaused) {
    testing::RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    logic.Press(B::Play);
    // Changed behind the control's back: it sent no Stop and learns of this only in Update.
    device.mode = DeviceMode::Stopped;  // the disc's end, with no notification
    struct : StatusEventSink {
        void RaiseStatusUpdate() noexcept override {}
    } sink;
    logic.Update(sink);
    EXPECT_EQ(Describe({B::Prev, B::Next, B::Play, B::Eject}), Describe(logic.EnabledButtons()));
    device.log.clear();
    logic.Press(B::Play);
    // No "from=", because no pause took place and so there is no position to go on from.
    EXPECT_EQ("play", device.log.front());
}

TEST(EnableThroughTheControl, APauseForgottenOnceTheDiscGoes) {
    testing::RecordingDevice device;
    device.pause_reports_stopped = true;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    logic.Press(B::Play);
    logic.Press(B::Pause);
    device.mode = DeviceMode::NotReady;
    device.media_present = false;
    struct : StatusEventSink {
        void RaiseStatusUpdate() noexcept override {}
    } sink;
    logic.Update(sink);
    EXPECT_TRUE(logic.EnabledButtons().IsEmpty());

    // A new disc: Play starts where the drive is, not at the old disc's pause.
    device.mode = DeviceMode::Stopped;
    device.media_present = true;
    // The mode is Stopped again, just as this driver reports a pause. Only the update without a
    // disc, above, can have cleared the remembered pause.
    logic.Update(sink);
    device.log.clear();
    logic.Press(B::Play);
    EXPECT_EQ("play", device.log.front());
}

}  // namespace
}  // namespace multimedia_control

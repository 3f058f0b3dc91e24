// Device faults stay the control's state: nothing raises, reads give 0, the buttons go grey.
#include <gtest/gtest.h>

#include <memory>

#include "multimedia_control/core/multimedia_control_logic.h"
#include "recording_device.h"

namespace multimedia_control {
namespace {

using runtime::Variant;
using testing::RecordingDevice;

// The fake returns these codes unchanged, so the tests can check that the very same number reaches
// LastError.
constexpr MciError kCannotLoadDriver = 266;
constexpr MciError kHardware = 262;
constexpr MciError kDeviceInUse = 277;

// Update needs a sink to call. These tests look only at the control's state, so the event is
// dropped.
struct NoEvents : StatusEventSink {
    void RaiseStatusUpdate() noexcept override {}
};

// Reads the three properties that depend on the device and expects 0 from each. The ID in the
// message tells which pass of the loop failed.
void ExpectReadsGiveZero(MultimediaControlLogic& logic) {
    for (runtime::DispId id : {kLengthId, kTrackId, kTracksId}) {
        EXPECT_EQ(Variant(std::int32_t{0}), logic.GetProperty(id)) << "dispatch ID " << id;
    }
}

class RefusedOpen : public ::testing::TestWithParam<MciError> {};

TEST_P(RefusedOpen, KeepsTheErrorAndRaisesNothing) {
    RecordingDevice device;
    // The key is a first word, so it also matches the full line "open CDAudio".
    device.failures["open"] = GetParam();
    MultimediaControlLogic logic(device);
    logic.PutProperty(kTimeFormatId, std::int32_t{10});
    logic.PutProperty(kDeviceTypeId, L"CDAudio");

    EXPECT_NO_THROW(logic.PutProperty(kCommandId, L"Open"));
    EXPECT_FALSE(logic.IsOpen());
    EXPECT_EQ(GetParam(), logic.LastError());
    EXPECT_TRUE(logic.EnabledButtons().IsEmpty());
    // Removes the refused open from the log, so that the check after the reads sees only what they
    // asked.
    device.log.clear();
    ExpectReadsGiveZero(logic);
    EXPECT_TRUE(device.log.empty());  // nothing is asked of a device that is not open
    // Reading properties while closed leaves the error of the failed open in place.
    EXPECT_EQ(GetParam(), logic.LastError());
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedOpen,
                         ::testing::Values(kCannotLoadDriver, kDeviceInUse, kHardware));

// Without a device each command sets kMciErrInvalidDeviceId and sends nothing. The caller sees the
// fault in LastError, not as an exception.
TEST(Faults, CommandsWithoutADeviceAskNothingAndKeepAnError) {
    RecordingDevice device;
    MultimediaControlLogic logic(device);
    for (const wchar_t* command : {L"Play", L"Pause", L"Stop", L"Prev", L"Next", L"Eject"}) {
        EXPECT_NO_THROW(logic.PutProperty(kCommandId, command));
        EXPECT_EQ(kMciErrInvalidDeviceId, logic.LastError());
    }
    EXPECT_NO_THROW(logic.PutProperty(kTrackId, std::int32_t{2}));
    EXPECT_TRUE(device.log.empty());
}

TEST(Faults, CloseOfADeviceNeverOpenedDoesNothing) {
    RecordingDevice device;
    device.failures["open"] = kCannotLoadDriver;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    device.log.clear();
    EXPECT_NO_THROW(logic.PutProperty(kCommandId, L"Close"));
    EXPECT_TRUE(device.log.empty());
    // Close differs from the other commands here: it leaves the earlier error alone instead of
    // replacing it with kMciErrInvalidDeviceId.
    EXPECT_EQ(kCannotLoadDriver, logic.LastError());
}

// Only three status lines fail, each matched as a whole line, so opening and reading the mode
// still succeed. The control is open but has no disc to report on.
TEST(Faults, NoDiscGivesZeroReadsAndGreyButtons) {
    RecordingDevice device;
    device.media_present = false;
    device.mode = DeviceMode::NotReady;
    for (const char* item : {"status length", "status tracks", "status current_track"})
        device.failures[item] = kHardware;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    ASSERT_TRUE(logic.IsOpen());

    ExpectReadsGiveZero(logic);
    EXPECT_EQ(kHardware, logic.LastError());
    EXPECT_TRUE(logic.EnabledButtons().IsEmpty());
    // Next needs the current track, which can't be read here, and must still not raise.
    EXPECT_NO_THROW(logic.Execute(Command::Next));
}

TEST(Faults, ADiscRemovedWhilePlayingIsSeenAtTheNextUpdate) {
    RecordingDevice device;
    device.tracks = 5;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    logic.Execute(Command::Play);
    // Makes sure that Pause was enabled before, so the empty set below is the work of the update.
    ASSERT_TRUE(logic.EnabledButtons().Has(TransportButton::Pause));

    device.mode = DeviceMode::NotReady;
    device.media_present = false;
    // The fake still writes 5 into the caller's variable when this request fails. Reading 0
    // afterwards shows that the control ignores the value of a failed request.
    device.failures["status tracks"] = kHardware;
    NoEvents events;
    logic.Update(events);

    EXPECT_TRUE(logic.EnabledButtons().IsEmpty());
    EXPECT_EQ(Variant(std::int32_t{0}), logic.GetProperty(kTracksId));
}

// The fake fills in Stopped even though the request fails, and with a disc present that would
// enable Play. The empty set shows that the error outweighs the value.
TEST(Faults, AModeThatCannotBeReadCountsAsNotReady) {
    RecordingDevice device;
    device.failures["status mode"] = kHardware;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    EXPECT_TRUE(logic.EnabledButtons().IsEmpty());
}

TEST(Faults, ARefusedTimeFormatLeavesTheFormerOne) {
    RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.PutProperty(kTimeFormatId, std::int32_t{10});
    logic.Execute(Command::Open);
    // Set after Open, so the first format is accepted and there is a former one to keep.
    device.failures["set"] = 291;  // bad time format
    EXPECT_NO_THROW(logic.PutProperty(kTimeFormatId, std::int32_t{1}));
    EXPECT_EQ(10, logic.TimeFormat());
    EXPECT_EQ(291u, logic.LastError());
}

TEST(Faults, ATimeFormatRefusedAtOpenReadsAsTheDevicesOwn) {
    RecordingDevice device;
    device.failures["set"] = 291;
    MultimediaControlLogic logic(device);
    logic.PutProperty(kTimeFormatId, std::int32_t{10});
    logic.Execute(Command::Open);
    EXPECT_EQ(Variant(std::int32_t{2}), logic.GetProperty(kTimeFormatId));  // MSF
    // The requests that follow the refused format succeed, yet its error is kept.
    EXPECT_EQ(291u, logic.LastError());
}

TEST(Faults, AFailedPlayKeepsItsError) {
    RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    device.failures["play"] = kHardware;
    logic.Press(TransportButton::Play);
    EXPECT_EQ(kHardware, logic.LastError());
    // A failed play leaves the fake Stopped, so the refresh enables Play again and the user can
    // retry.
    EXPECT_TRUE(logic.EnabledButtons().Has(TransportButton::Play));
    device.failures.clear();
    logic.Press(TransportButton::Play);
    // A command that succeeds clears the error of the one before.
    EXPECT_EQ(kMciNoError, logic.LastError());
}

TEST(Lifetime, TheControlClosesADeviceItStillHolds) {
    RecordingDevice device;
    {
        // The inner block destroys the control while the device still exists. That order matters,
        // since the control's destructor sends the close to the device.
        MultimediaControlLogic logic(device);
        logic.Execute(Command::Open);
        logic.Execute(Command::Play);
    }
    EXPECT_FALSE(device.is_open());
    EXPECT_EQ("close", device.log.back());
}

TEST(Lifetime, AClosedDeviceIsNotClosedAgain) {
    RecordingDevice device;
    {
        MultimediaControlLogic logic(device);
        logic.Execute(Command::Open);
        logic.Execute(Command::Close);
        // Emptied after the explicit Close, so anything logged later could come only from the
        // destructor.
        device.log.clear();
    }
    EXPECT_TRUE(device.log.empty());
}

}  // namespace
}  // namespace multimedia_control

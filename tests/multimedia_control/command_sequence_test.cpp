// Each command's requests to the device, compared with a table.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "multimedia_control/core/multimedia_control_logic.h"
#include "recording_device.h"

namespace multimedia_control {
namespace {

using Lines = std::vector<std::string>;
using testing::RecordingDevice;

// Every command ends by looking at the device again, for the buttons.
Lines ThenRefresh(Lines lines) {
    // The log is compared in order, so the mode has to come before the media check. The list is
    // taken by value, which lets callers pass a braced list.
    lines.push_back("status mode");
    lines.push_back("status media_present");
    return lines;
}

// Packs the track into the lowest byte, the minutes into the next and the seconds into the third,
// leaving the frames at 0. Tmsf(2, 0, 30) is 2 | 30 << 16, which is 0x001e0002.
std::uint32_t Tmsf(std::uint32_t track, std::uint32_t minutes, std::uint32_t seconds) {
    return track | minutes << 8 | seconds << 16;
}

// One row of the table. An empty arrange leaves the device as the fixture set it up, and expected
// holds the whole log in order, including the refresh after each command that makes one.
struct SequenceCase {
    const char* name;
    std::function<void(RecordingDevice&)> arrange;  // the device just before the commands
    std::vector<Command> commands;
    Lines expected;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.name;
}

// A disc of three tracks, open in TMSF, stopped 30 s into track 2.
class CommandSequence : public ::testing::TestWithParam<SequenceCase> {};

// Opens the control on a prepared device, runs the row's commands and compares the entire log, so
// a missing, extra or reordered request fails the test.
TEST_P(CommandSequence, SendsTheDeviceItsRequests) {
    const SequenceCase& c = GetParam();
    RecordingDevice device;
    device.tracks = 3;
    device.current_track = 2;
    device.position = Tmsf(2, 0, 30);
    device.track_starts = {{1, Tmsf(1, 0, 0)}, {2, Tmsf(2, 0, 0)}, {3, Tmsf(3, 0, 0)}};
    MultimediaControlLogic logic(device);
    // Both properties are written before Open because that is when the control hands them to the
    // device.
    logic.PutProperty(kTimeFormatId, kTimeFormatTmsf);
    logic.PutProperty(kDeviceTypeId, L"CDAudio");
    logic.Execute(Command::Open);
    ASSERT_TRUE(logic.IsOpen());
    // Runs after Open so that the row's changes describe the device as the commands find it. The
    // control hasn't been told of them and must ask.
    if (c.arrange) c.arrange(device);
    // Drops the requests of opening, which the rows don't list.
    device.log.clear();

    for (Command command : c.commands) logic.Execute(command);

    EXPECT_EQ(c.expected, device.log);
}

// Sets the mode directly instead of sending Play, which keeps "play" out of the log.
const auto kPlaying = [](RecordingDevice& d) { d.mode = DeviceMode::Playing; };

// Prev, Next and Eject read the mode first, since it decides what follows: a playing device gets
// "play from=", a stopped one gets "seek to=", and an open door is closed instead of opened. Next
// on track 3 of 3 finds no further track, so it looks up no start and moves nothing. Close ends
// without a refresh because no device is left to ask.
const SequenceCase kSequences[] = {
    {"PlayFromTheCurrentPosition", nullptr, {Command::Play}, ThenRefresh({"play"})},
    {"PauseKeepsThePosition",
     kPlaying,
     {Command::Pause},
     ThenRefresh({"pause", "status position"})},
    {"PlayAfterPauseGoesOnFromThere",
     kPlaying,
     {Command::Pause, Command::Play},
     [] {
         // Each of the two commands has its own refresh, so the lists are built apart and joined.
         // Pause reads the position, 30 s into track 2, and Play sends the same value back as
         // 0x001e0002.
         Lines lines = ThenRefresh({"pause", "status position"});
         const Lines play = ThenRefresh({"play from=0x001e0002"});
         lines.insert(lines.end(), play.begin(), play.end());
         return lines;
     }()},
    {"Stop", kPlaying, {Command::Stop}, ThenRefresh({"stop"})},
    {"PrevWhilePlayingRestartsTheTrack",
     kPlaying,
     {Command::Prev},
     ThenRefresh({"status mode", "status current_track", "status position",
                  "status position track=2", "play from=0x00000002"})},
    {"PrevWhileStoppedSeeks",
     nullptr,
     {Command::Prev},
     ThenRefresh({"status mode", "status current_track", "status position",
                  "status position track=2", "seek to=0x00000002"})},
    {"PrevJustAfterATrackBeganGoesBackOne",
     [](RecordingDevice& d) {
         // Frame 74 of 75 in second 1 is the last moment under two seconds, so Prev goes to track
         // 1. The next row stands at exactly 2 s and restarts track 2, which fixes the limit as
         // "less than two seconds".
         d.mode = DeviceMode::Playing;
         d.position = Tmsf(2, 0, 1) | 74u << 24;  // 1.99 s into track 2
     },
     {Command::Prev},
     ThenRefresh({"status mode", "status current_track", "status position",
                  "status position track=2", "status position track=1", "play from=0x00000001"})},
    {"PrevTwoSecondsInRestartsTheTrack",
     [](RecordingDevice& d) { d.position = Tmsf(2, 0, 2); },
     {Command::Prev},
     ThenRefresh({"status mode", "status current_track", "status position",
                  "status position track=2", "seek to=0x00000002"})},
    {"PrevAtTheFirstTrackStaysOnIt",
     [](RecordingDevice& d) {
         // At 0 s Prev would go back one track, but there is none before track 1. It therefore
         // looks up only the start of track 1 and seeks there.
         d.current_track = 1;
         d.position = Tmsf(1, 0, 0);
     },
     {Command::Prev},
     ThenRefresh({"status mode", "status current_track", "status position",
                  "status position track=1", "seek to=0x00000001"})},
    {"NextWhilePlayingKeepsPlaying",
     kPlaying,
     {Command::Next},
     ThenRefresh({"status mode", "status current_track", "status tracks", "status position track=3",
                  "play from=0x00000003"})},
    {"NextWhileStoppedSeeks",
     nullptr,
     {Command::Next},
     ThenRefresh({"status mode", "status current_track", "status tracks", "status position track=3",
                  "seek to=0x00000003"})},
    {"NextOnTheLastTrackStays",
     [](RecordingDevice& d) { d.current_track = 3; },
     {Command::Next},
     ThenRefresh({"status mode", "status current_track", "status tracks"})},
    {"EjectOpensTheDoor", nullptr, {Command::Eject}, ThenRefresh({"status mode", "set door_open"})},
    {"EjectClosesAnOpenDoor",
     [](RecordingDevice& d) { d.mode = DeviceMode::Open; },
     {Command::Eject},
     ThenRefresh({"status mode", "set door_closed"})},
    {"SeekGoesToTheStart", nullptr, {Command::Seek}, ThenRefresh({"seek to_start"})},
    {"BackStepAndRecordAskNothingOfACd",
     nullptr,
     {Command::Back, Command::Step, Command::Record},
     {"status mode", "status media_present", "status mode", "status media_present", "status mode",
      "status media_present"}},
    {"CloseClosesAndLooksNoFurther", nullptr, {Command::Close}, {"close"}},
    {"CloseTwiceClosesOnce", nullptr, {Command::Close, Command::Close}, {"close"}},
    {"OpenAgainReleasesTheFirstDevice",
     nullptr,
     {Command::Open},
     ThenRefresh({"close", "open CDAudio", "set time_format=10", "caps can_eject"})},
};

// The lambda names each test after its row. googletest requires such names to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, CommandSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Shows that the format is held until the device is open, then sent after "open" and before the
// eject capability is read.
TEST(OpenSequence, AppliesTheTimeFormatWrittenBeforeOpen) {
    RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.PutProperty(kTimeFormatId, std::int32_t{10});
    logic.PutProperty(kDeviceTypeId, L"CDAudio");
    EXPECT_TRUE(device.log.empty());  // nothing reaches a device before it is open

    // Opens through the command property, by name, where the table above calls Execute directly.
    logic.PutProperty(kCommandId, L"Open");

    EXPECT_EQ(ThenRefresh({"open CDAudio", "set time_format=10", "caps can_eject"}), device.log);
}

// Once a device is open the format is sent at once. The log holds that single line, so writing
// this property doesn't refresh the buttons as a command does.
TEST(OpenSequence, ATimeFormatWrittenWhileOpenGoesStraightToTheDevice) {
    RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    device.log.clear();
    logic.PutProperty(kTimeFormatId, std::int32_t{0});
    EXPECT_EQ(Lines{"set time_format=0"}, device.log);
    EXPECT_EQ(0, logic.TimeFormat());
}

// Prev reckons "just begun" in whatever format the control is in.
struct PrevFormatCase {
    const char* name;
    std::int32_t format;
    // Raw device values, to be read in the row's own format.
    std::uint32_t track_start, position;
    Lines expected;
};

void PrintTo(const PrevFormatCase& c, std::ostream* out) {
    *out << c.name;
}

class PrevInFormat : public ::testing::TestWithParam<PrevFormatCase> {};

TEST_P(PrevInFormat, GoesBackOneOnlyWithinTwoSeconds) {
    const PrevFormatCase& c = GetParam();
    RecordingDevice device;
    device.current_track = 2;
    device.position = c.position;
    // Track 1 starts at 0x11 in every row, so "seek to=0x00000011" means that Prev went back one,
    // and any other target means that it restarted track 2.
    device.track_starts = {{1, 0x11}, {2, c.track_start}};
    MultimediaControlLogic logic(device);
    logic.PutProperty(kTimeFormatId, c.format);
    logic.Execute(Command::Open);
    device.log.clear();

    logic.Execute(Command::Prev);

    // Skips the three status lines before the move and the two refresh lines after it. The log
    // must therefore hold at least five lines.
    Lines moves(device.log.begin() + 3, device.log.end() - 2);  // after mode, track, position
    EXPECT_EQ(c.expected, moves);
}

// MSF keeps minutes in the lowest byte and seconds in the next, so 0x000704 is 4:07 and 0x000804
// is one second later. Across a minute the seconds fall from 59 to 1 although two seconds have
// passed, so the fields can't be compared one by one. In milliseconds, 101999 - 100000 = 1999 is
// still under the limit. Format 3 is not reckoned as time: even one unit past the start restarts
// the track.
const PrevFormatCase kPrevFormats[] = {
    // MSF: track 2 starts at 4:07.00
    {"MsfOneSecondIn",
     kTimeFormatMsf,
     0x000704,
     0x000804,
     {"status position track=2", "status position track=1", "seek to=0x00000011"}},
    {"MsfFiveSecondsIn",
     kTimeFormatMsf,
     0x000704,
     0x000c04,
     {"status position track=2", "seek to=0x00000704"}},
    {"MsfAcrossAMinute",
     kTimeFormatMsf,
     0x003b04,
     0x000105,  // 4:59.00 to 5:01.00
     {"status position track=2", "seek to=0x00003b04"}},
    {"MillisecondsOneSecondIn",
     kTimeFormatMilliseconds,
     100000,
     101999,
     {"status position track=2", "status position track=1", "seek to=0x00000011"}},
    {"MillisecondsThreeSecondsIn",
     kTimeFormatMilliseconds,
     100000,
     103000,
     {"status position track=2", "seek to=0x000186a0"}},
    {"OtherFormatsRestartTheTrack", 3, 500, 501, {"status position track=2", "seek to=0x000001f4"}},
};

INSTANTIATE_TEST_SUITE_P(Formats, PrevInFormat, ::testing::ValuesIn(kPrevFormats),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(TrackProperty, WritingATrackMovesThereAndKeepsPlaying) {
    RecordingDevice device;
    // Only track 3 has a start, and the fake's track count stays 0. The write is still carried
    // out, as the control doesn't compare it with the number of tracks.
    device.track_starts = {{3, 0x03}};
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    // Puts the fake in Playing, which is why the move below is a "play from=" and not a seek.
    logic.Execute(Command::Play);
    device.log.clear();

    logic.PutProperty(kTrackId, std::int32_t{3});

    EXPECT_EQ(ThenRefresh({"status mode", "status position track=3", "play from=0x00000003"}),
              device.log);
}

}  // namespace
}  // namespace multimedia_control

// The control driving the simulated CD drive through winmm: its buttons, its properties and
// the drive's faults.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "runtime/core/error.h"
#include "test_host.h"

namespace multimedia_control {
namespace {

using B = TransportButton;
using Lines = std::vector<std::string>;
using runtime::Variant;
using testing::HostWindow;
using testing::PumpMessages;
using testing::PumpUntil;
using testing::SimulatedDisc;

// Three track lengths as minutes:seconds, with optional frames after the point. They add up to
// 12:47.20.
constexpr const char* kThreeTracks = "tracks 4:05 3:30.20 5:12";
// The first words of the log lines that change the transport. Passing them to Requests filters out
// the set lines and the status polls, whose number depends on timing.
const std::vector<std::string> kTransport = {"open", "play", "pause", "resume",
                                             "stop", "seek", "close"};

// Puts the two settings before the command, as the tests here need the device open with the
// track-based time format.
void OpenAsTheWindowDoes(MultimediaControlWindow& control) {
    control.PutProperty(kTimeFormatId, std::int32_t{10});
    control.PutProperty(kDeviceTypeId, L"CDAudio");
    control.PutProperty(kCommandId, L"Open");
}

// Reads a property that must hold a 32-bit integer, as the length and track properties do.
std::int32_t Read(MultimediaControlWindow& control, runtime::DispId id) {
    return control.GetProperty(id).AsI4();
}

TEST(SimulatedDrive, OpenThenPlayPlaysTheDisc) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    ASSERT_EQ(kMciNoError, host.control().LastError());
    EXPECT_EQ((ButtonSet{B::Prev, B::Next, B::Play, B::Eject}), host.control().EnabledButtons());

    host.Click(B::Play);

    // The first play has no from position, so it starts where the drive stands after the open.
    EXPECT_EQ((Lines{"open", "play"}), disc.Requests(kTransport));
    EXPECT_EQ((ButtonSet{B::Prev, B::Next, B::Pause, B::Stop, B::Eject}),
              host.control().EnabledButtons());
    // 12:47.19: the last track reads a frame short, as on Windows.
    EXPECT_EQ(0x00132f0c, Read(host.control(), kLengthId));
    EXPECT_EQ(1, Read(host.control(), kTrackId));
    EXPECT_EQ(3, Read(host.control(), kTracksId));
    const Lines formats = disc.Requests({"set"});
    // Time format 10 reaches the drive as tmsf. With an empty list at(0) throws and fails the
    // test, where an index would read out of bounds.
    EXPECT_EQ("set time_format=tmsf", formats.at(0));
}

TEST(SimulatedDrive, NextMovesTheCurrentTrackAndKeepsPlaying) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    host.Click(B::Play);
    host.Click(B::Next);
    EXPECT_EQ(2, Read(host.control(), kTrackId));
    EXPECT_TRUE(host.control().EnabledButtons().Has(B::Pause));
    // In tmsf the lowest byte is the track and the higher ones are the time within it, so
    // 0x00000002 is the very start of track 2.
    EXPECT_EQ((Lines{"open", "play", "play from=0x00000002"}), disc.Requests(kTransport));

    host.Click(B::Prev);  // track 2 has only just begun
    // So soon after the start of a track, Prev goes to the track before; it does not restart the
    // current one.
    EXPECT_EQ(1, Read(host.control(), kTrackId));
}

TEST(SimulatedDrive, PlayAfterPauseGoesOnFromThePause) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    host.Click(B::Play);
    // Lets the disc move on, so that the paused position can be told from the start of track 1.
    PumpMessages(1200);
    host.Click(B::Pause);
    EXPECT_EQ((ButtonSet{B::Prev, B::Next, B::Play, B::Eject}), host.control().EnabledButtons());
    host.Click(B::Play);

    // The position read right after the pause is where the play goes on from.
    const Lines log = disc.Log();
    // The raw log keeps the " wait" flag that Requests would strip, so it is part of the text to
    // find.
    const auto pause = std::find(log.begin(), log.end(), "pause wait");
    ASSERT_NE(log.end(), pause);
    // Searches from the pause onwards, which skips positions that the updates read while the disc
    // was still playing.
    const auto position = std::find_if(pause, log.end(), [](const std::string& line) {
        return line.rfind("status position wait -> ", 0) == 0;
    });
    ASSERT_NE(log.end(), position);
    // The last ten characters are the position itself: "0x" and eight hexadecimal digits.
    const std::string paused_at = position->substr(position->size() - 10);
    // 0x00000001 is track 1 at 0:00, where the play began.
    EXPECT_NE("0x00000001", paused_at);  // it had moved on
    const Lines requests = disc.Requests({"play", "resume"});
    // Going on is a new play from the paused position. The filter asks for resume too, so a resume
    // request would show up here and fail the comparison.
    EXPECT_EQ((Lines{"play", "play from=" + paused_at}), requests);
}

TEST(SimulatedDrive, CloseClosesTheDevice) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    host.Click(B::Play);
    host.control().PutProperty(kCommandId, L"Close");
    EXPECT_EQ((Lines{"open", "play", "close"}), disc.Requests(kTransport));
    EXPECT_TRUE(host.control().EnabledButtons().IsEmpty());
    EXPECT_EQ(0, Read(host.control(), kTracksId));
    // A second Close with the device already closed must not reach the drive; the count below
    // stays at 1.
    host.control().PutProperty(kCommandId, L"Close");
    const Lines log = disc.Log();
    EXPECT_EQ(1, std::count(log.begin(), log.end(), "close wait"));
}

TEST(SimulatedDrive, AControlDestroyedWhileHoldingTheDeviceClosesIt) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    host.Click(B::Play);
    // No Close command was given, so the close in the log comes from the destruction of the
    // window.
    host.Destroy();
    EXPECT_EQ((Lines{"open", "play", "close"}), disc.Requests(kTransport));
}

TEST(SimulatedDrive, StopAndEjectThenCloseTheTray) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    host.Click(B::Play);
    host.Click(B::Stop);
    EXPECT_EQ((ButtonSet{B::Prev, B::Next, B::Play, B::Eject}), host.control().EnabledButtons());
    host.Click(B::Eject);
    // Ejecting adds no further time format request, so the one made at the open is still the first
    // line.
    EXPECT_EQ((Lines{"set time_format=tmsf", "set door_open"}), disc.Requests({"set"}));
    EXPECT_EQ((ButtonSet{B::Eject}), host.control().EnabledButtons());  // the tray is out
    // With the tray out the same button closes it, and the other buttons come back without a new
    // Open.
    host.Click(B::Eject);
    EXPECT_EQ((Lines{"set time_format=tmsf", "set door_open", "set door_closed"}),
              disc.Requests({"set"}));
    EXPECT_EQ((ButtonSet{B::Prev, B::Next, B::Play, B::Eject}), host.control().EnabledButtons());
}

struct FaultCase {
    const char* name;
    const char* disc;  // null: no description, as with no drive
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class DriveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DriveFault, RaisesNothingAndShowsTheButtonsDisabled) {
    // Filled only for a case with a description; otherwise the environment variables stay unset.
    // Declared before the host, so the control is gone before the files and variables are.
    std::optional<SimulatedDisc> disc;
    if (GetParam().disc) disc.emplace(GetParam().disc);
    HostWindow host;
    EXPECT_NO_THROW(OpenAsTheWindowDoes(host.control()));
    // Longer than the one-second period, so at least one update runs against the faulty drive and
    // must still raise its event.
    PumpMessages(1200);  // an update
    EXPECT_FALSE(host.events().times.empty());
    // The reads give 0 rather than raising, although the drive cannot supply the values.
    for (runtime::DispId id : {kLengthId, kTrackId, kTracksId})
        EXPECT_EQ(0, Read(host.control(), id)) << "dispatch ID " << id;
    EXPECT_NE(kMciNoError, host.control().LastError());  // the open's, or the reads'
    EXPECT_TRUE(host.control().EnabledButtons().IsEmpty());
    const testing::PaintedBar bar(host.control());
    for (std::size_t i = 0; i < kTransportButtonCount; ++i)
        EXPECT_EQ(0, bar.CountInButton(static_cast<B>(i), GetSysColor(COLOR_BTNTEXT)));
    EXPECT_NO_THROW(host.control().PutProperty(kCommandId, L"Close"));
}

// NoMedia has a drive without a disc, while OpenRefused describes a track but turns the open down.
// The lambda makes each case's name part of the test name, so the names must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(Faults, DriveFault,
                         ::testing::Values(FaultCase{"NoDrive", nullptr},
                                           FaultCase{"NoMedia", "media absent"},
                                           FaultCase{"OpenRefused", "open refuse\ntracks 4:05"}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(SimulatedDrive, ADiscRemovedWhilePlayingIsSeenAtTheNextUpdate) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    host.Click(B::Play);
    // Only the drive's description changes. The control gets no notice of it and has to find out
    // by polling.
    disc.Change("media absent");
    // 2500 ms leave room for two updates, and the wait ends as soon as the buttons are disabled.
    EXPECT_TRUE(PumpUntil([&] { return host.control().EnabledButtons().IsEmpty(); }, 2500));
    EXPECT_NO_THROW({
        EXPECT_EQ(0, Read(host.control(), kLengthId));
        EXPECT_EQ(0, Read(host.control(), kTracksId));
    });
}

TEST(SimulatedDrive, ArrowsMoveBetweenEnabledButtonsAndSpacePresses) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    const HWND control = host.control().Window();
    ShowWindow(host.window(), SW_SHOW);
    SetFocus(control);
    ASSERT_EQ(control, GetFocus());
    EXPECT_EQ(B::Prev, host.control().FocusedButton());
    SendMessageW(control, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(B::Eject, host.control().FocusedButton());  // round the end
    // From Eject, three steps to the right give Prev, Next and Play: the first wraps round the
    // end, and the disabled buttons are passed over.
    SendMessageW(control, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageW(control, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageW(control, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(B::Play, host.control().FocusedButton());
    // The focus rectangle, three pixels inside the focused button only.
    const testing::PaintedBar bar(host.control());
    // Scans one row near the top of the button, staying clear of the corners. A single pixel that
    // differs from the face colour is enough, so a dotted line counts as well.
    const auto focus_line_marked = [&bar, &host](B button) {
        const RECT rect = host.control().ButtonRectOf(button);
        for (int x = rect.left + 4; x < rect.right - 4; ++x)
            if (bar.Pixel(x, rect.top + 3) != GetSysColor(COLOR_BTNFACE)) return true;
        return false;
    };
    EXPECT_TRUE(focus_line_marked(B::Play));
    EXPECT_FALSE(focus_line_marked(B::Next));

    // The space bar works like the mouse button: the key down presses and the key up completes the
    // press.
    SendMessageW(control, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(control, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ((Lines{"open", "play"}), disc.Requests(kTransport));
    // Play is disabled now; the focus went on to the next enabled button.
    EXPECT_EQ(B::Pause, host.control().FocusedButton());
    // Play lies between Pause and Next but is disabled during the playing, so one step to the left
    // reaches Next.
    SendMessageW(control, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(B::Next, host.control().FocusedButton());
}

TEST(SimulatedDrive, AButtonFiresOnlyOnReleaseOverIt) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    const HWND control = host.control().Window();
    const POINT play = host.CentreOf(B::Play), next = host.CentreOf(B::Next);

    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(play.x, play.y));
    // The capture keeps mouse messages coming to the control when the pointer leaves it, so the
    // release is not missed.
    EXPECT_EQ(control, GetCapture());
    const RECT rect = host.control().ButtonRectOf(B::Play);
    // The top left corner tells the state of the edge: the shadow colour while the button is
    // pressed in, the light colour once it is raised.
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW),
              testing::PaintedBar(host.control()).Pixel(rect.left, rect.top));
    // The mouse button is still down, but off Play the button must be drawn raised again.
    SendMessageW(control, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(next.x, next.y));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT),
              testing::PaintedBar(host.control()).Pixel(rect.left, rect.top));
    // Released over Next, the press fires neither Play, where it began, nor Next, where it ended.
    // The log keeps just the open.
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(next.x, next.y));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ((Lines{"open"}), disc.Requests(kTransport));
}

TEST(SimulatedDrive, EnabledGlyphsAreDarkAndDisabledOnesGrey) {
    SimulatedDisc disc(kThreeTracks);
    HostWindow host;
    OpenAsTheWindowDoes(host.control());
    const testing::PaintedBar bar(host.control());
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // More than ten text-coloured pixels are asked for, so that a few stray ones do not pass for a
    // glyph.
    for (B enabled : {B::Prev, B::Next, B::Play, B::Eject})
        EXPECT_LT(10, bar.CountInButton(enabled, text)) << static_cast<int>(enabled);
    for (B disabled : {B::Pause, B::Back, B::Step, B::Stop, B::Record})
        EXPECT_EQ(0, bar.CountInButton(disabled, text)) << static_cast<int>(disabled);
}

}  // namespace
}  // namespace multimedia_control

/*
 * Runs disc_window::mmcCD_StatusUpdate against a fake form and checks the texts it leaves in
 * Text1, lblTrackNum and lblNumTracks. A test queues answers or failures on the fake control under
 * the numbers 36, 41 and 42, calls the handler, then compares the texts or the shared log. The
 * failure tests depend on the handler's order: length first, then track, then count, with a text
 * written before the next value is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "disc_window/handlers.h"
#include "fake_form.h"
#include "runtime/core/date_value.h"

namespace disc_window_test {
namespace {

using runtime::Variant;

// Minutes go in the lowest byte, seconds in the next and frames above them, so Msf(4, 5) is 4 | 5
// << 8 = 0x0504. Nothing is masked, so minutes or seconds above 255 would spill into the next
// part.
constexpr std::int32_t Msf(int minutes, int seconds, int frames = 0) {
    return minutes | (seconds << 8) | (frames << 16);
}

class StatusUpdate : public ::testing::Test {
protected:
    // Property 36 gets two answers because the handler reads the length twice. Calling this again
    // replaces the lists, so the handler can run a second time in one test.
    void Answer(std::int32_t length, Variant track, Variant tracks) {
        form.mmcCD.answers[36] = {Variant(length), Variant(length)};
        form.mmcCD.answers[41] = {std::move(track)};
        form.mmcCD.answers[42] = {std::move(tracks)};
    }
    void SetOldTexts() {
        form.Text1.text = L"old length";
        form.lblTrackNum.caption = L"old track";
        form.lblNumTracks.caption = L"old count";
    }

    // Must stay declared before form, which is built from it: members are constructed in
    // declaration order.
    Log log;
    FakeForm form{log};
};

TEST_F(StatusUpdate, ReadsLengthTwiceThenTrackThenCountAndWritesEachReadOutInTurn) {
    Answer(Msf(4, 5), Variant(std::int32_t{3}), Variant(std::int32_t{12}));
    disc_window::mmcCD_StatusUpdate(form);
    const Log expected = {
        "fetch mmcCD",
        "get 36",
        "release mmcCD",
        "fetch mmcCD",
        "get 36",
        "release mmcCD",
        "Text1 := \"04:05\"",
        "release Text1",
        "fetch mmcCD",
        "get 41",
        "release mmcCD",
        "lblTrackNum := \"3\"",
        "release lblTrackNum",
        "fetch mmcCD",
        "get 42",
        "release mmcCD",
        "lblNumTracks := \"12\"",
        "release lblNumTracks",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(StatusUpdate, SecondsComeFromTheFirstReadAndMinutesFromTheSecond) {
    // The two answers differ so that the text shows which read supplied which half.
    form.mmcCD.answers[36] = {Variant(Msf(4, 5)), Variant(Msf(7, 9))};
    disc_window::mmcCD_StatusUpdate(form);
    EXPECT_EQ(form.Text1.text, L"07:05");
}

struct LengthCase {
    std::int32_t length;
    const wchar_t* read_out;
};

// The user's own time format must not change what the length read-out shows.
struct UserTimeFormat {
    const wchar_t* picture;
};

class LengthReadOut : public ::testing::TestWithParam<std::tuple<LengthCase, UserTimeFormat>> {};

TEST_P(LengthReadOut, ShowsMinutesAndSecondsOrHoursMinutesSecondsInEveryLocale) {
    const auto [c, user] = GetParam();
    // The formatter is a global setting, so the previous one is kept and put back before the
    // check.
    const auto previous = runtime::SetDateFormatter(
        std::make_shared<runtime::PictureDateFormatter>(user.picture, L"AM", L"PM"));
    Log log;
    FakeForm form(log);
    form.mmcCD.answers[36] = {Variant(c.length), Variant(c.length)};
    disc_window::mmcCD_StatusUpdate(form);
    runtime::SetDateFormatter(previous);
    EXPECT_EQ(form.Text1.text, c.read_out);
}

// Twelve lengths times three formats. From 60 minutes on an hour appears without a leading zero.
// Seconds past 59 carry, so 0:75 reads 01:15, and -1 gives 255 * 60 + 255 = 15555 seconds, or
// 4:19:15. The last three cases show that frames and the top byte have no effect.
INSTANTIATE_TEST_SUITE_P(
    Lengths, LengthReadOut,
    ::testing::Combine(
        ::testing::Values(LengthCase{Msf(0, 0), L"00:00"}, LengthCase{Msf(4, 5), L"04:05"},
                          LengthCase{Msf(45, 30), L"45:30"}, LengthCase{Msf(59, 59), L"59:59"},
                          LengthCase{Msf(60, 0), L"1:00:00"}, LengthCase{Msf(0, 75), L"01:15"},
                          LengthCase{Msf(74, 12), L"1:14:12"}, LengthCase{Msf(255, 59), L"4:15:59"},
                          LengthCase{-1, L"4:19:15"},  // 255 minutes and 255 seconds
                          LengthCase{Msf(4, 5, 74), L"04:05"},
                          LengthCase{Msf(4, 5, 74) | 0x7F000000, L"04:05"},
                          LengthCase{static_cast<std::int32_t>(0xFF000504u), L"04:05"}),
        ::testing::Values(UserTimeFormat{L"h:mm:ss tt"}, UserTimeFormat{L"HH:mm:ss"},
                          UserTimeFormat{L"tt h:mm:ss"})));

TEST_F(StatusUpdate, TrackThatIsNoNumberLeavesTheNewLengthBesideTheOldTrackTexts) {
    SetOldTexts();
    Answer(Msf(45, 30), Variant(L"no number"), Variant(std::int32_t{9}));
    EXPECT_THROW(disc_window::mmcCD_StatusUpdate(form), runtime::Error);
    EXPECT_EQ(form.Text1.text, L"45:30");
    EXPECT_EQ(form.lblTrackNum.caption, L"old track");
    EXPECT_EQ(form.lblNumTracks.caption, L"old count");
    // No fetched control is left unreleased by the throw.
    EXPECT_EQ(form.mmcCD.outstanding(), 0);
}

TEST_F(StatusUpdate, FailedCountReadLeavesTheNewLengthAndTrackBesideTheOldCount) {
    SetOldTexts();
    Answer(Msf(45, 30), Variant(std::int32_t{2}), Variant());
    form.mmcCD.failures.emplace(42, runtime::Error(runtime::kInvalidPropertyValue, "refused"));
    EXPECT_THROW(disc_window::mmcCD_StatusUpdate(form), runtime::Error);
    EXPECT_EQ(form.Text1.text, L"45:30");
    EXPECT_EQ(form.lblTrackNum.caption, L"2");
    EXPECT_EQ(form.lblNumTracks.caption, L"old count");
}

TEST_F(StatusUpdate, FailedLengthReadChangesNoReadOut) {
    SetOldTexts();
    form.mmcCD.failures.emplace(36, runtime::Error(runtime::kInvalidPropertyValue, "refused"));
    EXPECT_THROW(disc_window::mmcCD_StatusUpdate(form), runtime::Error);
    EXPECT_EQ(form.Text1.text, L"old length");
    EXPECT_EQ(form.lblTrackNum.caption, L"old track");
}

TEST_F(StatusUpdate, TrackNumbersShowInDecimalWithTheirSign) {
    Answer(Msf(1, 0), Variant(std::int32_t{0}), Variant(std::int32_t{0}));
    disc_window::mmcCD_StatusUpdate(form);
    EXPECT_EQ(form.lblTrackNum.caption, L"0");
    EXPECT_EQ(form.lblNumTracks.caption, L"0");

    // INT32_MIN has no positive counterpart in 32 bits, so it catches a conversion that negates
    // first.
    Answer(Msf(1, 0), Variant(std::int32_t{-7}), Variant(INT32_MIN));
    disc_window::mmcCD_StatusUpdate(form);
    EXPECT_EQ(form.lblTrackNum.caption, L"-7");
    EXPECT_EQ(form.lblNumTracks.caption, L"-2147483648");
}

}  // namespace
}  // namespace disc_window_test

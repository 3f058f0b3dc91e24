// Drives the simulated "cdaudio" device through winmm, as the multimedia control does.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An audio CD holds 75 frames a second, so frame numbers in a time run from 0 to 74.
constexpr DWORD kFramesPerSecond = 75;

// Packs minutes in the lowest byte, then seconds, then frames: 12:47.19 becomes 0x00132f0c, the
// form in which the driver's log shows it.
DWORD msf(DWORD minutes, DWORD seconds, DWORD frames) {
    return MCI_MAKE_MSF(minutes, seconds, frames);
}
// The track takes the lowest byte here and pushes the other parts up by one, so the start of track
// 2 is simply 0x00000002.
DWORD tmsf(DWORD track, DWORD minutes, DWORD seconds, DWORD frames) {
    return MCI_MAKE_TMSF(track, minutes, seconds, frames);
}
// Turns a packed time into a plain count that can be subtracted and compared. The first track
// starts at 0:02.00, which gives 2 * 75 = 150.
DWORD msf_to_frames(DWORD value) {
    return MCI_MSF_MINUTE(value) * 60 * kFramesPerSecond +
           MCI_MSF_SECOND(value) * kFramesPerSecond + MCI_MSF_FRAME(value);
}

class FakeCdTest : public ::testing::Test {
protected:
    // Process id and test name make the folder unique, so tests running side by side do not share
    // a disc or a log. Leftovers from an earlier run under the same name are deleted, since an old
    // log would add lines to the new one.
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::wstring(temp) + L"fakecd_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                  widen(info->name());
        CreateDirectoryW(folder_.c_str(), nullptr);
        disc_path_ = folder_ + L"\\disc.txt";
        log_path_ = folder_ + L"\\log.txt";
        DeleteFileW(disc_path_.c_str());
        DeleteFileW(log_path_.c_str());
        // The driver finds its disc description and its log through these two variables, so they
        // must be set before a device is opened.
        SetEnvironmentVariableW(L"FAKECD_DISC", disc_path_.c_str());
        SetEnvironmentVariableW(L"FAKECD_LOG", log_path_.c_str());
    }

    void TearDown() override {
        // The device is closed first because closing still writes log lines; the files can go only
        // after that, and the folder must be empty before it can be removed.
        if (device_ != 0) mciSendCommandW(device_, MCI_CLOSE, MCI_WAIT, 0);
        DeleteFileW(disc_path_.c_str());
        DeleteFileW(log_path_.c_str());
        RemoveDirectoryW(folder_.c_str());
    }

    static std::wstring widen(const std::string& text) {
        // Copies char by char, which is right for ASCII only. Test names are C++ identifiers, so
        // that is enough here.
        return std::wstring(text.begin(), text.end());
    }

    // Written aside and moved in, so the driver never reads a half-written description.
    void describe(const std::string& text) {
        const std::wstring staging = disc_path_ + L".new";
        {
            // The inner block closes and flushes the stream before the move. Binary mode keeps the
            // line ends as the test wrote them.
            std::ofstream out(staging.c_str(), std::ios::binary | std::ios::trunc);
            out << text;
        }
        // Replacing is needed because tests describe a second disc while the first description is
        // still in place.
        ASSERT_TRUE(MoveFileExW(staging.c_str(), disc_path_.c_str(), MOVEFILE_REPLACE_EXISTING));
    }

    // There is no device id yet, so the command goes to id 0 and names the device type instead.
    // The id is stored only on success; after a failure device_ stays 0, which tells TearDown that
    // nothing needs closing.
    MCIERROR open() {
        MCI_OPEN_PARMSW parms{};
        parms.lpstrDeviceType = L"cdaudio";
        const MCIERROR error = mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT,
                                               reinterpret_cast<DWORD_PTR>(&parms));
        if (error == 0) device_ = parms.wDeviceID;
        return error;
    }

    // Returns nothing because the ASSERT macros of GoogleTest can only be used in void functions.
    // The description comes first, as an open without one fails.
    void open_disc(const std::string& text) {
        describe(text);
        ASSERT_EQ(open(), 0u);
    }

    MCIERROR close() {
        const MCIERROR error = mciSendCommandW(device_, MCI_CLOSE, MCI_WAIT, 0);
        // Cleared whatever the result, so TearDown does not close the same device again and a test
        // can open another.
        device_ = 0;
        return error;
    }

    MCIERROR send(UINT message, DWORD flags, void* parms = nullptr) {
        return mciSendCommandW(device_, message, flags, reinterpret_cast<DWORD_PTR>(parms));
    }

    // The value means something only when error is 0.
    struct Status {
        MCIERROR error;
        DWORD value;
    };
    // Track 0 stands for the disc as a whole: MCI_TRACK is added only for another number, and
    // without that flag dwTrack is not part of the request. Errors are handed back, so tests that
    // expect a refusal use this rather than value().
    Status status(DWORD item, DWORD track = 0, DWORD extra_flags = 0) {
        MCI_STATUS_PARMS parms{};
        parms.dwItem = item;
        parms.dwTrack = track;
        DWORD flags = MCI_STATUS_ITEM | MCI_WAIT | extra_flags;
        if (track != 0) flags |= MCI_TRACK;
        const MCIERROR error = send(MCI_STATUS, flags, &parms);
        return {error, static_cast<DWORD>(parms.dwReturn)};
    }
    // For requests that must succeed. A failure is reported with its item number, but the test
    // goes on.
    DWORD value(DWORD item, DWORD track = 0) {
        const Status answer = status(item, track);
        EXPECT_EQ(answer.error, 0u) << "status item " << item;
        return answer.value;
    }
    DWORD mode() { return value(MCI_STATUS_MODE); }

    // The format stays in force for the open device and decides how later positions, and the from
    // and to of play and seek, are packed.
    void set_time_format(DWORD format) {
        MCI_SET_PARMS parms{};
        parms.dwTimeFormat = format;
        ASSERT_EQ(send(MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &parms), 0u);
    }

    // No MCI_WAIT is added, so the call returns while the disc is still playing and the test can
    // watch it. The from and to values count only when MCI_FROM or MCI_TO is among the flags.
    MCIERROR play(DWORD flags = 0, DWORD from = 0, DWORD to = 0) {
        MCI_PLAY_PARMS parms{};
        parms.dwFrom = from;
        parms.dwTo = to;
        return send(MCI_PLAY, flags, &parms);
    }

    // Waits for the seek to finish, so the position can be read right after it. The target is used
    // only with MCI_TO.
    MCIERROR seek(DWORD flags, DWORD to = 0) {
        MCI_SEEK_PARMS parms{};
        parms.dwTo = to;
        return send(MCI_SEEK, flags | MCI_WAIT, &parms);
    }

    // Suits commands that need no more than the common callback field, such as pause and stop.
    MCIERROR generic(UINT message) {
        MCI_GENERIC_PARMS parms{};
        return send(message, MCI_WAIT, &parms);
    }

    // Gives an empty list when there is no log yet.
    std::vector<std::string> log_lines() {
        std::ifstream in(log_path_.c_str());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::wstring folder_;
    std::wstring disc_path_;
    std::wstring log_path_;
    MCIDEVICEID device_ = 0;
};

// 4:05, 3:30.20 and 5:12: 57545 frames, starting 150 frames in.
const char kThreeTracks[] = "# a test disc\ntracks 4:05 3:30.20 5:12\n";

TEST_F(FakeCdTest, ReportsTheDiscLayoutInTracksMinutesSecondsFrames) {
    open_disc(kThreeTracks);
    set_time_format(MCI_FORMAT_TMSF);

    // The tracks add up to 12:47.20, and one frame less gives the 12:47.19 below. Only the last
    // track is shortened, from 5:12.00 to 5:11.74.
    EXPECT_EQ(value(MCI_STATUS_NUMBER_OF_TRACKS), 3u);
    // Lengths read as MSF; the last track, and so the disc, one frame short as on Windows.
    EXPECT_EQ(value(MCI_STATUS_LENGTH), msf(12, 47, 19));
    EXPECT_EQ(value(MCI_STATUS_LENGTH, 1), msf(4, 5, 0));
    EXPECT_EQ(value(MCI_STATUS_LENGTH, 2), msf(3, 30, 20));
    EXPECT_EQ(value(MCI_STATUS_LENGTH, 3), msf(5, 11, 74));
    EXPECT_EQ(value(MCI_STATUS_POSITION, 2), tmsf(2, 0, 0, 0));
    EXPECT_EQ(value(MCI_STATUS_POSITION), tmsf(1, 0, 0, 0));
    EXPECT_EQ(value(MCI_STATUS_CURRENT_TRACK), 1u);
    // The disc has three tracks, so the first number past the last is refused.
    EXPECT_EQ(status(MCI_STATUS_LENGTH, 4).error, static_cast<MCIERROR>(MCIERR_OUTOFRANGE));
}

TEST_F(FakeCdTest, AnswersEachTimeFormat) {
    struct Case {
        DWORD format;
        DWORD disc_length;
        DWORD track2_start;
        DWORD format_return;  // what MCI_STATUS_TIME_FORMAT gives
    };
    // Track 2 starts at 150 + 18375 = 18525 frames, exactly 247 seconds, hence 4:07.00 in MSF.
    // Milliseconds are cut to a whole number and then raised by one: 57544 * 1000 / 75 = 767253.33
    // gives 767254, and even the exact 247000 gives 247001.
    const Case cases[] = {
        {MCI_FORMAT_MSF, msf(12, 47, 19), msf(4, 7, 0), MCI_FORMAT_MSF},
        {MCI_FORMAT_TMSF, msf(12, 47, 19), tmsf(2, 0, 0, 0), MCI_FORMAT_TMSF},
        // 57544 frames and 18525 frames, rounded as Windows' cdaudio does (one more).
        {MCI_FORMAT_MILLISECONDS, 767254, 247001, MCI_FORMAT_MILLISECONDS},
    };
    open_disc(kThreeTracks);
    EXPECT_EQ(value(MCI_STATUS_TIME_FORMAT), static_cast<DWORD>(MCI_FORMAT_MSF)) << "the default";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        set_time_format(c.format);
        EXPECT_EQ(value(MCI_STATUS_TIME_FORMAT), c.format_return);
        EXPECT_EQ(value(MCI_STATUS_LENGTH), c.disc_length);
        EXPECT_EQ(value(MCI_STATUS_POSITION, 2), c.track2_start);
    }
    // A CD has no byte positions, so this format is turned down.
    MCI_SET_PARMS bytes{};
    bytes.dwTimeFormat = MCI_FORMAT_BYTES;
    EXPECT_EQ(send(MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &bytes),
              static_cast<MCIERROR>(MCIERR_BAD_TIME_FORMAT));
}

TEST_F(FakeCdTest, PlayMovesThePositionInRealTime) {
    open_disc(kThreeTracks);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP));
    const DWORD start = msf_to_frames(value(MCI_STATUS_POSITION));
    EXPECT_EQ(start, 150u);

    ASSERT_EQ(play(), 0u);
    Sleep(700);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_PLAY));
    const DWORD moved = msf_to_frames(value(MCI_STATUS_POSITION)) - start;
    // Integer division makes the lower bound 52 frames. The upper bound of 375 frames, five
    // seconds, leaves room for a slow machine while still catching a position that jumps.
    EXPECT_GE(moved, 700 * kFramesPerSecond / 1000);
    EXPECT_LT(moved, 5 * kFramesPerSecond) << "moves at the speed of a CD";
}

TEST_F(FakeCdTest, PauseFreezesAndPlayGoesOnFromThere) {
    open_disc(kThreeTracks);
    set_time_format(MCI_FORMAT_TMSF);
    // Starting one minute into a track of 3:30 keeps the whole test inside the same track and
    // minute, so seconds and frames are enough to compare the two positions.
    ASSERT_EQ(play(MCI_FROM, tmsf(2, 1, 0, 0)), 0u);
    Sleep(300);
    ASSERT_EQ(generic(MCI_PAUSE), 0u);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_PAUSE));
    const DWORD paused = value(MCI_STATUS_POSITION);
    EXPECT_EQ(MCI_TMSF_TRACK(paused), 2u);
    EXPECT_EQ(MCI_TMSF_MINUTE(paused), 1u);
    Sleep(400);
    // Exact equality is right here: a paused position must not move by even one frame.
    EXPECT_EQ(value(MCI_STATUS_POSITION), paused);

    ASSERT_EQ(play(), 0u);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_PLAY));
    Sleep(300);
    const DWORD resumed = value(MCI_STATUS_POSITION);
    EXPECT_EQ(MCI_TMSF_TRACK(resumed), 2u);
    // The packed values cannot be compared directly, because frames sit in the highest byte and
    // would outweigh the seconds. Both are turned into frames first.
    EXPECT_GT(MCI_TMSF_SECOND(resumed) * kFramesPerSecond + MCI_TMSF_FRAME(resumed),
              MCI_TMSF_SECOND(paused) * kFramesPerSecond + MCI_TMSF_FRAME(paused));
    EXPECT_EQ(MCI_TMSF_MINUTE(resumed), 1u);
}

TEST_F(FakeCdTest, SeeksToTracksAndEnds) {
    open_disc(kThreeTracks);
    set_time_format(MCI_FORMAT_TMSF);
    ASSERT_EQ(play(), 0u);
    ASSERT_EQ(seek(MCI_TO, tmsf(3, 0, 0, 0)), 0u);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP)) << "a seek stops the play";
    EXPECT_EQ(value(MCI_STATUS_POSITION), tmsf(3, 0, 0, 0));
    EXPECT_EQ(value(MCI_STATUS_CURRENT_TRACK), 3u);

    ASSERT_EQ(seek(MCI_SEEK_TO_END), 0u);
    // The end is the last frame that can be reached, 5:11.74 into track 3, in step with the
    // shortened length.
    EXPECT_EQ(value(MCI_STATUS_POSITION), tmsf(3, 5, 11, 74));
    ASSERT_EQ(seek(MCI_SEEK_TO_START), 0u);
    EXPECT_EQ(value(MCI_STATUS_POSITION), tmsf(1, 0, 0, 0));

    // Four refusals: a track past the last, no target at all, two targets at once, and a play
    // whose end lies before its start.
    EXPECT_EQ(seek(MCI_TO, tmsf(4, 0, 0, 0)), static_cast<MCIERROR>(MCIERR_OUTOFRANGE));
    EXPECT_EQ(seek(0), static_cast<MCIERROR>(MCIERR_MISSING_PARAMETER));
    EXPECT_EQ(seek(MCI_SEEK_TO_START | MCI_SEEK_TO_END),
              static_cast<MCIERROR>(MCIERR_FLAGS_NOT_COMPATIBLE));
    EXPECT_EQ(play(MCI_FROM | MCI_TO, tmsf(3, 0, 0, 0), tmsf(2, 0, 0, 0)),
              static_cast<MCIERROR>(MCIERR_OUTOFRANGE));
}

TEST_F(FakeCdTest, PlayingPastTheEndStopsAtTheEnd) {
    // The second track lasts one second, or 75 frames, so the wait of 1.5 seconds runs past the
    // end of the disc. The position then rests on frame 74.
    open_disc("tracks 0:30 0:01\n");
    set_time_format(MCI_FORMAT_TMSF);
    ASSERT_EQ(play(MCI_FROM, tmsf(2, 0, 0, 0)), 0u);
    Sleep(1500);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP));
    EXPECT_EQ(value(MCI_STATUS_POSITION), tmsf(2, 0, 0, 74));
    EXPECT_EQ(value(MCI_STATUS_CURRENT_TRACK), 2u);

    ASSERT_EQ(play(), 0u) << "a play from the end does nothing";
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP));
}

TEST_F(FakeCdTest, PlayToStopsThere) {
    open_disc(kThreeTracks);
    set_time_format(MCI_FORMAT_MSF);
    // MSF positions count from the start of the disc, not of a track. The range is 30 frames, 0.4
    // seconds, so the play is over well before the 0.9 seconds are up.
    ASSERT_EQ(play(MCI_FROM | MCI_TO, msf(1, 0, 0), msf(1, 0, 30)), 0u);
    Sleep(900);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP));
    EXPECT_EQ(value(MCI_STATUS_POSITION), msf(1, 0, 30));
}

TEST_F(FakeCdTest, DoorOpensAndClosesOnRequest) {
    open_disc(kThreeTracks);
    ASSERT_EQ(play(), 0u);
    MCI_SET_PARMS parms{};
    ASSERT_EQ(send(MCI_SET, MCI_SET_DOOR_OPEN | MCI_WAIT, &parms), 0u);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_OPEN));
    EXPECT_EQ(value(MCI_STATUS_MEDIA_PRESENT), 0u);
    // With the door open the mode and the media item still answer, but what depends on a disc
    // gives a hardware error.
    EXPECT_EQ(status(MCI_STATUS_NUMBER_OF_TRACKS).error, static_cast<MCIERROR>(MCIERR_HARDWARE));

    ASSERT_EQ(send(MCI_SET, MCI_SET_DOOR_CLOSED | MCI_WAIT, &parms), 0u);
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP)) << "a closed door does not resume play";
    EXPECT_EQ(value(MCI_STATUS_NUMBER_OF_TRACKS), 3u);
    // Opening the door also loses the place: the disc is back at frame 150, the start of track 1.
    EXPECT_EQ(msf_to_frames(value(MCI_STATUS_POSITION)), 150u);
}

TEST_F(FakeCdTest, DriveWithoutEjectRefusesTheDoor) {
    open_disc("tracks 4:05\neject unsupported\n");
    MCI_GETDEVCAPS_PARMS caps{};
    caps.dwItem = MCI_GETDEVCAPS_CAN_EJECT;
    ASSERT_EQ(send(MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM | MCI_WAIT, &caps), 0u);
    EXPECT_EQ(caps.dwReturn, static_cast<DWORD>(FALSE));
    MCI_SET_PARMS parms{};
    // The refusal must agree with the capability reported above, and the door stays shut.
    EXPECT_EQ(send(MCI_SET, MCI_SET_DOOR_OPEN | MCI_WAIT, &parms),
              static_cast<MCIERROR>(MCIERR_UNSUPPORTED_FUNCTION));
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP));
}

TEST_F(FakeCdTest, EmptyDriveOpensButHasNoDisc) {
    struct Case {
        const char* description;
        DWORD mode;
    };
    // The second and third cases list tracks as well, to show that an absent medium or an open
    // door outweighs them. Only the mode tells the two states apart.
    const Case cases[] = {
        {"media absent\n", MCI_MODE_NOT_READY},
        {"tracks 4:05\nmedia absent\n", MCI_MODE_NOT_READY},
        {"tracks 4:05\ndoor open\n", MCI_MODE_OPEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        open_disc(c.description);
        EXPECT_EQ(mode(), c.mode);
        EXPECT_EQ(value(MCI_STATUS_MEDIA_PRESENT), 0u);
        EXPECT_EQ(value(MCI_STATUS_READY), 0u);
        for (DWORD item : {MCI_STATUS_NUMBER_OF_TRACKS, MCI_STATUS_LENGTH, MCI_STATUS_CURRENT_TRACK,
                           MCI_STATUS_POSITION}) {
            EXPECT_EQ(status(item).error, static_cast<MCIERROR>(MCIERR_HARDWARE)) << item;
        }
        EXPECT_EQ(play(), static_cast<MCIERROR>(MCIERR_HARDWARE));
        // The device must be closed within the loop, as the next round opens it afresh with
        // another description.
        EXPECT_EQ(close(), 0u);
    }
}

TEST_F(FakeCdTest, OpenFailsWithoutAUsableDrive) {
    struct Case {
        const char* what;
        const char* description;  // nullptr: no file at all
        MCIERROR error;
    };
    // One bad line spoils the whole description, even beside a good tracks line. The limits are
    // tested at the first value beyond them: 60 seconds and 75 frames.
    const Case cases[] = {
        {"no description file", nullptr, MCIERR_CANNOT_LOAD_DRIVER},
        {"device held by another program", "tracks 4:05\nopen refuse\n", MCIERR_MUST_USE_SHAREABLE},
        {"unknown line", "tracks 4:05\ndoor ajar\n", MCIERR_CANNOT_LOAD_DRIVER},
        {"no lengths", "tracks\n", MCIERR_CANNOT_LOAD_DRIVER},
        {"seconds past 59", "tracks 4:60\n", MCIERR_CANNOT_LOAD_DRIVER},
        {"frames past 74", "tracks 4:05.75\n", MCIERR_CANNOT_LOAD_DRIVER},
        {"not a length", "tracks 4m05\n", MCIERR_CANNOT_LOAD_DRIVER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous round's description; otherwise the case without a file would find
        // one.
        DeleteFileW(disc_path_.c_str());
        if (c.description) describe(c.description);
        EXPECT_EQ(open(), c.error);
        EXPECT_EQ(device_, 0u);
    }
    // A good description is written next, so only the missing variable can cause the failure.
    // SetUp sets the variable again for the next test.
    SetEnvironmentVariableW(L"FAKECD_DISC", nullptr);
    describe(kThreeTracks);
    EXPECT_EQ(open(), static_cast<MCIERROR>(MCIERR_CANNOT_LOAD_DRIVER)) << "FAKECD_DISC unset";
}

TEST_F(FakeCdTest, DiscChangesMidPlayShowAtTheNextStatus) {
    open_disc(kThreeTracks);
    set_time_format(MCI_FORMAT_TMSF);
    ASSERT_EQ(play(MCI_FROM, tmsf(2, 0, 0, 0)), 0u);
    // There is no pause before the next check, so the driver has to notice the new description
    // when it answers the status request.
    describe("media absent\n");
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_NOT_READY));
    EXPECT_EQ(status(MCI_STATUS_NUMBER_OF_TRACKS).error, static_cast<MCIERROR>(MCIERR_HARDWARE));

    describe("tracks 1:00 2:00\n");
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP)) << "a new disc waits at its start";
    EXPECT_EQ(value(MCI_STATUS_NUMBER_OF_TRACKS), 2u);
    // The time format outlives the change of disc, so the position is still packed with its track.
    EXPECT_EQ(value(MCI_STATUS_POSITION), tmsf(1, 0, 0, 0));

    ASSERT_EQ(play(), 0u);
    describe("tracks 1:00 2:00\ndoor open\n");
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_OPEN));
    describe("tracks 1:00 2:00\n");
    EXPECT_EQ(mode(), static_cast<DWORD>(MCI_MODE_STOP));

    // The good first line would give one track. The count stays at 2 because a description with a
    // bad line is dropped as a whole, whereas at open it makes the open fail.
    describe("tracks 1:00\ngarbage\n");
    EXPECT_EQ(value(MCI_STATUS_NUMBER_OF_TRACKS), 2u) << "a bad description keeps the disc";
}

TEST_F(FakeCdTest, ReportsTheCapabilitiesOfACdDrive) {
    struct Case {
        DWORD item;
        DWORD expected;
    };
    const Case cases[] = {
        {MCI_GETDEVCAPS_CAN_EJECT, TRUE},
        {MCI_GETDEVCAPS_CAN_PLAY, TRUE},
        {MCI_GETDEVCAPS_CAN_RECORD, FALSE},
        {MCI_GETDEVCAPS_CAN_SAVE, FALSE},
        {MCI_GETDEVCAPS_HAS_AUDIO, TRUE},
        {MCI_GETDEVCAPS_HAS_VIDEO, FALSE},
        {MCI_GETDEVCAPS_USES_FILES, FALSE},
        {MCI_GETDEVCAPS_COMPOUND_DEVICE, FALSE},
        {MCI_GETDEVCAPS_DEVICE_TYPE, MCI_DEVTYPE_CD_AUDIO},
    };
    open_disc(kThreeTracks);
    for (const Case& c : cases) {
        MCI_GETDEVCAPS_PARMS parms{};
        parms.dwItem = c.item;
        EXPECT_EQ(send(MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM | MCI_WAIT, &parms), 0u) << c.item;
        EXPECT_EQ(parms.dwReturn, c.expected) << c.item;
    }
    // These requests do not fit a CD drive and are refused in agreement with the capabilities
    // above.
    for (UINT message : {MCI_RECORD, MCI_SAVE, MCI_STEP}) {
        EXPECT_EQ(generic(message), static_cast<MCIERROR>(MCIERR_UNSUPPORTED_FUNCTION)) << message;
    }

    wchar_t product[64] = {};
    MCI_INFO_PARMSW info{};
    info.lpstrReturn = product;
    info.dwRetSize = 64;
    ASSERT_EQ(send(MCI_INFO, MCI_INFO_PRODUCT | MCI_WAIT, &info), 0u);
    EXPECT_STREQ(product, L"Orvanel simulated CD");
    // The size passed is 3, one less than the array, so the last x shows whether anything is
    // written past the stated end. Two letters and the terminator fit.
    wchar_t small[4] = {L'x', L'x', L'x', L'x'};
    info.lpstrReturn = small;
    info.dwRetSize = 3;
    ASSERT_EQ(send(MCI_INFO, MCI_INFO_PRODUCT | MCI_WAIT, &info), 0u);
    EXPECT_STREQ(small, L"Or") << "cut to the buffer";
    EXPECT_EQ(small[3], L'x');
}

// Notifications go to a message-only window and are read with PeekMessage.
TEST_F(FakeCdTest, NotifiesLikeACdDriveDoes) {
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // Gives 0 when nothing is queued, which is no MCI notification code. It does not wait, so the
    // message must already be posted when the command returns.
    auto next_notification = [&]() -> WPARAM {
        MSG message;
        if (!PeekMessageW(&message, window, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE)) return 0;
        return message.wParam;
    };
    open_disc(kThreeTracks);
    MCI_SEEK_PARMS seek_parms{};
    seek_parms.dwCallback = reinterpret_cast<DWORD_PTR>(window);
    ASSERT_EQ(send(MCI_SEEK, MCI_SEEK_TO_START | MCI_NOTIFY, &seek_parms), 0u);
    EXPECT_EQ(next_notification(), static_cast<WPARAM>(MCI_NOTIFY_SUCCESSFUL));

    MCI_PLAY_PARMS play_parms{};
    play_parms.dwCallback = reinterpret_cast<DWORD_PTR>(window);
    ASSERT_EQ(send(MCI_PLAY, MCI_NOTIFY, &play_parms), 0u);
    EXPECT_EQ(next_notification(), 0u) << "a play notifies only when it is cut short";
    ASSERT_EQ(generic(MCI_STOP), 0u);
    EXPECT_EQ(next_notification(), static_cast<WPARAM>(MCI_NOTIFY_ABORTED));
    // The stop ends the play with exactly one notification, so the queue is empty again.
    EXPECT_EQ(next_notification(), 0u);
    // The device is closed while the window it notifies still exists.
    close();
    DestroyWindow(window);
}

TEST_F(FakeCdTest, LogsEachRequestOfASession) {
    open_disc(kThreeTracks);
    set_time_format(MCI_FORMAT_TMSF);
    value(MCI_STATUS_LENGTH);
    value(MCI_STATUS_NUMBER_OF_TRACKS);
    value(MCI_STATUS_LENGTH, 2);
    ASSERT_EQ(play(MCI_FROM, tmsf(2, 0, 0, 0)), 0u);
    mode();
    ASSERT_EQ(generic(MCI_PAUSE), 0u);
    ASSERT_EQ(generic(MCI_STOP), 0u);
    ASSERT_EQ(seek(MCI_SEEK_TO_START), 0u);
    MCI_SET_PARMS door{};
    ASSERT_EQ(send(MCI_SET, MCI_SET_DOOR_OPEN | MCI_WAIT, &door), 0u);
    EXPECT_EQ(status(MCI_STATUS_NUMBER_OF_TRACKS).error, static_cast<MCIERROR>(MCIERR_HARDWARE));
    EXPECT_EQ(generic(MCI_RECORD), static_cast<MCIERROR>(MCIERR_UNSUPPORTED_FUNCTION));
    // Closed before the log is read, so that the closing lines are in it too.
    ASSERT_EQ(close(), 0u);

    // The comparison is exact: one more or one fewer request in the helpers changes it. Times
    // appear in hex and counts in decimal; error 262 is MCIERR_HARDWARE and 274 is
    // MCIERR_UNSUPPORTED_FUNCTION. The play line has no "wait" because play() does not add that
    // flag.
    const std::vector<std::string> expected = {
        "drv_open",
        "drv_open device",
        "open wait",
        "set time_format=tmsf wait",
        "status length wait -> 0x00132f0c",
        "status number_of_tracks wait -> 3",
        "status length track=2 wait -> 0x00141e03",
        "play from=0x00000002",
        "status mode wait -> play",
        "pause wait",
        "stop wait",
        "seek to_start wait",
        "set door_open wait",
        "status number_of_tracks wait -> error 262",
        "record wait -> error 274",
        "close wait",
        "drv_close device",
        "drv_close",
    };
    EXPECT_EQ(log_lines(), expected);
}

}  // namespace

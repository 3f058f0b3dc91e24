// The control's properties by dispatch ID: kinds, read-only and write-only, and their errors.
#include <gtest/gtest.h>

#include <ostream>

#include <cwctype>
#include <optional>

#include "multimedia_control/core/multimedia_control_logic.h"
#include "recording_device.h"
#include "runtime/core/error.h"

namespace multimedia_control {
namespace {

using runtime::Variant;

enum class Access { Put, Get };

// One access to one property. For Get the value is not used, and those rows leave it empty.
struct PropertyCase {
    const char* name;
    Access access;
    runtime::DispId id;
    Variant value;
    std::optional<std::int32_t> error;  // none: succeeds
};

void PrintTo(const PropertyCase& c, std::ostream* out) {
    *out << c.name;
}

class PropertyTable : public ::testing::TestWithParam<PropertyCase> {};

// The control holds a device type but is not opened beforehand, so the rows show that argument
// checks don't depend on an open device.
TEST_P(PropertyTable, AcceptsOrRaises) {
    const PropertyCase& c = GetParam();
    testing::RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.PutProperty(kDeviceTypeId, L"CDAudio");
    try {
        if (c.access == Access::Put) {
            logic.PutProperty(c.id, c.value);
        } else {
            logic.GetProperty(c.id);
        }
        // The message is built only when the check fails, which is when an error is present, so
        // the dereference is valid.
        EXPECT_FALSE(c.error) << "expected error " << *c.error;
    } catch (const runtime::Error& e) {
        // ASSERT leaves the test when no error was expected, which keeps the next line from
        // dereferencing an empty optional.
        ASSERT_TRUE(c.error) << "unexpected error " << e.number();
        EXPECT_EQ(*c.error, e.number());
    }
}

// A value of the wrong kind raises kTypeMismatch, even when its text or number would fit, as with
// L"10" and 10.0. A value of the right kind but outside the range raises kInvalidPropertyValue:
// the time format takes 0 and 10 but not -1 or 11, and track 0 is refused. Command names ignore
// case but not a leading space. Writing a track without an open device is accepted. IDs 99 and 0
// belong to no property and raise kUnsupportedMethod.
const PropertyCase kPropertyCases[] = {
    {"DeviceTypeText", Access::Put, kDeviceTypeId, L"WaveAudio", std::nullopt},
    {"DeviceTypeNumber", Access::Put, kDeviceTypeId, std::int32_t{5}, runtime::kTypeMismatch},
    {"DeviceTypeRead", Access::Get, kDeviceTypeId, {}, std::nullopt},
    {"CommandOpen", Access::Put, kCommandId, L"Open", std::nullopt},
    {"CommandAnyCase", Access::Put, kCommandId, L"oPEN", std::nullopt},
    {"CommandClose", Access::Put, kCommandId, L"close", std::nullopt},
    {"CommandUnknown", Access::Put, kCommandId, L"Rewind", runtime::kInvalidPropertyValue},
    {"CommandEmpty", Access::Put, kCommandId, L"", runtime::kInvalidPropertyValue},
    {"CommandPadded", Access::Put, kCommandId, L" Open", runtime::kInvalidPropertyValue},
    {"CommandNumber", Access::Put, kCommandId, std::int32_t{1}, runtime::kTypeMismatch},
    {"CommandRead", Access::Get, kCommandId, {}, runtime::kPropertyWriteOnly},
    {"TimeFormatI4", Access::Put, kTimeFormatId, std::int32_t{10}, std::nullopt},
    {"TimeFormatI2", Access::Put, kTimeFormatId, std::int16_t{0}, std::nullopt},
    {"TimeFormatTooLarge", Access::Put, kTimeFormatId, std::int32_t{11},
     runtime::kInvalidPropertyValue},
    {"TimeFormatNegative", Access::Put, kTimeFormatId, std::int32_t{-1},
     runtime::kInvalidPropertyValue},
    {"TimeFormatText", Access::Put, kTimeFormatId, L"10", runtime::kTypeMismatch},
    {"TimeFormatDouble", Access::Put, kTimeFormatId, 10.0, runtime::kTypeMismatch},
    {"TimeFormatEmpty", Access::Put, kTimeFormatId, {}, runtime::kTypeMismatch},
    {"TimeFormatRead", Access::Get, kTimeFormatId, {}, std::nullopt},
    {"LengthWrite", Access::Put, kLengthId, std::int32_t{0}, runtime::kPropertyReadOnly},
    {"LengthRead", Access::Get, kLengthId, {}, std::nullopt},
    {"TrackWrite", Access::Put, kTrackId, std::int32_t{2}, std::nullopt},
    {"TrackZero", Access::Put, kTrackId, std::int32_t{0}, runtime::kInvalidPropertyValue},
    {"TrackText", Access::Put, kTrackId, L"2", runtime::kTypeMismatch},
    {"TrackRead", Access::Get, kTrackId, {}, std::nullopt},
    {"TracksWrite", Access::Put, kTracksId, std::int32_t{3}, runtime::kPropertyReadOnly},
    {"TracksRead", Access::Get, kTracksId, {}, std::nullopt},
    {"UnknownWrite", Access::Put, 99, std::int32_t{0}, runtime::kUnsupportedMethod},
    {"UnknownRead", Access::Get, 0, {}, runtime::kUnsupportedMethod},
};

INSTANTIATE_TEST_SUITE_P(Properties, PropertyTable, ::testing::ValuesIn(kPropertyCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Tries twelve names in three spellings each, such as "Open", "OPEN" and "open". Most of these
// commands have no open device to act on, so the test is about the name being accepted, not about
// the command succeeding.
TEST(PropertyValues, EveryCommandNameIsTakenInAnyCase) {
    const wchar_t* const names[] = {L"Open", L"Close", L"Play", L"Pause",  L"Stop",  L"Prev",
                                    L"Next", L"Back",  L"Step", L"Record", L"Eject", L"Seek"};
    for (const wchar_t* name : names) {
        std::wstring upper = name, lower = name;
        // towupper returns wint_t, hence the cast back to wchar_t.
        for (wchar_t& ch : upper) ch = static_cast<wchar_t>(std::towupper(ch));
        for (wchar_t& ch : lower) ch = static_cast<wchar_t>(std::towlower(ch));
        for (const std::wstring& text : {std::wstring(name), upper, lower}) {
            // A fresh device and control for each spelling, so no result depends on the command
            // before it.
            testing::RecordingDevice device;
            MultimediaControlLogic logic(device);
            EXPECT_NO_THROW(logic.PutProperty(kCommandId, text))
                << std::string(text.begin(), text.end());
        }
    }
}

// Gives the device distinct values, so a property wired to the wrong status item would show up as
// a wrong number.
TEST(PropertyValues, ReadsComeBackAsTheirKinds) {
    testing::RecordingDevice device;
    device.length = 0x00102a0c;  // 12:42.16 as MSF
    device.tracks = 9;
    device.current_track = 4;
    MultimediaControlLogic logic(device);
    logic.PutProperty(kTimeFormatId, std::int32_t{10});
    logic.PutProperty(kDeviceTypeId, L"CDAudio");
    logic.PutProperty(kCommandId, L"Open");

    EXPECT_EQ(Variant(L"CDAudio"), logic.GetProperty(kDeviceTypeId));
    EXPECT_EQ(Variant(std::int32_t{10}), logic.GetProperty(kTimeFormatId));
    // The packed length comes back with its bits unchanged; the control doesn't convert it to
    // another unit.
    EXPECT_EQ(Variant(std::int32_t{0x00102a0c}), logic.GetProperty(kLengthId));
    EXPECT_EQ(Variant(std::int32_t{4}), logic.GetProperty(kTrackId));
    EXPECT_EQ(Variant(std::int32_t{9}), logic.GetProperty(kTracksId));
}

// The control stores the format as a 32-bit number, so the 16-bit kind of the write is not kept.
// No device is opened, so the value read is the stored one.
TEST(PropertyValues, AnI2TimeFormatReadsBackAsI4) {
    testing::RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.PutProperty(kTimeFormatId, std::int16_t{10});
    EXPECT_EQ(Variant(std::int32_t{10}), logic.GetProperty(kTimeFormatId));
}

// The device reports unsigned 32-bit values, while the property is a signed one. 0xffffffff has
// the same bits as -1, and the read neither clamps it nor raises an overflow.
TEST(PropertyValues, AValueAboveTheSignedRangeKeepsItsBits) {
    testing::RecordingDevice device;
    device.length = 0xffffffffu;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    EXPECT_EQ(Variant(std::int32_t{-1}), logic.GetProperty(kLengthId));
}

}  // namespace
}  // namespace multimedia_control

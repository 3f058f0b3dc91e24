// The design's saved settings of the control.
#include <gtest/gtest.h>

#include "multimedia_control/core/multimedia_control_logic.h"
#include "multimedia_control/core/saved_settings.h"
#include "recording_device.h"

namespace multimedia_control {
namespace {

struct SettingsCase {
    const wchar_t* text;
    std::vector<Setting> expected;
};

class SavedSettings : public ::testing::TestWithParam<SettingsCase> {};

// Compares the whole list, so the order of the pairs counts as well as their text.
TEST_P(SavedSettings, ParseIntoPairs) {
    EXPECT_EQ(GetParam().expected, ParseSavedSettings(GetParam().text));
}

// Spaces around names and values are trimmed. Each piece is split at its first "=", so "A=b=c"
// gives A and "b=c". Pieces with no "=" or no name are dropped, but an empty value is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, SavedSettings,
    ::testing::Values(SettingsCase{L"DeviceType=CDAudio", {{L"DeviceType", L"CDAudio"}}},
                      SettingsCase{L"", {}},
                      SettingsCase{L" DeviceType = CDAudio ;TimeFormat=10;",
                                   {{L"DeviceType", L"CDAudio"}, {L"TimeFormat", L"10"}}},
                      SettingsCase{L"junk;=x;;DeviceType=", {{L"DeviceType", L""}}},
                      SettingsCase{L"A=b=c", {{L"A", L"b=c"}}}));

TEST(SavedSettingsOfTheControl, GiveTheDeviceTypeWhateverTheKeysCase) {
    testing::RecordingDevice device;
    MultimediaControlLogic logic(device);
    // The unknown key is passed over without an error, and the lower-case one still sets the
    // device type.
    logic.ApplySavedSettings(L"Other=1;devicetype=CDAudio");
    EXPECT_EQ(runtime::Variant(L"CDAudio"), logic.GetProperty(kDeviceTypeId));
    logic.Execute(Command::Open);
    // The open is the first line in the log, so applying the settings sent nothing to the device.
    EXPECT_EQ("open CDAudio", device.log.front());
}

}  // namespace
}  // namespace multimedia_control

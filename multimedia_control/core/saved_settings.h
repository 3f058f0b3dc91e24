// The control's settings as the design saves them: "DeviceType=CDAudio;Key=Value".
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace multimedia_control {

using Setting = std::pair<std::wstring, std::wstring>;

// Key=value pairs separated by ';', blanks around keys and values trimmed. An entry without '='
// or with an empty key is skipped.
std::vector<Setting> ParseSavedSettings(const std::wstring& text);

}  // namespace multimedia_control

/*
 * Splits the saved text at semicolons and each entry at its first '=', so a value may itself
 * contain '='.
 */
#include "multimedia_control/core/saved_settings.h"

#include "multimedia_control/core/text_matching.h"

namespace multimedia_control {

std::vector<Setting> ParseSavedSettings(const std::wstring& text) {
    std::vector<Setting> settings;
    std::size_t start = 0;
    // The bound includes size() so the last entry is handled; "A=1;" yields one more, empty entry
    // at 4, which is skipped, and start becomes 5.
    while (start <= text.size()) {
        std::size_t end = text.find(L';', start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring entry = text.substr(start, end - start);
        const std::size_t equals = entry.find(L'=');
        if (equals != std::wstring::npos) {
            std::wstring key = TrimBlanks(entry.substr(0, equals));
            if (!key.empty()) {
                settings.emplace_back(std::move(key), TrimBlanks(entry.substr(equals + 1)));
            }
        }
        start = end + 1;
    }
    return settings;
}

}  // namespace multimedia_control

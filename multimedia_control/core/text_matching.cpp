/*
 * Compares and trims the short texts used as command names and setting keys. Case folding works
 * character by character and follows the C locale.
 */
#include "multimedia_control/core/text_matching.h"

#include <cwctype>

namespace multimedia_control {

bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(static_cast<std::wint_t>(a[i])) !=
            std::towlower(static_cast<std::wint_t>(b[i])))
            return false;
    }
    return true;
}

std::wstring TrimBlanks(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    // For an empty or all-blank text, substr would throw on npos.
    if (first == std::wstring::npos) return {};
    const auto last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace multimedia_control

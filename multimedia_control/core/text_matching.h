// Comparison of names regardless of case, as the control's commands and settings are matched.
#pragma once

#include <string>

namespace multimedia_control {

bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b);

// The text without blanks and tabs at either end.
std::wstring TrimBlanks(const std::wstring& text);

}  // namespace multimedia_control

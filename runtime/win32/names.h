// Names of forms, controls and events compare without regard to case.
#pragma once

#include <windows.h>

#include <string>

namespace runtime::win32 {

inline bool SameName(const wchar_t* a, const wchar_t* b) noexcept {
    return a && b && CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

inline bool SameName(const wchar_t* a, const std::wstring& b) noexcept {
    return SameName(a, b.c_str());
}

}  // namespace runtime::win32

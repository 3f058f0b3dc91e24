// Text functions over UTF-16 style wide text, positions 1-based.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {

// The first n characters (all of them when n exceeds the length). Negative n is an invalid
// procedure call.
std::wstring Left(const std::wstring& text, std::int32_t n);

// n characters from the 1-based position start (to the end when fewer remain). A start below 1
// or a negative n is an invalid procedure call.
std::wstring Mid(const std::wstring& text, std::int32_t start, std::int32_t n);

std::int32_t Len(const std::wstring& text);

// Compares by character code: -1, 0 when equal, 1.
std::int32_t StrComp(const std::wstring& a, const std::wstring& b);

}  // namespace runtime

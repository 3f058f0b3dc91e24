/*
 * Checks arguments first, then leaves the slicing to std::wstring; lengths and positions count
 * wchar_t units.
 */
#include "runtime/core/text.h"

#include <algorithm>

#include "runtime/core/error.h"

namespace runtime {

std::wstring Left(const std::wstring& text, std::int32_t n) {
    if (n < 0) Raise(kInvalidProcedureCall);
    return text.substr(0, static_cast<std::size_t>(n));
}

std::wstring Mid(const std::wstring& text, std::int32_t start, std::int32_t n) {
    if (start < 1 || n < 0) Raise(kInvalidProcedureCall);
    const auto first = static_cast<std::size_t>(start) - 1;
    // substr throws for a start past the end, so the case is settled here: Mid("abc", 5, 1) has
    // first = 4 and returns an empty text.
    if (first >= text.size()) return std::wstring();
    return text.substr(first, static_cast<std::size_t>(n));
}

std::int32_t Len(const std::wstring& text) {
    return static_cast<std::int32_t>(text.size());
}

std::int32_t StrComp(const std::wstring& a, const std::wstring& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Character codes compare as unsigned numbers whatever the width of wchar_t.
        const auto ca = static_cast<std::uint32_t>(a[i]);
        const auto cb = static_cast<std::uint32_t>(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // The shorter text is a prefix of the other here and sorts first: "ab" before "abc".
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace runtime

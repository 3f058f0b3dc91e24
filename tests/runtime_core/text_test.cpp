/*
 * Checks the text functions Left, Mid, Len and StrComp on wide strings. Lengths and positions
 * beyond the text are accepted and give what is there, while negative lengths and positions below
 * 1 raise an error.
 */
#include "runtime/core/text.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace {

using runtime::kInvalidProcedureCall;

TEST(Left, TakesTheFirstCharacters) {
    const struct {
        const wchar_t* text;
        std::int32_t n;
        const wchar_t* expected;
    } cases[] = {
        {L"Track", 0, L""},      {L"Track", 2, L"Tr"}, {L"Track", 5, L"Track"},
        {L"Track", 9, L"Track"}, {L"", 3, L""},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::Left(c.text, c.n), c.expected) << c.n;
    EXPECT_RAISES(runtime::Left(L"Track", -1), kInvalidProcedureCall);
}

// Position 4 of "12:04:05" is the first 0 of "04". Position 8 is the last character, and from 9 on
// the result is empty, not an error. A length reaching past the end is cut short, as with 7 and 9.
TEST(Mid, TakesCharactersFromAOneBasedPosition) {
    const struct {
        const wchar_t* text;
        std::int32_t start, n;
        const wchar_t* expected;
    } cases[] = {
        {L"12:04:05", 1, 2, L"12"}, {L"12:04:05", 4, 2, L"04"}, {L"12:04:05", 7, 9, L"05"},
        {L"12:04:05", 8, 1, L"5"},  {L"12:04:05", 9, 1, L""},   {L"12:04:05", 50, 1, L""},
        {L"12:04:05", 3, 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::Mid(c.text, c.start, c.n), c.expected) << c.start << "," << c.n;
    EXPECT_RAISES(runtime::Mid(L"abc", 0, 1), kInvalidProcedureCall);
    EXPECT_RAISES(runtime::Mid(L"abc", -2, 1), kInvalidProcedureCall);
    EXPECT_RAISES(runtime::Mid(L"abc", 1, -1), kInvalidProcedureCall);
}

TEST(Len, CountsCharacters) {
    EXPECT_EQ(runtime::Len(L""), 0);
    EXPECT_EQ(runtime::Len(L"12:04:05 AM"), 11);
}

// The result is exactly -1, 0 or 1. Character codes decide, not dictionary order: Z (90) comes
// before a (97), and U+00E9 (233) after z (122). A text that is the start of another sorts first.
TEST(StrComp, ComparesByCharacterCode) {
    const struct {
        const wchar_t *a, *b;
        std::int32_t expected;
    } cases[] = {
        {L"", L"", 0},        {L"abc", L"abc", 0}, {L"a", L"b", -1},   {L"b", L"a", 1},
        {L"A", L"a", -1},     {L"ab", L"abc", -1}, {L"abc", L"ab", 1}, {L"", L"a", -1},
        {L"\u00e9", L"z", 1}, {L"Z", L"a", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::StrComp(c.a, c.b), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
}

}  // namespace

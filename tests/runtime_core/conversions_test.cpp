/*
 * Checks the conversions of text, variants and doubles to 16-bit and 32-bit integers, and of
 * integers back to text, by running tables of inputs against expected results. Two rules run
 * through the tables: halves round to the even neighbour, and the range is tested on the rounded
 * value. Failures are told apart by error number: input that is no number gives a type mismatch,
 * and a number that does not fit gives an overflow. The trace in the loops names the failing row.
 */
#include "runtime/core/conversions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace {

using runtime::kOverflow;
using runtime::kTypeMismatch;
using runtime::Variant;

// Special values that no comparison with a range limit handles alike: each comparison with NaN is
// false, so a test for "too small or too large" alone would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

TEST(TextToInt16, ConvertsNumbers) {
    // Blanks and tabs around the number are ignored, as are leading zeros. Halves go to the even
    // neighbour, so 2.5 gives 2 but 3.5 gives 4, while 2.5000001 is past the half and gives 3. At
    // the lower limit -32768.5 still fits, because it rounds to -32768.
    const struct {
        const wchar_t* text;
        std::int16_t expected;
    } cases[] = {
        {L"1", 1},
        {L" 12 ", 12},
        {L"\t-7\t", -7},
        {L"+5", 5},
        {L"0", 0},
        {L"-0", 0},
        {L"0032767", 32767},
        {L"32767", 32767},
        {L"-32768", -32768},
        {L"2.5", 2},
        {L"3.5", 4},
        {L"-2.5", -2},
        {L"0.5", 0},
        {L".5", 0},
        {L"1.5", 2},
        {L"2.5000001", 3},
        {L"2.4999", 2},
        {L"7.", 7},
        {L"32767.4", 32767},
        {L"-32768.5", -32768},
        {L"-32767.5", -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        EXPECT_EQ(runtime::TextToInt16(c.text), c.expected);
    }
}

TEST(TextToInt16, RaisesForTextThatIsNoNumberOrOutOfRange) {
    // 32767.5 lies halfway and rounds to the even 32768, which is one too many; -32768.51 rounds
    // to -32769. The long row of digits is a valid number and so overflows rather than being a
    // mismatch. A sign or a point without a digit is no number.
    const struct {
        const wchar_t* text;
        std::int32_t error;
    } cases[] = {
        {L"", kTypeMismatch},      {L"   ", kTypeMismatch},
        {L"abc", kTypeMismatch},   {L"1a", kTypeMismatch},
        {L"1 2", kTypeMismatch},   {L"-", kTypeMismatch},
        {L".", kTypeMismatch},     {L"1.2.3", kTypeMismatch},
        {L"--1", kTypeMismatch},   {L"32768", kOverflow},
        {L"-32769", kOverflow},    {L"32767.5", kOverflow},
        {L"-32768.51", kOverflow}, {L"99999999999999999999999", kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        EXPECT_RAISES(runtime::TextToInt16(c.text), c.error);
    }
}

TEST(ToInt32, ConvertsNumericVariantsAndText) {
    // A date converts through its number of days with the same rounding, so 1.5 and 2.5 both give
    // 2. The text 40000 shows that text here is not held to the 16-bit range.
    const struct {
        Variant value;
        std::int32_t expected;
    } cases[] = {
        {Variant(std::int16_t{-32768}), -32768},
        {Variant(kInt32Max), kInt32Max},
        {Variant(kInt32Min), kInt32Min},
        {Variant(2.5), 2},
        {Variant(3.5), 4},
        {Variant(-2.5), -2},
        {Variant(2.4999), 2},
        {Variant(2147483647.4), kInt32Max},
        {Variant(-2147483648.5), kInt32Min},
        {Variant(runtime::DateValue{1.5}), 2},
        {Variant(runtime::DateValue{2.5}), 2},
        {Variant(L" 42 "), 42},
        {Variant(L"-2147483648"), kInt32Min},
        {Variant(L"40000"), 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(runtime::Describe(c.value));
        EXPECT_EQ(runtime::ToInt32(c.value), c.expected);
    }
}

TEST(ToInt32, RaisesForEmptyNoNumberOrOutOfRange) {
    // An empty variant is a mismatch and not 0, and so is empty text. 2147483647.5 rounds to the
    // even 2147483648, just past the limit. NaN and the infinities count as overflow, since they
    // are doubles without a 32-bit value.
    const struct {
        Variant value;
        std::int32_t error;
    } cases[] = {
        {Variant(), kTypeMismatch},           {Variant(L""), kTypeMismatch},
        {Variant(L"Open"), kTypeMismatch},    {Variant(2147483647.5), kOverflow},
        {Variant(-2147483648.51), kOverflow}, {Variant(kNaN), kOverflow},
        {Variant(kInfinity), kOverflow},      {Variant(-kInfinity), kOverflow},
        {Variant(L"2147483648"), kOverflow},  {Variant(L"-2147483649"), kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(runtime::Describe(c.value));
        EXPECT_RAISES(runtime::ToInt32(c.value), c.error);
    }
}

TEST(ToDecimalText, WritesMinusSignWithoutBlank) {
    // The smallest value is the hard case: its positive counterpart 2147483648 does not fit in 32
    // bits, so negating it before writing the digits would overflow.
    const struct {
        std::int32_t value;
        const wchar_t* expected;
    } cases[] = {
        {0, L"0"}, {7, L"7"}, {-1, L"-1"}, {kInt32Max, L"2147483647"}, {kInt32Min, L"-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::ToDecimalText(c.value), c.expected);
}

TEST(RoundToInt16, RoundsToNearestWithHalvesToEven) {
    // Both signs follow the same rule: 1.5 gives 2 and -1.5 gives -2. Just inside the limits,
    // 32767.49 rounds down to 32767 and -32768.5 goes to the even -32768.
    const struct {
        double value;
        std::int16_t expected;
    } cases[] = {
        {0.0, 0},          {0.5, 0},           {1.5, 2},           {-1.5, -2},
        {2.5, 2},          {-0.4, 0},          {2.6, 3},           {32767.0, 32767},
        {32767.49, 32767}, {-32768.0, -32768}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(runtime::RoundToInt16(c.value), c.expected);
    }
}

TEST(RoundToInt16, RaisesOverflowOutsideTheRange) {
    // The values just outside are those that round out of range: 32767.5 goes to 32768 and
    // -32768.51 to -32769. Converting such doubles, or NaN, straight to an integer type would be
    // undefined behaviour in C++, so the error has to come before the cast.
    for (double value :
         {32768.0, 32767.5, -32769.0, -32768.51, 1e300, kNaN, kInfinity, -kInfinity}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        EXPECT_RAISES(runtime::RoundToInt16(value), kOverflow);
    }
}

TEST(NarrowToInt16, KeepsValuesInRangeAndRaisesOverflowOutside) {
    // The limits themselves must pass unchanged; one step beyond either of them raises.
    for (std::int32_t value : {0, -1, 32767, -32768})
        EXPECT_EQ(runtime::NarrowToInt16(value), value);
    // A plain cast would typically wrap 32768 round to -32768 without notice; the conversion has
    // to raise instead.
    for (std::int32_t value : {32768, -32769, kInt32Max, kInt32Min}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        EXPECT_RAISES(runtime::NarrowToInt16(value), kOverflow);
    }
}

}  // namespace

/*
 * Turns text, variants and floating-point numbers into 16- or 32-bit integers, and 32-bit integers
 * into text. Text is parsed digit by digit in ParseRoundedDecimal, while floats go through
 * RoundedInRange; both paths round halves to even, so 2.5 gives 2 whether it arrives as text or as
 * a number. The range is tested after rounding, and failures leave through Raise, so a caller gets
 * no truncated result. Nothing is kept between calls.
 */
#include "runtime/core/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "runtime/core/error.h"

namespace runtime {

namespace {

// Larger than any 32-bit magnitude; bigger numbers saturate here while parsing.
constexpr std::int64_t kSaturatedMagnitude = std::int64_t{1} << 40;

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}
bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// A decimal number in text ("  -12.5 ") rounded to a whole number, halves to even, exactly as
// written (no binary fraction in between); nothing when the text holds no number.
std::optional<std::int64_t> ParseRoundedDecimal(const std::wstring& text) {
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;

    bool negative = false;
    if (i < end && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }

    std::int64_t whole = 0;
    bool any_digit = false;
    for (; i < end && IsDigit(text[i]); ++i) {
        any_digit = true;
        // Capping at 2^40 after each digit keeps the next multiplication by ten far inside 64
        // bits. The capped value still lies outside the 16- and 32-bit ranges, so a very long
        // number ends as overflow instead of wrapping.
        whole = std::min(whole * 10 + (text[i] - L'0'), kSaturatedMagnitude);
    }

    int first_fraction_digit = 0;
    bool more_after_first = false;
    if (i < end && text[i] == L'.') {
        ++i;
        for (bool first = true; i < end && IsDigit(text[i]); ++i, first = false) {
            any_digit = true;
            if (first)
                first_fraction_digit = text[i] - L'0';
            else if (text[i] != L'0')
                more_after_first = true;
        }
    }

    while (i < end && IsBlank(text[i])) ++i;
    // One digit on either side of the point is enough: "5." and ".5" pass, while "." alone, "- 5"
    // and "1e3" do not.
    if (!any_digit || i != end) return std::nullopt;

    // Rounds the magnitude; the sign comes back afterwards. 2.5 stays 2, 3.5 becomes 4, and 2.51
    // becomes 3 because a later non-zero digit puts it above the half.
    const bool round_up = first_fraction_digit > 5 ||
                          (first_fraction_digit == 5 && (more_after_first || whole % 2 != 0));
    if (round_up) ++whole;
    return negative ? -whole : whole;
}

template <class Integer>
Integer RoundedInRange(double value) {
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // Written so that NaN fails the test too.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Integer>::max())))
        Raise(kOverflow);
    return static_cast<Integer>(rounded);
}

template <class Integer>
Integer TextToInteger(const std::wstring& text) {
    const std::optional<std::int64_t> value = ParseRoundedDecimal(text);
    if (!value) Raise(kTypeMismatch);
    // The comparison uses the rounded value: for 16 bits "32767.4" fits, but "32767.5" rounds to
    // 32768 and overflows.
    if (*value < std::numeric_limits<Integer>::min() ||
        *value > std::numeric_limits<Integer>::max())
        Raise(kOverflow);
    return static_cast<Integer>(*value);
}

}  // namespace

std::int16_t TextToInt16(const std::wstring& text) {
    return TextToInteger<std::int16_t>(text);
}

std::int32_t ToInt32(const Variant& v) {
    switch (v.type()) {
        case VariantType::I2:
            return v.AsI2();
        case VariantType::I4:
            return v.AsI4();
        case VariantType::R8:
            return RoundedInRange<std::int32_t>(v.AsR8());
        case VariantType::Date:
            return RoundedInRange<std::int32_t>(v.AsDate().serial);
        case VariantType::Bstr:
            return TextToInteger<std::int32_t>(v.AsBstr());
        // An empty variant is not taken as zero; it leaves the switch for the type mismatch below.
        case VariantType::Empty:
            break;
    }
    Raise(kTypeMismatch);
}

std::wstring ToDecimalText(std::int32_t value) {
    return std::to_wstring(value);
}

std::int16_t RoundToInt16(double value) {
    return RoundedInRange<std::int16_t>(value);
}

std::int16_t NarrowToInt16(std::int32_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        Raise(kOverflow);
    return static_cast<std::int16_t>(value);
}

}  // namespace runtime

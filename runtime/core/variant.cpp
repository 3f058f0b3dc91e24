/*
 * Reads typed values out of a Variant and renders them as UTF-8 text. The accessors share one
 * checked lookup that converts nothing, so an I2 asked for as I4 raises a type mismatch. Describe
 * switches on the type tag and calls the accessor that belongs to it, so its own reads match.
 */
#include "runtime/core/variant.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/core/error.h"

namespace runtime {

namespace {

template <class T, class Value>
const T& Held(const Value& value) {
    const T* held = std::get_if<T>(&value);
    if (!held) Raise(kTypeMismatch);
    return *held;
}

// Expects a code no larger than 0x10FFFF, which ToUtf8 ensures. The lead byte carries the top bits
// and each further byte six more: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 or UTF-32 wide text as UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(const std::wstring& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<std::uint32_t>(text[i]);
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size()) {
            const auto low = static_cast<std::uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                // The extra increment skips the low half.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
        AppendUtf8(out, code);
    }
    return out;
}

// The shortest text that reads back as the same double.
std::string ShortestText(double value) {
    char buffer[32];
    // Seventeen significant digits bring back any finite double, so the loop ends on a faithful
    // text; 0.1 already stops at precision 1. A NaN equals nothing and simply keeps its last text.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

std::int16_t Variant::AsI2() const {
    return Held<std::int16_t>(value_);
}
std::int32_t Variant::AsI4() const {
    return Held<std::int32_t>(value_);
}
double Variant::AsR8() const {
    return Held<double>(value_);
}
DateValue Variant::AsDate() const {
    return Held<DateValue>(value_);
}
const std::wstring& Variant::AsBstr() const {
    return Held<std::wstring>(value_);
}

std::string Describe(const Variant& v) {
    switch (v.type()) {
        case VariantType::Empty:
            return "VT_EMPTY";
        case VariantType::I2:
            return "VT_I2 " + std::to_string(v.AsI2());
        case VariantType::I4:
            return "VT_I4 " + std::to_string(v.AsI4());
        case VariantType::R8:
            return "VT_R8 " + ShortestText(v.AsR8());
        case VariantType::Date:
            return "VT_DATE " + ShortestText(v.AsDate().serial);
        case VariantType::Bstr:
            return "VT_BSTR \"" + ToUtf8(v.AsBstr()) + "\"";
    }
    // Reached when the tag matches no enumerator, as for a std::variant left valueless by an
    // exception.
    return "VT_UNKNOWN";
}

}  // namespace runtime

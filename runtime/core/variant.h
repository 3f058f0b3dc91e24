// The tagged value in which properties are written and read.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "runtime/core/date_value.h"

namespace runtime {

enum class VariantType { Empty, I2, I4, R8, Date, Bstr };

class Variant {
public:
    Variant() = default;  // empty
    Variant(std::int16_t v) : value_(v) {}
    Variant(std::int32_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(DateValue v) : value_(v) {}
    Variant(std::wstring v) : value_(std::move(v)) {}
    Variant(const wchar_t* v) : value_(std::wstring(v)) {}

    VariantType type() const noexcept { return static_cast<VariantType>(value_.index()); }
    bool IsEmpty() const noexcept { return type() == VariantType::Empty; }

    // The held value; raises a type mismatch when the variant holds another type.
    std::int16_t AsI2() const;
    std::int32_t AsI4() const;
    double AsR8() const;
    DateValue AsDate() const;
    const std::wstring& AsBstr() const;

    friend bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }
    friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, double, DateValue, std::wstring>
        value_;
};

// For test output: "VT_I4 10", "VT_BSTR \"Open\"".
std::string Describe(const Variant& v);

}  // namespace runtime

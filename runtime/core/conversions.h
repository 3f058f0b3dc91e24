// Conversions between numbers, variants and text; each raises the run time's error on failure.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/variant.h"

namespace runtime {

// Text to a 16-bit integer ("1" gives 1; " 12 " gives 12; "2.5" rounds to 2).
// Type mismatch for text that is no number, overflow outside -32,768 to 32,767.
std::int16_t TextToInt16(const std::wstring& text);

// Any numeric variant, or text holding a number, to a 32-bit integer (rounded to the nearest).
// Type mismatch for an empty variant or text that is no number, overflow outside the range.
std::int32_t ToInt32(const Variant& v);

// Decimal digits with a minus sign in front of a negative value and no blank.
std::wstring ToDecimalText(std::int32_t value);

// A float to a 16-bit integer, to the nearest (halves to even); overflow outside the range.
std::int16_t RoundToInt16(double value);

// A 32-bit integer narrowed to 16 bits; overflow outside the range.
std::int16_t NarrowToInt16(std::int32_t value);

}  // namespace runtime

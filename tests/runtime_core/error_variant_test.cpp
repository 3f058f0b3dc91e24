/*
 * Checks the run time's numbered errors and the Variant that holds one value of several types. An
 * error carries a number and a description, either the standard one for that number or one given
 * by the caller. A Variant gives its value back only as the type it holds, and any other read
 * raises a type mismatch, which ties the two halves together.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "error_matchers.h"
#include "runtime/core/error.h"
#include "runtime/core/variant.h"

namespace {

using runtime::Variant;

TEST(Error, StandardDescriptions) {
    const struct {
        std::int32_t number;
        const char* description;
    } cases[] = {
        {runtime::kInvalidProcedureCall, "Invalid procedure call or argument"},
        {runtime::kOverflow, "Overflow"},
        {runtime::kOutOfMemory, "Out of memory"},
        {runtime::kTypeMismatch, "Type mismatch"},
        {runtime::kErrorLoadingDll, "Error in loading DLL"},
        {runtime::kFileNotFound, "File not found"},
        {runtime::kObjectNotSet, "Object variable or With block variable not set"},
        {runtime::kInvalidPropertyValue, "Invalid property value"},
        {runtime::kPropertyReadOnly, "Property is read-only"},
        {runtime::kPropertyWriteOnly, "Property is write-only"},
        {runtime::kUnsupportedMethod, "Object doesn't support this property or method"},
        {runtime::kDllEntryPointNotFound, "Can't find DLL entry point"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runtime::StandardDescription(c.number), c.description) << c.number;
        try {
            // Raise must throw, and with only a number it has to fill in the same text
            // StandardDescription returns.
            runtime::Raise(c.number);
            ADD_FAILURE() << "Raise returned";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), c.description);
        }
    }
}

// The caller's text replaces the standard one while the number stays. The literal 53 pins the
// value behind the constant.
TEST(Error, RaiseWithOwnDescription) {
    try {
        runtime::Raise(runtime::kFileNotFound, "File not found: user32");
        ADD_FAILURE() << "Raise returned";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_EQ(e.description(), "File not found: user32");
        // The same text must also reach code that catches only the standard exception base; this
        // compares characters, not pointers.
        EXPECT_STREQ(e.what(), "File not found: user32");
    }
}

// The braced integer types choose the held type. 70000 does not fit in 16 bits, so it would come
// back changed if it were ever narrowed.
TEST(Variant, KnowsItsTypeAndHeldValue) {
    EXPECT_EQ(Variant().type(), runtime::VariantType::Empty);
    EXPECT_TRUE(Variant().IsEmpty());
    EXPECT_EQ(Variant(std::int16_t{3}).AsI2(), 3);
    EXPECT_EQ(Variant(std::int32_t{70000}).AsI4(), 70000);
    EXPECT_EQ(Variant(2.5).AsR8(), 2.5);
    EXPECT_EQ(Variant(runtime::DateValue{1.25}).AsDate(), runtime::DateValue{1.25});
    EXPECT_EQ(Variant(L"Open").AsBstr(), L"Open");
    // The same number held as different types is not the same value.
    EXPECT_NE(Variant(std::int16_t{1}), Variant(std::int32_t{1}));
}

// Each value is empty or stands for one, so a reader that converted could easily succeed; the
// readers must refuse instead. The empty Variant matches none of the type checks below, so all
// five reads have to raise for it.
TEST(Variant, ReadingAnotherTypeIsTypeMismatch) {
    const Variant values[] = {
        Variant(),    Variant(std::int16_t{1}),         Variant(std::int32_t{1}),
        Variant(1.0), Variant(runtime::DateValue{1.0}), Variant(L"1")};
    for (const Variant& v : values) {
        SCOPED_TRACE(runtime::Describe(v));
        const auto type = v.type();
        if (type != runtime::VariantType::I2) EXPECT_RAISES(v.AsI2(), runtime::kTypeMismatch);
        if (type != runtime::VariantType::I4) EXPECT_RAISES(v.AsI4(), runtime::kTypeMismatch);
        if (type != runtime::VariantType::R8) EXPECT_RAISES(v.AsR8(), runtime::kTypeMismatch);
        if (type != runtime::VariantType::Date) EXPECT_RAISES(v.AsDate(), runtime::kTypeMismatch);
        if (type != runtime::VariantType::Bstr) EXPECT_RAISES(v.AsBstr(), runtime::kTypeMismatch);
    }
}

// Describe writes the type name, then the value. 0.1 must print in its short form, not with all
// the digits of the nearest double, and wide text comes out as UTF-8: the one character U+00E9
// becomes the bytes C3 A9.
TEST(Variant, DescribesTypeAndValue) {
    const struct {
        Variant value;
        const char* expected;
    } cases[] = {
        {Variant(), "VT_EMPTY"},
        {Variant(std::int16_t{-3}), "VT_I2 -3"},
        {Variant(std::int32_t{10}), "VT_I4 10"},
        {Variant(2.5), "VT_R8 2.5"},
        {Variant(0.1), "VT_R8 0.1"},
        {Variant(runtime::DateValue{1.25}), "VT_DATE 1.25"},
        {Variant(L"Open"), "VT_BSTR \"Open\""},
        {Variant(L"caf\u00e9"), "VT_BSTR \"caf\xc3\xa9\""},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::Describe(c.value), c.expected);
}

}  // namespace

/*
 * Checks the formatter that takes date and time text from the platform, in the user's locale and
 * in fixed US English. The user locale belongs to the process, so one run covers one locale, named
 * in an environment variable that picks the expected column. The fixture installs the formatter
 * before each test and restores the default afterwards.
 */
#include "runtime/win32/platform_date_formatter.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using runtime::DateAdd;
using runtime::DateValue;
using runtime::TextLocale;

// CTest runs this program once per user locale and names it here.
std::string ExpectedLocale() {
    // getenv returns null when the variable is unset, and a std::string must not be built from
    // null; the empty string then fails the check in SetUp.
    const char* locale = std::getenv("ORVANEL_EXPECTED_LOCALE");
    return locale ? locale : "";
}

// One value's text under each of the two supported user locales.
struct Expected {
    const wchar_t* en_us;
    const wchar_t* en_gb;
};

class PlatformDateFormatterTest : public testing::Test {
protected:
    void SetUp() override {
        runtime::SetDateFormatter(std::make_shared<runtime::win32::PlatformDateFormatter>());
        locale_ = ExpectedLocale();
        // A fatal failure here skips the test body, while TearDown still runs and removes the
        // formatter.
        ASSERT_TRUE(locale_ == "en_US" || locale_ == "en_GB")
            << "set ORVANEL_EXPECTED_LOCALE to en_US or en_GB, and LANG to match";
    }
    void TearDown() override { runtime::SetDateFormatter(nullptr); }

    // SetUp has already limited the locale to two names, so whatever is not en_US is en_GB.
    std::wstring ForUser(const Expected& e) const { return locale_ == "en_US" ? e.en_us : e.en_gb; }

private:
    std::string locale_;
};

// The day is a serial; left out, it is day 0, for which ToText gives only the time.
DateValue At(int hour, int minute, int second, double day = 0.0) {
    return DateAdd(L"s", second, DateAdd(L"n", minute, DateAdd(L"h", hour, DateValue{day})));
}

// Serial 45356 is 5 March 2024, where day and month can be told apart: 3/5/2024 against
// 05/03/2024. The British column also uses the 24-hour clock, so midnight is 00 and not 12.
TEST_F(PlatformDateFormatterTest, TextInTheUserLocale) {
    const struct {
        DateValue value;
        Expected text;
    } cases[] = {
        {At(0, 4, 5), {L"12:04:05 AM", L"00:04:05"}},
        {DateValue{}, {L"12:00:00 AM", L"00:00:00"}},
        {At(13, 0, 7), {L"1:00:07 PM", L"13:00:07"}},
        {DateValue{45356.0}, {L"3/5/2024", L"05/03/2024"}},
        {At(9, 30, 0, 45356.0), {L"3/5/2024 9:30:00 AM", L"05/03/2024 09:30:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "serial " << c.value.serial);
        EXPECT_EQ(runtime::ToText(c.value), ForUser(c.text));
    }
}

// Under en_GB this shows that the requested locale wins over the user's; the expected text is the
// same in both runs.
TEST_F(PlatformDateFormatterTest, UsEnglishWhateverTheUserLocale) {
    const struct {
        DateValue value;
        const wchar_t* text;
    } cases[] = {
        {At(0, 4, 5), L"12:04:05 AM"},
        {At(13, 0, 7), L"1:00:07 PM"},
        {At(9, 30, 0, 45356.0), L"3/5/2024 9:30:00 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "serial " << c.value.serial);
        EXPECT_EQ(runtime::ToText(c.value, TextLocale::UsEnglish), c.text);
    }
}

}  // namespace

/*
 * Checks arithmetic on date serials, splitting a serial into day, calendar date and clock time,
 * and turning it into text. Values are mostly built with DateAdd, then read back through TimeOf,
 * DayPart and DateOf or through ToText. ToText depends on one formatter shared by the whole
 * program, so the tests that use it run in a fixture that puts the default back after each one.
 * FormatTimePicture takes all it needs as arguments and is tested without that shared state.
 */
#include "runtime/core/date_value.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace {

using runtime::CalendarDate;
using runtime::DateAdd;
using runtime::DateValue;
using runtime::TextLocale;
using runtime::TimeOfDay;

// Fields are not padded, so expected strings read "0:1:15" and not "00:01:15".
std::string Clock(TimeOfDay t) {
    return std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}
std::string Calendar(CalendarDate d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Hours go on first, then minutes, then seconds, each through DateAdd, so the result has the
// rounding DateAdd gives. The default day is serial 0; passing DateValue{45000.0} puts the same
// clock time on that day.
DateValue AtTime(int hour, int minute, int second, DateValue day = {}) {
    return DateAdd(L"s", second, DateAdd(L"n", minute, DateAdd(L"h", hour, day)));
}

// Surplus seconds and minutes must carry upward: 255 minutes are 4:15:00, and 255 seconds more are
// 4 minutes 15, giving 4:19:15. Likewise 1500 minutes are 25 hours, so day 1 at 1:00. Going below
// zero borrows a day: 1:00 less 90 minutes is 23:30 on day -1.
TEST(DateAdd, CarriesOverAsAClockDoes) {
    const DateValue zero{};
    const struct {
        DateValue value;
        const char* time;
        // Signed whole days from serial 0. The clock text alone could not tell 1:00 today from
        // 1:00 after 25 hours.
        int day;
    } cases[] = {
        {DateAdd(L"s", 75, zero), "0:1:15", 0},
        {DateAdd(L"s", 255, DateAdd(L"n", 255, zero)), "4:19:15", 0},
        {DateAdd(L"s", 1, DateAdd(L"s", 59, zero)), "0:1:0", 0},
        {DateAdd(L"n", 61, zero), "1:1:0", 0},
        {DateAdd(L"s", 1, AtTime(23, 59, 59)), "0:0:0", 1},
        {DateAdd(L"n", 1500, zero), "1:0:0", 1},
        {DateAdd(L"h", 25, zero), "1:0:0", 1},
        {DateAdd(L"d", 2, AtTime(6, 0, 0)), "6:0:0", 2},
        {DateAdd(L"s", -1, zero), "23:59:59", -1},
        {DateAdd(L"n", -90, AtTime(1, 0, 0)), "23:30:0", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "serial " << c.value.serial);
        EXPECT_EQ(Clock(runtime::TimeOf(c.value)), c.time);
        EXPECT_EQ(runtime::DayPart(c.value), c.day);
    }
}

// One second is 1/86400 of a day, which a double cannot hold exactly, so plain repeated addition
// would gather rounding error. The comparisons here are exact on purpose: each result has to be
// the same double that a single larger step gives.
TEST(DateAdd, SumsOfSecondsAndMinutesNeverDrift) {
    DateValue by_seconds{};
    for (int i = 0; i < 3600; ++i) by_seconds = DateAdd(L"s", 1, by_seconds);
    EXPECT_EQ(by_seconds, DateAdd(L"h", 1, DateValue{}));
    // Pins the value itself; the line before would also pass if both sides were off by the same
    // amount.
    EXPECT_EQ(by_seconds.serial, 1.0 / 24.0);

    EXPECT_EQ(DateAdd(L"s", 1, DateAdd(L"s", 59, DateValue{})), DateAdd(L"n", 1, DateValue{}));
}

// Only the single letters s, n, h and d are exercised as valid, in either case. Minutes are "n",
// so "m" is refused along with the empty string, a doubled letter and a letter with a trailing
// space.
TEST(DateAdd, IntervalsIgnoreCaseAndUnknownOnesAreInvalid) {
    EXPECT_EQ(DateAdd(L"S", 5, DateValue{}), DateAdd(L"s", 5, DateValue{}));
    EXPECT_EQ(DateAdd(L"N", 5, DateValue{}), DateAdd(L"n", 5, DateValue{}));
    EXPECT_EQ(DateAdd(L"H", 5, DateValue{}), DateAdd(L"h", 5, DateValue{}));
    EXPECT_EQ(DateAdd(L"D", 5, DateValue{}), DateValue{5.0});
    for (const wchar_t* interval : {L"", L"x", L"m", L"ss", L"s "}) {
        SCOPED_TRACE(testing::Message() << "interval \"" << interval << "\"");
        EXPECT_RAISES(DateAdd(interval, 1, DateValue{}), runtime::kInvalidProcedureCall);
    }
}

// The tie 2.5 goes down to 2 while 2.6 goes up to 3. Results must lie between 1 January 100
// (serial -657434) and the end of 31 December 9999 (day 2958465); one step past either end raises
// an error instead of returning a serial.
TEST(DateAdd, CountsGoToTheNearestWholeNumberAndResultsStayInRange) {
    EXPECT_EQ(DateAdd(L"n", 2.5, DateValue{}), DateAdd(L"n", 2, DateValue{}));
    EXPECT_EQ(DateAdd(L"n", 2.6, DateValue{}), DateAdd(L"n", 3, DateValue{}));
    EXPECT_RAISES(DateAdd(L"d", 1, DateValue{2958465.5}), runtime::kInvalidProcedureCall);
    EXPECT_RAISES(DateAdd(L"s", -1, DateValue{-657434.0}), runtime::kInvalidProcedureCall);
    // Far larger than any integer type holds, so the range has to be checked before the count is
    // converted to one.
    EXPECT_RAISES(DateAdd(L"s", 1e300, DateValue{}), runtime::kInvalidProcedureCall);
}

// Below zero the whole part counts days backward while the fraction still counts forward from
// midnight. Adding a plain number of days to the serial is therefore wrong on that side, and
// DateAdd has to take day and time apart first.
TEST(DateValue, NegativeSerialsCountTheTimeOfDayForward) {
    // -1.25 is 29 December 1899 at 6:00, a quarter of a day after that day's midnight.
    const DateValue morning{-1.25};
    EXPECT_EQ(Clock(runtime::TimeOf(morning)), "6:0:0");
    EXPECT_EQ(Calendar(runtime::DateOf(morning)), "1899-12-29");
    // The whole part is cut toward zero; rounding down would give -2, the wrong day.
    EXPECT_EQ(runtime::DayPart(morning), -1);
    // 6:00 becomes 7:00 on the same day, so the fraction grows from 6/24 to 7/24 and the serial
    // moves further below zero although time moves forward.
    EXPECT_DOUBLE_EQ(DateAdd(L"h", 1, morning).serial, -1.0 - 7.0 / 24.0);
    // Day -1 becomes day 0 and 6:00 is kept, giving 0.25; plain addition would give -0.25.
    EXPECT_DOUBLE_EQ(DateAdd(L"d", 1, morning).serial, 0.25);
    // One second before serial 0 is 23:59:59 on day -1, so the serial lies just above -2, not just
    // below 0.
    EXPECT_DOUBLE_EQ(DateAdd(L"s", -1, DateValue{}).serial, -1.0 - 86399.0 / 86400.0);
}

// Serial 0 is 30 December 1899. Serials 60 and 61 are neighbours, since 1900 has no 29 February,
// while 45351 does fall on a leap day. The fractions in 45000.75 and 2958465.5 must not move the
// date.
TEST(DateValue, CalendarDates) {
    const struct {
        double serial;
        const char* date;
    } cases[] = {
        {0.0, "1899-12-30"},    {1.0, "1899-12-31"},    {2.0, "1900-1-1"},
        {60.0, "1900-2-28"},    {61.0, "1900-3-1"},     {45000.75, "2023-3-15"},
        {45351.0, "2024-2-29"}, {-657434.0, "100-1-1"}, {2958465.5, "9999-12-31"},
    };
    for (const auto& c : cases) EXPECT_EQ(Calendar(runtime::DateOf(DateValue{c.serial})), c.date);
}

// Records what ToText asks of the formatter.
class TaggingFormatter : public runtime::DateFormatter {
public:
    // The leading T, or D in Date, shows which method was called, and the tag after it shows which
    // locale was handed over.
    std::wstring Time(TextLocale locale, TimeOfDay t) const override {
        return L"T" + Tag(locale) + std::to_wstring(t.hour) + L":" + std::to_wstring(t.minute) +
               L":" + std::to_wstring(t.second);
    }
    std::wstring Date(TextLocale locale, CalendarDate d) const override {
        return L"D" + Tag(locale) + std::to_wstring(d.year) + L"-" + std::to_wstring(d.month) +
               L"-" + std::to_wstring(d.day);
    }

private:
    static std::wstring Tag(TextLocale locale) {
        return locale == TextLocale::User ? L"(user)" : L"(us)";
    }
};

class ToTextTest : public testing::Test {
protected:
    // Runs after each test, so a formatter set in one test cannot change the text another one
    // sees.
    void TearDown() override { runtime::SetDateFormatter(nullptr); }
};

// The day part and the time part decide the shape: day 0 gives time only, even at midnight;
// another day at exactly midnight gives the date only; anything else gives date, space, time. One
// second after 23:59:59 must come out as a bare date, which a tiny leftover fraction would spoil
// by adding a time.
TEST_F(ToTextTest, DayZeroGivesTimeMidnightGivesDateOtherwiseBoth) {
    runtime::SetDateFormatter(std::make_shared<TaggingFormatter>());
    const struct {
        DateValue value;
        TextLocale locale;
        const wchar_t* expected;
    } cases[] = {
        {DateValue{}, TextLocale::User, L"T(user)0:0:0"},
        {DateAdd(L"s", 245, DateValue{}), TextLocale::User, L"T(user)0:4:5"},
        {DateAdd(L"s", 245, DateValue{}), TextLocale::UsEnglish, L"T(us)0:4:5"},
        {DateValue{0.5}, TextLocale::User, L"T(user)12:0:0"},
        {DateValue{1.0}, TextLocale::User, L"D(user)1899-12-31"},
        {DateAdd(L"s", 1, AtTime(23, 59, 59)), TextLocale::UsEnglish, L"D(us)1899-12-31"},
        {DateValue{45000.5}, TextLocale::User, L"D(user)2023-3-15 T(user)12:0:0"},
        {DateValue{-1.25}, TextLocale::User, L"D(user)1899-12-29 T(user)6:0:0"},
        {DateValue{-1.0}, TextLocale::User, L"D(user)1899-12-29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "serial " << c.value.serial);
        EXPECT_EQ(runtime::ToText(c.value, c.locale), c.expected);
    }
}

// No formatter is set here; the test relies on the default being in place. Midnight and noon both
// show as 12, with AM and PM telling them apart, and the year is padded to four digits, so year
// 100 prints as 0100.
TEST_F(ToTextTest, DefaultFormatterIsUsEnglishForBothLocales) {
    const struct {
        DateValue value;
        const wchar_t* expected;
    } cases[] = {
        {DateValue{}, L"12:00:00 AM"},
        {DateAdd(L"s", 245, DateValue{}), L"12:04:05 AM"},
        {AtTime(12, 0, 0), L"12:00:00 PM"},
        {AtTime(13, 5, 9), L"1:05:09 PM"},
        {AtTime(23, 59, 59), L"11:59:59 PM"},
        {DateValue{1.0}, L"12/31/1899"},
        {AtTime(9, 30, 0, DateValue{45000.0}), L"3/15/2023 9:30:00 AM"},
        {DateValue{-657434.0}, L"1/1/0100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "serial " << c.value.serial);
        EXPECT_EQ(runtime::ToText(c.value), c.expected);
        EXPECT_EQ(runtime::ToText(c.value, TextLocale::UsEnglish), c.expected);
    }
}

// The picture and designators given to PictureDateFormatter shape text for the user's locale. Text
// asked for in UsEnglish must stay the same whatever the picture.
TEST_F(ToTextTest, UserPictureAppliesToUserLocaleOnly) {
    // 245 seconds are 4 minutes 5 seconds, so hour 0 shows whether a picture prints 12 or 00.
    const DateValue v = DateAdd(L"s", 245, DateValue{});
    const struct {
        const wchar_t* picture;
        const wchar_t* user_text;
    } cases[] = {
        {L"h:mm:ss tt", L"12:04:05 AM"},
        {L"HH:mm:ss", L"00:04:05"},
        {L"tt h:mm:ss", L"AM 12:04:05"},
    };
    for (const auto& c : cases) {
        runtime::SetDateFormatter(
            std::make_shared<runtime::PictureDateFormatter>(c.picture, L"AM", L"PM"));
        EXPECT_EQ(runtime::ToText(v), c.user_text) << c.picture;
        EXPECT_EQ(runtime::ToText(v, TextLocale::UsEnglish), L"12:04:05 AM") << c.picture;
    }
}

// The setter hands back the same shared object it replaced, so a caller can put it back later.
TEST_F(ToTextTest, SetReturnsThePreviousFormatterAndNullRestoresTheDefault) {
    auto first = std::make_shared<TaggingFormatter>();
    auto second = std::make_shared<runtime::PictureDateFormatter>(L"HH:mm:ss", L"AM", L"PM");
    runtime::SetDateFormatter(first);
    EXPECT_EQ(runtime::SetDateFormatter(second), first);
    EXPECT_EQ(runtime::SetDateFormatter(nullptr), second);
    // Neither earlier formatter would give this text: the first writes "T(user)0:0:0", the second
    // "00:00:00".
    EXPECT_EQ(runtime::ToText(DateValue{}), L"12:00:00 AM");
}

// In a picture h is the 12-hour clock and H the 24-hour one, a doubled letter pads to two digits,
// and t gives the first character of the designator where tt gives all of it. Text in single
// quotes is copied as it stands, so 'tt' is not a designator. Two quotes in a row give one quote,
// inside quoted text or outside it, and a quote left open runs to the end of the picture.
TEST(FormatTimePicture, WindowsTimePictures) {
    const struct {
        const wchar_t* picture;
        TimeOfDay time;
        const wchar_t* expected;
    } cases[] = {
        {L"h:mm:ss tt", {0, 4, 5}, L"12:04:05 AM"},
        {L"h:mm:ss tt", {9, 0, 0}, L"9:00:00 AM"},
        {L"h:mm:ss tt", {12, 30, 0}, L"12:30:00 PM"},
        {L"h:mm:ss tt", {23, 59, 59}, L"11:59:59 PM"},
        {L"hh:mm:ss tt", {9, 7, 3}, L"09:07:03 AM"},
        {L"hh:mm:ss tt", {13, 7, 3}, L"01:07:03 PM"},
        {L"HH:mm:ss", {0, 4, 5}, L"00:04:05"},
        {L"HH:mm:ss", {23, 59, 59}, L"23:59:59"},
        {L"H:m:s", {7, 8, 9}, L"7:8:9"},
        {L"H:m:s", {17, 48, 59}, L"17:48:59"},
        {L"tt h:mm:ss", {0, 4, 5}, L"AM 12:04:05"},
        {L"tt h:mm:ss", {15, 4, 5}, L"PM 3:04:05"},
        {L"h:mm t", {15, 4, 5}, L"3:04 P"},
        {L"H.mm 'h'", {15, 4, 5}, L"15.04 h"},
        {L"h 'o''clock'", {16, 0, 0}, L"4 o'clock"},
        {L"h''mm", {16, 0, 0}, L"4'00"},
        {L"'tt' tt", {1, 0, 0}, L"tt AM"},
        {L"h 'left open", {16, 0, 0}, L"4 left open"},
        {L"HH-mm-ss", {1, 2, 3}, L"01-02-03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture \"" << c.picture << "\" at " << Clock(c.time));
        EXPECT_EQ(runtime::FormatTimePicture(c.picture, c.time, L"AM", L"PM"), c.expected);
    }
}

// The designators come from the caller and may be non-ASCII or empty.
TEST(FormatTimePicture, DesignatorsOfOtherLanguages) {
    // Escapes keep these strings independent of the encoding the source is read in. The two differ
    // only in their second character, so tt has to copy the whole string for both checks to pass.
    const wchar_t* const am = L"\uC624\uC804";
    const wchar_t* const pm = L"\uC624\uD6C4";
    EXPECT_EQ(runtime::FormatTimePicture(L"tt h:mm:ss", {0, 4, 5}, am, pm),
              std::wstring(am) + L" 12:04:05");
    EXPECT_EQ(runtime::FormatTimePicture(L"tt h:mm:ss", {13, 4, 5}, am, pm),
              std::wstring(pm) + L" 1:04:05");
    // An empty designator removes only its own text; the space before tt stays.
    EXPECT_EQ(runtime::FormatTimePicture(L"h:mm tt", {13, 4, 5}, L"", L""), L"1:04 ");
}

}  // namespace

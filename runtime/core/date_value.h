// Date values: days since day zero (30 December 1899) with the time of day as the fraction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace runtime {

struct DateValue {
    double serial = 0.0;  // the empty value is day zero, midnight

    friend bool operator==(DateValue a, DateValue b) { return a.serial == b.serial; }
};

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};
struct CalendarDate {
    int year = 1899, month = 12, day = 30;
};

TimeOfDay TimeOf(DateValue v);
CalendarDate DateOf(DateValue v);
std::int32_t DayPart(DateValue v);

// Adds a number of intervals: "s" seconds, "n" minutes, "h" hours, "d" days.
// The sum carries over as a clock does. An unknown interval is an invalid procedure call.
DateValue DateAdd(const std::wstring& interval, double number, DateValue date);

// Which conventions turn a date value into text.
enum class TextLocale {
    User,       // the user's own time and date formats
    UsEnglish,  // "h:mm:ss tt" with AM and PM, "M/d/yyyy"
};

// Turns times and dates into text for a locale. The run time installs the platform's own;
// until then, or natively, the picture-based one below serves both locales as US English.
class DateFormatter {
public:
    virtual ~DateFormatter() = default;
    virtual std::wstring Time(TextLocale locale, TimeOfDay t) const = 0;
    virtual std::wstring Date(TextLocale locale, CalendarDate d) const = 0;
};

// Installs the formatter used by ToText; returns the previous one. Null restores the default.
std::shared_ptr<const DateFormatter> SetDateFormatter(std::shared_ptr<const DateFormatter> f);

// A date value as text: day part zero gives the time of day alone, a time of midnight on
// another day the date alone, anything else the date, a blank and the time.
std::wstring ToText(DateValue v, TextLocale locale = TextLocale::User);

// Formats a time with a Windows time-format picture: h hh H HH m mm s ss t tt,
// text in single quotes taken literally ('' is a quote).
std::wstring FormatTimePicture(const std::wstring& picture, TimeOfDay t, const std::wstring& am,
                               const std::wstring& pm);

// A formatter that formats both locales with fixed pictures.
class PictureDateFormatter : public DateFormatter {
public:
    PictureDateFormatter(std::wstring user_time_picture, std::wstring am, std::wstring pm);
    std::wstring Time(TextLocale locale, TimeOfDay t) const override;
    std::wstring Date(TextLocale locale, CalendarDate d) const override;

private:
    std::wstring user_picture_, am_, pm_;
};

}  // namespace runtime

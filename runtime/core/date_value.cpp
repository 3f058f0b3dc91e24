/*
 * Converts date values to calendar dates, times and text, and adds intervals to them. ToSeconds
 * first turns a serial into whole seconds on a straight line, where FloorDiv splits off the day;
 * DateAdd sums there and goes back through FromSeconds. ToText passes the parts to the installed
 * formatter, shared state that SetDateFormatter replaces. Because serials are rounded to the
 * second before they are split, a time that rounds up to midnight moves the day along with it.
 */
#include "runtime/core/date_value.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "runtime/core/error.h"

namespace runtime {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// The range of date values: 1 January 100 to 31 December 9999, 23:59:59.
constexpr std::int64_t kFirstDay = -657434;
constexpr std::int64_t kLastDay = 2958465;
constexpr std::int64_t kFirstSecond = kFirstDay * kSecondsPerDay;
constexpr std::int64_t kLastSecond = (kLastDay + 1) * kSecondsPerDay - 1;

// Rounds the quotient down for a positive b, where plain division would go towards zero. The
// second before day zero, -1 / 86400, must give day -1 and not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// A date value as whole seconds since day zero, midnight, on one straight time line. A negative
// serial counts its day backwards but its time of day forwards: -1.25 is 29 December, 6:00.
std::int64_t ToSeconds(DateValue v) {
    // The bounds are open and one day wider because fractions extend both end days: -657434.5 is
    // noon on the first day. The negated form also turns NaN away before the casts.
    if (!(v.serial > static_cast<double>(kFirstDay - 1) &&
          v.serial < static_cast<double>(kLastDay + 1)))
        Raise(kOverflow);
    const double day = std::trunc(v.serial);
    const double time_of_day = std::fabs(v.serial - day);
    // For -1.25 this is -86400 + 21600 = -64800.
    return static_cast<std::int64_t>(day) * kSecondsPerDay +
           std::llround(time_of_day * static_cast<double>(kSecondsPerDay));
}

DateValue FromSeconds(std::int64_t seconds) {
    const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const double time_of_day =
        static_cast<double>(seconds - day * kSecondsPerDay) / static_cast<double>(kSecondsPerDay);
    const double whole_day = static_cast<double>(day);
    // A negative day has the fraction subtracted, the reverse of ToSeconds: -64800 seconds is day
    // -1 with 0.25 of a day, hence -1.25.
    return DateValue{day < 0 ? whole_day - time_of_day : whole_day + time_of_day};
}

TimeOfDay TimeOfSeconds(std::int64_t seconds) {
    const auto in_day =
        static_cast<int>(seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay);
    return TimeOfDay{in_day / 3600, in_day / 60 % 60, in_day % 60};
}

// The proleptic Gregorian date of a day counted from 1 January 1970.
CalendarDate CivilFromDays(std::int64_t days) {
    // Moves the count to start at 1 March of year 0. With years beginning in March the leap day
    // comes last, so it does not shift the months before it.
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t day_of_era = days - era * 146097;
    // Takes out the leap days to leave years of 365 days; an era is 400 years, or 146097 days. For
    // 30 December 1899 the shifted count is 693899, which gives era 4, day_of_era 109511 and
    // year_of_era 299.
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // Month 0 is March, and 153 days is the length of the five months from March to July. In the
    // same example day_of_year 304 gives shifted month 9, day 30 and month 12. January and
    // February belong to the next calendar year, hence the added 1 below.
    const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
    const std::int64_t day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
    const std::int64_t month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
    const std::int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    return CalendarDate{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// Day zero, 30 December 1899, counted from 1 January 1970.
constexpr std::int64_t kDayZeroFromUnixEpoch = -25569;

std::int64_t SecondsPerInterval(const std::wstring& interval) {
    if (interval.size() == 1) {
        switch (interval[0]) {
            case L's':
            case L'S':
                return 1;
            case L'n':
            case L'N':
                return 60;
            case L'h':
            case L'H':
                return 3600;
            case L'd':
            case L'D':
                return kSecondsPerDay;
            default:
                break;
        }
    }
    // Longer names and other letters end here, "m" included, as minutes are "n".
    Raise(kInvalidProcedureCall);
}

std::shared_ptr<const DateFormatter> DefaultFormatter() {
    return std::make_shared<PictureDateFormatter>(L"h:mm:ss tt", L"AM", L"PM");
}

std::shared_ptr<const DateFormatter>& InstalledFormatter() {
    // Built at the first call and handed out by reference, so that SetDateFormatter can replace it
    // in place.
    static std::shared_ptr<const DateFormatter> formatter = DefaultFormatter();
    return formatter;
}

std::wstring TwoDigits(int value) {
    std::wstring text = std::to_wstring(value);
    return text.size() < 2 ? L"0" + text : text;
}

}  // namespace

TimeOfDay TimeOf(DateValue v) {
    return TimeOfSeconds(ToSeconds(v));
}

CalendarDate DateOf(DateValue v) {
    return CivilFromDays(FloorDiv(ToSeconds(v), kSecondsPerDay) + kDayZeroFromUnixEpoch);
}

std::int32_t DayPart(DateValue v) {
    return static_cast<std::int32_t>(FloorDiv(ToSeconds(v), kSecondsPerDay));
}

DateValue DateAdd(const std::wstring& interval, double number, DateValue date) {
    const std::int64_t unit = SecondsPerInterval(interval);
    // A count that is no whole number goes to the nearest one (halves to even) first.
    const double count = std::nearbyint(number);
    const double span = static_cast<double>(kLastSecond - kFirstSecond);
    // Tested before the cast, so that NaN, infinity or a huge count does not reach the 64-bit
    // conversion. A count longer than the whole date range could not give a valid sum anyway.
    if (!(std::fabs(count) * static_cast<double>(unit) <= span)) Raise(kInvalidProcedureCall);
    const std::int64_t sum = ToSeconds(date) + static_cast<std::int64_t>(count) * unit;
    if (sum < kFirstSecond || sum > kLastSecond) Raise(kInvalidProcedureCall);
    return FromSeconds(sum);
}

std::shared_ptr<const DateFormatter> SetDateFormatter(std::shared_ptr<const DateFormatter> f) {
    // Keeps the installed pointer non-null, which ToText relies on when it dereferences it.
    if (!f) f = DefaultFormatter();
    return std::exchange(InstalledFormatter(), std::move(f));
}

std::wstring ToText(DateValue v, TextLocale locale) {
    const std::int64_t seconds = ToSeconds(v);
    const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const DateFormatter& formatter = *InstalledFormatter();
    const TimeOfDay time = TimeOfSeconds(seconds);
    // Day zero is tested first, so its midnight reads 12:00:00 AM in the default format and not as
    // a date. A serial of 1.999999 rounds to 172800 seconds, which is day 2 at midnight, and gives
    // the date alone, 1/1/1900.
    if (day == 0) return formatter.Time(locale, time);
    const std::wstring date = formatter.Date(locale, CivilFromDays(day + kDayZeroFromUnixEpoch));
    if (seconds == day * kSecondsPerDay) return date;
    return date + L" " + formatter.Time(locale, time);
}

std::wstring FormatTimePicture(const std::wstring& picture, TimeOfDay t, const std::wstring& am,
                               const std::wstring& pm) {
    const std::wstring& designator = t.hour < 12 ? am : pm;
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    std::wstring out;
    std::size_t i = 0;
    while (i < picture.size()) {
        const wchar_t c = picture[i];
        if (c == L'\'') {
            // Quoted text stands as written; two quotes in a row are one quote.
            ++i;
            if (i < picture.size() && picture[i] == L'\'') {
                out += L'\'';
                ++i;
                continue;
            }
            // Copies up to the closing quote, or to the end of the picture if there is none;
            // 'o''clock' gives o'clock.
            while (i < picture.size()) {
                if (picture[i] == L'\'') {
                    if (i + 1 < picture.size() && picture[i + 1] == L'\'') {
                        out += L'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += picture[i++];
            }
            continue;
        }
        // A run of equal characters is one field. Two or more pad the number or give the whole
        // designator, so hhh acts as hh; characters without a meaning are copied as often as they
        // stand.
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        i += run;
        const bool padded = run >= 2;
        switch (c) {
            case L'h':
                out += padded ? TwoDigits(hour12) : std::to_wstring(hour12);
                break;
            case L'H':
                out += padded ? TwoDigits(t.hour) : std::to_wstring(t.hour);
                break;
            case L'm':
                out += padded ? TwoDigits(t.minute) : std::to_wstring(t.minute);
                break;
            case L's':
                out += padded ? TwoDigits(t.second) : std::to_wstring(t.second);
                break;
            case L't':
                out += padded ? designator : designator.substr(0, 1);
                break;
            default:
                out.append(run, c);
                break;
        }
    }
    return out;
}

PictureDateFormatter::PictureDateFormatter(std::wstring user_time_picture, std::wstring am,
                                           std::wstring pm)
    : user_picture_(std::move(user_time_picture)), am_(std::move(am)), pm_(std::move(pm)) {}

std::wstring PictureDateFormatter::Time(TextLocale locale, TimeOfDay t) const {
    if (locale == TextLocale::UsEnglish) return FormatTimePicture(L"h:mm:ss tt", t, L"AM", L"PM");
    return FormatTimePicture(user_picture_, t, am_, pm_);
}

// The locale makes no difference here. The year is filled up to four digits, so year 100 reads
// 0100.
std::wstring PictureDateFormatter::Date(TextLocale, CalendarDate d) const {
    std::wstring year = std::to_wstring(d.year);
    if (year.size() < 4) year.insert(0, 4 - year.size(), L'0');
    return std::to_wstring(d.month) + L"/" + std::to_wstring(d.day) + L"/" + year;
}

}  // namespace runtime

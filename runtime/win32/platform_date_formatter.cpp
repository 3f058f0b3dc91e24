/*
 * Formats a time of day or a date as text with the Win32 locale functions. Both methods fill a
 * SYSTEMTIME, take locale and flags from ChoiceFor and pass the API call as a lambda to
 * FormatWith. A call that fails there is raised as kInvalidProcedureCall, so no partial text is
 * returned.
 */
#include "runtime/win32/platform_date_formatter.h"

#include <windows.h>

#include "runtime/core/error.h"

namespace runtime {
namespace win32 {

namespace {

const LCID kUsEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

struct LocaleChoice {
    LCID locale;
    DWORD flags;
};

LocaleChoice ChoiceFor(TextLocale locale) {
    // Without this flag, a user's customised formats would apply wherever the user's own locale is
    // US English.
    if (locale == TextLocale::UsEnglish) return {kUsEnglish, LOCALE_NOUSEROVERRIDE};
    return {LOCALE_USER_DEFAULT, 0};
}

// Calls a GetTimeFormatW-style function twice: once for the length, once for the text.
template <class Format>
std::wstring FormatWith(Format format) {
    // With size 0 the API returns the length including the terminating null: "9:05:00 AM" gives
    // 11, and the final resize leaves 10.
    const int length = format(nullptr, 0);
    if (length <= 0) Raise(kInvalidProcedureCall);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    if (format(&text[0], length) != length) Raise(kInvalidProcedureCall);
    text.resize(static_cast<std::size_t>(length) - 1);  // the terminating null
    return text;
}

}  // namespace

std::wstring PlatformDateFormatter::Time(TextLocale locale, TimeOfDay t) const {
    SYSTEMTIME time{};
    time.wYear = 1899;
    time.wMonth = 12;
    time.wDay = 30;
    time.wHour = static_cast<WORD>(t.hour);
    time.wMinute = static_cast<WORD>(t.minute);
    time.wSecond = static_cast<WORD>(t.second);
    const LocaleChoice choice = ChoiceFor(locale);
    return FormatWith([&](wchar_t* buffer, int size) {
        return GetTimeFormatW(choice.locale, choice.flags, &time, nullptr, buffer, size);
    });
}

std::wstring PlatformDateFormatter::Date(TextLocale locale, CalendarDate d) const {
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(d.year);
    date.wMonth = static_cast<WORD>(d.month);
    date.wDay = static_cast<WORD>(d.day);
    const LocaleChoice choice = ChoiceFor(locale);
    return FormatWith([&](wchar_t* buffer, int size) {
        // A null picture with DATE_SHORTDATE selects the locale's short date; years before 1601
        // fail and raise.
        return GetDateFormatW(choice.locale, choice.flags | DATE_SHORTDATE, &date, nullptr, buffer,
                              size);
    });
}

}  // namespace win32
}  // namespace runtime

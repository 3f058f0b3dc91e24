// Times and dates as text through the system's own locale functions.
#pragma once

#include <string>

#include "runtime/core/date_value.h"

namespace runtime {
namespace win32 {

// The user's locale for TextLocale::User; US English without user overrides for UsEnglish.
class PlatformDateFormatter : public DateFormatter {
public:
    std::wstring Time(TextLocale locale, TimeOfDay t) const override;
    std::wstring Date(TextLocale locale, CalendarDate d) const override;
};

}  // namespace win32
}  // namespace runtime

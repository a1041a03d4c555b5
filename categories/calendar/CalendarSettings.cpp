#include "categories/calendar/CalendarSettings.h"

namespace talvendo {

namespace {
int choice(const std::optional<int>& value, int last)
{
    return value && *value >= 1 && *value <= last ? *value : 1;
}
} // namespace

CalendarSettings calendarSettings(const CalendarSettingValues& values, LanguageId language)
{
    CalendarSettings s;
    s.dayAbbrevSet = choice(values.set01, 2);
    s.firstButtonDay = static_cast<WeekdayCode>(choice(values.set02, weekdayCount) - 1);
    s.keyZeroDay = static_cast<WeekdayCode>(choice(values.set03, weekdayCount) - 1);
    s.highlightActive = values.set04 == 1;
    s.dateFormat = choice(values.set05, dateFormatCount(language));
    s.showClock = values.set06 == 1;
    return s;
}

} // namespace talvendo

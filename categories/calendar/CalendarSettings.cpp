/*
 * Reads the CalendarDates settings element into CalendarSettings, with every choice passed through
 * validatedSetting and the date format through validatedDateFormat.
 */
#include "categories/calendar/CalendarSettings.h"

#include "core/CategorySettings.h"

namespace talvendo {

CalendarSettings readCalendarSettings(const pugi::xml_node& settings, LanguageId language)
{
    const auto choice = [&settings](const char* attribute) {
        return validatedSetting(Category::CalendarDates, settings, attribute);
    };
    CalendarSettings s;
    s.dayAbbrevSet = choice("set01");
    // set02 and set03 are 1-based and weekday codes 0-based, so choice 1 is Monday (0) and 7 is
    // Sunday (6).
    s.firstButtonDay = static_cast<WeekdayCode>(choice("set02") - 1);
    s.keyZeroDay = static_cast<WeekdayCode>(choice("set03") - 1);
    s.highlightActive = choice("set04") == 1;
    s.dateFormat = validatedDateFormat(settings, language);
    s.showClock = choice("set06") == 1;
    return s;
}

} // namespace talvendo

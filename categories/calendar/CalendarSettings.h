#pragma once

#include "categories/calendar/CalendarDates.h"
#include "core/Ids.h"

#include <pugixml.hpp>

namespace talvendo {

// The settings as the competition and results windows use them.
struct CalendarSettings {
    int dayAbbrevSet = 1;
    WeekdayCode firstButtonDay = Weekday::Monday;
    WeekdayCode keyZeroDay = Weekday::Monday;
    bool highlightActive = true;
    int dateFormat = 1;
    bool showClock = true;
    friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

// Reads the CalendarDates element through the one settings reader: a
// choice the settings page never offers reads as its default, so that no
// caption key is missing and no button index runs out of its row; a date
// format the language does not offer reads as format 1, so that the draw
// never meets a text it cannot avoid. The two Yes/No choices are Yes only
// when they are 1.
CalendarSettings readCalendarSettings(const pugi::xml_node& settings, LanguageId language);

} // namespace talvendo

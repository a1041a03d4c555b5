#pragma once

#include "categories/calendar/CalendarDates.h"
#include "core/Ids.h"

#include <optional>

namespace talvendo {

// The CalendarDates settings as whole numbers, read from their texts by the
// settings reader; empty where a text is no whole number.
struct CalendarSettingValues {
    std::optional<int> set01; // day abbreviations: 1 "MON".., 2 "MO"..
    std::optional<int> set02; // weekday of the leftmost button, 1 Monday .. 7 Sunday
    std::optional<int> set03; // weekday of the digit key 0, 1 Monday .. 7 Sunday
    std::optional<int> set04; // 1: highlight the current question's whole row
    std::optional<int> set05; // date format
    std::optional<int> set06; // 1: clock shown
};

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

// Every choice outside what the settings page offers (for the date format:
// offers in this language) is taken as its default 1, so that no caption
// key is missing, no button index runs out of its row and the date draw
// never meets a text it cannot avoid. The two Yes/No choices are Yes only
// when they are 1.
CalendarSettings calendarSettings(const CalendarSettingValues& values, LanguageId language);

} // namespace talvendo

#include "categories/calendar/CalendarSettings.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

TEST(CalendarSettings, DefaultsAreTheFirstChoices)
{
    const CalendarSettings s = calendarSettings({1, 1, 1, 1, 1, 1}, Language::English);
    EXPECT_EQ(s, CalendarSettings{});
}

TEST(CalendarSettings, ChoicesAndFallbacks)
{
    struct Case {
        const char* what;
        CalendarSettingValues values;
        LanguageId language;
        CalendarSettings expected;
    };
    const std::optional<int> none;
    const Case cases[] = {
        {"short abbreviations, Thursday first, Sunday on 0, no highlight, format 8, no clock",
         {2, 4, 7, 2, 8, 2}, Language::English, {2, Weekday::Thursday, Weekday::Sunday, false, 8, false}},
        {"Sunday first", {1, 7, 1, 1, 1, 1}, Language::English, {1, Weekday::Sunday, Weekday::Monday, true, 1, true}},
        {"abbreviation set 3 has no captions", {3, 1, 1, 1, 1, 1}, Language::English, CalendarSettings{}},
        {"weekday 0 and 8 are no weekdays", {1, 0, 8, 1, 1, 1}, Language::English, CalendarSettings{}},
        {"format 9", {1, 1, 1, 1, 9, 1}, Language::English, CalendarSettings{}},
        {"format 5 in Chinese", {1, 1, 1, 1, 5, 1}, Language::ChineseTraditional, CalendarSettings{}},
        {"format 4 in Chinese", {1, 1, 1, 1, 4, 1}, Language::ChineseSimplified,
         {1, Weekday::Monday, Weekday::Monday, true, 4, true}},
        {"texts that are no numbers", {none, none, none, none, none, none}, Language::English,
         {1, Weekday::Monday, Weekday::Monday, false, 1, false}},
        {"Yes only when 1", {1, 1, 1, 0, 1, 3}, Language::English,
         {1, Weekday::Monday, Weekday::Monday, false, 1, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calendarSettings(c.values, c.language), c.expected) << c.what;
}

} // namespace

/*
 * Checks readCalendarSettings, which reads the six set attributes of a CalendarDates element into
 * a CalendarSettings for a given language. Each case builds its own element from six texts and
 * compares the whole result, so a wrong field in any position fails the case. The cases fix which
 * choices are accepted and that an unusable choice falls back to its own default. They also fix
 * that a flag is on only for the value 1, and that which date formats are allowed depends on the
 * language.
 */
#include "categories/calendar/CalendarSettings.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

// A CalendarDates element holding the six texts (null: attribute missing).
struct Element {
    // Text i becomes attribute set01 to set06 in order, and a null text leaves that attribute out;
    // this is how the missing-attributes case is built. doc owns node, so node stays valid only
    // while its Element lives.
    explicit Element(const std::array<const char*, 6>& texts)
    {
        node = doc.append_child("CalendarDates");
        static const char* names[] = {"set01", "set02", "set03", "set04", "set05", "set06"};
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i])
                node.append_attribute(names[i]).set_value(texts[i]);
    }
    pugi::xml_document doc;
    pugi::xml_node node;
};

TEST(CalendarSettings, DefaultsAreTheFirstChoices)
{
    const Element e({"1", "1", "1", "1", "1", "1"});
    EXPECT_EQ(readCalendarSettings(e.node, Language::English), CalendarSettings{});
}

TEST(CalendarSettings, ChoicesAndFallbacks)
{
    struct Case {
        const char* what;
        std::array<const char*, 6> texts;
        LanguageId language;
        CalendarSettings expected;
    };
    const CalendarSettings defaults;
    // Weekday choices run from 1 for Monday to 7 for Sunday, so set02 = 4 gives Thursday and 0 or
    // 8 is rejected. In English format 8 is accepted and 9 is not. Format 5 falls back in
    // ChineseTraditional, while 4 is kept in ChineseSimplified. Rows expecting defaults have their
    // flags on. The rows with unreadable or missing texts still give the default choices, but
    // their flags read as off.
    const Case cases[] = {
        {"short abbreviations, Thursday first, Sunday on 0, no highlight, format 8, no clock",
         {"2", "4", "7", "2", "8", "2"}, Language::English, {2, Weekday::Thursday, Weekday::Sunday, false, 8, false}},
        {"Sunday first", {"1", "7", "1", "1", "1", "1"}, Language::English,
         {1, Weekday::Sunday, Weekday::Monday, true, 1, true}},
        {"abbreviation set 3 has no captions", {"3", "1", "1", "1", "1", "1"}, Language::English, defaults},
        {"weekday 0 and 8 are no weekdays", {"1", "0", "8", "1", "1", "1"}, Language::English, defaults},
        {"format 9", {"1", "1", "1", "1", "9", "1"}, Language::English, defaults},
        {"format x", {"1", "1", "1", "1", "x", "1"}, Language::English, defaults},
        {"format 5 in Chinese", {"1", "1", "1", "1", "5", "1"}, Language::ChineseTraditional, defaults},
        {"format 4 in Chinese", {"1", "1", "1", "1", "4", "1"}, Language::ChineseSimplified,
         {1, Weekday::Monday, Weekday::Monday, true, 4, true}},
        {"texts that are no numbers", {"x", "", "-", "yes", "2x", " "}, Language::English,
         {1, Weekday::Monday, Weekday::Monday, false, 1, false}},
        {"attributes missing", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, Language::English,
         {1, Weekday::Monday, Weekday::Monday, false, 1, false}},
        {"Yes only when 1", {"1", "1", "1", "0", "1", "3"}, Language::English,
         {1, Weekday::Monday, Weekday::Monday, false, 1, false}},
        {"blanks and a decimal point read as the number", {" 2", "3.0", "2 ", "1", "6", "1.0"}, Language::English,
         {2, Weekday::Wednesday, Weekday::Tuesday, true, 6, true}},
    };
    // Each Element lives only for its own loop pass, and the row's description is added to the
    // failure message.
    for (const Case& c : cases) {
        const Element e(c.texts);
        EXPECT_EQ(readCalendarSettings(e.node, c.language), c.expected) << c.what;
    }
}

} // namespace

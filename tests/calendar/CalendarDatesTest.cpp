/*
 * Tests the calendar date helpers: leap years, month lengths, a weekday rule built on century
 * anchors, date text per language and format, format counts with fallback to format 1, and weekday
 * captions. Weekday codes run from 0 for Monday to 6 for Sunday, as the comparison with
 * QDate::dayOfWeek() minus 1 shows. The caption tests use the CalendarCaptionsTest fixture, and
 * each one loads a language before it reads captions. One test walks every day from
 * firstCalendarYear to lastCalendarYear and checks the rule and the month lengths against QDate.
 */
#include "categories/calendar/CalendarDates.h"

#include "CalendarFixture.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace talvendo;
using talvendo::testing::CalendarCaptionsTest;

namespace {

TEST(CalendarLeapYears, HundredsLeapOnlyByFourHundred)
{
    struct Case {
        int year;
        bool leap;
    };
    // Century years are leap only when divisible by 400, so 1600 and 2000 are leap but 1700, 1800
    // and 1900 are not. The other years follow the plain divisible-by-4 rule.
    const Case cases[] = {{1600, true}, {1700, false}, {1800, false}, {1900, false}, {2000, true},
                          {1604, true}, {1972, true},  {1973, false}, {2096, true},  {2099, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
        // February's length must follow the leap flag for the same year, so the two functions
        // cannot disagree.
        EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
}

TEST(CalendarLeapYears, MonthLengths)
{
    // 1973 is not a leap year, so February is expected to have 28 days.
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(daysInMonth(1973, m), lengths[m - 1]) << m;
}

TEST(CalendarWeekdayRule, WorkedExamples)
{
    struct Case {
        CalendarDate date;
        WeekdayCode weekday;
    };
    // The cases include the end years of the range and a leap day in each of the two 400-divisible
    // centuries, where a century-rule error would first show.
    const Case cases[] = {
        {{1972, 5, 18}, Weekday::Thursday}, {{2000, 1, 1}, Weekday::Saturday}, {{1900, 1, 1}, Weekday::Monday},
        {{1600, 1, 1}, Weekday::Saturday},  {{2099, 12, 31}, Weekday::Thursday}, {{1700, 2, 28}, Weekday::Sunday},
        {{1600, 2, 29}, Weekday::Tuesday},  {{2000, 2, 29}, Weekday::Tuesday},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekdayOf(c.date), c.weekday) << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

TEST(CalendarWeekdayRule, CenturyAnchors)
{
    // Each pair is a century number and its expected anchor. Centuries outside 16..20 are pinned
    // too, so any change to the anchor formula shows up here.
    const std::pair<int, int> cases[] = {{15, 0}, {16, 8}, {17, 6}, {18, 4}, {19, 2}, {20, 8},
                                         {21, 6}, {27, 2}, {28, 8}, {31, 2}, {32, 0}};
    for (const auto& [century, anchor] : cases)
        EXPECT_EQ(centuryAnchor(century), anchor) << century;
}

// The rule against the real calendar for every date the competition can ask.
TEST(CalendarWeekdayRule, AgreesWithTheCalendarFrom1600To2099)
{
    int checked = 0;
    // ASSERT stops at the first mismatching day, so a broken rule reports one date instead of
    // thousands.
    for (QDate d(firstCalendarYear, 1, 1); d <= QDate(lastCalendarYear, 12, 31); d = d.addDays(1)) {
        const CalendarDate date{d.year(), d.month(), d.day()};
        ASSERT_EQ(weekdayOf(date), d.dayOfWeek() - 1) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(daysInMonth(d.year(), d.month()), d.daysInMonth()) << d.toString(Qt::ISODate).toStdString();
        ++checked;
    }
    // There are 500 years of 365 days plus 122 leap days (125 multiples of 4, minus 1700, 1800 and
    // 1900): 182500 + 122 = 182622.
    EXPECT_EQ(checked, 182622);
}

class CalendarDateTextTest : public CalendarCaptionsTest {};

// Every format in every language's table, with the month captions the
// language carries.
TEST_F(CalendarDateTextTest, FormatsPerLanguage)
{
    struct Case {
        LanguageId language;
        int format;
        CalendarDate date;
        const char* text;
    };
    // English orders day, month and year in eight ways, with either a numeric or a captioned
    // month. The Chinese tables have four numeric formats, and their format 2 is month-day-year.
    // Formats 0, 9, and 5 for Chinese fall back to format 1, day-month-year.
    const Case cases[] = {
        {Language::English, 1, {1972, 5, 18}, "18-05-1972"},
        {Language::English, 2, {1972, 5, 18}, "18-May-1972"},
        {Language::English, 3, {1972, 5, 18}, "05-18-1972"},
        {Language::English, 4, {1972, 5, 18}, "May-18-1972"},
        {Language::English, 5, {1972, 5, 18}, "1972-05-18"},
        {Language::English, 6, {1972, 5, 18}, "1972-May-18"},
        {Language::English, 7, {1972, 5, 18}, "1972-18-05"},
        {Language::English, 8, {1972, 5, 18}, "1972-18-May"},
        {Language::English, 1, {1804, 3, 5}, "05-03-1804"},
        {Language::English, 8, {1804, 3, 5}, "1804-05-Mar"},
        {Language::Turkish, 2, {1600, 8, 31}, "31-Ağu-1600"},
        {Language::Turkish, 6, {2099, 2, 1}, "2099-Şub-01"},
        {Language::German, 4, {1700, 3, 9}, "Mär-09-1700"},
        {Language::French, 2, {1999, 12, 24}, "24-Déc-1999"},
        {Language::ChineseTraditional, 1, {1972, 5, 18}, "18-05-1972"},
        {Language::ChineseTraditional, 2, {1972, 5, 18}, "05-18-1972"},
        {Language::ChineseTraditional, 3, {1972, 5, 18}, "1972-05-18"},
        {Language::ChineseTraditional, 4, {1972, 5, 18}, "1972-18-05"},
        {Language::ChineseSimplified, 2, {1804, 3, 5}, "03-05-1804"},
        {Language::ChineseSimplified, 4, {1804, 3, 5}, "1804-05-03"},
        // Outside the language's formats: written as format 1.
        {Language::ChineseSimplified, 5, {1804, 3, 5}, "05-03-1804"},
        {Language::English, 9, {1804, 3, 5}, "05-03-1804"},
        {Language::English, 0, {1804, 3, 5}, "05-03-1804"},
    };
    for (const Case& c : cases) {
        // The language is loaded first so that monthCaptions() returns that language's month
        // names.
        useLanguage(c.language);
        EXPECT_EQ(dateText(c.date, c.format, c.language, monthCaptions()), QString::fromUtf8(c.text))
            << "language " << c.language << " format " << c.format;
    }
}

TEST(CalendarDateFormats, CountAndFallback)
{
    EXPECT_EQ(dateFormatCount(Language::English), 8);
    EXPECT_EQ(dateFormatCount(Language::Turkish), 8);
    EXPECT_EQ(dateFormatCount(Language::ChineseTraditional), 4);
    EXPECT_EQ(dateFormatCount(Language::ChineseSimplified), 4);
    // A format inside the language's count is kept; anything above the count or below 1 becomes 1.
    EXPECT_EQ(usableDateFormat(8, Language::French), 8);
    EXPECT_EQ(usableDateFormat(5, Language::ChineseTraditional), 1);
    EXPECT_EQ(usableDateFormat(-3, Language::English), 1);
}

class CalendarWeekdayCaptionTest : public CalendarCaptionsTest {};

TEST_F(CalendarWeekdayCaptionTest, CaptionsPerSet)
{
    // Caption numbers run 7 per set: 7 × (set − 1) + code + 1, so set 2 Monday is 8 and set 2
    // Sunday is 14.
    EXPECT_EQ(weekdayCaptionNumber(1, Weekday::Monday), 1);
    EXPECT_EQ(weekdayCaptionNumber(1, Weekday::Sunday), 7);
    EXPECT_EQ(weekdayCaptionNumber(2, Weekday::Monday), 8);
    EXPECT_EQ(weekdayCaptionNumber(2, Weekday::Sunday), 14);

    useLanguage(Language::English);
    const WeekdayCaptions longSet = weekdayCaptions(1);
    const WeekdayCaptions shortSet = weekdayCaptions(2);
    EXPECT_EQ(longSet[0], QStringLiteral("MON"));
    EXPECT_EQ(longSet[6], QStringLiteral("SUN"));
    EXPECT_EQ(shortSet[0], QStringLiteral("MO"));
    EXPECT_EQ(shortSet[6], QStringLiteral("SU"));
    // The combo list starts with code -1 and a blank caption, then gives "#code;caption" for codes
    // 0..6, separated by "|".
    EXPECT_EQ(weekdayComboList(shortSet), QStringLiteral("#-1; |#0;MO|#1;TU|#2;WE|#3;TH|#4;FR|#5;SA|#6;SU"));

    // Codes 0..6 show their caption, an empty code and "-1" show nothing, and any other text, such
    // as "7" or "x", passes through unchanged.
    const std::pair<const char*, const char*> cells[] = {
        {"", ""}, {"-1", ""}, {"0", "MO"}, {"3", "TH"}, {"6", "SU"}, {"7", "7"}, {"x", "x"}};
    for (const auto& [code, shown] : cells)
        EXPECT_EQ(weekdayCellText(QString::fromLatin1(code), shortSet), QString::fromLatin1(shown)) << code;
}

} // namespace

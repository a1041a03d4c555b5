#pragma once

#include "core/Ids.h"

#include <QString>
#include <array>
#include <cstdint>

namespace talvendo {

class CompetitionDocument;
class RandomSource;

// A weekday as the questions store it and the weekday buttons are indexed:
// 0 Monday ... 6 Sunday.
using WeekdayCode = std::int16_t;
namespace Weekday {
enum : WeekdayCode {
    Monday = 0,
    Tuesday = 1,
    Wednesday = 2,
    Thursday = 3,
    Friday = 4,
    Saturday = 5,
    Sunday = 6,
};
} // namespace Weekday
inline constexpr int weekdayCount = 7;

inline constexpr int calendarQuestionCount = 125;
inline constexpr int firstCalendarYear = 1600;
inline constexpr int lastCalendarYear = 2099;

struct CalendarDate {
    int year = 0;
    int month = 0; // 1 .. 12
    int day = 0;   // 1 .. 31
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// A year ending in "00" is a leap year only when divisible by 400, any
// other when divisible by 4.
bool isLeapYear(int year);
int daysInMonth(int year, int month);

// The weekday the rule counts from for a century (Int(year / 100)): 8, 6, 4
// or 2 by the century's place in the 400-year cycle, 0 outside 16 .. 31.
int centuryAnchor(int century);

// The weekday by the competition's anchor rule (no date library): the
// year's reference weekday from its century anchor, then the distance to
// the month's reference day. Right for every date of 1600 .. 2099.
WeekdayCode weekdayOf(const CalendarDate& date);

// The date formats a language offers: 8, or 4 numeric ones in the two
// Chinese languages, where the same stored number means another format.
int dateFormatCount(LanguageId language);
// The format itself, or 1 when the language does not offer it.
int usableDateFormat(int dateFormat, LanguageId language);

// MonthAbbrev1 .. MonthAbbrev12 of a language.
using MonthCaptions = std::array<QString, 12>;
MonthCaptions monthCaptions(); // of the loaded language

// The question text of a date: two-digit day and month, four-digit year,
// the month caption where the format names the month, joined by "-". A
// format the language does not offer is written as format 1.
QString dateText(const CalendarDate& date, int dateFormat, LanguageId language, const MonthCaptions& months);

// Year, month and day from three successive draws, each uniform.
CalendarDate drawDate(RandomSource& random);

// Draws the dates of a new run into the CalendarDates slots 1 ..
// questionCount (reseeding the random source first): each date text
// differs from every text the slots hold at that moment, this run's and
// those an earlier run left in slots not yet rewritten; `dogrucevap` gets
// the weekday as one digit and `cevap` is cleared.
void GenerateQuestions(CompetitionDocument& document, int dateFormat, LanguageId language,
                       const MonthCaptions& months, int questionCount = calendarQuestionCount);

// The number n of the caption DateAbbrev<n> of a weekday: set 1 gives
// "MON" .. "SUN", set 2 "MO" .. "SU".
int weekdayCaptionNumber(int dayAbbrevSet, WeekdayCode code);

// The seven abbreviations of a set, Monday first.
using WeekdayCaptions = std::array<QString, weekdayCount>;
WeekdayCaptions weekdayCaptions(int dayAbbrevSet); // of the loaded language

// What a weekday column shows for a stored code: "0" .. "6" as the day's
// abbreviation, "-1" (a skip) and "" as nothing, anything else as itself.
QString weekdayCellText(const QString& code, const WeekdayCaptions& captions);

// The numbered drop-down list of a weekday column, "#-1; |#0;MON|...|#6;SUN",
// by which a grid shows a stored code as its abbreviation.
QString weekdayComboList(const WeekdayCaptions& captions);

} // namespace talvendo

/*
 * Gregorian date arithmetic and the drawing of the calendar questions. weekdayOf computes a
 * weekday code from a century anchor, the two-digit year and a reference day for each month.
 * dateText formats a date in one of eight layouts, or in one of four numeric ones for the Chinese
 * languages. GenerateQuestions draws a random date for each slot, redraws it while its text is
 * already in the category, and writes the text, the weekday digit and an empty answer. The caption
 * helpers turn weekday codes into the grid's cell text and combo list.
 */
#include "categories/calendar/CalendarDates.h"

#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"

#include <QByteArray>

namespace talvendo {

namespace {

// The day of each month that falls on the year's reference weekday;
// January and February move by one in a leap year.
constexpr std::array<int, 12> referenceDays{31, 28, 7, 4, 9, 6, 11, 8, 5, 10, 7, 12};

bool chineseFormats(LanguageId language)
{
    return language == Language::ChineseTraditional || language == Language::ChineseSimplified;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString joined(const QString& a, const QString& b, const QString& c)
{
    return a + QLatin1Char('-') + b + QLatin1Char('-') + c;
}

} // namespace

bool isLeapYear(int year)
{
    // A century year is a leap year only when it divides by 400: 1900 is not, 2000 is.
    if (year % 100 == 0)
        return year % 400 == 0;
    return year % 4 == 0;
}

int daysInMonth(int year, int month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

int centuryAnchor(int century)
{
    // Centuries 16 .. 31 cycle through the four anchors; any other century gets 0.
    if (century < 16 || century > 31)
        return 0;
    static constexpr std::array<int, 4> anchors{8, 6, 4, 2};
    return anchors[static_cast<std::size_t>((century - 16) % 4)];
}

WeekdayCode weekdayOf(const CalendarDate& date)
{
    const int anchor = centuryAnchor(date.year / 100);
    const int yy = date.year % 100;
    // Example: 2000-01-01 has anchor 8 and yy 0, so y = 1. January's reference 31 becomes 32 in
    // the leap year, (1 - 32) % 7 = -3, so w = -2, which becomes 5.
    const int y = (anchor + yy + yy / 4) % 7;
    int reference = referenceDays[static_cast<std::size_t>(date.month - 1)];
    if (date.month <= 2 && isLeapYear(date.year))
        ++reference;
    // C++ keeps the dividend's sign in %, as the rule expects: -31 % 7 = -3.
    int w = y + (date.day - reference) % 7;
    if (w < 0)
        w += 7;
    return static_cast<WeekdayCode>(w % 7);
}

int dateFormatCount(LanguageId language)
{
    return chineseFormats(language) ? 4 : 8;
}

int usableDateFormat(int dateFormat, LanguageId language)
{
    // A format outside the language's range falls back to 1, dd-mm-yyyy.
    return dateFormat >= 1 && dateFormat <= dateFormatCount(language) ? dateFormat : 1;
}

MonthCaptions monthCaptions()
{
    MonthCaptions months;
    for (int m = 1; m <= 12; ++m)
        months[static_cast<std::size_t>(m - 1)] = caption("MonthAbbrev", m);
    return months;
}

QString dateText(const CalendarDate& date, int dateFormat, LanguageId language, const MonthCaptions& months)
{
    const QString dd = twoDigits(date.day);
    const QString mm = twoDigits(date.month);
    // The year is padded to four digits.
    const QString yyyy = QStringLiteral("%1").arg(date.year, 4, 10, QLatin1Char('0'));
    const int format = usableDateFormat(dateFormat, language);
    // The Chinese languages use only numeric months, so the month captions are not read. Example:
    // 5 March 2024 in format 5 for any other language gives 2024-03-05.
    if (chineseFormats(language)) {
        switch (format) {
        case 2: return joined(mm, dd, yyyy);
        case 3: return joined(yyyy, mm, dd);
        case 4: return joined(yyyy, dd, mm);
        default: return joined(dd, mm, yyyy);
        }
    }
    const QString& mon = months[static_cast<std::size_t>(date.month - 1)];
    switch (format) {
    case 2: return joined(dd, mon, yyyy);
    case 3: return joined(mm, dd, yyyy);
    case 4: return joined(mon, dd, yyyy);
    case 5: return joined(yyyy, mm, dd);
    case 6: return joined(yyyy, mon, dd);
    case 7: return joined(yyyy, dd, mm);
    case 8: return joined(yyyy, dd, mon);
    default: return joined(dd, mm, yyyy);
    }
}

CalendarDate drawDate(RandomSource& random)
{
    CalendarDate date;
    // Each field truncates a scaled draw toward zero. The day is drawn after the year and the
    // month so that it fits the length of that month.
    date.year = static_cast<int>(firstCalendarYear + 500 * random.next());
    date.month = static_cast<int>(1 + 12 * random.next());
    date.day = static_cast<int>(1 + daysInMonth(date.year, date.month) * random.next());
    return date;
}

void GenerateQuestions(CompetitionDocument& document, int dateFormat, LanguageId language,
                       const MonthCaptions& months, int questionCount)
{
    RandomSource& random = randomSource();
    // The source is reseeded on every call.
    random.reseed();
    const pugi::xml_node category = document.category(Category::CalendarDates);
    auto held = [&](const QByteArray& text) {
        // The check scans every element child of the category, so a text that any slot already
        // holds forces a redraw.
        for (const pugi::xml_node& slot : category.children())
            if (slot.type() == pugi::node_element && text == slot.attribute("soru").value())
                return true;
        return false;
    };
    for (int n = 1; n <= questionCount; ++n) {
        pugi::xml_node slot = document.slot(Category::CalendarDates, n);
        if (!slot)
            break;
        CalendarDate date;
        QByteArray text;
        do {
            date = drawDate(random);
            text = dateText(date, dateFormat, language, months).toUtf8();
        } while (held(text));
        // The correct weekday is stored as a single digit character, 0 .. 6.
        const char weekday[2] = {static_cast<char>('0' + weekdayOf(date)), 0};
        xml::setAttribute(slot, "soru", std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        xml::setAttribute(slot, "dogrucevap", std::string_view(weekday));
        // Any earlier answer is cleared.
        xml::setAttribute(slot, "cevap", std::string_view(""));
    }
}

int weekdayCaptionNumber(int dayAbbrevSet, WeekdayCode code)
{
    // Each set holds seven captions in a row: set 2, code 3 gives 7 + 3 + 1 = 11.
    return (dayAbbrevSet - 1) * weekdayCount + code + 1;
}

WeekdayCaptions weekdayCaptions(int dayAbbrevSet)
{
    WeekdayCaptions captions;
    for (int code = 0; code < weekdayCount; ++code)
        captions[static_cast<std::size_t>(code)] =
            caption("DateAbbrev", weekdayCaptionNumber(dayAbbrevSet, static_cast<WeekdayCode>(code)));
    return captions;
}

QString weekdayCellText(const QString& code, const WeekdayCaptions& captions)
{
    // Empty and -1 (a skip) both show blank, a single digit 0 .. 6 shows its caption, and any
    // other text shows as it is.
    if (code.isEmpty() || code == QLatin1String("-1"))
        return {};
    if (code.size() == 1 && code[0] >= QLatin1Char('0') && code[0] <= QLatin1Char('6'))
        return captions[static_cast<std::size_t>(code[0].unicode() - '0')];
    return code;
}

QString weekdayComboList(const WeekdayCaptions& captions)
{
    // The list opens with a blank item for -1, followed by one #code;caption item for each
    // weekday.
    QString list = QStringLiteral("#-1; ");
    for (int code = 0; code < weekdayCount; ++code)
        list += QStringLiteral("|#") + QString::number(code) + QLatin1Char(';') + captions[static_cast<std::size_t>(code)];
    return list;
}

} // namespace talvendo

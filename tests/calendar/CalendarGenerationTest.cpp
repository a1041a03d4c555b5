/*
 * Tests GenerateQuestions, which fills every CalendarDates slot of a CompetitionDocument with a
 * date text in "soru", its weekday code in "dogrucevap" and an empty "cevap". The fixture loads
 * English and fixes the global random seed at 2024 in SetUp, then releases it in TearDown. Because
 * of this, two documents generated in one test draw the same dates. The tests cover uniqueness,
 * repeatability, avoiding texts still left in the document, and format fallback. A last test calls
 * drawDate directly on its own RandomSource.
 */
#include "categories/calendar/CalendarDates.h"

#include "CalendarFixture.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

class CalendarGenerationTest : public talvendo::testing::CalendarCaptionsTest {
protected:
    // The base SetUp runs first so that the fresh application state exists before the language is
    // loaded and the seed fixed.
    void SetUp() override
    {
        CalendarCaptionsTest::SetUp();
        useLanguage(Language::English);
        randomSource().fixSeed(2024);
    }
    void TearDown() override
    {
        // The seed is released before the base TearDown so that later tests get an unfixed random
        // source.
        randomSource().unfixSeed();
        CalendarCaptionsTest::TearDown();
    }
    // n is the 1-based question number within the CalendarDates category.
    QString attribute(int n, const char* name) const
    {
        return xml::getAttribute(doc.slot(Category::CalendarDates, n), name);
    }
    QStringList texts() const
    {
        QStringList all;
        for (int n = 1; n <= calendarQuestionCount; ++n)
            all << attribute(n, "soru");
        return all;
    }
    void generate(int format, LanguageId language = Language::English)
    {
        GenerateQuestions(doc, format, language, monthCaptions());
    }

    CompetitionDocument doc{QStringLiteral(".")};
};

// Unique dates with their weekdays, answers cleared; the ISO-like format
// lets the test read each date back.
TEST_F(CalendarGenerationTest, FillsEverySlotWithAUniqueDateItsWeekdayAndNoAnswer)
{
    // Every slot is given the answer "4" first, so the test can show that generation clears it.
    for (int n = 1; n <= calendarQuestionCount; ++n)
        xml::setAttribute(doc.slot(Category::CalendarDates, n), "cevap", QStringLiteral("4"));
    // Format 5 writes yyyy-MM-dd, which QDate::fromString reads back below.
    generate(5);
    QSet<QString> seen;
    for (int n = 1; n <= calendarQuestionCount; ++n) {
        const QString soru = attribute(n, "soru");
        const QDate date = QDate::fromString(soru, QStringLiteral("yyyy-MM-dd"));
        ASSERT_TRUE(date.isValid()) << n << " " << soru.toStdString();
        EXPECT_GE(date.year(), firstCalendarYear);
        EXPECT_LE(date.year(), lastCalendarYear);
        // The stored right answer must equal QDate's weekday minus 1, the code for Monday through
        // Sunday as 0..6.
        EXPECT_EQ(attribute(n, "dogrucevap"), QString::number(date.dayOfWeek() - 1)) << soru.toStdString();
        EXPECT_EQ(attribute(n, "cevap"), QString()) << n;
        EXPECT_FALSE(seen.contains(soru)) << soru.toStdString();
        seen.insert(soru);
    }
}

TEST_F(CalendarGenerationTest, SameSeedSameDates)
{
    // With the seed fixed, a second document generated in format 2 must get the same text in every
    // slot.
    generate(2);
    const QStringList first = texts();
    CompetitionDocument other(QStringLiteral("."));
    GenerateQuestions(other, 2, Language::English, monthCaptions());
    for (int n = 1; n <= calendarQuestionCount; ++n)
        EXPECT_EQ(xml::getAttribute(other.slot(Category::CalendarDates, n), "soru"), first[n - 1]) << n;
}

// A text an earlier run left in a slot not yet rewritten is avoided: with
// the same seed the first draw would repeat it.
TEST_F(CalendarGenerationTest, AvoidsTextsStillHeldFromAnEarlierRun)
{
    // The first draw under this seed becomes the text that the next run has to avoid.
    generate(1);
    const QString firstDraw = attribute(1, "soru");

    CompetitionDocument next(QStringLiteral("."));
    // The text is planted in the last slot, which generation rewrites only after slot 1.
    xml::setAttribute(next.slot(Category::CalendarDates, calendarQuestionCount), "soru", firstDraw);
    GenerateQuestions(next, 1, Language::English, monthCaptions());
    EXPECT_NE(xml::getAttribute(next.slot(Category::CalendarDates, 1), "soru"), firstDraw);
    // The slot that held it is rewritten last, with a date of its own.
    QSet<QString> seen;
    for (int n = 1; n <= calendarQuestionCount; ++n)
        seen.insert(xml::getAttribute(next.slot(Category::CalendarDates, n), "soru"));
    // Every slot, the formerly planted one included, ends up with a distinct text.
    EXPECT_EQ(seen.size(), calendarQuestionCount);
}

// A format the language does not offer (a hand-edited settings file) still
// generates at once, as format 1.
TEST_F(CalendarGenerationTest, FormatOutsideTheLanguageGeneratesAsFormatOne)
{
    struct Case {
        int format;
        LanguageId language;
    };
    // Formats 9 and 0 are outside English's 8, and 5 is past ChineseSimplified's 4. All of them
    // must produce dd-MM-yyyy.
    const Case cases[] = {{9, Language::English}, {0, Language::English}, {5, Language::ChineseSimplified}};
    for (const Case& c : cases) {
        useLanguage(c.language);
        generate(c.format, c.language);
        for (int n = 1; n <= calendarQuestionCount; ++n)
            ASSERT_TRUE(QDate::fromString(attribute(n, "soru"), QStringLiteral("dd-MM-yyyy")).isValid())
                << "format " << c.format << ": " << attribute(n, "soru").toStdString();
    }
}

// The draw gives valid dates over the whole range, leap days included where
// they exist.
TEST(CalendarDraw, ValidDatesAcrossTheRangeWithLeapDays)
{
    // This RandomSource is local, so its seed does not touch the global source the fixtures fix.
    RandomSource random;
    random.fixSeed(99);
    random.reseed();
    int leapDays = 0;
    bool sawFirstYear = false;
    bool sawLastYear = false;
    // 200000 draws give the loop room to hit Feb 29 and both end years of the range.
    for (int i = 0; i < 200000; ++i) {
        const CalendarDate d = drawDate(random);
        ASSERT_TRUE(QDate(d.year, d.month, d.day).isValid()) << d.year << "-" << d.month << "-" << d.day;
        ASSERT_GE(d.year, firstCalendarYear);
        ASSERT_LE(d.year, lastCalendarYear);
        // Any Feb 29 drawn must fall in a leap year, on top of QDate accepting it.
        if (d.month == 2 && d.day == 29) {
            ++leapDays;
            ASSERT_TRUE(isLeapYear(d.year)) << d.year;
        }
        sawFirstYear |= d.year == firstCalendarYear;
        sawLastYear |= d.year == lastCalendarYear;
    }
    EXPECT_GT(leapDays, 0);
    EXPECT_TRUE(sawFirstYear);
    EXPECT_TRUE(sawLastYear);
}

} // namespace

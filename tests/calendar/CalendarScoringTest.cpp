/*
 * Tests the calendar scoring helpers. scoreCalendarAnswers turns answer records into a score and a
 * correct count, and isRightAnswer judges one record. ScoreAnswers reads the records and used time
 * from a CompetitionDocument, and resultAnswerCell picks a tick, a dash or the given day's
 * caption. The last tests map a question to its results grid cell and snap a column to the start
 * of a band. The answered helper builds records whose right day is n % 7, so individual misses can
 * be named.
 */
#include "categories/calendar/CalendarScoring.h"

#include "CalendarFixture.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

#include <gtest/gtest.h>
#include <map>

using namespace talvendo;

namespace {

// 125 questions whose right day varies; every answer right except those
// named, which are wrong ("w") or empty ("").
std::vector<CalendarQuestionRecord> answered(const std::map<int, const char*>& misses)
{
    // Each record is a date text, the right code and the given code, in that order.
    std::vector<CalendarQuestionRecord> questions;
    for (int n = 1; n <= calendarQuestionCount; ++n) {
        const QString right = QString::number(n % 7);
        QString given = right;
        if (const auto it = misses.find(n); it != misses.end())
            given = QString::fromLatin1(it->second) == QLatin1String("w") ? QString::number((n + 1) % 7) : QString();
        questions.push_back({QStringLiteral("date %1").arg(n), right, given});
    }
    return questions;
}

TEST(CalendarScoring, ScoreStopsAtTheSecondMissAndTheCountGoesOn)
{
    struct Case {
        const char* what;
        std::map<int, const char*> misses;
        CalendarScore expected;
    };
    std::map<int, const char*> allEmpty;
    for (int n = 1; n <= calendarQuestionCount; ++n)
        allEmpty[n] = "";
    // The score stops at the second miss and the count goes on: misses at 3 and 70 give 68 and
    // 123. An empty answer counts as a miss like a wrong one. With the second miss at 125, the
    // score is 123.
    const Case cases[] = {
        {"all right", {}, {125, 125}},
        {"1 and 2 wrong or empty", {{1, "w"}, {2, ""}}, {0, 123}},
        {"only 5 wrong", {{5, "w"}}, {124, 124}},
        {"3 and 70 wrong", {{3, "w"}, {70, "w"}}, {68, 123}},
        {"3 empty and 70 wrong", {{3, ""}, {70, "w"}}, {68, 123}},
        {"125 and 124 wrong", {{124, "w"}, {125, "w"}}, {123, 123}},
        {"nothing answered", allEmpty, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreCalendarAnswers(answered(c.misses)), c.expected) << c.what;
}

TEST(CalendarScoring, AnEmptyAnswerIsNeverRight)
{
    // An empty given answer is never right, even when the right answer is empty too.
    EXPECT_FALSE(isRightAnswer({QStringLiteral("d"), QString(), QString()}));
    EXPECT_FALSE(isRightAnswer({QStringLiteral("d"), QStringLiteral("3"), QString()}));
    EXPECT_FALSE(isRightAnswer({QStringLiteral("d"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_TRUE(isRightAnswer({QStringLiteral("d"), QStringLiteral("3"), QStringLiteral("3")}));
}

TEST(CalendarScoring, ScoresTheRecordLeftInTheDocument)
{
    CompetitionDocument doc(QStringLiteral(","));
    const std::vector<CalendarQuestionRecord> questions = answered({{3, "w"}, {70, ""}});
    for (int n = 1; n <= calendarQuestionCount; ++n) {
        pugi::xml_node slot = doc.slot(Category::CalendarDates, n);
        const CalendarQuestionRecord& q = questions[static_cast<std::size_t>(n - 1)];
        xml::setAttribute(slot, "soru", q.date);
        xml::setAttribute(slot, "dogrucevap", q.right);
        xml::setAttribute(slot, "cevap", q.given);
    }
    // The time is written with a comma and read back as 45.5 because "," is passed to
    // ScoreAnswers.
    xml::setAttribute(doc.category(Category::CalendarDates), "used_time", QStringLiteral("45,5"));

    const CalendarResults r = ScoreAnswers(doc, QStringLiteral(","));
    EXPECT_FLOAT_EQ(r.usedTime, 45.5f);
    EXPECT_EQ(r.score, (CalendarScore{68, 123}));
    ASSERT_EQ(r.questions.size(), static_cast<std::size_t>(calendarQuestionCount));
    // Index 69 is question 70, the one left empty.
    EXPECT_EQ(r.questions[69].date, QStringLiteral("date 70"));
    EXPECT_EQ(r.questions[69].given, QString());
    // Nothing is written back.
    EXPECT_EQ(xml::getAttribute(doc.category(Category::CalendarDates), "toplampuan"), QString());
}

class CalendarResultCellTest : public talvendo::testing::CalendarCaptionsTest {};

TEST_F(CalendarResultCellTest, TickDashOrTheWrongDaysAbbreviation)
{
    struct Case {
        LanguageId language;
        int set01;
        const char* right;
        const char* given;
        ResultAnswerCell cell;
    };
    // A right answer gives no text, an empty one gives "-", and a wrong one gives the given day's
    // caption in the chosen set and language.
    const Case cases[] = {
        {Language::English, 1, "3", "3", {ResultMark::Right, QString()}},
        {Language::English, 1, "3", "", {ResultMark::Empty, QStringLiteral("-")}},
        {Language::English, 1, "3", "0", {ResultMark::Wrong, QStringLiteral("MON")}},
        {Language::English, 2, "3", "0", {ResultMark::Wrong, QStringLiteral("MO")}},
        {Language::English, 2, "0", "6", {ResultMark::Wrong, QStringLiteral("SU")}},
        {Language::Turkish, 1, "0", "2", {ResultMark::Wrong, QString::fromUtf8("ÇAR")}},
        {Language::ChineseTraditional, 2, "0", "4", {ResultMark::Wrong, QString::fromUtf8("週五")}},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        const CalendarQuestionRecord q{QStringLiteral("d"), QString::fromLatin1(c.right), QString::fromLatin1(c.given)};
        EXPECT_EQ(resultAnswerCell(q, weekdayCaptions(c.set01)), c.cell)
            << "language " << c.language << " set01 " << c.set01 << " right " << c.right << " given " << c.given;
    }
}

TEST(CalendarResultsGrid, QuestionsInFiveBandsOfFourColumnsUnderTheHeader)
{
    // Question q lies in band (q − 1) / 25, at row (q − 1) % 25 + 1 and column 4 × band. For q =
    // 70 that is band 2, row 20, column 8.
    const std::pair<int, ResultsGridCell> cases[] = {
        {1, {1, 0}}, {25, {25, 0}}, {26, {1, 4}}, {70, {20, 8}}, {101, {1, 16}}, {125, {25, 16}}};
    for (const auto& [question, cell] : cases)
        EXPECT_EQ(resultsGridCell(question), cell) << question;
}

TEST(CalendarResultsGrid, ScrollSnapsToTheStartOfABand)
{
    // Columns 0..19 snap down to a multiple of 4, the start of their band; 20 and negative columns
    // give no column.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 0}, {3, 0}, {4, 4}, {7, 4}, {17, 16}, {19, 16}, {20, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [column, snapped] : cases)
        EXPECT_EQ(snappedResultsGridLeftColumn(column), snapped) << column;
}

} // namespace

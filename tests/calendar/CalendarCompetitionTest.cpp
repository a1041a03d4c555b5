/*
 * Tests the calendar-dates competition logic without a window: how key codes and the chosen first
 * weekday become commands, how the day buttons are ordered, how CalendarCompetition picks the next
 * question, how questions map onto the answer grid and its scroll position, and how answers are
 * written into a CompetitionDocument. A CalendarCompetition has no current question until start()
 * is called, so every answering test calls it first. A Step reads as the question answered, the
 * question shown next, and whether every question now holds a weekday.
 */
#include "categories/calendar/CalendarCompetition.h"

#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

using Action = CalendarKeyAction;

// Key codes follow the Windows virtual-key numbering: 37 to 40 are the arrows, 13 is Enter, 48 to
// 57 the top-row digits and 96 to 105 the keypad digits. keyZeroDay is the weekday that digit 0
// stands for.
TEST(CalendarKeys, KeyTable)
{
    struct Case {
        int keyCode;
        WeekdayCode keyZeroDay;
        CalendarKeyCommand command;
    };
    // A digit d answers (keyZeroDay + d) % 7, so 7 equals 0. For example, key 54 (digit 6) with
    // keyZeroDay 3 gives (3 + 6) % 7 = 2, and keypad 98 (digit 2) with keyZeroDay 6 gives 1.
    const Case cases[] = {
        {37, 0, {Action::Previous, 0}}, {38, 0, {Action::Previous, 0}}, {39, 0, {Action::Next, 0}},
        {40, 0, {Action::Next, 0}},     {13, 0, {Action::Skip, 0}},
        // Digit 0 is Monday with set03 = 1, and 1 .. 6 the days after it.
        {48, 0, {Action::Answer, 0}}, {49, 0, {Action::Answer, 1}}, {54, 0, {Action::Answer, 6}},
        {55, 0, {Action::Answer, 0}}, {96, 0, {Action::Answer, 0}}, {97, 0, {Action::Answer, 1}},
        {102, 0, {Action::Answer, 6}}, {103, 0, {Action::Answer, 0}},
        // With set03 = 7 the digit 0 (and 7) is Sunday and 1 Monday.
        {48, 6, {Action::Answer, 6}}, {55, 6, {Action::Answer, 6}}, {49, 6, {Action::Answer, 0}},
        {98, 6, {Action::Answer, 1}}, {54, 3, {Action::Answer, 2}},
        // 8, 9 and everything else do nothing.
        {56, 0, {}}, {57, 0, {}}, {104, 0, {}}, {105, 0, {}}, {27, 0, {}}, {32, 0, {}}, {65, 0, {}},
        {9, 0, {}}, {36, 0, {}}, {35, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calendarKeyCommand(c.keyCode, c.keyZeroDay), c.command)
            << "key " << c.keyCode << " keyZeroDay " << c.keyZeroDay;
}

TEST(CalendarButtons, RowStartsAtTheChosenDayAndWraps)
{
    struct Case {
        WeekdayCode first;
        std::array<WeekdayCode, 7> row;
    };
    const Case cases[] = {
        {Weekday::Monday, {0, 1, 2, 3, 4, 5, 6}},
        {Weekday::Thursday, {3, 4, 5, 6, 0, 1, 2}},
        {Weekday::Sunday, {6, 0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases)
        for (int p = 0; p < 7; ++p) {
            // Position p holds (first + p) % 7: with Thursday (3) first, position 4 is (3 + 4) % 7
            // = 0. buttonPositionOfWeekday must invert this for every day.
            EXPECT_EQ(weekdayAtButtonPosition(c.first, p), c.row[static_cast<std::size_t>(p)]) << c.first << " " << p;
            EXPECT_EQ(buttonPositionOfWeekday(c.row[static_cast<std::size_t>(p)], c.first), p) << c.first << " " << p;
        }
}

// Answers every question from `from` to `to` with a weekday, in order.
void answerRun(CalendarCompetition& c, int from, int to)
{
    for (int n = from; n <= to; ++n) {
        // The move comes before each submit because a submit may send the current question back to
        // a lower empty one, so submits alone would not visit the questions in order.
        ASSERT_TRUE(c.moveTo(n));
        c.submit(n % 7);
    }
}

TEST(CalendarAnswering, NothingToAnswerBeforeTheFirstQuestion)
{
    CalendarCompetition c;
    EXPECT_EQ(c.currentQuestion(), 0);
    // Before start(), submit stores nothing and reports question 0 as both the one answered and
    // the one shown next.
    EXPECT_EQ(c.submit(3), (CalendarCompetition::Step{0, 0, false}));
    EXPECT_EQ(c.answerText(1), QString());
    c.start();
    EXPECT_EQ(c.currentQuestion(), 1);
}

TEST(CalendarAnswering, AnswerMovesToTheLowestEmptyQuestion)
{
    CalendarCompetition c;
    c.start();
    EXPECT_EQ(c.submit(2), (CalendarCompetition::Step{1, 2, false}));
    EXPECT_EQ(c.answerText(1), QStringLiteral("2"));
    // Question 4 reached with the arrows while 2 and 3 are empty: back to 2.
    ASSERT_TRUE(c.moveTo(4));
    // Questions 2 and 3 are still empty, so the next question is the lowest of them, not 5.
    EXPECT_EQ(c.submit(6), (CalendarCompetition::Step{4, 2, false}));
    // A changed answer replaces the earlier one.
    ASSERT_TRUE(c.moveTo(1));
    EXPECT_EQ(c.submit(0), (CalendarCompetition::Step{1, 2, false}));
    EXPECT_EQ(c.answerText(1), QStringLiteral("0"));
}

TEST(CalendarAnswering, SkippedQuestionsComeBackWhenNoEmptyOneIsLeft)
{
    CalendarCompetition c;
    c.start();
    // A skip is stored as "-1". That fills the question, so the lowest empty one, 2, comes next.
    EXPECT_EQ(c.submit(skipAnswer), (CalendarCompetition::Step{1, 2, false}));
    EXPECT_EQ(c.answerText(1), QStringLiteral("-1"));
    answerRun(c, 2, 124);
    ASSERT_TRUE(c.moveTo(125));
    // No question is empty now, so the skipped question 1 comes back as the next one.
    EXPECT_EQ(c.submit(skipAnswer), (CalendarCompetition::Step{125, 1, false}));
    EXPECT_EQ(c.nextQuestion(), 1);
    EXPECT_EQ(c.submit(3), (CalendarCompetition::Step{1, 125, false}));
}

TEST(CalendarAnswering, LastWeekdayShowsQuestionOneAndAsksAgainAfterEveryAnswer)
{
    CalendarCompetition c;
    c.start();
    answerRun(c, 1, 124);
    ASSERT_TRUE(c.moveTo(125));
    // Every question holds a weekday, so the flag is set, question 1 is shown, and nextQuestion
    // has nothing left to offer.
    EXPECT_EQ(c.submit(5), (CalendarCompetition::Step{125, 1, true}));
    EXPECT_EQ(c.nextQuestion(), std::nullopt);
    // The competitor said No: every further weekday asks again.
    EXPECT_EQ(c.submit(4), (CalendarCompetition::Step{1, 1, true}));
    ASSERT_TRUE(c.moveTo(60));
    EXPECT_EQ(c.submit(0), (CalendarCompetition::Step{60, 1, true}));
    // A skip leaves a question without a weekday: that question comes back.
    ASSERT_TRUE(c.moveTo(70));
    // After the skip, question 70 has no weekday, so the flag clears and 70 is shown next.
    EXPECT_EQ(c.submit(skipAnswer), (CalendarCompetition::Step{70, 70, false}));
}

TEST(CalendarAnswering, PreviousAndNextDoNotWrap)
{
    CalendarCompetition c;
    c.start();
    EXPECT_FALSE(c.movePrevious());
    EXPECT_EQ(c.currentQuestion(), 1);
    EXPECT_TRUE(c.moveNext());
    EXPECT_EQ(c.currentQuestion(), 2);
    ASSERT_TRUE(c.moveTo(125));
    EXPECT_FALSE(c.moveNext());
    EXPECT_EQ(c.currentQuestion(), 125);
    EXPECT_TRUE(c.movePrevious());
    EXPECT_EQ(c.currentQuestion(), 124);
    // Questions run from 1 to 125. An out-of-range move fails and leaves question 124 current.
    EXPECT_FALSE(c.moveTo(0));
    EXPECT_FALSE(c.moveTo(126));
    EXPECT_EQ(c.currentQuestion(), 124);
}

TEST(CalendarAnswerGrid, QuestionsInFiveBandsOfThreeColumns)
{
    struct Case {
        int question;
        AnswerGridCell cell;
    };
    // Each band holds 25 questions in 3 columns: row = (q - 1) % 25 and band = (q - 1) / 25. For
    // example, 76 is row 0 of band 3, which spans columns 9 to 11.
    const Case cases[] = {{1, {0, 0, 1, 2}},    {25, {24, 0, 1, 2}},  {26, {0, 3, 4, 5}},
                          {75, {24, 6, 7, 8}},  {76, {0, 9, 10, 11}}, {125, {24, 12, 13, 14}}};
    for (const Case& c : cases) {
        EXPECT_EQ(answerGridCell(c.question), c.cell) << c.question;
        for (int col : {c.cell.numberColumn, c.cell.dateColumn, c.cell.answerColumn})
            EXPECT_EQ(questionAtAnswerGridCell(c.cell.row, col), c.question) << c.question << " col " << col;
    }
    // The grid has 25 rows and 15 columns, so any cell outside those ranges maps to no question.
    EXPECT_EQ(questionAtAnswerGridCell(-1, 0), std::nullopt);
    EXPECT_EQ(questionAtAnswerGridCell(25, 0), std::nullopt);
    EXPECT_EQ(questionAtAnswerGridCell(0, 15), std::nullopt);
    EXPECT_EQ(questionAtAnswerGridCell(0, -1), std::nullopt);
}

TEST(CalendarAnswerGrid, ViewFollowsTheCurrentQuestionByBands)
{
    struct Case {
        int question;
        int leftColumn;
        int newLeftColumn;
    };
    // A left column that is not a band start, such as 1, becomes a band start. Questions 1 to 75
    // bring the view back to 0 in every listed case, while 76 moves it from 0 to 3.
    const Case cases[] = {
        {1, 0, 0},   {75, 0, 0},   {75, 3, 0},    {75, 6, 0},   {76, 0, 3},    {76, 3, 3},
        {100, 6, 6}, {100, 1, 3},  {101, 0, 6},   {101, 3, 6},  {125, 6, 6},   {40, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerGridLeftColumnFor(c.question, c.leftColumn), c.newLeftColumn)
            << "question " << c.question << " left " << c.leftColumn;

    // Right at 75 moves the view to 3, Left back to 75 returns it to 0.
    CalendarCompetition c;
    c.start();
    ASSERT_TRUE(c.moveTo(75));
    int left = answerGridLeftColumnFor(c.currentQuestion(), 0);
    ASSERT_TRUE(c.moveNext());
    left = answerGridLeftColumnFor(c.currentQuestion(), left);
    EXPECT_EQ(left, 3);
    ASSERT_TRUE(c.movePrevious());
    EXPECT_EQ(answerGridLeftColumnFor(c.currentQuestion(), left), 0);
}

TEST(CalendarAnswerGrid, ScrollSnapsToTheStartOfABand)
{
    // A valid column is floored to its band start, so 7 gives 6 and 14 gives 12. Columns outside 0
    // to 14 give nothing.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 0}, {1, 0}, {2, 0}, {3, 3}, {5, 3}, {7, 6}, {14, 12}, {15, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [column, snapped] : cases)
        EXPECT_EQ(snappedAnswerGridLeftColumn(column), snapped) << column;
}

TEST(CalendarFinish, WritesAnswersWithSkipsAsEmpty)
{
    CompetitionDocument doc(QStringLiteral(","));
    // Every slot is filled first so the test shows that each one is overwritten, the unanswered
    // ones included.
    for (int n = 1; n <= calendarQuestionCount; ++n)
        xml::setAttribute(doc.slot(Category::CalendarDates, n), "cevap", QStringLiteral("old"));
    CalendarCompetition c;
    c.start();
    c.submit(3);          // question 1
    c.submit(skipAnswer); // question 2; question 3 never answered
    ASSERT_TRUE(c.moveTo(125));
    c.submit(Weekday::Sunday);

    // A weekday is written as its code, so Sunday becomes "6". A skip and a never-answered
    // question are both written as empty text.
    WriteCompetitionAnswers(doc, c);
    auto cevap = [&](int n) { return xml::getAttribute(doc.slot(Category::CalendarDates, n), "cevap"); };
    EXPECT_EQ(cevap(1), QStringLiteral("3"));
    EXPECT_EQ(cevap(2), QString());
    EXPECT_EQ(cevap(3), QString());
    EXPECT_EQ(cevap(125), QStringLiteral("6"));
    // The stage time is not the answers' to write.
    EXPECT_TRUE(doc.category(Category::CalendarDates).attribute("used_time").empty());
}

} // namespace

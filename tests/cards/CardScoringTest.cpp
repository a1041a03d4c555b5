/*
 * Checks the speed-cards scoring functions directly on a competition document. ScoreAnswers reads
 * each slot's "soru" and "cevap" and the category's "mem_time" and "rec_time". It returns the
 * count right before the first miss, whether all 52 are right, the score in hundredths and the
 * parsed times. scoreText and resultTimeText format these with a given decimal separator, and
 * resultEntry lays out one position of the results table. The fixture fills a shuffled deck,
 * answer() writes runs of empty or wrong answers over an all-right set, and times() writes or
 * removes the two times.
 */
#include "categories/cards/CardScoring.h"

#include "core/CompetitionDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace talvendo;
using namespace talvendo::cards;

namespace {

// What the competitor put into a slot.
enum class Given { Right, Empty, Wrong };

class CardScoringTest : public ::testing::Test {
protected:
    // A deck that is not in order, so that a slot's answer and its position
    // differ.
    void SetUp() override
    {
        for (int n = 1; n <= 52; ++n)
            slot(n).attribute("soru").set_value(std::to_string((n * 7) % 52 + 1).c_str());
    }
    pugi::xml_node slot(int n) const { return doc.slot(Category::SpeedCards, n); }
    // Answers `given` in slots from..to, the others right.
    void answer(std::vector<std::tuple<int, int, Given>> runs)
    {
        // Every answer is first copied from its question, so each call starts all right and only
        // the runs change it.
        for (int n = 1; n <= 52; ++n)
            slot(n).attribute("cevap").set_value(slot(n).attribute("soru").value());
        for (const auto& [from, to, given] : runs)
            for (int n = from; n <= to; ++n) {
                const int card = std::stoi(slot(n).attribute("soru").value());
                // The next card, wrapping 52 to 1, is never the right one.
                const std::string wrong = std::to_string(card % 52 + 1);
                slot(n).attribute("cevap").set_value(given == Given::Empty ? ""
                                                     : given == Given::Wrong ? wrong.c_str()
                                                                             : slot(n).attribute("soru").value());
            }
    }
    void times(const char* mem, const char* rec)
    {
        pugi::xml_node node = doc.category(Category::SpeedCards);
        for (const auto& [name, value] : {std::pair{"mem_time", mem}, std::pair{"rec_time", rec}}) {
            // Removing before appending keeps one attribute per name. A null value leaves the
            // attribute missing, which the unreadable-time test uses.
            node.remove_attribute(name);
            if (value)
                node.append_attribute(name).set_value(value);
        }
    }
    CompetitionDocument doc{QStringLiteral(".")};
};

TEST_F(CardScoringTest, ScoreTable)
{
    // With all 52 right, hundredths is 3000000 / mem: 300 s gives 10000 and 83.46 s gives 35945.
    // Otherwise it is 10000 x correct / 52, so 51 gives 9807.69, rounded to 9808. correct counts
    // only slots before the first miss, so a wrong slot 1 scores 0 whatever follows.
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, Given>> runs;
        const char* mem;
        const char* rec;
        int correct;
        std::int64_t hundredths;
        const char* shown;
    } cases[] = {
        {"all right at the limit", {}, "300", "120.5", 52, 10000, "100"},
        {"all right at 60 s", {}, "60", "120.5", 52, 50000, "500"},
        {"all right at 30 s", {}, "30", "120.5", 52, 100000, "1000"},
        {"all right at 83.46 s", {}, "83.46", "1", 52, 35945, "359.45"},
        {"slot 1 wrong", {{1, 1, Given::Wrong}}, "30", "50", 0, 0, "0"},
        {"26 right then empty", {{27, 27, Given::Empty}}, "30", "50", 26, 5000, "50"},
        {"26 right, the rest empty", {{27, 52, Given::Empty}}, "30", "50", 26, 5000, "50"},
        {"only slot 52 wrong", {{52, 52, Given::Wrong}}, "30", "50", 51, 9808, "98.08"},
        {"nothing placed", {{1, 52, Given::Empty}}, "12", "300", 0, 0, "0"},
        {"13 right", {{14, 14, Given::Wrong}}, "300", "300", 13, 2500, "25"},
        {"a tie rounds to even", {}, "5.12", "10", 52, 585938, "5859.38"}, // 5859.375
        {"finish in the clock's first half second", {}, "0", "10", 52, 300000000, "3000000"},
        {"a time below zero counts as 0.01 s", {}, "-0.3", "10", 52, 300000000, "3000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.runs);
        times(c.mem, c.rec);
        // The separator passed here is the one the time texts are parsed with.
        const SpeedCardsScore s = ScoreAnswers(doc, QStringLiteral("."));
        EXPECT_EQ(s.correctBeforeError, c.correct);
        // allRight must agree with correct == 52 in every case.
        EXPECT_EQ(s.allRight, c.correct == 52);
        EXPECT_EQ(s.scoreHundredths, c.hundredths);
        EXPECT_EQ(scoreText(s.scoreHundredths, QStringLiteral(".")), QString::fromLatin1(c.shown));
    }
}

TEST_F(CardScoringTest, RecallTimeNeverCounts)
{
    // For a fast and a limit memorization time, each with a perfect and an imperfect answer set,
    // moving the recall time from 1 s to 300 s leaves the score unchanged.
    for (const char* mem : {"45.5", "300"})
        for (const bool perfect : {true, false}) {
            answer(perfect ? std::vector<std::tuple<int, int, Given>>{}
                           : std::vector<std::tuple<int, int, Given>>{{40, 40, Given::Wrong}});
            times(mem, "1");
            const std::int64_t atOne = ScoreAnswers(doc, QStringLiteral(".")).scoreHundredths;
            times(mem, "300");
            EXPECT_EQ(ScoreAnswers(doc, QStringLiteral(".")).scoreHundredths, atOne) << mem << ' ' << perfect;
        }
}

TEST_F(CardScoringTest, MemorizationTimeCountsOnlyForAPerfectRecall)
{
    // 51 are right, so the score is 10000 x 51 / 52 whether memorization took 30 s or 300 s.
    answer({{52, 52, Given::Wrong}});
    times("30", "10");
    const std::int64_t fast = ScoreAnswers(doc, QStringLiteral(".")).scoreHundredths;
    times("300", "10");
    EXPECT_EQ(ScoreAnswers(doc, QStringLiteral(".")).scoreHundredths, fast);
}

TEST_F(CardScoringTest, TimesReadInTheLocaleForm)
{
    answer({});
    times("83,46", "123,5");
    // With "," as separator both comma times parse. 83.46 s gives 3000000 / 83.46 = 35945
    // hundredths, and every text comes back with commas.
    const SpeedCardsScore s = ScoreAnswers(doc, QStringLiteral(","));
    EXPECT_FLOAT_EQ(s.memTime, 83.46f);
    EXPECT_FLOAT_EQ(s.recTime, 123.5f);
    EXPECT_EQ(s.scoreHundredths, 35945);
    EXPECT_EQ(scoreText(s.scoreHundredths, QStringLiteral(",")), QStringLiteral("359,45"));
    EXPECT_EQ(resultTimeText(s.memTime, QStringLiteral(",")), QStringLiteral("83,46"));
    EXPECT_EQ(resultTimeText(s.recTime, QStringLiteral(",")), QStringLiteral("123,50"));
}

TEST_F(CardScoringTest, AnUnreadableMemorizationTimeCountsAsTheLimit)
{
    answer({});
    // A missing, empty or non-numeric time, or a point form under a comma, falls back to 300 s. A
    // perfect recall then scores 10000 hundredths, the same as at the limit.
    for (const char* mem : {static_cast<const char*>(nullptr), "", "abc", "83.46"}) {
        times(mem, "10");
        // Under a comma separator "83.46" is no number either.
        const SpeedCardsScore s = ScoreAnswers(doc, QStringLiteral(","));
        EXPECT_FLOAT_EQ(s.memTime, 300.0f) << (mem ? mem : "missing");
        EXPECT_EQ(s.scoreHundredths, 10000) << (mem ? mem : "missing");
    }
}

TEST_F(CardScoringTest, AnswersCompareAsTexts)
{
    answer({});
    // The deck above puts card 1 in slot 52.
    ASSERT_STREQ(slot(52).attribute("soru").value(), "1");
    // "01" names the same card as "1" but is a different text, so slot 52 counts as wrong: 51
    // right and not all right.
    slot(52).attribute("cevap").set_value("01");
    times("60", "10");
    const SpeedCardsScore s = ScoreAnswers(doc, QStringLiteral("."));
    EXPECT_EQ(s.correctBeforeError, 51);
    EXPECT_FALSE(s.allRight);
}

TEST_F(CardScoringTest, ScoreAndTimeTexts)
{
    // scoreText drops trailing zeros (50 gives "0.5", 10000 gives "100"), while resultTimeText
    // always prints two decimals (45.5 gives "45.50").
    const struct {
        std::int64_t hundredths;
        const char* text;
    } scores[] = {{0, "0"}, {5, "0.05"}, {50, "0.5"}, {1250, "12.5"}, {9808, "98.08"}, {10000, "100"},
                  {100001, "1000.01"}};
    for (const auto& c : scores)
        EXPECT_EQ(scoreText(c.hundredths, QStringLiteral(".")), QString::fromLatin1(c.text)) << c.hundredths;
    const struct {
        float seconds;
        const char* text;
    } timeTexts[] = {{0.0f, "0.00"}, {1.0f, "1.00"}, {83.46f, "83.46"}, {300.0f, "300.00"}, {45.5f, "45.50"}};
    for (const auto& c : timeTexts)
        EXPECT_EQ(resultTimeText(c.seconds, QStringLiteral(".")), QString::fromLatin1(c.text)) << c.seconds;
}

TEST_F(CardScoringTest, ResultEntriesOfRightEmptyAndWrongAnswers)
{
    // Position 2 is empty, 14 is wrong and 52 holds an answer that names no card.
    answer({{2, 2, Given::Empty}, {14, 14, Given::Wrong}});
    slot(52).attribute("cevap").set_value("not a card");
    // Position n sits in row (n-1) % 13 + 1 with first column (n-1) / 13 x 5: 14 gives row 1 at
    // column 5, and 52 gives row 13 at column 15. answerCard is set only for a wrong answer that
    // is a card, so the unreadable answer at 52 is Wrong with answerCard 0.
    const struct {
        int position, row, firstColumn;
        AnswerMark mark;
        bool wrongCardShown;
    } cases[] = {
        {1, 1, 0, AnswerMark::Right, false},
        {2, 2, 0, AnswerMark::Empty, false},
        {13, 13, 0, AnswerMark::Right, false},
        {14, 1, 5, AnswerMark::Wrong, true},
        {27, 1, 10, AnswerMark::Right, false},
        {40, 1, 15, AnswerMark::Right, false},
        {52, 13, 15, AnswerMark::Wrong, false},
    };
    for (const auto& c : cases) {
        const ResultEntry e = resultEntry(doc, c.position);
        EXPECT_EQ(e.position, c.position);
        EXPECT_EQ(e.row, c.row) << c.position;
        EXPECT_EQ(e.firstColumn, c.firstColumn) << c.position;
        EXPECT_EQ(e.questionCard, std::stoi(slot(c.position).attribute("soru").value())) << c.position;
        EXPECT_EQ(e.mark, c.mark) << c.position;
        if (c.wrongCardShown)
            EXPECT_EQ(e.answerCard, std::stoi(slot(c.position).attribute("cevap").value())) << c.position;
        else
            EXPECT_EQ(e.answerCard, 0) << c.position;
    }
    // Language indices 1 and 5 give 10 points and 6 and 7 give 15.75, the sizes the window test
    // reads from the grid header.
    EXPECT_EQ(resultsHeaderFontSize(1), 10.0);
    EXPECT_EQ(resultsHeaderFontSize(5), 10.0);
    EXPECT_EQ(resultsHeaderFontSize(6), 15.75);
    EXPECT_EQ(resultsHeaderFontSize(7), 15.75);
}

} // namespace

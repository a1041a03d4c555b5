/*
 * Checks the speed-cards results window. The fixture writes a shuffled deck into every slot's
 * "soru" attribute. The helpers write answers into "cevap" and both times onto the category node,
 * and open() then shows the Results stage. The tests read its two grids: gScore with the score and
 * times, and gSonuclar with one entry per position. The cases cover score and number texts under
 * either decimal separator, how right, empty and wrong answers are drawn, the header font per
 * language, and where the grids and FINISH sit at two window heights.
 */
#include "cards/CardFixture.h"

#include "categories/cards/CardModel.h"
#include "categories/cards/CardResultsWindow.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

#include <string>

using namespace talvendo;
using namespace talvendo::cards;
using talvendo::testing::CardStageTest;

namespace {

enum class Given { Right, Empty, Wrong };

class CardResultsTest : public CardStageTest {
protected:
    void SetUp() override
    {
        CardStageTest::SetUp();
        // A deck out of order: position n holds card 7n mod 52 + 1.
        for (int n = 1; n <= 52; ++n)
            write(slot(n), "soru", std::to_string(card(n)).c_str());
    }
    // 7 and 52 share no factor, so n -> 7n mod 52 + 1 is a permutation of 1..52: position 1 gets
    // 8, position 24 gets 13 and position 52 gets 1.
    static int card(int position) { return position * 7 % 52 + 1; }
    // Every answer right, except the positions given.
    static void answer(std::vector<std::pair<int, Given>> except = {})
    {
        // All 52 answers are rewritten first, so one case's exceptions never carry into the next.
        for (int n = 1; n <= 52; ++n)
            write(slot(n), "cevap", std::to_string(card(n)).c_str());
        for (const auto& [n, given] : except)
            write(slot(n), "cevap", given == Given::Empty ? "" : std::to_string(card(n) % 52 + 1).c_str());
    }
    // Times are written as raw text, so a case can pass point or comma forms that the window must
    // parse with the current separator.
    static void times(const char* mem, const char* rec)
    {
        write(cards(), "mem_time", mem);
        write(cards(), "rec_time", rec);
    }
    // Each test writes answers and times before calling this, so the window opened shows that
    // data.
    CardResultsWindow* open() { return CardStageTest::open<CardResultsWindow>(Stage::Results); }
};

TEST_F(CardResultsTest, TheScoreTable)
{
    // All 52 right scores 300 x 100 / mem (83.46 s gives 359.45). Otherwise the score is 100 x
    // right / 52, where right counts only answers before the first miss (51 gives 98.08). A time
    // of 0 gives 3000000.
    const struct {
        const char* name;
        std::vector<std::pair<int, Given>> except;
        const char* mem;
        const char* separator;
        const char* score;
        const char* memShown;
        const char* right;
    } cases[] = {
        {"all right in 300 s", {}, "300", ".", "100", "300.00", "52"},
        {"all right in 60 s", {}, "60", ".", "500", "60.00", "52"},
        {"all right in 30 s", {}, "30", ".", "1000", "30.00", "52"},
        {"all right in 83.46 s", {}, "83.46", ".", "359.45", "83.46", "52"},
        {"slot 1 wrong", {{1, Given::Wrong}}, "60", ".", "0", "60.00", "0"},
        {"26 right, then empty", {{27, Given::Empty}}, "12.5", ".", "50", "12.50", "26"},
        {"only slot 52 wrong", {{52, Given::Wrong}}, "60", ".", "98.08", "60.00", "51"},
        {"a comma", {{52, Given::Wrong}}, "60,5", ",", "98,08", "60,50", "51"},
        {"at once", {}, "0", ".", "3000000", "0.00", "52"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The separator is set before the times are written and the window opened, so both the
        // parsing and the shown texts follow it.
        app().decimalSeparator = QString::fromLatin1(c.separator);
        answer(c.except);
        const bool comma = c.separator[0] == ',';
        // The recall time is written in the matching form so it parses; 123.4 must then show as
        // 123.40 or 123,40.
        times(c.mem, comma ? "123,4" : "123.4");
        CardResultsWindow* w = open();
        const FlexGrid& g = *w->gScore;
        // Column 0 holds the title, and rows 2 and 3 both carry the score. Column 2 holds
        // memorization time, recall time and the right count in rows 1 to 3.
        EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("SCORE"));
        EXPECT_EQ(g.TextMatrix(2, 0), QLatin1String(c.score));
        EXPECT_EQ(g.TextMatrix(3, 0), QLatin1String(c.score));
        EXPECT_EQ(g.TextMatrix(1, 2), QLatin1String(c.memShown));
        // The recall time is shown and never scored.
        EXPECT_EQ(g.TextMatrix(2, 2), QString::fromLatin1(comma ? "123,40" : "123.40"));
        EXPECT_EQ(g.TextMatrix(3, 2), QLatin1String(c.right));
        // Only the ending of the label in row 1, column 1 is checked.
        EXPECT_TRUE(g.TextMatrix(1, 1).endsWith(QLatin1String(" : ")));
        // The score cell is drawn at 42 points.
        EXPECT_EQ(g.Cell(CellProperty::FontSize, 2, 0).toDouble(), 42.0);
    }
    // Leaves the separator at "." for later tests, whatever the last case used.
    app().decimalSeparator = QStringLiteral(".");
}

TEST_F(CardResultsTest, EveryPositionBesideTheCardGiven)
{
    set("set02", "1");
    // Position 2 is empty, so only position 1 counts before the first miss: correctBeforeError is
    // 1 although 14 is the first wrong card.
    answer({{2, Given::Empty}, {14, Given::Wrong}});
    times("100", "50");
    CardResultsWindow* w = open();
    const FlexGrid& g = *w->gSonuclar;
    // 14 rows are a header plus 13 positions. 20 columns are four bands of five: number, question
    // picture, question rank and two answer cells. Position n sits in row (n-1) % 13 + 1, starting
    // at column (n-1) / 13 x 5.
    ASSERT_EQ(g.Rows(), 14);
    ASSERT_EQ(g.Cols(), 20);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("QUESTION"));
    EXPECT_EQ(g.TextMatrix(0, 4), QStringLiteral("ANSWER"));
    // Position 1 (row 1 of band 0): right, a tick over both answer cells.
    const int c1 = card(1); // 8: the eight of hearts
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(g.Cell(CellProperty::Picture, 1, 1).isValid());
    EXPECT_EQ(g.TextMatrix(1, 2), cardRankText(c1, 1));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral(" "));
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral(" "));
    EXPECT_TRUE(g.Cell(CellProperty::Picture, 1, 3).isValid());
    EXPECT_EQ(g.model().mergedRange(1, 3).col2, 4) << "the tick stands on one cell of two";
    // Position 2: nothing given.
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral(" - "));
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral(" - "));
    EXPECT_FALSE(g.Cell(CellProperty::Picture, 2, 3).isValid());
    // Position 14 (row 1 of band 1): the wrong card, drawn like the question.
    const int wrong = card(14) % 52 + 1; // 48: the nine of clubs
    // Band 1 starts at column 5: the number is at 5, the answer picture at 8 and its rank at 9.
    // Unlike a tick, this picture is not merged across both answer cells.
    EXPECT_EQ(g.TextMatrix(1, 5), QStringLiteral("14"));
    EXPECT_TRUE(g.Cell(CellProperty::Picture, 1, 8).isValid());
    EXPECT_EQ(g.TextMatrix(1, 9), cardRankText(wrong, 1));
    EXPECT_EQ(g.Cell(CellProperty::FontSize, 1, 9).toDouble(), 20.0);
    EXPECT_EQ(g.model().mergedRange(1, 8).col2, 8);
    // Ranks in system 1: the king shows "R".
    ASSERT_EQ(card(24), 13); // position 24: row 11 of band 1
    EXPECT_EQ(g.TextMatrix(11, 7), QStringLiteral("R"));
    // The content measures 880 x 498 pixels; with 2 added it matches the 882 x 500 geometry the
    // layout test checks.
    EXPECT_EQ(g.contentWidthPixels() + 2, 882);
    EXPECT_EQ(g.contentHeightPixels() + 2, 500);
    EXPECT_EQ(w->score.correctBeforeError, 1);
}

TEST_F(CardResultsTest, TheHeaderKeepsItsFontInChinese)
{
    // Every answer is right and both times are 60, so only the language changes between the
    // windows opened.
    answer();
    times("60", "60");
    // Language indices 1 and 5 keep a 10-point header, while 6 and 7 use 15.75.
    for (const auto& [language, size] : {std::pair{1, 10.0}, std::pair{5, 10.0}, std::pair{6, 15.75}, std::pair{7, 15.75}}) {
        app().languageIndex = static_cast<LanguageId>(language);
        CardResultsWindow* w = open();
        EXPECT_EQ(w->gSonuclar->Cell(CellProperty::FontSize, 0, 1).toDouble(), size) << language;
    }
}

TEST_F(CardResultsTest, TableAndFinishSwapSidesWithTheHeight)
{
    answer();
    times("60", "60");
    // At 1280 x 743 the score grid sits right of FINISH; both end at y 184, 20 pixels above the
    // results table.
    CardResultsWindow* w = open();
    ASSERT_EQ(w->size(), QSize(1280, 743));
    EXPECT_EQ(w->gSonuclar->geometry(), QRect(199, 204, 882, 500));
    EXPECT_EQ(w->gScore->geometry(), QRect(381, 48, 700, 136)) << "at the right";
    EXPECT_EQ(w->btnFinish->geometry(), QRect(199, 134, 150, 50)) << "at the left";
    // The resize makes the stage window 999 tall. The table moves down 128 pixels, and the score
    // grid and FINISH trade sides, their bottoms again level at y 312.
    main->resize(1280, 1024);
    ASSERT_EQ(w->size(), QSize(1280, 999));
    EXPECT_EQ(w->gSonuclar->geometry(), QRect(199, 332, 882, 500));
    EXPECT_EQ(w->gScore->geometry(), QRect(199, 176, 700, 136));
    EXPECT_EQ(w->btnFinish->geometry(), QRect(931, 262, 150, 50));
    // FINISH leads back to the settings screen, and that is the only stage visited.
    clickButton(w->btnFinish);
    EXPECT_EQ(visits, only(Stage::SettingsScreen));
}

} // namespace

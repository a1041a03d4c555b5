/*
 * Renders the Flash Anzan results window from prepared document state and checks its score grid,
 * level grid, layout and Finish button. SetUp gives level n the stored sum 100 + n and no answer.
 * Each test then writes answers and a used time into the document before opening the window, which
 * reads them when it opens.
 */
#include "flashanzan/FlashAnzanFixture.h"

#include "categories/flashanzan/FlashAnzanLayout.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::FlashAnzanStageTest;

namespace {

class FlashAnzanResultsTest : public FlashAnzanStageTest {
protected:
    void SetUp() override
    {
        FlashAnzanStageTest::SetUp();
        for (int n = 1; n <= flashAnzanLevelCount; ++n) {
            // A known sum per level lets answerRight produce a correct answer without running the
            // competition.
            level(n).attribute("soru").set_value(std::to_string(100 + n).c_str());
            level(n).attribute("cevap").set_value("");
        }
    }
    static void answer(int n, const char* text) { level(n).attribute("cevap").set_value(text); }
    static void answerRight(int n) { answer(n, std::to_string(100 + n).c_str()); }
    static void setUsedTime(const char* text)
    {
        pugi::xml_node category = app().competitionDoc->category(Category::FlashAnzan);
        // The used time is added to the category node only if missing, so a second call overwrites
        // it rather than adding a duplicate attribute.
        if (!category.attribute("used_time"))
            category.append_attribute("used_time");
        category.attribute("used_time").set_value(text);
    }
    // A cell with no color of its own returns an invalid QColor; the checks below then fall back
    // to the grid's BackColor.
    static QColor back(FlexGrid* g, int r, int c) { return g->Cell(CellProperty::BackColor, r, c).value<QColor>(); }
    static QColor fore(FlexGrid* g, int r, int c) { return g->Cell(CellProperty::ForeColor, r, c).value<QColor>(); }
};

TEST_F(FlashAnzanResultsTest, TheScoreAndTheLevelGridShowEveryOutcome)
{
    answerRight(1);
    answer(2, "12345");
    answerRight(7);
    answer(13, " 113");  // a leading space: wrong
    answerRight(91);
    setUsedTime("123.5");
    FlashAnzanResultsWindow* w = openResults();
    ASSERT_NE(w, nullptr);

    FlexGrid* s = w->gScore;
    EXPECT_EQ(s->TextMatrix(0, 0), caption("ResultTitle0"));
    // Levels 1, 7 and 91 are right, and their points add up as the message says. Wrong answers,
    // including " 113" with its space, add nothing.
    EXPECT_EQ(s->TextMatrix(1, 0), QStringLiteral("5435.83")) << "40 + 62.5 + 5333.33";
    EXPECT_EQ(s->TextMatrix(1, 1), caption("ResultTitle4") + QStringLiteral(" : "));
    // The used time is shown with two decimals: "123.5" becomes "123.50".
    EXPECT_EQ(s->TextMatrix(1, 2), QStringLiteral("123.50"));
    EXPECT_EQ(s->TextMatrix(0, 1), QString());
    EXPECT_EQ(s->Cell(CellProperty::FontSize, 0, 0).toDouble(), 30.0);
    EXPECT_EQ(s->Cell(CellProperty::FontSize, 1, 0).toDouble(), 32.0);
    EXPECT_EQ(fore(s, 0, 0), QColor(255, 0, 0));
    EXPECT_EQ(fore(s, 1, 0), QColor(255, 0, 0));

    FlexGrid* g = w->gCevap;
    ASSERT_EQ(g->Rows(), 23);
    ASSERT_EQ(g->Cols(), 13);
    const QColor header(68, 133, 221), headerText(0, 0, 64), right(160, 221, 140), wrong(255, 192, 192),
        ground(151, 188, 238);
    // The grid is built in bands of three rows: level numbers, results, then a thin spacer. Column
    // 0 labels each result row. A wrong answer shows "0" in red, a right one its points in green,
    // and an unanswered level stays empty on the ground color. Cells past level 91 are blank.
    const struct {
        int row;
        int col;
        const char* text;
        QColor back;
    } cells[] = {
        {0, 0, "", header},        {0, 1, "1", header},     {0, 12, "12", header},
        {1, 0, nullptr, ground},   {1, 1, "40", right},     {1, 2, "0", wrong},
        {1, 3, "", ground},        {1, 7, "62.5", right},   {2, 5, "", ground},
        {3, 1, "13", header},      {4, 1, "0", wrong},      {21, 7, "91", header},
        {21, 8, "", header},       {22, 7, "5333.33", right}, {22, 8, "", ground},
        {22, 12, "", ground},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(::testing::Message() << "cell (" << c.row << ", " << c.col << ")");
        EXPECT_EQ(g->TextMatrix(c.row, c.col), c.text ? QString::fromLatin1(c.text) : caption("SettingsCaption25"));
        EXPECT_EQ(back(g, c.row, c.col).isValid() ? back(g, c.row, c.col) : g->BackColor(), c.back);
        // Only header rows (every third row from 0) are checked for the dark header text.
        if (c.row % 3 == 0) {
            EXPECT_EQ(fore(g, c.row, c.col), headerText);
        }
    }
    for (int r = 0; r < 23; ++r)
        EXPECT_EQ(g->RowHeight(r), r % 3 == 2 ? 120 : 360) << "row " << r;
    EXPECT_EQ(w->gridWidth, 926);
    EXPECT_EQ(w->gridHeight, 440);
    EXPECT_EQ(g->contentWidthPixels(), 926);
    EXPECT_EQ(g->contentHeightPixels(), 440);
    // Row 20 is the spacer of the seventh band, the last spacer, since the eighth band ends the
    // grid.
    EXPECT_EQ(g->Row(), 20) << "the selection rests on the last spacer";
}

TEST_F(FlashAnzanResultsTest, AllLevelsRightShowTheExactSum)
{
    for (int n = 1; n <= flashAnzanLevelCount; ++n)
        answerRight(n);
    setUsedTime("1873.6");
    FlashAnzanResultsWindow* w = openResults();
    // With every level right, the score is the full sum of points over all levels, shown to two
    // decimals.
    EXPECT_EQ(w->gScore->TextMatrix(1, 0), QStringLiteral("61778.22"));
    EXPECT_EQ(w->gScore->TextMatrix(1, 2), QStringLiteral("1873.60"));
}

TEST_F(FlashAnzanResultsTest, NothingAnsweredScoresZeroWithEmptyCells)
{
    FlashAnzanResultsWindow* w = openResults();
    // A zero score is shown as plain "0", not "0.00"; only result rows (3 * band + 1) are checked
    // for empty cells.
    EXPECT_EQ(w->gScore->TextMatrix(1, 0), QStringLiteral("0"));
    for (int band = 0; band < 8; ++band)
        for (int c = 1; c <= 12; ++c)
            ASSERT_EQ(w->gCevap->TextMatrix(3 * band + 1, c), QString()) << "band " << band << " column " << c;
}

TEST_F(FlashAnzanResultsTest, TheGridsStandWhereTheLayoutPutsThemAndFinishGoesBack)
{
    FlashAnzanResultsWindow* w = openResults();
    ASSERT_EQ(w->size(), QSize(1280, 743));
    // At the usual window size the widgets must stand at resultsLayout(1280, 743)'s rects, so the
    // window applies the tested layout as it is.
    EXPECT_EQ(w->gScore->geometry(), QRect(177, 87, 700, 100));
    EXPECT_EQ(w->btnFinish->geometry(), QRect(953, 137, 150, 50));
    EXPECT_EQ(w->gCevap->geometry(), QRect(177, 227, 926, 440));
    EXPECT_EQ(w->picTime, nullptr) << "no clock";

    // Finish returns to the settings screen with Flash Anzan still selected. The open stage window
    // is gone only after settle, so that check comes last.
    clickButton(w->btnFinish);
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    EXPECT_EQ(app().currentCategory, Category::FlashAnzan);
    EXPECT_TRUE(main->gSettings->isVisible());
    settle();
    EXPECT_EQ(main->openStageWindow(), nullptr);
}

} // namespace

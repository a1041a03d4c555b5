/*
 * Checks the geometry of the calculation categories against fixed numbers. It covers grid rows,
 * columns and pixel sizes, overview column widths in twips, and the cells each question's block
 * occupies in the overview and results grids. It also covers the rectangles laid out in
 * competition, panel and results windows of a given pixel size. Sizes from competitionSizes,
 * questionGridShape and resultsGridShape are passed into the layout functions. Each table-driven
 * test names its row with SCOPED_TRACE, so a mismatch points at one category and setting.
 */
#include "categories/calculation/CalculationLayout.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

// Only the question format and the digit setting vary; every other field keeps its
// CalculationSettings default.
CalculationParams params(CategoryId category, int format = 1, int digitSetting = 3)
{
    CalculationSettings s;
    s.questionFormat = format;
    s.digitSetting = digitSetting;
    return calculationParams(category, s);
}

} // namespace

TEST(CalculationGridsTest, CompetitionGridSizesMatchTheWorkedFigures)
{
    struct Case {
        const char* name;
        CalculationParams p;
        bool narrow;
        int questionRows, questionColumns;
        CompetitionSizes sizes;
    };
    // In these rows narrow leaves the row and column counts and every height unchanged and shrinks
    // only widths: the MM format 2 question grid goes from 1170 to 954 pixels and the MA overview
    // from 800 to 690.
    const Case cases[] = {
        {"MM format 1", params(Category::MentalMultiplication, 1), false, 7, 18, {970, 191, 558, 128}},
        {"MM format 2", params(Category::MentalMultiplication, 2), false, 3, 36, {970, 191, 1170, 48}},
        {"MM format 2 narrow", params(Category::MentalMultiplication, 2), true, 3, 36, {970, 191, 954, 48}},
        {"SR", params(Category::MentalSquareRoot), false, 3, 19, {544, 304, 554, 58}},
        {"MA", params(Category::MentalAddition), false, 15, 13, {800, 527, 342, 376}},
        {"MA narrow", params(Category::MentalAddition), true, 15, 13, {690, 527, 265, 376}},
        {"MD L 5", params(Category::MentalDivision), false, 9, 12, {687, 191, 354, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridShape question = questionGridShape(c.p, c.narrow);
        EXPECT_EQ(question.rows(), c.questionRows);
        EXPECT_EQ(question.columns(), c.questionColumns);
        const CompetitionSizes s = competitionSizes(c.p, c.narrow);
        EXPECT_EQ(s.overviewWidth, c.sizes.overviewWidth);
        EXPECT_EQ(s.overviewHeight, c.sizes.overviewHeight);
        EXPECT_EQ(s.questionGridWidth, c.sizes.questionGridWidth);
        EXPECT_EQ(s.questionGridHeight, c.sizes.questionGridHeight);
    }
}

TEST(CalculationGridsTest, DivisionNumberColumnFollowsTheFactorLength)
{
    // Each pair is a digit setting and the expected width of overview column 2 in twips, rising
    // from 704 at setting 0 to 3200 at setting 8.
    const std::pair<int, int> table[] = {{0, 704}, {3, 1700}, {8, 3200}};
    for (const auto& [setting, twips] : table)
        EXPECT_EQ(overviewGridShape(params(Category::MentalDivision, 1, setting), false).columnWidths[2], twips)
            << "set02 " << setting;
}

TEST(CalculationGridsTest, ResultsGridSizes)
{
    struct Case {
        const char* name;
        CategoryId category;
        bool narrow;
        int width, height;
    };
    // Narrow again cuts only the width: MM from 1080 to 950 and MD from 1164 to 974, with the same
    // heights.
    const Case cases[] = {
        {"MM", Category::MentalMultiplication, false, 1080, 236},
        {"MM narrow", Category::MentalMultiplication, true, 950, 236},
        {"MA", Category::MentalAddition, false, 910, 556},
        {"MD", Category::MentalDivision, false, 1164, 244},
        {"MD narrow", Category::MentalDivision, true, 974, 244},
        {"SR", Category::MentalSquareRoot, false, 968, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridShape g = resultsGridShape(c.category, c.narrow);
        EXPECT_EQ(g.widthPixels(), c.width);
        EXPECT_EQ(g.heightPixels(), c.height);
    }
    // These score grid sizes reappear as the score rectangles in ResultsWindows: 700 wide, 140
    // high for MM and MD, and 100 high for MA.
    EXPECT_EQ(scoreGridShape(Category::MentalMultiplication).widthPixels(), 700);
    EXPECT_EQ(scoreGridShape(Category::MentalDivision).heightPixels(), 140);
    EXPECT_EQ(scoreGridShape(Category::MentalAddition).heightPixels(), 100);
}

TEST(CalculationGridsTest, OverviewBlocksAndTheQuestionOfACell)
{
    // MM block 7 spans six rows and four columns, with its answer on row 12 in columns 7 to 8; SR
    // block 7 is three rows by five columns with a single answer column 10.
    const CalculationParams mm = params(Category::MentalMultiplication);
    const GridBlock b7 = overviewBlock(mm, 7);
    EXPECT_EQ(b7.firstRow, 8);
    EXPECT_EQ(b7.lastRow, 13);
    EXPECT_EQ(b7.firstColumn, 6);
    EXPECT_EQ(b7.lastColumn, 9);
    EXPECT_EQ(b7.answerRow, 12);
    EXPECT_EQ(b7.answerColumns, (ColumnRange{7, 8}));

    const CalculationParams sr = params(Category::MentalSquareRoot);
    const GridBlock s7 = overviewBlock(sr, 7);
    EXPECT_EQ(s7.firstRow, 5);
    EXPECT_EQ(s7.lastRow, 7);
    EXPECT_EQ(s7.firstColumn, 7);
    EXPECT_EQ(s7.lastColumn, 11);
    EXPECT_EQ(s7.answerColumns, (ColumnRange{10, 10}));

    // Every cell of block n carries n, the cells between the blocks nothing.
    for (CategoryId category : {Category::MentalMultiplication, Category::MentalSquareRoot, Category::MentalAddition,
             Category::MentalDivision}) {
        SCOPED_TRACE(category);
        const CalculationParams p = params(category);
        const GridShape shape = overviewGridShape(p, false);
        int cellsInBlocks = 0;
        for (int r = 0; r < shape.rows(); ++r)
            for (int c = 0; c < shape.columns(); ++c) {
                const int n = questionAtOverviewCell(p, r, c);
                if (n > 0) {
                    ++cellsInBlocks;
                    EXPECT_TRUE(overviewBlock(p, n).contains(r, c));
                }
            }
        const GridBlock one = overviewBlock(p, 1);
        // Every cell counted has already passed the contains check for its own block, so a count
        // equal to ten times block 1's area shows that no cell of ten equally sized blocks maps to
        // 0.
        EXPECT_EQ(cellsInBlocks, 10 * (one.lastRow - one.firstRow + 1) * (one.lastColumn - one.firstColumn + 1));
        EXPECT_EQ(questionAtOverviewCell(p, 0, 0), 0);
    }
    // In the MM results grid question 5 sits at column 21, while question 6 starts a new band at
    // row 10, column 1.
    EXPECT_EQ(resultsBlock(Category::MentalMultiplication, 6).firstRow, 10);
    EXPECT_EQ(resultsBlock(Category::MentalMultiplication, 6).firstColumn, 1);
    EXPECT_EQ(resultsBlock(Category::MentalMultiplication, 5).firstColumn, 21);
    EXPECT_EQ(resultsBlock(Category::MentalAddition, 10).correctRow, 30);
    EXPECT_EQ(resultsBlock(Category::MentalDivision, 6).answerRow, 18);
    EXPECT_EQ(resultsBlock(Category::MentalSquareRoot, 10).answerRow, 20);
}

TEST(CalculationLayoutTest, CompetitionWindowsAt1280By743)
{
    struct Case {
        const char* name;
        CalculationParams p;
        LayoutRect overview, panel, back, finish;
    };
    // Overview and panel are centred horizontally: MM (1280 − 970) / 2 = 155 and (1280 − 566) / 2
    // = 357, and MD's 296.5 becomes 296, so halves round to even. For MM and MD the overview, a
    // 100-pixel gap and the panel are centred vertically: (743 − (191 + 100 + 182)) / 2 = 135. The
    // buttons sit 30 pixels beside the panel, bottoms level with it, so back x = 357 − 30 − 150 =
    // 177. MA puts the panel 45 pixels right of the overview, top-aligned, with 130-wide buttons
    // at its edges level with the overview's bottom.
    const Case cases[] = {
        {"MM format 1", params(Category::MentalMultiplication, 1), {155, 135, 970, 191}, {357, 426, 566, 182},
            {177, 558, 150, 50}, {953, 558, 150, 50}},
        {"MA", params(Category::MentalAddition), {30, 138, 800, 527}, {875, 138, 350, 384}, {875, 615, 130, 50},
            {1095, 615, 130, 50}},
        {"MD L 5", params(Category::MentalDivision), {296, 129, 687, 191}, {459, 420, 362, 194}, {279, 564, 150, 50},
            {851, 564, 150, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompetitionLayout l = competitionLayout(c.p, competitionSizes(c.p, false), 1280, 743);
        EXPECT_EQ(l.overview, c.overview);
        EXPECT_EQ(l.panel, c.panel);
        EXPECT_EQ(l.back, c.back);
        EXPECT_EQ(l.finish, c.finish);
    }
}

TEST(CalculationLayoutTest, OneLineAndSquareRootsStackTheButtonsUnderThePanel)
{
    const CalculationParams mm2 = params(Category::MentalMultiplication, 2);
    const CompetitionLayout f2 = competitionLayout(mm2, competitionSizes(mm2, false), 1280, 743);
    const CalculationParams mm1 = params(Category::MentalMultiplication, 1);
    const CompetitionLayout f1 = competitionLayout(mm1, competitionSizes(mm1, false), 1280, 743);
    // Format 2's panel adds 89 pixels around its 48-pixel grid, where format 1 adds 54 around 128,
    // and it sits 70 rather than 100 pixels below the overview.
    EXPECT_EQ(f2.panel.height - 48, (f1.panel.height - 128) + 35) << "35 pixels taller than format 1";
    EXPECT_EQ(f2.panel.y - f2.overview.bottom(), 70);
    EXPECT_EQ(f2.back.x, f2.panel.x);
    // The buttons hang 30 pixels below the panel, back flush with its left edge and finish with
    // its right.
    EXPECT_EQ(f2.back.y, f2.panel.bottom() + 30);
    EXPECT_EQ(f2.finish.right(), f2.panel.right());

    const CalculationParams sr = params(Category::MentalSquareRoot);
    const CompetitionLayout s = competitionLayout(sr, competitionSizes(sr, false), 1280, 743);
    // T = (743 - (304 + 58 + 186)) / 2 = 97.5, to even 98.
    EXPECT_EQ(s.overview, (LayoutRect{368, 128, 544, 304}));
    EXPECT_EQ(s.panel, (LayoutRect{359, 492, 562, 112}));
    EXPECT_EQ(s.back, (LayoutRect{359, 644, 150, 50}));
    EXPECT_EQ(s.finish, (LayoutRect{771, 644, 150, 50}));

    // A taller window moves everything down by half the extra height.
    const CompetitionLayout taller = competitionLayout(mm1, competitionSizes(mm1, false), 1280, 843);
    // 843 − 743 leaves 100 extra pixels, and half of them, 50, shifts both the overview and the
    // buttons.
    EXPECT_EQ(taller.overview.y - f1.overview.y, 50);
    EXPECT_EQ(taller.back.y - f1.back.y, 50);
}

TEST(CalculationLayoutTest, PanelsPlaceTheGridMarkersAndDots)
{
    // MM format 1: marker 0 over the last digit column, the others leftwards.
    const CalculationParams mm1 = params(Category::MentalMultiplication, 1);
    // Format 1 markers are 32 pixels square, 10 below the panel top and 34 apart; marker 0 starts
    // 40 pixels left of the grid's right edge, 4 + 558 − 40 = 522.
    const PanelLayout p1 = panelLayout(mm1, questionGridShape(mm1, false), 566, 182);
    EXPECT_EQ(p1.grid, (LayoutRect{4, 50, 558, 128}));
    ASSERT_EQ(p1.markers.size(), 8u);
    EXPECT_EQ(p1.markers[0], (LayoutRect{522, 10, 32, 32}));
    EXPECT_EQ(p1.markers[7].x, 522 - 7 * 34);
    EXPECT_TRUE(p1.dots.empty());

    // MM format 2: markers over the second factor, dots under both factors.
    const CalculationParams mm2 = params(Category::MentalMultiplication, 2);
    const PanelLayout p2 = panelLayout(mm2, questionGridShape(mm2, false), 1178, 137);
    EXPECT_EQ(p2.grid, (LayoutRect{4, 50, 1170, 48}));
    EXPECT_EQ(p2.markers[0].x, 4 + 550 + 1); // column 17 starts at 8250 twips
    ASSERT_EQ(p2.dots.size(), 16u);
    // Dots are 20 pixels square and sit 11 below the grid bottom at 98, each centred under a
    // 34-pixel digit column: column 1 runs from 10 to 44 in the panel, so its dot starts at 10 +
    // (34 − 20) / 2 = 17.
    EXPECT_EQ(p2.dots[0], (LayoutRect{17, 109, 20, 20})); // centred under column 1 (6 .. 40)
    // Dot 8 is centred under column 10, nine columns after dot 0's column because of the "x"
    // column; the 7 is the dot's inset within its column.
    EXPECT_EQ(p2.dots[8].x, 4 + 6 + 34 + 7 + 8 * 34);    // after the "x" column
    const PanelLayout narrow = panelLayout(mm2, questionGridShape(mm2, true), 962, 137);
    EXPECT_EQ(narrow.markers[0].x, 4 + 538 + 1);
    // In the narrow grid column 10 starts at 300, so dot 8's centre lands at 4 + 300 + 17.
    EXPECT_EQ(narrow.dots[8].x + 10, 4 + 300 + 17) << "centred under column 10";

    // Format 3: one line, no dots.
    const CalculationParams mm3 = params(Category::MentalMultiplication, 3);
    EXPECT_TRUE(panelLayout(mm3, questionGridShape(mm3, false), 1178, 137).dots.empty());

    const CalculationParams sr = params(Category::MentalSquareRoot);
    const PanelLayout s = panelLayout(sr, questionGridShape(sr, false), 562, 112);
    EXPECT_EQ(s.grid, (LayoutRect{4, 50, 554, 58}));
    // Square roots get six markers, from 223 down in 34-pixel steps to 223 − 170 = 53.
    ASSERT_EQ(s.markers.size(), 6u);
    EXPECT_EQ(s.markers[0].x, 4 + 218 + 1); // column 7 starts at 3270 twips
    EXPECT_EQ(s.markers[5].x, 223 - 5 * 34);

    const CalculationParams md = params(Category::MentalDivision);
    const PanelLayout d = panelLayout(md, questionGridShape(md, false), 362, 194);
    ASSERT_EQ(d.markers.size(), 10u);
    // Division keeps format 1's spacing: marker 0 starts 40 pixels in from the grid's right edge,
    // and nine 34-pixel steps, 306, lead to marker 9.
    EXPECT_EQ(d.grid.right() - d.markers[0].x, 40);
    EXPECT_EQ(d.markers[0].x - d.markers[9].x, 306);

    const CalculationParams ma = params(Category::MentalAddition);
    // The addition grid starts at y 4 instead of 50, with no marker strip above it.
    EXPECT_EQ(panelLayout(ma, questionGridShape(ma, false), 350, 384).grid, (LayoutRect{4, 4, 342, 376}));
}

TEST(CalculationLayoutTest, ResultsWindows)
{
    struct Case {
        const char* name;
        CategoryId category;
        bool narrow;
        int W, H;
        LayoutRect score, grid, finish;
    };
    // For MM, MD and SR, the score, grid and finish are centred horizontally: (1280 − 700) / 2 =
    // 290, (1280 − 1164) / 2 = 58, and at 1024, (1024 − 974) / 2 = 25. Finish sits 50 below the
    // grid for MM and MD, e.g. 310 + 236 + 50 = 596. For SR, the score at 69 is 30 below T, the
    // grid 30 below the score, and finish 30 below the grid.
    const Case cases[] = {
        {"MM", Category::MentalMultiplication, false, 1280, 743, {290, 90, 700, 140}, {100, 310, 1080, 236},
            {565, 596, 150, 50}},
        {"MA low window", Category::MentalAddition, false, 1280, 743, {395, 39, 700, 100}, {185, 159, 910, 556},
            {185, 89, 150, 50}},
        {"MA high window", Category::MentalAddition, false, 1280, 800, {185, 67, 700, 100}, {185, 187, 910, 556},
            {945, 117, 150, 50}},
        {"MD", Category::MentalDivision, false, 1280, 743, {290, 90, 700, 140}, {58, 310, 1164, 244},
            {565, 604, 150, 50}},
        {"MD at 1024", Category::MentalDivision, true, 1024, 743, {162, 90, 700, 140}, {25, 310, 974, 244},
            {437, 604, 150, 50}},
        // T = (743 - 665) / 2 = 39.
        {"SR", Category::MentalSquareRoot, false, 1280, 743, {290, 69, 700, 140}, {156, 239, 968, 360},
            {565, 629, 150, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridShape g = resultsGridShape(c.category, c.narrow);
        // The grid rectangle takes its size from resultsGridShape, so only its position is really
        // under test.
        const ResultsLayout l = resultsLayout(c.category, g.widthPixels(), g.heightPixels(), c.W, c.H);
        EXPECT_EQ(l.score, c.score);
        EXPECT_EQ(l.grid, c.grid);
        EXPECT_EQ(l.finish, c.finish);
    }
}

// The addition grid stays centred at (1280 − 910) / 2 = 185, 20 pixels below the score. At 785
// pixels the score aligns with the grid's right edge and finish with its left, their bottoms
// level; one more pixel swaps the two sides.
TEST(CalculationLayoutTest, AdditionsResultsSwapSidesBetween785And786PixelsHigh)
{
    const int gw = resultsGridShape(Category::MentalAddition, false).widthPixels();
    const ResultsLayout at785 = resultsLayout(Category::MentalAddition, gw, 556, 1280, 785);
    const ResultsLayout at786 = resultsLayout(Category::MentalAddition, gw, 556, 1280, 786);
    EXPECT_EQ(at785.score.right(), at785.grid.right());
    EXPECT_EQ(at785.finish.x, at785.grid.x);
    EXPECT_EQ(at786.score.x, at786.grid.x);
    EXPECT_EQ(at786.finish.right(), at786.grid.right());
    EXPECT_EQ(at785.finish.bottom(), at785.score.bottom());
}

TEST(CalculationLayoutTest, TheNarrowDivisionResultsGridAndItsFrameStayInsideA1024Window)
{
    const GridShape g = resultsGridShape(Category::MentalDivision, true);
    const ResultsLayout l = resultsLayout(Category::MentalDivision, g.widthPixels(), g.heightPixels(), 1024, 743);
    // The skin frame reaches 4 pixels out; the side bands of the skin are 20 wide.
    EXPECT_GE(l.grid.x - 4, 20);
    EXPECT_LE(l.grid.right() + 4, 1024 - 20);
}

/*
 * Pins the pure layout functions of the calendar screens. calendarGridMetrics picks a wide or
 * narrow grid from the main width. calendarCompetitionLayout places the answer grid, seven weekday
 * buttons, skip/back/finish buttons and the date panel from the window size, the grid width and
 * the first weekday. calendarResultsLayout centres the score and results blocks, and
 * fittedDateFontSize shrinks the date font until the text fits. Rectangles are in pixels; row
 * heights are in twips, at 15 twips to a pixel as the room checks use.
 */
#include "categories/calendar/CalendarLayout.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

TEST(CalendarGridMetrics, WideAndNarrow)
{
    struct Case {
        int mainWidth;
        bool wide;
        int fontSize;
        std::array<int, 3> columns;
        int answerGridWidth;
    };
    // The switch is at 1280: 1280 and wider is wide. In both rows answerGridWidth is the column
    // twips summed and divided by 5, for example (510 + 1800 + 870) / 5 = 636 and 2520 / 5 = 504.
    const Case cases[] = {
        {1280, true, 12, {510, 1800, 870}, 636},
        {1600, true, 12, {510, 1800, 870}, 636},
        {1279, false, 10, {390, 1470, 660}, 504},
        {1024, false, 10, {390, 1470, 660}, 504},
    };
    for (const Case& c : cases) {
        const CalendarGridMetrics m = calendarGridMetrics(c.mainWidth);
        EXPECT_EQ(m.wide, c.wide) << c.mainWidth;
        EXPECT_EQ(m.fontSize, c.fontSize) << c.mainWidth;
        EXPECT_EQ(m.columnTwips, c.columns) << c.mainWidth;
        EXPECT_EQ(m.answerGridWidth, c.answerGridWidth) << c.mainWidth;
    }
}

TEST(CalendarCompetitionLayout, At1280By743)
{
    // At this size 743 − 101 = 642 px of room gives 642 × 15 / 25 = 385.2 twips a row, rounded to
    // 385.
    const CalendarCompetitionLayout l = calendarCompetitionLayout(1280, 743, 636, Weekday::Monday);
    EXPECT_EQ(l.grid, QRect(40, 69, 636, 659));
    EXPECT_EQ(l.rowHeightTwips, 385);
    for (int code = 0; code < 7; ++code)
        EXPECT_EQ(l.weekdayButtons[static_cast<std::size_t>(code)], QRect(692 + 80 * code, 375, 77, 50)) << code;
    // The buttons span 691 (grid right edge 676 plus 15) to 1250 (1280 − 30), which is 559 px.
    // Seven buttons of 77 at an 80 step take 557 px, so 1 px is left on each side: 692 to 1249.
    EXPECT_EQ(l.weekdayButtons[6].x() + l.weekdayButtons[6].width(), 1249);
    EXPECT_EQ(l.skip, QRect(870, 445, 200, 50));
    EXPECT_EQ(l.back, QRect(793, 682, 140, 50));
    EXPECT_EQ(l.finish, QRect(993, 682, 140, 50));
    EXPECT_EQ(l.datePanel, QRect(696, 205, 549, 150));
}

TEST(CalendarCompetitionLayout, At1024WideWithTheNarrowGrid)
{
    const CalendarCompetitionLayout l = calendarCompetitionLayout(1024, 743, 504, Weekday::Monday);
    EXPECT_EQ(l.grid, QRect(40, 69, 504, 659));
    EXPECT_EQ(l.weekdayButtons[0], QRect(558, 375, 60, 50));
    EXPECT_EQ(l.weekdayButtons[6], QRect(558 + 6 * 63, 375, 60, 50));
    EXPECT_EQ(l.skip, QRect(677, 445, 200, 50));
    EXPECT_EQ(l.datePanel, QRect(562, 205, 430, 150));
    EXPECT_EQ(l.back, QRect(599, 682, 140, 50));
    EXPECT_EQ(l.finish, QRect(799, 682, 140, 50));
}

// At 1920 the buttons would be wider than 80 if unclamped, so the width cap is what is tested.
TEST(CalendarCompetitionLayout, ButtonsNeverWiderThan80)
{
    const CalendarCompetitionLayout l = calendarCompetitionLayout(1920, 1000, 636, Weekday::Monday);
    for (const QRect& button : l.weekdayButtons)
        EXPECT_EQ(button.width(), 80);
    // The row stays centred between the grid and the right edge.
    const int left = l.weekdayButtons[0].x() - (l.grid.x() + l.grid.width() + 15);
    const int right = 1920 - 30 - (l.weekdayButtons[6].x() + l.weekdayButtons[6].width());
    EXPECT_LE(std::abs(left - right), 1);
}

TEST(CalendarCompetitionLayout, ButtonRowStartsAtTheChosenDay)
{
    // Thursday leftmost: Thursday .. Sunday, then Monday .. Wednesday.
    const CalendarCompetitionLayout l = calendarCompetitionLayout(1280, 743, 636, Weekday::Thursday);
    // Buttons are indexed by weekday code; position p holds code (first + p) % 7.
    const int order[] = {3, 4, 5, 6, 0, 1, 2};
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(l.weekdayButtons[static_cast<std::size_t>(order[p])].x(), 692 + 80 * p) << p;
}

// The rows share the room under the clock; a row rounded past it loses a
// pixel, whatever layout came before.
TEST(CalendarCompetitionLayout, RowsFittedToTheRoomNow)
{
    struct Case {
        int height;
        int rowTwips;
        int gridHeight;
    };
    const Case cases[] = {
        {743, 385, 659}, // 642 px: 385.2 twips a row, fits
        {744, 371, 635}, // 643 px: 385.8 rounds to 386, which needs 643.3 px
        {768, 400, 684},
    };
    for (const Case& c : cases) {
        const CalendarCompetitionLayout l = calendarCompetitionLayout(1280, c.height, 636, Weekday::Monday);
        EXPECT_EQ(l.rowHeightTwips, c.rowTwips) << c.height;
        EXPECT_EQ(l.grid.height(), c.gridHeight) << c.height;
        // 25 rows times the row twips must never exceed the room converted to twips.
        EXPECT_LE(25 * l.rowHeightTwips, 15 * (c.height - 101)) << c.height;
        // Laid out twice, the same.
        EXPECT_EQ(calendarCompetitionLayout(1280, c.height, 636, 0).grid, l.grid) << c.height;
    }
}

TEST(CalendarResultsLayout, CentredBlockWithRowsFittedToTheRoom)
{
    const CalendarResultsLayout l = calendarResultsLayout(1280, 743);
    EXPECT_EQ(l.rowHeightTwips, 304);
    // The score block sits 255 px right of the results block: 417 = 162 + 255.
    EXPECT_EQ(l.score, QRect(417, 35, 700, 136));
    EXPECT_EQ(l.finish, QRect(162, 121, 150, 50));
    EXPECT_EQ(l.results, QRect(162, 191, 955, 527));

    // 528 px of room: 304.6 rounds to 305 twips, 528.7 px; one pixel less.
    const CalendarResultsLayout taller = calendarResultsLayout(1280, 744);
    EXPECT_EQ(taller.rowHeightTwips, 290);
    EXPECT_EQ(taller.results.height(), 503);

    const CalendarResultsLayout narrow = calendarResultsLayout(1024, 743);
    // The results block is centred: (1024 − 955) / 2 = 34.5, which becomes 34. The same at 1280
    // gives 162.
    EXPECT_EQ(narrow.results.x(), 34);
    EXPECT_EQ(narrow.score.x(), 34 + 255);

    // A window too low for the grid gets empty rows, not negative ones.
    EXPECT_EQ(calendarResultsLayout(1280, 100).rowHeightTwips, 0);
    EXPECT_EQ(calendarCompetitionLayout(1280, 50, 636, 0).rowHeightTwips, 0);
}

TEST(CalendarDatePanel, FontShrinksFrom48UntilTheTextFits)
{
    auto tenPerPoint = [](int size) { return 10 * size; };
    // The fit needs measured width plus 10 below the room: at 48 points, 480 + 10 = 490 < 549.
    EXPECT_EQ(fittedDateFontSize(549, tenPerPoint), 48);
    EXPECT_EQ(fittedDateFontSize(490, tenPerPoint), 47); // 480 + 10 is not below 490
    // At 39 points, 390 + 10 = 400 is not below 400, so 38 is the first size that fits.
    EXPECT_EQ(fittedDateFontSize(400, tenPerPoint), 38);
    // The size never goes below 1, even when nothing fits.
    EXPECT_EQ(fittedDateFontSize(10, tenPerPoint), 1);
    EXPECT_EQ(fittedDateFontSize(400, [](int) { return 5000; }), 1);
}

} // namespace

/*
 * Turns a window's inner size into pixel rectangles and twip row heights for the Calendar Dates
 * competition and results windows, and picks the overview grid's font and columns. Both layouts
 * first fit their grid rows to the free height with fittedRowTwips. They then take the grid's
 * pixel height from that row height and place the other controls relative to the grid's edges.
 * fittedDateFontSize picks the date panel's font separately, by measuring the text.
 */
#include "categories/calendar/CalendarLayout.h"

#include "categories/calendar/CalendarCompetition.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace talvendo {

namespace {

// Twips divided by this give pixels, for row heights and column widths set in twips.
constexpr double twipsPerPixel = 15.0;

int whole(double value)
{
    return static_cast<int>(roundToWhole(value));
}

// Rows of `rows` sharing `room` pixels, in twips: rounded to the nearest
// twip, then one pixel less when the rounding left them too tall to fit.
int fittedRowTwips(int room, int rows)
{
    if (room <= 0)
        return 0;
    // rows must not be 0, and callers pass 25 or 26. For example, room 401 and 25 rows give 16.04
    // pixels, which is 240.6 twips, rounded to 241; 25 × 241 / 15 is about 401.67 pixels, more
    // than 401, so the row drops to 226 twips.
    int twips = whole(room / static_cast<double>(rows) * twipsPerPixel);
    if (room < rows * twips / twipsPerPixel)
        twips -= static_cast<int>(twipsPerPixel);
    // A tiny room can go negative after the pixel is taken off. Room 1 and 25 rows round to 1
    // twip, then 1 − 15 = −14, which becomes 0.
    return std::max(twips, 0);
}

} // namespace

CalendarGridMetrics calendarGridMetrics(int mainWindowInnerWidth)
{
    CalendarGridMetrics m;
    m.wide = mainWindowInnerWidth >= 1280;
    m.fontSize = m.wide ? 12 : 10;
    m.columnTwips = m.wide ? std::array<int, 3>{510, 1800, 870} : std::array<int, 3>{390, 1470, 660};
    int width = 0;
    // The running width is rounded after every column. With the wide widths each band is 34 + 120
    // + 58 = 212 pixels, so three bands give 636; the narrow ones give 26 + 98 + 44 = 168 per
    // band, so 504.
    for (int column = 0; column < 3 * answerGridBandCols; ++column)
        width = whole(width + m.columnTwips[static_cast<std::size_t>(column % answerGridBandCols)] / twipsPerPixel);
    m.answerGridWidth = width;
    return m;
}

CalendarCompetitionLayout calendarCompetitionLayout(int innerWidth, int innerHeight, int answerGridWidth,
                                                    WeekdayCode firstButtonDay)
{
    const int W = innerWidth;
    const int H = innerHeight;
    CalendarCompetitionLayout l;

    // 25 rows in the room left below the clock (72 from the top, 29 to the
    // bottom), 17 pixels more for the scroll bar.
    l.rowHeightTwips = fittedRowTwips(H - 101, answerGridRows);
    const int gridHeight = whole(answerGridRows * l.rowHeightTwips / twipsPerPixel + 17);
    // For example, H = 801 leaves a room of 700, so each row is 28 pixels (420 twips) and the grid
    // is 717 high. The grid then sits at (801 − 827) / 2 + 82 = 69.
    const int gridTop = whole((H - (gridHeight + 110)) / 2.0 + 82);
    l.grid = QRect(40, gridTop, answerGridWidth, gridHeight);

    const int L = l.grid.x();
    const int G = l.grid.width();
    const int beside = L + G + 30 + 15 + 18;
    // b is the button width. Example: W = 1280 with a 636-wide grid at x 40 gives beside = 739 and
    // b = 77 (541 / 7 rounded). x1 = (1280 − 1278) / 2 + 691 = 692.
    const int b = std::min(whole((W - beside) / 7.0), 80);
    const int x1 = whole((W - (beside + 7 * b)) / 2.0 + L + G + 15);
    constexpr int buttonTop = 375;
    // Position p maps through weekdayAtButtonPosition, so the array is indexed by the day shown
    // there, and the buttons stand 3 pixels apart.
    for (int p = 0; p < weekdayCount; ++p)
        l.weekdayButtons[static_cast<std::size_t>(weekdayAtButtonPosition(firstButtonDay, p))] =
            QRect(x1 + p * (b + 3), buttonTop, b, 50);

    const int rowLeft = x1;
    // rowRight is the right edge of the seventh button. SKIP is centred under the row, and the
    // date panel is 8 pixels narrower than the row and centred over it.
    const int rowRight = x1 + 6 * (b + 3) + b;
    l.skip = QRect(whole((rowRight - rowLeft - 200) / 2.0 + rowLeft), buttonTop + 50 + 20, 200, 50);
    // BACK's bottom lies 4 pixels below the grid's bottom edge, and FINISH stands 60 pixels to the
    // right of BACK at the same height.
    l.back = QRect(whole((W - (L + G + 60 + 30 + 280)) / 2.0 + L + G), gridTop + gridHeight + 4 - 50, 140, 50);
    l.finish = QRect(l.back.x() + 140 + 60, l.back.y(), 140, 50);
    const int panelWidth = rowRight - rowLeft - 8;
    l.datePanel = QRect(whole((rowRight - rowLeft - panelWidth) / 2.0 + rowLeft), buttonTop - 150 - 20, panelWidth, 150);
    return l;
}

CalendarResultsLayout calendarResultsLayout(int innerWidth, int innerHeight)
{
    CalendarResultsLayout l;
    // The block is the score table (35 below the block's top, 136 high),
    // 20 pixels, the grid, and 25 pixels under it.
    l.rowHeightTwips = fittedRowTwips(innerHeight - 216, 26);
    const int gridHeight = whole(26 * l.rowHeightTwips / twipsPerPixel);
    const int y0 = whole((innerHeight - (gridHeight + 191 + 25)) / 2.0);
    // The score table starts 255 pixels into the block, so its right edge (255 + 700) meets the
    // block's right edge at 955. FINISH is bottom-aligned with the table.
    const int left = whole((innerWidth - 955) / 2.0);
    l.score = QRect(left + 255, y0 + 35, 700, 136);
    l.finish = QRect(left, l.score.y() + l.score.height() - 50, 150, 50);
    l.results = QRect(left, l.score.y() + l.score.height() + 20, 955, gridHeight);
    return l;
}

int fittedDateFontSize(int panelInnerWidth, const std::function<int(int pointSize)>& textWidth)
{
    int size = 48;
    // textWidth is called once per size tried. Example: a panel 300 wide and a text 7 pixels per
    // point stop at 41, because 42 × 7 + 10 = 304 still reaches 300 but 41 × 7 + 10 = 297 does
    // not.
    while (size > 1 && textWidth(size) + 10 >= panelInnerWidth)
        --size;
    return size;
}

} // namespace talvendo

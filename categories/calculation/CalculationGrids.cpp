/*
 * Builds the column widths and row heights, in twips, of every calculation grid for each category,
 * and maps question numbers to the cell blocks they occupy. Each shape function starts from a base
 * size, then overwrites frame and spacer entries with setEach or cycles a repeating pattern with
 * patterned. GridShape turns those vectors into edges by summing a prefix, and into pixel sizes by
 * dividing the total by 15. competitionSizes feeds the question and overview pixel sizes to the
 * layout code. overviewBlock and resultsBlock split questions 1 to 10 into two groups of five, and
 * questionAtOverviewCell scans those blocks to map a cell back to its question.
 */
#include "categories/calculation/CalculationGrids.h"

#include "platform/Rounding.h"

#include <numeric>

namespace talvendo {

namespace {

// Sums the first `count` entries, so count must lie between 0 and the vector's size. For widths
// {90, 450, 450}, count 2 gives 540, the left edge of column 2.
int sumOf(const std::vector<int>& twips, int count)
{
    return std::accumulate(twips.begin(), twips.begin() + count, 0);
}

// Widths by index modulo a pattern's length.
std::vector<int> patterned(int count, std::initializer_list<int> pattern)
{
    // The pattern is copied so it can be indexed; its size is the divisor, so it must not be
    // empty. For example, patterned(5, {180, 90, 360}) gives 180, 90, 360, 180, 90.
    const std::vector<int> p(pattern);
    std::vector<int> widths(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        widths[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i) % p.size()];
    return widths;
}

// Every index must lie inside the vector. A repeated index writes the same value twice.
void setEach(std::vector<int>& sizes, std::initializer_list<int> indexes, int value)
{
    for (int i : indexes)
        sizes[static_cast<std::size_t>(i)] = value;
}

// The value column of the Division results grid, in twips: wide, or narrow
// enough that the grid and its frame stay inside the skin of a 1024-pixel
// window (974 pixels wide, against 1034 that would reach past both edges).
constexpr int divisionValueColumn = 2910;
// Narrow total: five value columns at 2340 plus the rest come to 14610 twips, which is 974 pixels.
// Wide, the total is 17460 twips, which is 1164 pixels.
constexpr int divisionValueColumnNarrow = 2340;

} // namespace

// Column 0 starts at 0. Passing columns() gives the whole width.
int GridShape::columnLeft(int column) const
{
    return sumOf(columnWidths, column);
}

int GridShape::rowTop(int row) const
{
    return sumOf(rowHeights, row);
}

int GridShape::widthPixels(int allowance) const
{
    // Stacked Multiplication example: 16 columns of 510 twips plus two of 90 make 8340 twips,
    // which is 556 pixels; the border allowance of 2 makes 558.
    return static_cast<int>(roundToWhole(sumOf(columnWidths, columns()) / 15.0 + allowance));
}

int GridShape::heightPixels(int allowance) const
{
    return static_cast<int>(roundToWhole(sumOf(rowHeights, rows()) / 15.0 + allowance));
}

// The 90-twip columns and rows frame the grid or separate its bands. The wider cells line up with
// the params' answer row and answer columns.
GridShape questionGridShape(const CalculationParams& params, bool narrow)
{
    GridShape g;
    switch (params.category) {
    case Category::MentalAddition: {
        g.fontPoints = narrow ? 18 : 20;
        // Digit columns 1 to 11 are the answer columns. Narrow windows shrink them from 30 to 23
        // pixels.
        g.columnWidths.assign(13, narrow ? 345 : 450);
        setEach(g.columnWidths, {0, 12}, 90);
        g.rowHeights.assign(15, 480);
        // Rows 1 to 10 hold the addends and row 13 is the answer row. Thin rows 11 and 12 separate
        // the two.
        setEach(g.rowHeights, {0, 11, 12, 14}, 90);
        break;
    }
    case Category::MentalSquareRoot:
        g.fontPoints = 24;
        g.columnWidths.assign(19, 510);
        g.columnWidths[1] = 630;
        g.columnWidths[8] = 540;
        for (int c = 9; c <= 17; ++c)
            g.columnWidths[static_cast<std::size_t>(c)] = 450;
        // Column 12 is the point column in the middle of answer columns 9 to 17. This line must
        // follow the loop, which sets column 12 to 450 first.
        g.columnWidths[12] = 270;
        setEach(g.columnWidths, {0, 18}, 90);
        g.rowHeights = {90, 660, 90};
        break;
    case Category::MentalDivision: {
        // Digit columns run from 1 to 2L, framed by columns 0 and 2L+1. For example, L 5 gives 12
        // columns.
        const int n = 2 * params.factorDigits;
        g.fontPoints = 22;
        g.columnWidths.assign(static_cast<std::size_t>(n + 2), 510);
        setEach(g.columnWidths, {0, n + 1}, 90);
        g.rowHeights.assign(9, 510);
        // The content rows are 1, 4 and 7, and row 7 is the answer row.
        setEach(g.rowHeights, {0, 2, 3, 5, 6, 8}, 90);
        break;
    }
    default:
        g.fontPoints = 22;
        if (!params.oneLine) {
            g.columnWidths.assign(18, 510);
            setEach(g.columnWidths, {0, 17}, 90);
            g.rowHeights.assign(7, 510);
            // The content rows are 1, 2 and 5, and row 5 is the answer row. Digit columns 1 to 16
            // take the answer.
            setEach(g.rowHeights, {0, 3, 4, 6}, 90);
        } else {
            g.columnWidths.assign(36, 510);
            if (narrow) {
                for (int c = 19; c < 36; ++c)
                    g.columnWidths[static_cast<std::size_t>(c)] = 330;
                setEach(g.columnWidths, {9, 18}, 330);
            }
            // This runs after the narrow loop, so column 35 ends at 90 twips, not 330.
            setEach(g.columnWidths, {0, 35}, 90);
            g.rowHeights = {90, 510, 90};
        }
        break;
    }
    return g;
}

GridShape overviewGridShape(const CalculationParams& params, bool narrow)
{
    GridShape g;
    // Only Additions replace this font size.
    g.fontPoints = 11.25;
    switch (params.category) {
    case Category::MentalAddition:
        g.fontPoints = narrow ? 10 : 11;
        // Index 0 of the pattern falls on the gaps between blocks (columns 5, 10, 15 and 20, each
        // 180 twips). Each block's answer spans the 360 and 1680 columns, which are merged.
        g.columnWidths = patterned(26, {180, 90, 360, narrow ? 1350 : 1680, 90});
        setEach(g.columnWidths, {0, 25}, 90);
        g.rowHeights.assign(31, 315);
        setEach(g.rowHeights, {0, 1, 14, 16, 29, 30}, 90);
        setEach(g.rowHeights, {12, 27}, 60);
        break;
    case Category::MentalSquareRoot:
        // Blocks sit at columns 1 to 5 and 7 to 11. The answer column (4 or 10) gets 1500 twips,
        // and the answer rows (2, 6, 10, 14, 18) get 420.
        g.columnWidths = patterned(13, {1200, 90, 1350, 360, 1500, 90});
        setEach(g.columnWidths, {0, 12}, 90);
        g.rowHeights = patterned(21, {345, 90, 420, 90});
        setEach(g.rowHeights, {0, 20}, 90);
        break;
    case Category::MentalDivision: {
        const int L = params.factorDigits;
        // The value column shrinks as L grows: L 5 gives 170 × 10 = 1700 twips, and L 10 gives
        // 3200.
        g.columnWidths = patterned(21, {180, 90, (180 - 2 * L) * 2 * L, 90});
        setEach(g.columnWidths, {0, 20}, 90);
        g.rowHeights.assign(15, 315);
        setEach(g.rowHeights, {0, 1, 6, 8, 13, 14}, 90);
        setEach(g.rowHeights, {3, 10}, 60);
        break;
    }
    default:
        g.columnWidths = patterned(26, {180, 90, 360, 2190, 90});
        setEach(g.columnWidths, {0, 25}, 90);
        g.rowHeights.assign(15, 315);
        setEach(g.rowHeights, {0, 1, 6, 8, 13, 14}, 90);
        setEach(g.rowHeights, {4, 11}, 60);
        break;
    }
    return g;
}

CompetitionSizes competitionSizes(const CalculationParams& params, bool narrow)
{
    const GridShape overview = overviewGridShape(params, narrow);
    const GridShape question = questionGridShape(params, narrow);
    // Only Additions' question grid gets no 2-pixel border.
    const int border = params.category == Category::MentalAddition ? 0 : 2;
    return {overview.widthPixels(), overview.heightPixels(), question.widthPixels(border),
        question.heightPixels(border)};
}

GridShape resultsGridShape(CategoryId category, bool narrow)
{
    GridShape g;
    switch (category) {
    case Category::MentalAddition:
        g.fontPoints = 11.25;
        g.columnWidths = patterned(26, {180, 90, 360, 1680, 90});
        // Column 25 would be 180 by the pattern, so it is set back to 90.
        g.columnWidths[0] = 1740;
        g.columnWidths[25] = 90;
        g.rowHeights.assign(35, 300);
        setEach(g.rowHeights, {0, 1, 14, 16, 18, 31, 33, 34}, 90);
        setEach(g.rowHeights, {12, 29}, 60);
        break;
    case Category::MentalDivision:
        g.fontPoints = narrow ? 9.5 : 10.5;
        g.columnWidths = patterned(21, {180, 90, narrow ? divisionValueColumnNarrow : divisionValueColumn, 90});
        g.columnWidths[0] = 1200;
        g.columnWidths[20] = 90;
        g.rowHeights.assign(21, 300);
        // Two bands of nine rows. Each block's correct answer is in row R+6 and its answer in row
        // R+8.
        setEach(g.rowHeights, {0, 1, 7, 9, 11, 17, 19, 20}, 90);
        setEach(g.rowHeights, {3, 5, 13, 15}, 60);
        break;
    case Category::MentalSquareRoot:
        g.fontPoints = 11.25;
        g.columnWidths = patterned(25, {360, 90, 1230, 300, 1500, 60, 1500, 60, 1050, 60, 1050, 90});
        setEach(g.columnWidths, {0, 24}, 90);
        g.rowHeights.assign(23, 420);
        for (int j = 0; j < 20; ++j) {
            static constexpr int byRow[4] = {345, 90, 420, 90};
            g.rowHeights[static_cast<std::size_t>(j + 2)] = byRow[j % 4];
        }
        g.rowHeights[0] = 90;
        g.rowHeights[1] = 750;
        g.rowHeights[2] = 90;
        g.rowHeights[22] = 90;
        break;
    default:
        g.fontPoints = narrow ? 10 : 11;
        g.columnWidths = patterned(26, {180, 90, 360, narrow ? 1800 : 2190, 90});
        g.columnWidths[0] = 1740;
        g.columnWidths[25] = 90;
        g.rowHeights.assign(19, 300);
        setEach(g.rowHeights, {0, 1, 6, 8, 10, 15, 17, 18}, 90);
        setEach(g.rowHeights, {4, 13}, 60);
        break;
    }
    return g;
}

GridShape scoreGridShape(CategoryId category)
{
    GridShape g;
    g.fontPoints = 15.75;
    // Both column sets total 10500 twips, which is 700 pixels, the width of the score rectangle in
    // resultsLayout.
    if (category == Category::MentalDivision)
        g.columnWidths = {4200, 4500, 1800};
    else
        g.columnWidths = {4200, 5100, 1200};
    // Two rows of 750 give 100 pixels, and two rows of 1050 give 140: the score heights used by
    // resultsLayout.
    g.rowHeights.assign(2, category == Category::MentalAddition ? 750 : 1050);
    return g;
}

GridBlock overviewBlock(const CalculationParams& params, int question)
{
    // For question 7, q is 1 and m is 1. In Additions that gives rows 16 to 29, columns 6 to 9,
    // answer row 28 and answer columns 7 to 8.
    const int q = (question - 1) / 5;
    const int m = (question - 1) % 5;
    GridBlock b;
    switch (params.category) {
    case Category::MentalAddition: {
        const int top = 15 * q;
        const int left = 5 * m;
        b = {top + 1, top + 14, left + 1, left + 4, top + 13, {left + 2, left + 3}};
        break;
    }
    case Category::MentalSquareRoot: {
        const int r = 4 * m + 2;
        const int c = 6 * q + 2;
        b = {r - 1, r + 1, c - 1, c + 3, r, {c + 2, c + 2}};
        break;
    }
    case Category::MentalDivision: {
        const int top = 7 * q;
        const int left = 4 * m;
        b = {top + 1, top + 6, left + 1, left + 3, top + 5, {left + 2, left + 2}};
        break;
    }
    default: {
        const int t = 7 * q + 1;
        const int f = 5 * m + 1;
        b = {t, t + 5, f, f + 3, t + 4, {f + 1, f + 2}};
        break;
    }
    }
    return b;
}

GridBlock resultsBlock(CategoryId category, int question)
{
    // For Division question 3, band 0 and place 2 give rows 1 to 9, columns 9 to 11, answer row 8
    // and correct row 6.
    const int band = (question - 1) / 5;
    const int place = (question - 1) % 5;
    GridBlock b;
    switch (category) {
    case Category::MentalAddition: {
        const int R = 17 * band;
        const int C = 5 * place;
        b = {R + 1, R + 16, C + 1, C + 4, R + 15, {C + 2, C + 3}, R + 13};
        break;
    }
    case Category::MentalDivision: {
        const int R = 10 * band;
        const int C = 4 * place;
        b = {R + 1, R + 9, C + 1, C + 3, R + 8, {C + 2, C + 2}, R + 6};
        break;
    }
    case Category::MentalSquareRoot: {
        // One row a question: the correct root and the answer side by side.
        const int r = 4 * place + 4;
        // Bands sit at columns 1 to 11 and 13 to 23, with column 12 left between them. The answer
        // is in column c+4.
        const int c = 12 * band + 2;
        b = {r - 1, r + 1, c - 1, c + 9, r, {c + 4, c + 4}, r};
        break;
    }
    default: {
        const int R = 9 * band;
        const int C = 5 * place + 1;
        b = {R + 1, R + 8, C, C + 3, R + 7, {C + 1, C + 2}, R + 5};
        break;
    }
    }
    return b;
}

int questionAtOverviewCell(const CalculationParams& params, int row, int column)
{
    // Tries questions 1 to 10 in order and returns the first block holding the cell.
    for (int n = 1; n <= 10; ++n)
        if (overviewBlock(params, n).contains(row, column))
            return n;
    return 0;
}

} // namespace talvendo

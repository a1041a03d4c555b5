/*
 * Computes the twip geometry of two face grids, the 15 x 21 face grid and the 15 x 31 results
 * grid, each holding two rows of five face blocks. Sizes repeat every seven rows and every four or
 * six columns inside fixed outer margins, and pixel sizes sum the twips and divide by 15. Cell
 * helpers derive every cell from a position's block, and positionAt inverts that mapping, giving 0
 * for any cell outside a block.
 */
#include "categories/namesfaces/FaceGrid.h"

#include "platform/Rounding.h"

namespace talvendo::namesfaces {

int twipsToPixels(int twips)
{
    // Rounding goes through roundToWhole, so 15120 twips gives exactly 1008 pixels.
    return static_cast<int>(roundToWhole(twips / 15.0));
}

FaceBlockLook faceBlockLook(bool marked)
{
    if (marked)
        return {highlightColour, Colour{255, 255, 215}, Colour{1, 1, 1}};
    return {faceColour, white, faceGridText};
}

namespace {

bool validPosition(int position)
{
    // This guards positionAt, because block() itself accepts any number and would still return a
    // range for position 0 or 11.
    return position >= 1 && position <= facesPerPage;
}

} // namespace

namespace faceGrid {

int gapWidth(int mainInnerWidth)
{
    return mainInnerWidth < wideMainWidth ? 480 : 840;
}

int rowHeight(int row)
{
    // The margin test comes first so that row 14, whose remainder is 0, does not get the 480-twip
    // gap of row 7. Inner rows are the 2400 photo row, two 435 name rows around a 60 spacer, and
    // 90 margins.
    if (row == 0 || row == rows - 1)
        return 180;
    static constexpr int byRow[7] = {480, 90, 2400, 435, 60, 435, 90};
    return byRow[row % 7];
}

int colWidth(int col, int gap)
{
    if (col == 0 || col == cols - 1)
        return 180;
    static constexpr int byCol[4] = {0, 90, 2100, 90};
    // Columns 4, 8, 12 and 16 are the gaps between faces, and within a face two 90 margins flank
    // the 2100 column. A wide grid comes to 11760 + 4 x 840 = 15120 twips.
    return col % 4 == 0 ? gap : byCol[col % 4];
}

int pixelWidth(int gap)
{
    int twips = 0;
    for (int c = 0; c < cols; ++c)
        twips += colWidth(c, gap);
    return twipsToPixels(twips);
}

int pixelHeight()
{
    int twips = 0;
    for (int r = 0; r < rows; ++r)
        twips += rowHeight(r);
    return twipsToPixels(twips);
}

GridCell photoCell(int position)
{
    const int j = position - 1;
    // Faces sit seven rows and four columns apart, so position 7 (j = 6) has its photo at row 9,
    // column 6.
    return {(j / 5) * 7 + 2, (j % 5) * 4 + 2};
}

GridCell firstNameCell(int position)
{
    const GridCell photo = photoCell(position);
    return {photo.row + 1, photo.col};
}

GridCell surnameCell(int position)
{
    const GridCell photo = photoCell(position);
    return {photo.row + 3, photo.col};
}

CellRange block(int position)
{
    const GridCell photo = photoCell(position);
    return {photo.row - 1, photo.row + 4, photo.col - 1, photo.col + 1};
}

int positionAt(int row, int col)
{
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        return 0;
    // A gap or margin cell still yields a candidate here, and the block check turns it into 0. For
    // example, column 4 points at position 2, whose block spans only columns 5 to 7.
    const int position = (row / 7) * 5 + col / 4 + 1;
    return validPosition(position) && block(position).contains(row, col) ? position : 0;
}

} // namespace faceGrid

namespace resultsGrid {

Measures measures(int mainInnerWidth)
{
    if (mainInnerWidth < wideMainWidth)
        return {120, 90, 1290, 60, 9};
    return {330, 180, 1410, 90, 11};
}

int rowHeight(int row, const Measures& m)
{
    if (row == 0 || row == rows - 1)
        return m.outer;
    switch (row % 7) {
    case 0: return 210;
    case 2: return 2400;
    case 3:
    case 5: return 360;
    case 4: return 60;
    default: return m.blockMargin; // 1 and 6
    }
}

int colWidth(int col, const Measures& m)
{
    if (col == 0 || col == cols - 1)
        return m.outer;
    switch (col % 6) {
    case 0: return m.gap;
    case 2:
    case 4: return m.nameColumn;
    case 3: return 60;
    default: return m.blockMargin; // 1 and 5
    }
}

int pixelWidth(const Measures& m)
{
    int twips = 0;
    for (int c = 0; c < cols; ++c)
        twips += colWidth(c, m);
    return twipsToPixels(twips);
}

int pixelHeight(const Measures& m)
{
    int twips = 0;
    for (int r = 0; r < rows; ++r)
        twips += rowHeight(r, m);
    return twipsToPixels(twips);
}

CellRange block(int position)
{
    const int j = position - 1;
    const int R = 7 * (j / 5) + 1;
    const int C = 6 * (j % 5) + 1;
    // Position 10 has j = 9, which gives rows 8 to 13 and columns 25 to 29.
    return {R, R + 5, C, C + 4};
}

GridCell photoCell(int position)
{
    const CellRange b = block(position);
    return {b.rowStart + 1, b.colStart + 1};
}

GridCell trueNameCell(int position)
{
    const CellRange b = block(position);
    return {b.rowStart + 2, b.colStart + 1};
}

GridCell trueSurnameCell(int position)
{
    const CellRange b = block(position);
    return {b.rowStart + 4, b.colStart + 1};
}

GridCell typedNameCell(int position)
{
    const CellRange b = block(position);
    return {b.rowStart + 2, b.colStart + 3};
}

GridCell typedSurnameCell(int position)
{
    const CellRange b = block(position);
    return {b.rowStart + 4, b.colStart + 3};
}

std::vector<GridCell> markedCells(int position)
{
    const CellRange b = block(position);
    const int r = b.rowStart;
    const int c = b.colStart;
    std::vector<GridCell> cells;
    for (int row = r; row <= r + 5; ++row)
        for (int col = c; col <= c + 4; ++col) {
            // Of the block's 30 cells, 24 are coloured: 18 ring cells, the photo cell, three
            // spacer-row cells and two further spacer-column cells. The four name cells and the
            // two photo-row cells right of the photo are left out.
            const bool ring = row == r || row == r + 5 || col == c || col == c + 4;
            const bool photo = row == r + 1 && col == c + 1;
            const bool spacerRow = row == r + 3;
            const bool spacerCol = col == c + 2 && row >= r + 2 && row <= r + 4;
            if (ring || photo || spacerRow || spacerCol)
                cells.push_back({row, col});
        }
    return cells;
}

int positionAt(int row, int col)
{
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        return 0;
    const int position = (row / 7) * 5 + col / 6 + 1;
    return validPosition(position) && block(position).contains(row, col) ? position : 0;
}

} // namespace resultsGrid

} // namespace talvendo::namesfaces

#pragma once

#include "categories/calculation/CalculationParams.h"

#include <vector>

namespace talvendo {

// The shapes of the calculation grids: column widths and row heights in
// twips, as the windows build them, and the pixel sizes their layouts
// place them by (15 twips to the pixel, whatever the screen). `narrow` is
// the main window narrower than 1280 pixels, decided once at load.
struct GridShape {
    std::vector<int> columnWidths; // twips
    std::vector<int> rowHeights;   // twips
    double fontPoints = 0;

    int columns() const { return static_cast<int>(columnWidths.size()); }
    int rows() const { return static_cast<int>(rowHeights.size()); }
    // Left edge of a column and top edge of a row, in twips.
    int columnLeft(int column) const;
    int rowTop(int row) const;
    // The sum of the widths (heights) / 15, plus an allowance, rounded half
    // to even.
    int widthPixels(int allowance = 0) const;
    int heightPixels(int allowance = 0) const;
};

// Whether the main window's inner width asks for the narrow layouts.
inline bool isNarrow(int mainWindowWidth)
{
    return mainWindowWidth < 1280;
}

// The question grid gSoru of the competition window.
GridShape questionGridShape(const CalculationParams& params, bool narrow);
// The overview gTumSorular of the competition window.
GridShape overviewGridShape(const CalculationParams& params, bool narrow);

// The pixel sizes the competition layout uses: the overview's size and the
// question grid's (Multiplications, Square Roots and Division add 2 pixels
// of border to the question grid).
struct CompetitionSizes {
    int overviewWidth = 0;
    int overviewHeight = 0;
    int questionGridWidth = 0;
    int questionGridHeight = 0;
};
CompetitionSizes competitionSizes(const CalculationParams& params, bool narrow);

// The results window's grid gTumSorular and its score table gScore. The
// narrow Division grid keeps its frame inside a 1024-pixel window.
GridShape resultsGridShape(CategoryId category, bool narrow);
GridShape scoreGridShape(CategoryId category);

// A question's block in a grid: its cells, both ends included, and the
// cells its answer (and on the results grids the correct answer) stand in.
struct GridBlock {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    int answerRow = 0;
    ColumnRange answerColumns; // two columns merged, or one
    int correctRow = -1;       // results grids: the correct answer's row
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};
GridBlock overviewBlock(const CalculationParams& params, int question);
GridBlock resultsBlock(CategoryId category, int question);

// The question whose overview block holds a cell (its cell data), 0 for a
// cell between or around the blocks.
int questionAtOverviewCell(const CalculationParams& params, int row, int column);

} // namespace talvendo

#pragma once

#include "core/AppState.h"

#include <vector>

namespace talvendo::namesfaces {

// A cell of a face grid.
struct GridCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Cells top to bottom and left to right, both ends included.
struct CellRange {
    int rowStart = 0;
    int rowEnd = 0;
    int colStart = 0;
    int colEnd = 0;
    bool contains(int row, int col) const
    {
        return row >= rowStart && row <= rowEnd && col >= colStart && col <= colEnd;
    }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// Ten faces to a page: positions 1 to 5 the upper row from the left, 6 to
// 10 the lower row.
inline constexpr int facesPerPage = 10;

// A grid's size in pixels: its twips at 15 to the pixel, to the nearest
// whole number (halves to even).
int twipsToPixels(int twips);

// The main window's inner width from which the wide grids are used.
inline constexpr int wideMainWidth = 1280;

// --- Colours of the face blocks ---------------------------------------------------

inline constexpr Colour faceColour{131, 171, 227};
inline constexpr Colour highlightColour{229, 249, 128};
inline constexpr Colour blockEdgeDark{128, 128, 128};
inline constexpr Colour blockEdgeLight{224, 224, 224};
inline constexpr Colour faceGridBack{229, 239, 251};
inline constexpr Colour faceGridText{64, 64, 64};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour pageLabelBack{197, 214, 237};

// How a block of the memorization and recall grids looks, marked (the
// active face) or not.
struct FaceBlockLook {
    Colour block;    // every cell of the block
    Colour nameCell; // the first-name and surname cells
    Colour text;     // the text of the whole block
};
FaceBlockLook faceBlockLook(bool marked);

// --- The face grid of the memorization and recall windows: 15 x 21 ----------------

namespace faceGrid {

inline constexpr int rows = 15;
inline constexpr int cols = 21;

// The gap between faces in twips: 840 on a main window at least 1280 pixels
// wide, 480 on a narrower one.
int gapWidth(int mainInnerWidth);
// Row heights and column widths in twips.
int rowHeight(int row);
int colWidth(int col, int gap);
// The grid's size in pixels: 1008 (912 narrow) by 524.
int pixelWidth(int gap);
int pixelHeight();

// The cells of face position 1 to 10.
GridCell photoCell(int position);
GridCell firstNameCell(int position);
GridCell surnameCell(int position);
// Six rows by three columns round the photo and the names; marking colours
// exactly these cells.
CellRange block(int position);

// The position whose block holds a cell (its cell data), 0 outside every
// block: the gaps and margins, where the pointer stays the normal arrow.
int positionAt(int row, int col);

} // namespace faceGrid

// --- The results grid: 15 x 31, six columns a face -------------------------------

namespace resultsGrid {

inline constexpr int rows = 15;
inline constexpr int cols = 31;

// The measures in twips and the font size, by the main window's width.
struct Measures {
    int gap;         // G: between the blocks
    int outer;       // E: outer margins
    int nameColumn;  // N: true and typed names
    int blockMargin; // T
    int fontSize;    // points
};
Measures measures(int mainInnerWidth);

int rowHeight(int row, const Measures& m);
int colWidth(int col, const Measures& m);
// 1132 by 486 pixels wide, 964 by 466 narrow.
int pixelWidth(const Measures& m);
int pixelHeight(const Measures& m);

// The block of position 1 to 10: rows R to R + 5, columns C to C + 4.
CellRange block(int position);
GridCell photoCell(int position);         // (R + 1, C + 1), merged over C + 1 to C + 3
GridCell trueNameCell(int position);      // (R + 2, C + 1)
GridCell trueSurnameCell(int position);   // (R + 4, C + 1)
GridCell typedNameCell(int position);     // (R + 2, C + 3)
GridCell typedSurnameCell(int position);  // (R + 4, C + 3)

// The cells marking colours in this grid: the block's outer ring, the
// photo cell, the spacer row between the names and the spacer column
// between true and typed names; never the name cells, so the result colours
// stay visible. Row by row, left to right.
std::vector<GridCell> markedCells(int position);

int positionAt(int row, int col);

} // namespace resultsGrid

} // namespace talvendo::namesfaces

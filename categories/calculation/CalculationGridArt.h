#pragma once

#include "categories/calculation/CalculationGrids.h"
#include "core/AppState.h"
#include "stagekit/StageColours.h"

#include <QColor>
#include <QPixmap>

namespace talvendo {

class FlexGrid;

// What the calculation windows' grids share in their look.

// A grid that only shows: no fixed cells, no lines, no current-cell look,
// no scroll bars, "Tahoma" bold, one colour for the cells and the area
// around them.
void styleCalculationGrid(FlexGrid& grid, const QColor& back, const QColor& text);

// The rows, columns, their sizes and the font of a shape.
void applyGridShape(FlexGrid& grid, const GridShape& shape);

// The sunken 1-pixel frame of a question block, drawn as cell edges: the
// light line just outside the block, the dark one on its own edge cells.
void drawBlockFrame(FlexGrid& grid, const GridBlock& block);

// A 1-pixel (or wider) dark line along the top edge of a range of one row.
void drawTopLine(FlexGrid& grid, int row, int firstColumn, int lastColumn, const QColor& colour, int width = 1);

// A picture the program carries, by its name (":/skin/<name>.png").
QPixmap skinPicture(const char* name);

inline const QColor lightFrameColour{224, 224, 224};
inline const QColor darkFrameColour{128, 128, 128};

} // namespace talvendo

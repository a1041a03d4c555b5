#pragma once

#include "core/AppState.h"
#include "stagekit/StageColours.h"

#include <QColor>

namespace talvendo {

class FlexGrid;

// The recall and results grids follow their current cell alike: on a new
// row the header numbers that row's digits, and the header of the current
// column and the label of the current row are lit.
void followCurrentCell(FlexGrid& grid, int oldRow, int newRow, int newCol);

} // namespace talvendo

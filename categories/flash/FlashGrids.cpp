#include "categories/flash/FlashGrids.h"

#include "categories/flash/FlashRecall.h"
#include "platform/gui/FlexGrid.h"

namespace talvendo {

void followCurrentCell(FlexGrid& grid, int oldRow, int newRow, int newCol)
{
    const int cols = grid.Cols();
    const int rows = grid.Rows();
    if (newRow != oldRow)
        for (int c = 1; c < cols; ++c)
            grid.setTextMatrix(0, c, headerText(newRow, c));
    const GridCell current{newRow, newCol};
    const auto light = [&](int row, int col) {
        const bool lit = isLitFixedCell(current, {row, col});
        grid.setCell(CellProperty::BackColor, row, col, lit ? QVariant(qColour(litFixedCellColour)) : QVariant());
    };
    for (int c = 0; c < cols; ++c)
        light(0, c);
    for (int r = 1; r < rows; ++r)
        light(r, 0);
}

} // namespace talvendo

/*
 * Helpers that give the calculation windows' grids their common look. styleCalculationGrid sets a
 * plain display style, and applyGridShape sizes rows and columns from a GridShape. drawBlockFrame
 * and drawTopLine draw lines as cell borders over a selected range and leave that range selected,
 * so callers reset the selection afterwards.
 */
#include "categories/calculation/CalculationGridArt.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/TemplateMap.h"

namespace talvendo {

void styleCalculationGrid(FlexGrid& grid, const QColor& back, const QColor& text)
{
    // With no fixed rows or columns, row 0 and column 0 are ordinary cells.
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setFontName(QStringLiteral("Tahoma"));
    grid.setFontBold(true);
    grid.setBackColor(back);
    grid.setBackColorBkg(back);
    grid.setForeColor(text);
    grid.setGridLines(FlexGridLines::None);
    grid.setFocusRect(FlexFocusRect::None);
    grid.setHighLight(FlexHighLight::Never);
    grid.setScrollBars(FlexScrollBars::None);
}

void applyGridShape(FlexGrid& grid, const GridShape& shape)
{
    // Rows and columns are set first, so every index in the loops below exists. The shape's
    // vectors must hold at least rows() and columns() entries.
    grid.setRows(shape.rows());
    grid.setCols(shape.columns());
    for (int c = 0; c < shape.columns(); ++c)
        grid.setColWidth(c, shape.columnWidths[static_cast<std::size_t>(c)]);
    for (int r = 0; r < shape.rows(); ++r)
        grid.setRowHeight(r, shape.rowHeights[static_cast<std::size_t>(r)]);
    grid.setFontSize(shape.fontPoints);
}

void drawBlockFrame(FlexGrid& g, const GridBlock& b)
{
    const int T = b.firstRow;
    const int B = b.lastRow;
    const int L = b.firstColumn;
    const int R = b.lastColumn;
    const QColor& light = lightFrameColour;
    const QColor& dark = darkFrameColour;
    // For a block over rows 2 to 5 and columns 3 to 4, light edges go on column 2's right, column
    // 5's left, row 1's bottom and row 6's top, and dark edges on the block's own outer sides. The
    // block therefore needs a row and a column free on each side.
    g.Select(T, L - 1, B, L - 1);
    g.CellBorder(light, -1, -1, 1, -1, 0, 0);
    g.Select(T, L, B, L);
    g.CellBorder(dark, 1, -1, -1, -1, 0, 0);
    g.Select(T, R, B, R);
    g.CellBorder(dark, -1, -1, 1, -1, 0, 0);
    g.Select(T, R + 1, B, R + 1);
    g.CellBorder(light, 1, -1, -1, -1, 0, 0);
    g.Select(T - 1, L, T - 1, R);
    g.CellBorder(light, -1, -1, -1, 1, 0, 0);
    g.Select(T, L, T, R);
    g.CellBorder(dark, -1, 1, -1, -1, 0, 0);
    g.Select(B, L, B, R);
    g.CellBorder(dark, -1, -1, -1, 1, 0, 0);
    g.Select(B + 1, L, B + 1, R);
    g.CellBorder(light, -1, 1, -1, -1, 0, 0);
}

void drawTopLine(FlexGrid& g, int row, int firstColumn, int lastColumn, const QColor& colour, int width)
{
    g.Select(row, firstColumn, row, lastColumn);
    g.CellBorder(colour, -1, width, -1, -1, 0, 0);
}

QPixmap skinPicture(const char* name)
{
    return QPixmap(skin::picturePath(name));
}

} // namespace talvendo

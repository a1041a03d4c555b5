/*
 * Builds the two face-page grids on a FlexGrid from the geometry in FaceGrid: the shared style,
 * the sizes, the coloured blocks with sunken edges and boxed name cells. It also recolours a block
 * when its face becomes active or inactive. It composes framed photographs by painting the skin
 * frame once and copying it for each photo. The photo sheet comes from the stage host when it has
 * one.
 */
#include "categories/namesfaces/FacePageGrid.h"

#include "categories/namesfaces/FaceQuestions.h"
#include "platform/gui/FlexGrid.h"
#include "resources/ResourcePaths.h"
#include "stagekit/Frames.h"
#include "stagekit/StageHost.h"
#include "stagekit/StageTemplate.h"

#include <QPainter>

namespace talvendo::namesfaces {

namespace {

QColor qcolour(const Colour& c)
{
    return QColor(c.red, c.green, c.blue);
}

// One one-pixel line on one side of every cell of a range.
enum class Side { Left, Top, Right, Bottom };
void line(FlexGrid& g, int r1, int c1, int r2, int c2, Side side, const Colour& colour)
{
    g.Select(r1, c1, r2, c2);
    g.CellBorder(qcolour(colour), side == Side::Left ? 1 : -1, side == Side::Top ? 1 : -1,
                 side == Side::Right ? 1 : -1, side == Side::Bottom ? 1 : -1, -1, -1);
}

// The sunken edge of a block: a dark line on its own outer cells and a
// light one on the cells just outside, each side in the order the window
// draws them.
void sunkenEdge(FlexGrid& g, int top, int left, int bottom, int right)
{
    // Each block sits at least one margin cell in from every edge of both grids, so left - 1, top
    // - 1, right + 1 and bottom + 1 always name real cells. For block 1 of the face grid these are
    // column 0, row 0, column 4 and row 7.
    line(g, top, left - 1, bottom, left - 1, Side::Right, blockEdgeLight);
    line(g, top, left, bottom, left, Side::Left, blockEdgeDark);
    line(g, top, right + 1, bottom, right + 1, Side::Left, blockEdgeLight);
    line(g, top, right, bottom, right, Side::Right, blockEdgeDark);
    line(g, top - 1, left, top - 1, right, Side::Bottom, blockEdgeLight);
    line(g, top, left, top, right, Side::Top, blockEdgeDark);
    line(g, bottom + 1, left, bottom + 1, right, Side::Top, blockEdgeLight);
    line(g, bottom, left, bottom, right, Side::Bottom, blockEdgeDark);
}

// A name cell: a dark box on all four sides, white inside.
void nameBox(FlexGrid& g, GridCell cell)
{
    g.Select(cell.row, cell.col);
    g.CellBorder(qcolour(blockEdgeDark), 1, 1, 1, 1, -1, -1);
    g.setCell(CellProperty::BackColor, cell.row, cell.col, qcolour(white));
}

// What the three grids share: no fixed cells, no lines, no scrolling, the
// cells centred and bold Tahoma.
void styleFaceGrids(FlexGrid& g, int rows, int cols)
{
    g.setRows(rows);
    g.setCols(cols);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setGridLines(FlexGridLines::None);
    g.setScrollBars(FlexScrollBars::None);
    g.setHighLight(FlexHighLight::Never);
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    // Both builders set every row's height again after this call.
    g.setRowHeight(-1, 360);
    g.setMouseIcon(stageHandCursor());
}

} // namespace

QSize buildFaceGrid(FlexGrid& g, int mainInnerWidth, FaceGridUse use)
{
    using namespace faceGrid;
    styleFaceGrids(g, rows, cols);
    g.setBackColor(qcolour(faceGridBack));
    g.setBackColorBkg(qcolour(faceGridBack));
    g.setForeColor(qcolour(faceGridText));
    g.setFontSize(14);
    // Only the Typing use makes the grid editable, lets Tab move between cells and shows a solid
    // focus rectangle.
    if (use == FaceGridUse::Typing) {
        g.setEditable(FlexEdit::KeyboardMouse);
        g.setTabBehavior(FlexTab::Cells);
        g.setFocusRect(FlexFocusRect::Solid);
    } else {
        g.setEditable(FlexEdit::None);
        g.setFocusRect(FlexFocusRect::None);
    }
    // The same gap feeds the column widths and the returned size, so both agree with
    // faceGrid::pixelWidth.
    const int gap = gapWidth(mainInnerWidth);
    for (int c = 0; c < cols; ++c)
        g.setColWidth(c, colWidth(c, gap));
    for (int r = 0; r < rows; ++r)
        g.setRowHeight(r, rowHeight(r));
    // Within each block the fill comes before the name boxes, so their white backgrounds are not
    // painted over.
    for (int k = 1; k <= facesPerPage; ++k) {
        const CellRange b = block(k);
        g.setCell(CellProperty::BackColor, b.rowStart, b.colStart, b.rowEnd, b.colEnd, qcolour(faceColour));
        sunkenEdge(g, b.rowStart, b.colStart, b.rowEnd, b.colEnd);
        nameBox(g, firstNameCell(k));
        nameBox(g, surnameCell(k));
    }
    g.setCell(CellProperty::PictureAlignment, 0, 0, rows - 1, cols - 1, FlexAlign::CenterCenter);
    // line() and nameBox() leave their last range selected, so building ends by selecting margin
    // cell (0, 0), which lies outside every block.
    g.Select(0, 0);
    return {pixelWidth(gap), pixelHeight()};
}

QSize buildResultsGrid(FlexGrid& g, int mainInnerWidth)
{
    using namespace resultsGrid;
    styleFaceGrids(g, rows, cols);
    g.setBackColor(qcolour(faceGridBack));
    // The empty area of the window: the desktop's workspace grey.
    g.setBackColorBkg(QColor(171, 171, 171));
    g.setForeColor(QColor(0, 0, 0));
    g.setEditable(FlexEdit::None);
    g.setFocusRect(FlexFocusRect::None);
    // Merging is restricted, then switched on for only two rows: block(1) and block(6) give rows 2
    // and 9, the two photo rows.
    g.setMergeCells(MergeMode::RestrictRows);
    const Measures m = measures(mainInnerWidth);
    // The font is 11 points on a wide main window and 9 on a narrow one.
    g.setFontSize(m.fontSize);
    for (int c = 0; c < cols; ++c)
        g.setColWidth(c, colWidth(c, m));
    for (int r = 0; r < rows; ++r)
        g.setRowHeight(r, rowHeight(r, m));
    for (int p = 1; p <= facesPerPage; ++p) {
        const CellRange b = block(p);
        g.setCell(CellProperty::BackColor, b.rowStart, b.colStart, b.rowEnd, b.colEnd, qcolour(faceColour));
        sunkenEdge(g, b.rowStart, b.colStart, b.rowEnd, b.colEnd);
        for (GridCell cell : {trueNameCell(p), trueSurnameCell(p), typedNameCell(p), typedSurnameCell(p)})
            nameBox(g, cell);
        // One blank over the photo row's three columns merges them into one.
        const GridCell photo = photoCell(p);
        for (int c = photo.col; c <= photo.col + 2; ++c)
            g.setTextMatrix(photo.row, c, QStringLiteral(" "));
    }
    g.setMergeRow(block(1).rowStart + 1, true);
    g.setMergeRow(block(6).rowStart + 1, true);
    g.setCell(CellProperty::PictureAlignment, 0, 0, rows - 1, cols - 1, FlexAlign::CenterCenter);
    g.Select(0, 0);
    return {pixelWidth(m), pixelHeight(m)};
}

void markFaceBlock(FlexGrid& g, int position, bool marked)
{
    using namespace faceGrid;
    const FaceBlockLook look = faceBlockLook(marked);
    const CellRange b = block(position);
    // The block fill comes first because it also repaints the name cells, which then get their own
    // colour.
    g.setCell(CellProperty::BackColor, b.rowStart, b.colStart, b.rowEnd, b.colEnd, qcolour(look.block));
    for (GridCell cell : {firstNameCell(position), surnameCell(position)})
        g.setCell(CellProperty::BackColor, cell.row, cell.col, qcolour(look.nameCell));
    // Unmarked, the block takes the grid's own text colour again.
    const QVariant text = marked ? QVariant(qcolour(look.text)) : QVariant();
    g.setCell(CellProperty::ForeColor, b.rowStart, b.colStart, b.rowEnd, b.colEnd, text);
}

void markResultsBlock(FlexGrid& g, int position, bool marked)
{
    const QColor colour = qcolour(marked ? highlightColour : faceColour);
    // Unmarking paints the same cells back in the face colour that buildResultsGrid gave the whole
    // block.
    for (GridCell cell : resultsGrid::markedCells(position))
        g.setCell(CellProperty::BackColor, cell.row, cell.col, colour);
}

FramedPhotos::FramedPhotos(const QImage& sheet)
    : sheet_(sheet)
    , frame_(framedPhotoSize)
{
    // picCerceve: the skin frame inside its own edges.
    frame_.fill(Qt::white);
    QPainter p(&frame_);
    paintInsideFrame(p, stageTemplate(), QSizeF(framedPhotoSize));
}

QPixmap FramedPhotos::framed(int photo) const
{
    // picKlavuz: the frame, then the photo inside it.
    QPixmap composed = frame_.copy();
    // An empty piece or a null sheet leaves the bare copy of the frame. Offset (4, 4) centres a
    // 120 x 140 photo in the 128 x 148 frame, four pixels on each side.
    const QRect piece = photoRect(photo);
    if (!piece.isEmpty() && !sheet_.isNull()) {
        QPainter p(&composed);
        p.drawImage(QPoint(4, 4), sheet_, piece);
    }
    return composed;
}

QImage photoSheet()
{
    // The host's picture is used only when it is not null. With no host, or a null picture, the
    // sheet is loaded from photoSheetPath().
    if (StageHost* host = stageHost()) {
        const QImage& sheet = host->picture("pFotolar");
        if (!sheet.isNull())
            return sheet;
    }
    return QImage(photoSheetPath());
}

} // namespace talvendo::namesfaces

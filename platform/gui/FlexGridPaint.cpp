// Painting and measuring the grid's cells.
#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridEditors.h"
#include "platform/gui/Fonts.h"

#include <QPainter>
#include <QTextLayout>
#include <QPaintEvent>
#include <algorithm>
#include <vector>

namespace talvendo {

namespace {

// Text keeps two pixels from the cell's sides.
constexpr int textMargin = 2;

// Carriage-return-and-line-feed pairs are replaced first; turning lone carriage returns into line
// feeds first would make each pair two line feeds, an empty line between every two lines.
QString lineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Places a box of the given size inside the area by an alignment code, where a negative code means
// left-centre. With an area 100 pixels wide at left 0 and a box 40 wide, centring gives x = 30 and
// right alignment gives x = 99 + 1 - 40 = 60. Left and top need no branch because x and y start
// there.
QPoint alignedPosition(const QRect& area, const QSize& size, int code)
{
    // An unset alignment of -1, as FlexCell keeps for a picture or text that has none, falls back
    // to code 1, left-centre.
    const Qt::Alignment a = alignmentFlags(code < 0 ? 1 : code);
    int x = area.left();
    int y = area.top();
    if (a & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    else if (a & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    if (a & Qt::AlignVCenter)
        y = area.top() + (area.height() - size.height()) / 2;
    else if (a & Qt::AlignBottom)
        y = area.bottom() + 1 - size.height();
    return {x, y};
}

// A cell's font by the values that tell it from another.
struct CellFontLook {
    double points;
    bool bold;
    bool underline;
    // Packs the look into one number: the size in hundredths of a point, rounded, shifted up two
    // bits, then bold in bit 1 and underline in bit 0. For example, 9.75 points bold gives 975 <<
    // 2 | 2 = 3902. Two looks share a key only when their sizes round to the same hundredth.
    quint64 key() const
    {
        return (static_cast<quint64>(std::llround(points * 100.0)) << 2) | (bold ? 2u : 0u) | (underline ? 1u : 0u);
    }
};

// Starts from the grid's size and boldness and lets the cell override each. A cell size of 0 and a
// bold of -1 keep the grid's. Underline has no grid value, so only a positive cell value
// underlines. A position outside the grid gets the grid's look.
CellFontLook cellFontLook(const FlexGridModel& model, int row, int col, double gridPoints, bool gridBold)
{
    CellFontLook look{gridPoints, gridBold, false};
    if (model.valid(row, col)) {
        const FlexCell& cell = model.cell(row, col);
        if (cell.fontSize > 0)
            look.points = cell.fontSize;
        if (cell.bold >= 0)
            look.bold = cell.bold != 0;
        look.underline = cell.underline > 0;
    }
    return look;
}

} // namespace

// The same key cellFont caches by, and the one that identifies the font in the key of a kept block
// picture.
quint64 FlexGrid::cellFontKey(int row, int col) const
{
    return cellFontLook(model_, row, col, fontSize_, fontBold_).key();
}

// Fonts are made once for each distinct key and then served from fontCache_, since painting asks
// for a font for every block.
QFont FlexGrid::cellFont(int row, int col) const
{
    const CellFontLook look = cellFontLook(model_, row, col, fontSize_, fontBold_);
    const quint64 key = look.key();
    const auto cached = fontCache_.constFind(key);
    if (cached != fontCache_.constEnd())
        return *cached;
    // Bold maps to QFont's weight 700, otherwise 400.
    QFont font = makeFont(fontName_, look.points, look.bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(look.underline);
    fontCache_.insert(key, font);
    return font;
}

// Picks the first colour that applies: the cell's own, then the fixed colour, then the alternate
// colour on every second scrolling row, then the grid's. With one fixed row, row 2 gives (2 - 1) %
// 2 = 1 and takes the alternate colour, while row 1 keeps backColor_.
QColor FlexGrid::cellBackColor(int row, int col, bool fixed) const
{
    const FlexCell& cell = model_.cell(row, col);
    if (cell.back.isValid())
        return cell.back;
    if (fixed)
        return backColorFixed_;
    if (backColorAlternate_.isValid() && (row - FixedRows()) % 2 == 1)
        return backColorAlternate_;
    return backColor_;
}

QColor FlexGrid::cellForeColor(int row, int col, bool fixed) const
{
    const FlexCell& cell = model_.cell(row, col);
    if (cell.fore.isValid())
        return cell.fore;
    return fixed ? foreColorFixed_ : foreColor_;
}

// The selection runs from the focus cell (row_, col_) to (rowSel_, colSel_) in either direction.
// Fixed rows and columns are never highlighted, and WithFocus highlights only while focusWithin_
// is set.
bool FlexGrid::isHighlighted(int row, int col) const
{
    if (highLight_ == FlexHighLight::Never || (highLight_ == FlexHighLight::WithFocus && !focusWithin_))
        return false;
    if (row < FixedRows() || col < FixedCols())
        return false;
    return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) && col >= std::min(col_, colSel_)
        && col <= std::max(col_, colSel_);
}

// Right and bottom come from the last cell's position plus its pixel size, and the QRect corners
// are inclusive, hence the - 1. When extendLastCol_ is set, a block ending in the last column
// reaches at least to the viewport's right edge.
QRect FlexGrid::blockRect(const CellRange& block) const
{
    const int left = colLeftAt(block.col1);
    const int top = rowTopAt(block.row1);
    int right = colLeftAt(block.col2) + model_.colPixels(block.col2);
    if (extendLastCol_ && block.col2 == Cols() - 1)
        right = std::max(right, viewport()->width());
    const int bottom = rowTopAt(block.row2) + model_.rowPixels(block.row2);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void FlexGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    const QRect dirty = event->rect();
    p.fillRect(dirty, backColorBkg_);
    // The four regions are painted in this order so that each later one lies over the earlier:
    // scrolling cells, fixed rows, fixed columns, then the corner. An empty range, such as fixed
    // rows 0 to -1, is skipped inside paintRegion.
    const int fh = fixedHeight();
    const int fw = fixedWidth();
    const int lastRow = Rows() - 1;
    const int lastCol = Cols() - 1;
    // Scrolling cells first; the fixed rows and columns lie over them. Only
    // the blocks that reach into the part to repaint are drawn.
    paintRegion(p, topRow_, lastRow, leftCol_, lastCol, QRect(fw, fh, area.width() - fw, area.height() - fh) & dirty);
    paintRegion(p, 0, FixedRows() - 1, leftCol_, lastCol, QRect(fw, 0, area.width() - fw, fh) & dirty);
    paintRegion(p, topRow_, lastRow, 0, FixedCols() - 1, QRect(0, fh, fw, area.height() - fh) & dirty);
    paintRegion(p, 0, FixedRows() - 1, 0, FixedCols() - 1, QRect(0, 0, fw, fh) & dirty);
    // A one-pixel line along the right and bottom of the last column and row, clamped to the
    // viewport, so it stays on screen when the sheet is larger than the viewport.
    if (sheetBorder_.isValid() && Rows() > 0 && Cols() > 0) {
        p.setClipping(false);
        const int right = std::min(area.width(), colLeftAt(lastCol) + model_.colPixels(lastCol));
        const int bottom = std::min(area.height(), rowTopAt(lastRow) + model_.rowPixels(lastRow));
        p.fillRect(QRect(right - 1, 0, 1, bottom), sheetBorder_);
        p.fillRect(QRect(0, bottom - 1, right, 1), sheetBorder_);
    }
}

// Collects the visible rows and columns that reach into clip, in ascending order. The loops stop
// at the first one starting past the clip, relying on positions growing with the index. Hidden and
// zero-size rows and columns are left out.
void FlexGrid::paintRegion(QPainter& p, int rowFrom, int rowTo, int colFrom, int colTo, const QRect& clip) const
{
    if (rowFrom > rowTo || colFrom > colTo || clip.isEmpty())
        return;
    std::vector<int> rows;
    for (int r = rowFrom; r <= rowTo; ++r) {
        if (model_.rowHidden(r) || model_.rowPixels(r) == 0)
            continue;
        const int top = rowTopAt(r);
        if (top > clip.bottom())
            break;
        if (top + model_.rowPixels(r) > clip.top())
            rows.push_back(r);
    }
    std::vector<int> cols;
    for (int c = colFrom; c <= colTo; ++c) {
        if (model_.colHidden(c))
            continue;
        const int left = colLeftAt(c);
        if (left > clip.right())
            break;
        // An extended last column is kept even at zero width, because its block stretches to the
        // viewport's edge.
        const bool extended = extendLastCol_ && c == Cols() - 1;
        if (model_.colPixels(c) == 0 && !extended)
            continue;
        if (left + model_.colPixels(c) > clip.left() || extended)
            cols.push_back(c);
    }
    if (rows.empty() || cols.empty())
        return;
    p.save();
    p.setClipRect(clip);
    for (const int r : rows) {
        for (const int c : cols) {
            CellRange block = model_.mergedRange(r, c);
            // Clamping the merged block to this region means a block that spans fixed and
            // scrolling cells is drawn separately in each region, under that region's clip.
            block.row1 = std::max(block.row1, rowFrom);
            block.row2 = std::min(block.row2, rowTo);
            block.col1 = std::max(block.col1, colFrom);
            block.col2 = std::min(block.col2, colTo);
            // Paint a block once, from its first cell on screen.
            const int firstRow = *std::lower_bound(rows.begin(), rows.end(), block.row1);
            const int firstCol = *std::lower_bound(cols.begin(), cols.end(), block.col1);
            if (r == firstRow && c == firstCol)
                paintBlock(p, block, blockRect(block));
        }
    }
    p.restore();
}

// The whole block takes its colours, font, picture and alignment from its top-left cell, and it is
// highlighted if any of its cells is.
void FlexGrid::paintBlock(QPainter& p, const CellRange& block, const QRect& rect) const
{
    const int r1 = block.row1;
    const int c1 = block.col1;
    const FlexCell& cell = model_.cell(r1, c1);
    const bool fixed = r1 < FixedRows() || c1 < FixedCols();
    bool highlighted = false;
    for (int r = block.row1; r <= block.row2 && !highlighted; ++r)
        for (int c = block.col1; c <= block.col2 && !highlighted; ++c)
            highlighted = isHighlighted(r, c);
    const bool editedHere = editing_ && block.contains(editRow_, editCol_);

    const QColor back = highlighted ? backColorSel_ : cellBackColor(r1, c1, fixed);

    // While a drop-down edit is pending, the pending value is shown, or, for a column's own list,
    // the cell's text. A text editor in the block leaves the text empty because the editor covers
    // it. Otherwise the cell's display text is used.
    QString text;
    if (editedHere && editIsCombo_ && comboPending_)
        text = editFromColumnList_ ? model_.displayText(r1, c1) : comboPendingValue_;
    else if (!(editedHere && !editIsCombo_))
        text = model_.displayText(r1, c1);
    // A pending value of "3" against the entry "#3;Blue" shows "Blue".
    if (editedHere && editIsCombo_ && comboPending_ && editFromColumnList_) {
        for (const ComboEntry& e : editEntries_)
            if (e.numbered && e.data == comboPendingValue_)
                text = e.text;
    }

    // Ground, picture and text as they are drawn on a ground of their own,
    // at the block's origin: the same pixels whether drawn here or kept.
    const auto draw = [&](QPainter& q, const QRect& area) {
        // The lambda gets a painter and an area so it can paint either straight onto the viewport
        // or into a kept picture at origin (0, 0).
        q.fillRect(area, back);
        if (!cell.picture.isNull()) {
            q.save();
            q.setClipRect(area, Qt::IntersectClip);
            const QRect placed(alignedPosition(area, cell.picture.size(), cell.pictureAlignment), cell.picture.size());
            q.drawPixmap(placed.topLeft(), cell.picture);
            if (highlighted) {
                // The picture hides the highlighted ground: the colour goes
                // over it instead, tinting its light parts as it would a cell.
                q.setCompositionMode(QPainter::CompositionMode_Multiply);
                q.fillRect(placed, back);
            }
            q.restore();
        }
        if (text.isEmpty())
            return;
        // Text alignment comes from the cell, then the column, then left-centre.
        const int code = cell.alignment >= 0 ? cell.alignment : model_.colAlignment(c1);
        int flags = static_cast<int>(alignmentFlags(code < 0 ? 1 : code));
        if (wordWrap_)
            flags |= Qt::TextWordWrap;
        // The margin applies only to the left and right sides; the vertical alignment uses the
        // whole height.
        const QRect textRect = area.adjusted(textMargin, 0, -textMargin, 0);
        q.save();
        q.setClipRect(area, Qt::IntersectClip);
        q.setFont(cellFont(r1, c1));
        const QString shown = lineBreaks(text);
        // Any non-zero style gets the light copy, not just the inset value.
        if (cell.textStyle != 0) {
            // The inset look: a light copy under the text, one pixel down-right.
            q.setPen(QColor(255, 255, 255));
            q.drawText(textRect.translated(1, 1), flags, shown);
        }
        q.setPen(highlighted ? foreColorSel_ : cellForeColor(r1, c1, fixed));
        q.drawText(textRect, flags, shown);
        q.restore();
    };

    // Blocks with no text, empty rectangles, or an area over 160,000 pixels are drawn directly.
    // Others are kept as pictures whose key holds everything that changes their pixels, so a kept
    // picture is reused only for an identical look.
    if (text.isEmpty() || rect.isEmpty() || rect.width() * rect.height() > 400 * 400) {
        draw(p, rect);
    } else {
        const int code = cell.alignment >= 0 ? cell.alignment : model_.colAlignment(c1);
        // The fonts are sized in pixels (their point size reads -1): the key
        // is the cell's own size, so a text kept in one size never stands
        // in for the same text in another.
        const BlockLook look{text,
                             fontName_,
                             cellFontKey(r1, c1),
                             rect.size(),
                             code | (wordWrap_ ? 0x100 : 0),
                             back.rgba(),
                             (highlighted ? foreColorSel_ : cellForeColor(r1, c1, fixed)).rgba(),
                             cell.textStyle,
                             cell.picture.isNull() ? 0 : cell.picture.cacheKey(),
                             cell.pictureAlignment};
        const QPixmap* kept = blockPictures_.object(look);
        if (!kept) {
            // draw fills the whole area with the ground first, so no pixel of the new pixmap is
            // left unpainted. The painter closes at the inner brace before the pixmap is cached.
            auto* picture = new QPixmap(rect.size());
            {
                QPainter q(picture);
                draw(q, QRect(QPoint(0, 0), rect.size()));
            }
            // The cost is in KiB at four bytes a pixel, with a minimum of 1: a 100 by 20 block
            // costs 8000 / 1024 = 7.
            const int cost = std::max(1, rect.width() * rect.height() * 4 / 1024);
            blockPictures_.insert(look, picture, cost);
            // QCache deletes an object whose cost exceeds its maximum instead of keeping it, so
            // the picture pointer may be gone. The lookup is repeated, and the fallback draws
            // directly.
            kept = blockPictures_.object(look);
        }
        if (kept)
            p.drawPixmap(rect.topLeft(), *kept);
        else
            draw(p, rect);
    }

    // Only the right and bottom edges are lined, one pixel inside the rectangle; the neighbouring
    // blocks' lines supply the left and top.
    const FlexGridLines lines = fixed ? gridLinesFixed_ : gridLines_;
    if (lines != FlexGridLines::None) {
        const QColor colour = fixed ? gridColorFixed_ : gridColor_;
        p.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
        p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    }

    // Borders of the cells along the block's outline, each inside its cell.
    for (int r = block.row1; r <= block.row2; ++r) {
        if (model_.rowHidden(r))
            continue;
        const int top = rowTopAt(r);
        const int height = model_.rowPixels(r);
        const auto& left = model_.cell(r, block.col1).borders[static_cast<std::size_t>(BorderSide::Left)];
        if (left.width > 0)
            p.fillRect(QRect(rect.left(), top, left.width, height), left.colour);
        const auto& right = model_.cell(r, block.col2).borders[static_cast<std::size_t>(BorderSide::Right)];
        if (right.width > 0)
            p.fillRect(QRect(rect.right() + 1 - right.width, top, right.width, height), right.colour);
    }
    for (int c = block.col1; c <= block.col2; ++c) {
        if (model_.colHidden(c))
            continue;
        const int left = colLeftAt(c);
        // The last column's border runs to the rectangle's right edge, so it covers an extended
        // last column's full width.
        const int width = c == block.col2 ? rect.right() + 1 - left : model_.colPixels(c);
        const auto& top = model_.cell(block.row1, c).borders[static_cast<std::size_t>(BorderSide::Top)];
        if (top.width > 0)
            p.fillRect(QRect(left, rect.top(), width, top.width), top.colour);
        const auto& bottom = model_.cell(block.row2, c).borders[static_cast<std::size_t>(BorderSide::Bottom)];
        if (bottom.width > 0)
            p.fillRect(QRect(left, rect.bottom() + 1 - bottom.width, width, bottom.width), bottom.colour);
    }

    // A cell counts as a list cell when its column has a list, or when it holds the focus cell and
    // the grid-wide comboList_ is set.
    const bool listCell = !model_.colComboList(c1).isEmpty() || (block.contains(row_, col_) && !comboList_.isEmpty());
    if ((editedHere && editIsCombo_ && showComboButton_ != FlexComboButton::Never) || (showComboButton_ == FlexComboButton::Always && listCell)) {
        // The drop-down button of a cell whose list is being edited.
        const int size = std::min(17, rect.height());
        const QRect button(rect.right() + 1 - size, rect.top() + (rect.height() - size) / 2, size, size);
        p.fillRect(button, palette().button());
        p.setPen(palette().dark().color());
        p.drawRect(button.adjusted(0, 0, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(palette().buttonText());
        const QPointF c = QRectF(button).center();
        p.drawPolygon(QPolygonF{{c.x() - 4, c.y() - 2}, {c.x() + 4, c.y() - 2}, {c.x(), c.y() + 2}});
        p.setBrush(Qt::NoBrush);
    }

    if (focusRect_ != FlexFocusRect::None && focusWithin_ && !editedHere && block.contains(row_, col_)) {
        QPen pen(highlighted ? foreColorSel_ : cellForeColor(r1, c1, fixed));
        pen.setWidth(focusRect_ == FlexFocusRect::Heavy ? 2 : 1);
        if (focusRect_ == FlexFocusRect::Light)
            pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A heavy rectangle uses a 2-pixel pen moved in by one pixel so both of its lines stay
        // inside the block; the -1 allows for the inclusive right and bottom.
        const int inset = focusRect_ == FlexFocusRect::Heavy ? 1 : 0;
        p.drawRect(rect.adjusted(inset, inset, -1 - inset, -1 - inset));
    }
}

// Sizes from the display texts in columns col1 to col2, after clamping them to the grid, and
// returns if nothing is left. The pixel result is converted to twips before extraSpace, itself in
// twips, is added. In row mode, 3 lines of 16 pixels give 48 × 15 = 720 twips plus extraSpace, and
// every row is set, fixed rows included.
void FlexGrid::AutoSize(int col1, int col2, bool equal, int extraSpace)
{
    col1 = std::max(0, col1);
    col2 = std::min(Cols() - 1, col2);
    if (col1 > col2)
        return;
    if (autoSizeMode_ == FlexAutoSize::RowHeight) {
        // Rows: each as high as its tallest text, wrapped in its column.
        // A row holds its lines at the font's height each, as the text is
        // drawn; an empty cell still holds one line.
        std::vector<int> heights(static_cast<std::size_t>(Rows()), 0);
        for (int r = 0; r < Rows(); ++r) {
            for (int c = col1; c <= col2; ++c) {
                const QFont font = cellFont(r, c);
                // The text width excludes both margins and is kept at least 1 so that line
                // breaking has a positive width.
                const int width = std::max(1, model_.colPixels(c) - 2 * textMargin);
                int lines = 0;
                for (const QString& paragraph : lineBreaks(model_.displayText(r, c)).split(QLatin1Char('\n'))) {
                    // Splitting empty text yields one empty paragraph, so an empty cell counts one
                    // line.
                    if (!wordWrap_ || paragraph.isEmpty()) {
                        ++lines;
                        continue;
                    }
                    QTextLayout layout(paragraph, font);
                    QTextOption option;
                    option.setWrapMode(QTextOption::WordWrap);
                    layout.setTextOption(option);
                    layout.beginLayout();
                    // Each line is given its width before the next is created, which is where the
                    // layout breaks the paragraph; it stops when no text is left.
                    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                        line.setLineWidth(width);
                        ++lines;
                    }
                    layout.endLayout();
                }
                const int height = lines * QFontMetrics(font).height();
                heights[static_cast<std::size_t>(r)] = std::max(heights[static_cast<std::size_t>(r)], height);
            }
        }
        // heights is empty only when the grid has no rows.
        const int tallest = heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
        for (int r = 0; r < Rows(); ++r)
            model_.setRowHeight(r, (equal ? tallest : heights[static_cast<std::size_t>(r)]) * twipsPerPixel + extraSpace);
    } else {
        // Columns: each as wide as its widest line.
        std::vector<int> widths;
        for (int c = col1; c <= col2; ++c) {
            int widest = 0;
            for (int r = 0; r < Rows(); ++r) {
                const QFontMetrics metrics(cellFont(r, c));
                for (const QString& line : lineBreaks(model_.displayText(r, c)).split(QLatin1Char('\n')))
                    widest = std::max(widest, metrics.horizontalAdvance(line));
            }
            widths.push_back(widest + 2 * textMargin);
        }
        // widths has at least one entry, since col1 <= col2 was checked on entry.
        const int widest = *std::max_element(widths.begin(), widths.end());
        for (int c = col1; c <= col2; ++c)
            model_.setColWidth(c, (equal ? widest : widths[static_cast<std::size_t>(c - col1)]) * twipsPerPixel
                                      + extraSpace);
    }
    // Called after the model's sizes change so that edges and scrolling are worked out again.
    geometryChanged();
}

} // namespace talvendo

#include "platform/gui/FlexGrid.h"

#include "platform/gui/FlexGridEditors.h"
#include "platform/gui/VbKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace talvendo {

namespace {

// Scroll bars are 17 pixels thick, as the windows' layouts count them.
class ScrollBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return 17;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* scrollBarStyle()
{
    static QPointer<ScrollBarStyle> style;
    if (!style) {
        style = new ScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

bool isWithin(const QWidget* widget, const QWidget* ancestor)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setStyle(scrollBarStyle());
    horizontalScrollBar()->setStyle(scrollBarStyle());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFontSize(fontSize_);
    geometryChanged();
}

FlexGrid::~FlexGrid()
{
    delete popup_;
}

// ---------------------------------------------------------------- shape

void FlexGrid::setRows(int rows)
{
    if (editing_ && editRow_ >= rows)
        cancelEdit();
    model_.setRows(rows);
    const int last = std::max(0, Rows() - 1);
    row_ = std::min(row_, last);
    rowSel_ = std::min(rowSel_, last);
    topRow_ = std::clamp(topRow_, FixedRows(), std::max(FixedRows(), last));
    geometryChanged();
}

void FlexGrid::setCols(int cols)
{
    if (editing_ && editCol_ >= cols)
        cancelEdit();
    model_.setCols(cols);
    const int last = std::max(0, Cols() - 1);
    col_ = std::min(col_, last);
    colSel_ = std::min(colSel_, last);
    leftCol_ = std::clamp(leftCol_, FixedCols(), std::max(FixedCols(), last));
    geometryChanged();
}

void FlexGrid::setFixedRows(int n)
{
    model_.setFixedRows(n);
    // The current cell leaves the fixed rows, as the top row does.
    if (row_ < FixedRows() && FixedRows() < Rows())
        row_ = rowSel_ = FixedRows();
    topRow_ = std::max(topRow_, FixedRows());
    geometryChanged();
}

void FlexGrid::setFixedCols(int n)
{
    model_.setFixedCols(n);
    if (col_ < FixedCols() && FixedCols() < Cols())
        col_ = colSel_ = FixedCols();
    leftCol_ = std::max(leftCol_, FixedCols());
    geometryChanged();
}

void FlexGrid::setRowHeight(int row, int twips)
{
    model_.setRowHeight(row, twips);
    geometryChanged();
}

void FlexGrid::setColWidth(int col, int twips)
{
    model_.setColWidth(col, twips);
    geometryChanged();
}

void FlexGrid::setRowHeightMin(int twips)
{
    model_.setRowHeightMin(twips);
    geometryChanged();
}

void FlexGrid::setRowHidden(int row, bool hidden)
{
    model_.setRowHidden(row, hidden);
    geometryChanged();
}

void FlexGrid::setColHidden(int col, bool hidden)
{
    model_.setColHidden(col, hidden);
    geometryChanged();
}

void FlexGrid::setColAlignment(int col, FlexAlign alignment)
{
    model_.setColAlignment(col, static_cast<int>(alignment));
    viewport()->update();
}

void FlexGrid::setMergeCells(MergeMode mode)
{
    model_.setMergeMode(mode);
    viewport()->update();
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    model_.setMergeRow(row, merge);
    viewport()->update();
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    model_.setMergeCol(col, merge);
    viewport()->update();
}

void FlexGrid::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    viewport()->update();
}

void FlexGrid::setExtendLastCol(bool extend)
{
    extendLastCol_ = extend;
    viewport()->update();
}

void FlexGrid::setFontName(const QString& family)
{
    fontName_ = family;
    fontCache_.clear();
    setFontSize(fontSize_);
}

void FlexGrid::setFontSize(double points)
{
    fontSize_ = points;
    // A row that was never sized is as high as a line of the grid's font.
    const QFontMetrics metrics(cellFont(-1, -1));
    model_.setDefaultRowHeight((metrics.height() + 4) * twipsPerPixel);
    geometryChanged();
}

void FlexGrid::setFontBold(bool bold)
{
    fontBold_ = bold;
    setFontSize(fontSize_);
}

// -------------------------------------------------------------- content

QString FlexGrid::TextMatrix(int row, int col) const
{
    return model_.valid(row, col) ? model_.cell(row, col).text : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!model_.valid(row, col))
        return;
    if (model_.cell(row, col).text == text && !editing_)
        return;
    // Equal texts merge: the blocks before and after the change repaint (a
    // grid not on screen yet is painted whole when it shows).
    const bool shown = viewport()->isVisible();
    const QRect before = shown ? rangeArea(row, col, row, col) : QRect();
    model_.cell(row, col).text = text;
    // The editor open on this cell shows what the program wrote.
    if (editing_ && !editIsCombo_ && editor_ && row == editRow_ && col == editCol_ && editor_->text() != text) {
        suppressChange_ = true;
        editor_->setText(text);
        suppressChange_ = false;
    }
    if (shown)
        invalidate(QRegion(before) + rangeArea(row, col, row, col));
}

QVariant FlexGrid::Cell(CellProperty property, int row, int col) const
{
    if (!model_.valid(row, col))
        return {};
    const FlexCell& c = model_.cell(row, col);
    switch (property) {
    case CellProperty::Text: return c.text;
    case CellProperty::TextStyle: return c.textStyle;
    case CellProperty::Alignment: return c.alignment >= 0 ? c.alignment : model_.colAlignment(col);
    case CellProperty::Picture: return c.picture.isNull() ? QVariant() : QVariant::fromValue(c.picture);
    case CellProperty::PictureAlignment: return c.pictureAlignment;
    case CellProperty::BackColor: return c.back.isValid() ? QVariant(c.back) : QVariant();
    case CellProperty::ForeColor: return c.fore.isValid() ? QVariant(c.fore) : QVariant();
    case CellProperty::FontSize: return c.fontSize > 0 ? c.fontSize : fontSize_;
    case CellProperty::FontBold: return c.bold >= 0 ? c.bold != 0 : fontBold_;
    case CellProperty::FontUnderline: return c.underline > 0;
    case CellProperty::TextDisplay: return model_.displayText(row, col);
    case CellProperty::Data: return c.data;
    }
    return {};
}

void FlexGrid::setCell(CellProperty property, int row1, int col1, int row2, int col2, const QVariant& value)
{
    const int r1 = std::max(0, std::min(row1, row2));
    const int r2 = std::min(Rows() - 1, std::max(row1, row2));
    const int c1 = std::max(0, std::min(col1, col2));
    const int c2 = std::min(Cols() - 1, std::max(col1, col2));
    const bool empty = !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    const QString text = value.toString();
    const QColor colour = empty ? QColor() : value.value<QColor>();
    const QPixmap picture = empty ? QPixmap() : value.value<QPixmap>();
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            FlexCell& cell = model_.cell(r, c);
            switch (property) {
            case CellProperty::Text: setTextMatrix(r, c, text); break;
            case CellProperty::TextStyle: cell.textStyle = value.toInt(); break;
            case CellProperty::Alignment: cell.alignment = empty ? -1 : value.toInt(); break;
            case CellProperty::Picture: cell.picture = picture; break;
            case CellProperty::PictureAlignment: cell.pictureAlignment = empty ? -1 : value.toInt(); break;
            case CellProperty::BackColor: cell.back = colour; break;
            case CellProperty::ForeColor: cell.fore = colour; break;
            case CellProperty::FontSize: cell.fontSize = empty ? 0.0 : value.toDouble(); break;
            case CellProperty::FontBold: cell.bold = empty ? -1 : (value.toBool() ? 1 : 0); break;
            case CellProperty::FontUnderline: cell.underline = empty ? -1 : (value.toBool() ? 1 : 0); break;
            case CellProperty::TextDisplay: break;
            case CellProperty::Data: cell.data = value; break;
            }
        }
    }
    if (property != CellProperty::Text && property != CellProperty::Data && r1 <= r2 && c1 <= c2)
        invalidate(rangeArea(r1, c1, r2, c2));
}

void FlexGrid::Clear()
{
    if (editing_)
        cancelEdit();
    model_.clear();
    viewport()->update();
}

void FlexGrid::setColComboList(int col, const QString& list)
{
    model_.setColComboList(col, list);
    viewport()->update();
}

// ------------------------------------------------- current cell and view

bool FlexGrid::moveTo(int row, int col)
{
    if (!model_.valid(row, col))
        return false;
    if (row == row_ && col == col_) {
        rowSel_ = row;
        colSel_ = col;
        return false;
    }
    // An open editor closes first and its text stays in its cell.
    if (editing_)
        commitEdit(true);
    const int oldRow = row_;
    const int oldCol = col_;
    bool cancel = false;
    emit BeforeRowColChange(oldRow, oldCol, row, col, cancel);
    if (cancel)
        return false;
    const QRect before = selectionArea();
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    invalidate(QRegion(before) + selectionArea());
    emit AfterRowColChange(oldRow, oldCol, row, col);
    return true;
}

void FlexGrid::setRow(int row)
{
    moveTo(row, col_);
}

void FlexGrid::setCol(int col)
{
    moveTo(row_, col);
}

void FlexGrid::Select(int row, int col)
{
    Select(row, col, row, col);
}

void FlexGrid::Select(int row, int col, int rowSel, int colSel)
{
    moveTo(row, col);
    const QRect before = selectionArea();
    rowSel_ = std::clamp(rowSel, 0, std::max(0, Rows() - 1));
    colSel_ = std::clamp(colSel, 0, std::max(0, Cols() - 1));
    invalidate(QRegion(before) + selectionArea());
}

int FlexGrid::fixedHeight() const
{
    return model_.rowEdge(FixedRows());
}

int FlexGrid::fixedWidth() const
{
    return model_.colEdge(FixedCols());
}

int FlexGrid::maxTopRow() const
{
    const int available = viewport()->height() - fixedHeight();
    const int bottom = model_.rowEdge(Rows());
    int top = Rows() - 1;
    while (top > FixedRows() && bottom - model_.rowEdge(top - 1) <= available)
        --top;
    if (bottom - model_.rowEdge(top) > available || top < FixedRows())
        top = std::max(FixedRows(), top);
    if (bottom - model_.rowEdge(FixedRows()) <= available)
        top = FixedRows();
    return std::max(FixedRows(), std::min(top, Rows() - 1));
}

int FlexGrid::maxLeftCol() const
{
    const int available = viewport()->width() - fixedWidth();
    const int right = model_.colEdge(Cols());
    int left = Cols() - 1;
    while (left > FixedCols() && right - model_.colEdge(left - 1) <= available)
        --left;
    if (right - model_.colEdge(FixedCols()) <= available)
        left = FixedCols();
    return std::max(FixedCols(), std::min(left, Cols() - 1));
}

void FlexGrid::setScroll(int topRow, int leftCol)
{
    topRow = std::clamp(topRow, FixedRows(), maxTopRow());
    leftCol = std::clamp(leftCol, FixedCols(), maxLeftCol());
    if (topRow == topRow_ && leftCol == leftCol_)
        return;
    const int oldTop = topRow_;
    const int oldLeft = leftCol_;
    topRow_ = topRow;
    leftCol_ = leftCol;
    updateScrollBars();
    positionEditor();
    viewport()->update();
    emit AfterScroll(oldTop, oldLeft, topRow_, leftCol_);
}

void FlexGrid::setTopRow(int row)
{
    setScroll(row, leftCol_);
}

void FlexGrid::setLeftCol(int col)
{
    setScroll(topRow_, col);
}

void FlexGrid::ShowCell(int row, int col)
{
    if (!model_.valid(row, col))
        return;
    int top = topRow_;
    int left = leftCol_;
    if (row >= FixedRows()) {
        const int available = viewport()->height() - fixedHeight();
        if (row < top)
            top = row;
        else
            while (top < row && model_.rowEdge(row + 1) - model_.rowEdge(top) > available)
                ++top;
    }
    if (col >= FixedCols()) {
        const int available = viewport()->width() - fixedWidth();
        if (col < left)
            left = col;
        else
            while (left < col && model_.colEdge(col + 1) - model_.colEdge(left) > available)
                ++left;
    }
    setScroll(top, left);
}

int FlexGrid::rowTopAt(int row) const
{
    if (row < FixedRows())
        return model_.rowEdge(row);
    return fixedHeight() + model_.rowEdge(row) - model_.rowEdge(topRow_);
}

int FlexGrid::colLeftAt(int col) const
{
    if (col < FixedCols())
        return model_.colEdge(col);
    return fixedWidth() + model_.colEdge(col) - model_.colEdge(leftCol_);
}

QRect FlexGrid::rangeArea(int row1, int col1, int row2, int col2) const
{
    row1 = std::max(row1, 0);
    col1 = std::max(col1, 0);
    row2 = std::min(row2, Rows() - 1);
    col2 = std::min(col2, Cols() - 1);
    if (row1 > row2 || col1 > col2)
        return {};
    QRect area = blockRect({row1, col1, row2, col2});
    // A merged block reaching in from outside crosses the range's border.
    if (model_.mergeMode() != MergeMode::Never) {
        const auto add = [&](int r, int c) { area |= blockRect(model_.mergedRange(r, c)); };
        for (int c = col1; c <= col2; ++c) {
            add(row1, c);
            add(row2, c);
        }
        for (int r = row1; r <= row2; ++r) {
            add(r, col1);
            add(r, col2);
        }
    }
    // The last column may be drawn out to the viewport's edge.
    if (extendLastCol_ && col2 == Cols() - 1)
        area.setRight(std::max(area.right(), viewport()->width() - 1));
    return area;
}

QRect FlexGrid::selectionArea() const
{
    return rangeArea(std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_), std::max(col_, colSel_));
}

void FlexGrid::invalidate(const QRegion& area)
{
    const QRegion visible = area.intersected(viewport()->rect());
    if (!visible.isEmpty())
        viewport()->update(visible);
}

int FlexGrid::rowTopPixels(int row) const
{
    return rowTopAt(row);
}

int FlexGrid::colLeftPixels(int col) const
{
    return colLeftAt(col);
}

QRect FlexGrid::cellRect(int row, int col) const
{
    if (!model_.valid(row, col))
        return {};
    int width = model_.colPixels(col);
    if (extendLastCol_ && col == Cols() - 1)
        width = std::max(width, viewport()->width() - colLeftAt(col));
    return QRect(colLeftAt(col), rowTopAt(row), width, model_.rowPixels(row));
}

void FlexGrid::hitTest(const QPointF& pos, int& row, int& col) const
{
    row = -1;
    col = -1;
    const int x = static_cast<int>(std::floor(pos.x()));
    const int y = static_cast<int>(std::floor(pos.y()));
    auto findRow = [&](int from, int to) {
        for (int r = from; r < to; ++r) {
            if (model_.rowHidden(r))
                continue;
            const int top = rowTopAt(r);
            if (y >= top && y < top + model_.rowPixels(r))
                return r;
        }
        return -1;
    };
    auto findCol = [&](int from, int to) {
        for (int c = from; c < to; ++c) {
            if (model_.colHidden(c))
                continue;
            const int left = colLeftAt(c);
            int width = model_.colPixels(c);
            if (extendLastCol_ && c == Cols() - 1)
                width = std::max(width, viewport()->width() - left);
            if (x >= left && x < left + width)
                return c;
        }
        return -1;
    };
    row = y < fixedHeight() ? findRow(0, FixedRows()) : findRow(topRow_, Rows());
    col = x < fixedWidth() ? findCol(0, FixedCols()) : findCol(leftCol_, Cols());
    if (row < 0 || col < 0)
        row = col = -1;
}

void FlexGrid::geometryChanged()
{
    updateScrollBars();
    positionEditor();
    viewport()->update();
}

void FlexGrid::updateScrollBars()
{
    if (syncingScrollBars_)
        return;
    syncingScrollBars_ = true;
    const QRect inner = contentsRect();
    const int contentW = model_.colEdge(Cols());
    const int contentH = model_.rowEdge(Rows());
    const bool allowH = static_cast<int>(scrollBars_) & 1;
    const bool allowV = static_cast<int>(scrollBars_) & 2;
    bool needV = false;
    bool needH = false;
    for (int pass = 0; pass < 2; ++pass) {
        needV = allowV && contentH > inner.height() - (needH ? 17 : 0);
        needH = allowH && contentW > inner.width() - (needV ? 17 : 0);
    }
    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    // Keep the view inside its range after a change of size.
    topRow_ = std::clamp(topRow_, FixedRows(), maxTopRow());
    leftCol_ = std::clamp(leftCol_, FixedCols(), maxLeftCol());

    auto visibleCount = [](int available, const auto& edge, int from, int to) {
        int n = 0;
        for (int i = from; i < to && edge(i + 1) - edge(from) <= available; ++i)
            ++n;
        return std::max(1, n);
    };
    const int rowsShown = visibleCount(viewport()->height() - fixedHeight(),
                                       [this](int i) { return model_.rowEdge(i); }, topRow_, Rows());
    const int colsShown = visibleCount(viewport()->width() - fixedWidth(),
                                       [this](int i) { return model_.colEdge(i); }, leftCol_, Cols());
    verticalScrollBar()->setRange(0, maxTopRow() - FixedRows());
    verticalScrollBar()->setPageStep(std::max(1, rowsShown - 1));
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setValue(topRow_ - FixedRows());
    verticalScrollBar()->setTracking(scrollTrack_);
    horizontalScrollBar()->setRange(0, maxLeftCol() - FixedCols());
    horizontalScrollBar()->setPageStep(std::max(1, colsShown - 1));
    horizontalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setValue(leftCol_ - FixedCols());
    horizontalScrollBar()->setTracking(scrollTrack_);
    syncingScrollBars_ = false;
}

void FlexGrid::scrollContentsBy(int, int)
{
    if (syncingScrollBars_)
        return;
    setScroll(verticalScrollBar()->value() + FixedRows(), horizontalScrollBar()->value() + FixedCols());
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    geometryChanged();
}

// ----------------------------------------------------------------- look

void FlexGrid::setBackColor(const QColor& c)
{
    backColor_ = c;
    viewport()->update();
}
void FlexGrid::setForeColor(const QColor& c)
{
    foreColor_ = c;
    viewport()->update();
}
void FlexGrid::setBackColorFixed(const QColor& c)
{
    backColorFixed_ = c;
    viewport()->update();
}
void FlexGrid::setForeColorFixed(const QColor& c)
{
    foreColorFixed_ = c;
    viewport()->update();
}
void FlexGrid::setBackColorBkg(const QColor& c)
{
    backColorBkg_ = c;
    viewport()->update();
}
void FlexGrid::setBackColorAlternate(const QColor& c)
{
    backColorAlternate_ = c;
    viewport()->update();
}
void FlexGrid::setBackColorSel(const QColor& c)
{
    backColorSel_ = c;
    viewport()->update();
}
void FlexGrid::setForeColorSel(const QColor& c)
{
    foreColorSel_ = c;
    viewport()->update();
}
void FlexGrid::setGridLines(FlexGridLines style)
{
    gridLines_ = style;
    viewport()->update();
}
void FlexGrid::setGridLinesFixed(FlexGridLines style)
{
    gridLinesFixed_ = style;
    viewport()->update();
}
void FlexGrid::setGridColor(const QColor& c)
{
    gridColor_ = c;
    viewport()->update();
}
void FlexGrid::setGridColorFixed(const QColor& c)
{
    gridColorFixed_ = c;
    viewport()->update();
}
void FlexGrid::setSheetBorder(const QColor& c)
{
    sheetBorder_ = c;
    viewport()->update();
}

void FlexGrid::setBorderStyle(FlexBorder style)
{
    borderStyle_ = style;
    if (style == FlexBorder::Flat) {
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameShape(QFrame::NoFrame);
    }
    geometryChanged();
}

void FlexGrid::setFocusRect(FlexFocusRect style)
{
    focusRect_ = style;
    viewport()->update();
}

void FlexGrid::setHighLight(FlexHighLight mode)
{
    highLight_ = mode;
    viewport()->update();
}

void FlexGrid::setMousePointer(FlexPointer pointer)
{
    mousePointer_ = pointer;
    applyMousePointer();
}

void FlexGrid::setMouseIcon(const QCursor& cursor)
{
    mouseIcon_ = cursor;
    applyMousePointer();
}

void FlexGrid::applyMousePointer()
{
    switch (mousePointer_) {
    case FlexPointer::Arrow: viewport()->setCursor(Qt::ArrowCursor); break;
    case FlexPointer::Custom: viewport()->setCursor(mouseIcon_); break;
    case FlexPointer::Default: viewport()->unsetCursor(); break;
    }
}

void FlexGrid::CellBorder(const QColor& colour, int left, int top, int right, int bottom, int vertical,
                          int horizontal)
{
    const int r1 = std::min(row_, rowSel_);
    const int r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_);
    const int c2 = std::max(col_, colSel_);
    auto set = [&](int r, int c, BorderSide side, int width) {
        if (width < 0 || !model_.valid(r, c))
            return;
        auto& line = model_.cell(r, c).borders[static_cast<std::size_t>(side)];
        line.width = std::min(width, 3);
        line.colour = colour;
    };
    for (int r = r1; r <= r2; ++r) {
        set(r, c1, BorderSide::Left, left);
        set(r, c2, BorderSide::Right, right);
        for (int c = c1; c < c2; ++c) {
            set(r, c, BorderSide::Right, vertical);
            set(r, c + 1, BorderSide::Left, vertical < 0 ? -1 : 0);
        }
    }
    for (int c = c1; c <= c2; ++c) {
        set(r1, c, BorderSide::Top, top);
        set(r2, c, BorderSide::Bottom, bottom);
        for (int r = r1; r < r2; ++r) {
            set(r, c, BorderSide::Bottom, horizontal);
            set(r + 1, c, BorderSide::Top, horizontal < 0 ? -1 : 0);
        }
    }
    viewport()->update();
}

void FlexGrid::setShowComboButton(FlexComboButton mode)
{
    showComboButton_ = mode;
    viewport()->update();
}

void FlexGrid::setScrollBars(FlexScrollBars bars)
{
    scrollBars_ = bars;
    geometryChanged();
}

void FlexGrid::setScrollTrack(bool track)
{
    scrollTrack_ = track;
    updateScrollBars();
}

// --------------------------------------------------------------- events

bool FlexGrid::moveByKey(int keyCode, int shift)
{
    auto nextRow = [&](int from, int step) {
        for (int r = from + step; r >= FixedRows() && r < Rows(); r += step)
            if (!model_.rowHidden(r))
                return r;
        return -1;
    };
    auto nextCol = [&](int from, int step) {
        for (int c = from + step; c >= FixedCols() && c < Cols(); c += step)
            if (!model_.colHidden(c))
                return c;
        return -1;
    };
    auto pageRows = [&]() {
        const int shown = verticalScrollBar()->pageStep();
        return std::max(1, shown);
    };
    int row = row_;
    int col = col_;
    switch (keyCode) {
    case VbKey::Left: col = nextCol(col_, -1); break;
    case VbKey::Right: col = nextCol(col_, +1); break;
    case VbKey::Up: row = nextRow(row_, -1); break;
    case VbKey::Down: row = nextRow(row_, +1); break;
    case VbKey::PageUp: row = std::max(FixedRows(), row_ - pageRows()); break;
    case VbKey::PageDown: row = std::min(Rows() - 1, row_ + pageRows()); break;
    case VbKey::Home:
        col = FixedCols();
        if (shift & 2)
            row = FixedRows();
        break;
    case VbKey::End:
        col = Cols() - 1;
        if (shift & 2)
            row = Rows() - 1;
        break;
    case VbKey::Tab:
        if (shift & 1) {
            col = nextCol(col_, -1);
            if (col < 0 && nextRow(row_, -1) >= 0) {
                row = nextRow(row_, -1);
                col = Cols() - 1;
            }
        } else {
            col = nextCol(col_, +1);
            if (col < 0 && nextRow(row_, +1) >= 0) {
                row = nextRow(row_, +1);
                col = FixedCols();
            }
        }
        break;
    default: return false;
    }
    if (row < 0 || col < 0)
        return true; // at the edge: the key is spent
    if (moveTo(row, col))
        ShowCell(row_, col_);
    return true;
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    int keyCode = vbKeyCode(*event);
    const int shift = vbShift(event->modifiers()) | (event->key() == Qt::Key_Backtab ? 1 : 0);
    emit KeyDown(keyCode, shift);
    event->accept();
    if (keyCode == 0)
        return;
    switch (keyCode) {
    case VbKey::Left:
    case VbKey::Right:
    case VbKey::Up:
    case VbKey::Down:
    case VbKey::PageUp:
    case VbKey::PageDown:
    case VbKey::Home:
    case VbKey::End:
        moveByKey(keyCode, shift);
        return;
    case VbKey::Tab:
        if (tabBehavior_ == FlexTab::Cells)
            moveByKey(keyCode, shift);
        return;
    case VbKey::F2:
        if (editable_ != FlexEdit::None)
            EditCell();
        return;
    default: break;
    }
    int keyAscii = vbKeyAscii(*event);
    if (keyAscii == 0)
        return;
    emit KeyPress(keyAscii);
    if (keyAscii == 0 || editable_ == FlexEdit::None || !model_.valid(row_, col_))
        return;
    if (!activeComboList().isEmpty()) {
        // A list cell opens its list; nothing is typed into it.
        if (keyAscii == 13 || keyAscii == 32 || keyAscii >= 32)
            EditCell();
        return;
    }
    if (keyAscii < 32)
        return; // Backspace, Enter and Escape do nothing without an editor
    editorTyped(keyAscii);
}

bool FlexGrid::event(QEvent* event)
{
    // With Tab moving between cells, Tab and Shift+Tab are the grid's keys.
    if (event->type() == QEvent::KeyPress && tabBehavior_ == FlexTab::Cells) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    int row = -1;
    int col = -1;
    hitTest(event->position(), row, col);
    mouseRow_ = row;
    mouseCol_ = col;
    pressInside_ = true;
    if (focusPolicy() != Qt::NoFocus && !isWithin(QApplication::focusWidget(), this))
        setFocus(Qt::MouseFocusReason);
    const bool left = event->button() == Qt::LeftButton;
    const bool onCell = row >= FixedRows() && col >= FixedCols() && row >= 0 && col >= 0;
    // Where the mouse edits, merged cells are one box and edited as one: a
    // click on any part of it is a click on the box's current cell, or else
    // on its first cell when the part clicked cannot be entered.
    const bool editsByMouse = editable_ == FlexEdit::KeyboardMouse;
    const CellRange box = onCell ? model_.mergedRange(row, col) : CellRange{row, col, row, col};
    int targetRow = row;
    int targetCol = col;
    if (editsByMouse && box.contains(row_, col_)) {
        targetRow = row_;
        targetCol = col_;
    }
    const bool wasCurrent = targetRow == row_ && targetCol == col_;
    if (left && onCell) {
        if (editing_ && (targetRow != editRow_ || targetCol != editCol_))
            commitEdit(true);
        bool moved = moveTo(targetRow, targetCol);
        if (!moved && !wasCurrent && editsByMouse && (box.row1 != targetRow || box.col1 != targetCol))
            moved = moveTo(box.row1, box.col1);
        if (moved)
            ShowCell(row_, col_);
    }
    emit MouseDown(vbButton(event->button()), vbShift(event->modifiers()), event->position().x(),
                   event->position().y());
    if (left && onCell && editsByMouse && box.contains(row_, col_)) {
        if (!activeComboList().isEmpty() || wasCurrent)
            EditCell();
    }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressInside_ && event->button() == Qt::LeftButton) {
        pressInside_ = false;
        emit Click();
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    hitTest(event->position(), mouseRow_, mouseCol_);
    emit MouseMove(vbButton(event->buttons()), vbShift(event->modifiers()), event->position().x(),
                   event->position().y());
}

void FlexGrid::leaveEvent(QEvent* event)
{
    mouseRow_ = mouseCol_ = -1;
    QAbstractScrollArea::leaveEvent(event);
}

void FlexGrid::wheelEvent(QWheelEvent* event)
{
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        setScroll(topRow_ - 3 * notches, leftCol_);
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (!suppressGotFocus_ && !focusWithin_) {
        focusWithin_ = true;
        emit GotFocus();
    }
    focusWithin_ = true;
    suppressGotFocus_ = false;
    // The keys go to an open editor.
    if (editing_ && !editIsCombo_ && editor_ && editor_->isVisible())
        editor_->setFocus(Qt::OtherFocusReason);
    invalidate(selectionArea());
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    focusLeft();
    invalidate(selectionArea());
}

void FlexGrid::focusLeft()
{
    const QWidget* now = QApplication::focusWidget();
    if (isWithin(now, this) || (popup_ && isWithin(now, popup_)))
        return;
    if (now == nullptr && QApplication::activePopupWidget() == popup_ && popup_)
        return;
    focusWithin_ = false;
    // Leaving the grid ends a typed edit, its text kept.
    if (editing_ && !editIsCombo_ && now != nullptr)
        commitEdit(true);
}

} // namespace talvendo

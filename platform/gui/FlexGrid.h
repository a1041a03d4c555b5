#pragma once

#include <type_traits>

#include "platform/gui/FlexGridModel.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QFont>
#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <memory>

class QLineEdit;
class QListWidget;

namespace talvendo {

class GridEditor;
class GridComboPopup;

// The grid control of the program: every control whose name begins with
// "g" is one of these. It speaks the vocabulary the windows are written in:
// Rows, Cols, TextMatrix, Cell, Row, Col, TopRow, ... and raises its events
// as signals of the same names, with the arguments a handler may change
// passed by reference (Cancel, KeyAscii, KeyCode, FinishEdit).
//
// Sizes of rows and columns are twips (15 to the pixel) and are kept as
// given; the pixel edges of rows and columns sit at the rounded running sums.
class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // --- Shape -----------------------------------------------------------
    int Rows() const { return model_.rows(); }
    void setRows(int rows);
    int Cols() const { return model_.cols(); }
    void setCols(int cols);
    int FixedRows() const { return model_.fixedRows(); }
    void setFixedRows(int n);
    int FixedCols() const { return model_.fixedCols(); }
    void setFixedCols(int n);
    int RowHeight(int row) const { return model_.rowHeight(row); }
    void setRowHeight(int row, int twips); // row -1: every row
    int ColWidth(int col) const { return model_.colWidth(col); }
    void setColWidth(int col, int twips); // col -1: every column
    int RowHeightMin() const { return model_.rowHeightMin(); }
    void setRowHeightMin(int twips);
    bool RowHidden(int row) const { return model_.rowHidden(row); }
    void setRowHidden(int row, bool hidden);
    bool ColHidden(int col) const { return model_.colHidden(col); }
    void setColHidden(int col, bool hidden);
    FlexAlign ColAlignment(int col) const { return static_cast<FlexAlign>(model_.colAlignment(col)); }
    void setColAlignment(int col, FlexAlign alignment); // col -1: every column
    // AutoSizeMode 0 fits column widths, 1 row heights. AutoSize measures
    // the texts of columns col1 to col2 (wrapped in the column width for
    // rows) and adds extraSpace twips.
    FlexAutoSize AutoSizeMode() const { return autoSizeMode_; }
    void setAutoSizeMode(FlexAutoSize mode) { autoSizeMode_ = mode; }
    void AutoSize(int col1, int col2, bool equal = false, int extraSpace = 0);
    MergeMode MergeCells() const { return model_.mergeMode(); }
    void setMergeCells(MergeMode mode);
    bool MergeRow(int row) const { return model_.mergeRow(row); }
    void setMergeRow(int row, bool merge);
    bool MergeCol(int col) const { return model_.mergeCol(col); }
    void setMergeCol(int col, bool merge);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    bool ExtendLastCol() const { return extendLastCol_; }
    void setExtendLastCol(bool extend);

    // The grid's font: family, size in points (at 96 dots per inch), bold.
    QString FontName() const { return fontName_; }
    void setFontName(const QString& family);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold);

    // --- Content ---------------------------------------------------------
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QVariant Cell(CellProperty property, int row, int col) const;
    void setCell(CellProperty property, int row1, int col1, int row2, int col2, const QVariant& value);
    // A mode of the grid (an alignment, a text style) set into cells.
    template <typename Mode>
        requires std::is_enum_v<Mode>
    void setCell(CellProperty property, int row1, int col1, int row2, int col2, Mode value)
    {
        setCell(property, row1, col1, row2, col2, QVariant(static_cast<int>(value)));
    }
    template <typename Mode>
        requires std::is_enum_v<Mode>
    void setCell(CellProperty property, int row, int col, Mode value)
    {
        setCell(property, row, col, row, col, QVariant(static_cast<int>(value)));
    }
    void setCell(CellProperty property, int row, int col, const QVariant& value)
    {
        setCell(property, row, col, row, col, value);
    }
    // Removes every text, data, format, border and merge mark.
    void Clear();
    // A drop-down list for every cell of a column; one whose entries carry
    // numbers ("#3;THU") also shows a cell holding "3" as "THU".
    QString ColComboList(int col) const { return model_.colComboList(col); }
    void setColComboList(int col, const QString& list);
    // The list of the next cell to be edited; it takes precedence over the
    // column's list. Empty: no list.
    QString ComboList() const { return comboList_; }
    void setComboList(const QString& list) { comboList_ = list; }

    // --- Current cell and view -------------------------------------------
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Makes (row, col) the current cell (one move) and extends the
    // selection, on which CellBorder acts, to (rowSel, colSel).
    void Select(int row, int col);
    void Select(int row, int col, int rowSel, int colSel);
    int TopRow() const { return topRow_; }
    void setTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void setLeftCol(int col);
    // Scrolls just enough to show the cell.
    void ShowCell(int row, int col);
    int ColPos(int col) const { return model_.colPosTwips(col); }
    int RowPos(int row) const { return model_.rowPosTwips(row); }
    // The cell under the mouse, -1 outside the cells.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // --- Look ------------------------------------------------------------
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& c);
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& c);
    QColor BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(const QColor& c);
    QColor ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(const QColor& c);
    QColor BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(const QColor& c);
    QColor BackColorAlternate() const { return backColorAlternate_; }
    void setBackColorAlternate(const QColor& c);
    QColor BackColorSel() const { return backColorSel_; }
    void setBackColorSel(const QColor& c);
    QColor ForeColorSel() const { return foreColorSel_; }
    void setForeColorSel(const QColor& c);
    // Grid lines: 0 none, 1 flat (one pixel on the right and bottom of a cell).
    FlexGridLines GridLines() const { return gridLines_; }
    void setGridLines(FlexGridLines style);
    FlexGridLines GridLinesFixed() const { return gridLinesFixed_; }
    void setGridLinesFixed(FlexGridLines style);
    QColor GridColor() const { return gridColor_; }
    void setGridColor(const QColor& c);
    QColor GridColorFixed() const { return gridColorFixed_; }
    void setGridColorFixed(const QColor& c);
    // A line along the right and bottom of the last cells; invalid: none.
    QColor SheetBorder() const { return sheetBorder_; }
    void setSheetBorder(const QColor& c);
    // 0 none, 1 a one-pixel flat border around the control.
    FlexBorder BorderStyle() const { return borderStyle_; }
    void setBorderStyle(FlexBorder style);
    // Current-cell look: FocusRect 0 none, 1 light, 2 heavy, 3 solid;
    // HighLight 0 never, 1 always, 2 while the grid has the focus.
    FlexFocusRect FocusRect() const { return focusRect_; }
    void setFocusRect(FlexFocusRect style);
    FlexHighLight HighLight() const { return highLight_; }
    void setHighLight(FlexHighLight mode);
    // 0 default, 1 arrow, 99 the grid's own MouseIcon. Takes effect at once.
    FlexPointer MousePointer() const { return mousePointer_; }
    void setMousePointer(FlexPointer pointer);
    void setMouseIcon(const QCursor& cursor);
    // The border of the selected range: widths in pixels (1 to 3, 0 none,
    // -1 unchanged) of the left, top, right and bottom outer edges and of
    // the vertical and horizontal lines inside. Each cell keeps its own
    // edges, drawn inside it, so two neighbours can show two lines.
    void CellBorder(const QColor& colour, int left, int top, int right, int bottom, int vertical, int horizontal);
    // 0 none, 1 horizontal, 2 vertical, 3 both (each only when needed).
    FlexScrollBars ScrollBars() const { return scrollBars_; }
    void setScrollBars(FlexScrollBars bars);
    bool ScrollTrack() const { return scrollTrack_; }
    void setScrollTrack(bool track);
    // 0 none, 1 by keyboard, 2 by keyboard and mouse.
    FlexEdit Editable() const { return editable_; }
    void setEditable(FlexEdit mode) { editable_ = mode; }
    // The drop-down button of a list cell: 0 never, 1 while its list is
    // edited, 2 always.
    FlexComboButton ShowComboButton() const { return showComboButton_; }
    void setShowComboButton(FlexComboButton mode);
    // 0 Tab leaves the grid, 1 Tab moves between cells.
    FlexTab TabBehavior() const { return tabBehavior_; }
    void setTabBehavior(FlexTab behavior) { tabBehavior_ = behavior; }

    // --- Editing ---------------------------------------------------------
    // Opens the editor (or the cell's drop-down list) on the current cell,
    // through BeforeEdit. Nothing happens while it is already open there.
    void EditCell();
    bool isEditing() const;
    QString EditText() const;
    void setEditText(const QString& text); // raises ChangeEdit like typing
    int EditMaxLength() const { return editMaxLength_; }
    void setEditMaxLength(int length) { editMaxLength_ = length; }
    int EditSelStart() const;
    void setEditSelStart(int position);
    int ComboIndex() const { return comboIndex_; }
    QString ComboItemText() const { return comboItemText_; }
    // Closes an open editor, its text becoming the cell's text.
    void FinishEditing();

    // --- Layout helpers --------------------------------------------------
    int rowTopPixels(int row) const; // in the viewport, after scrolling
    int colLeftPixels(int col) const;
    QRect cellRect(int row, int col) const; // viewport pixels of the visible part
    int contentWidthPixels() const { return model_.colEdge(Cols()); }
    int contentHeightPixels() const { return model_.rowEdge(Rows()); }
    const FlexGridModel& model() const { return model_; }
    // The font a cell is drawn in.
    QFont cellFont(int row, int col) const;

signals:
    void GotFocus();
    void Click();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    void BeforeEdit(int row, int col, bool& cancel);
    void AfterEdit(int row, int col);
    void KeyPressEdit(int row, int col, int& keyAscii);
    void KeyDownEdit(int row, int col, int& keyCode, int shift);
    void ChangeEdit();
    void ComboCloseUp(int row, int col, bool& finishEdit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridEditor;
    friend class GridComboPopup;

    // Moves the current cell through BeforeRowColChange and
    // AfterRowColChange; false when refused or not a move.
    bool moveTo(int row, int col);
    bool moveByKey(int keyCode, int shift);
    void setScroll(int topRow, int leftCol);
    int maxTopRow() const;
    int maxLeftCol() const;
    int fixedHeight() const;
    int fixedWidth() const;
    void updateScrollBars();
    void geometryChanged();
    void hitTest(const QPointF& pos, int& row, int& col) const;
    void applyMousePointer();
    void focusLeft();

    // Editing.
    QString activeComboList() const;
    bool beginEdit(int row, int col, bool& cancelled);
    void openTextEditor(const QString& text);
    void insertCharacter(int keyAscii);
    void restoreFocusFromEditor();
    void openComboPopup();
    void commitEdit(bool raiseAfterEdit);
    void cancelEdit();
    void closeEditorWidgets();
    void positionEditor();
    bool handleEditorKey(QKeyEvent* event);
    void editorTyped(int keyAscii);
    void comboChosen(int index);
    void comboDismissed();
    void emitChangeEdit();

    // Painting.
    void paintRegion(QPainter& p, int rowFrom, int rowTo, int colFrom, int colTo, const QRect& clip) const;
    void paintBlock(QPainter& p, const CellRange& block, const QRect& rect) const;
    // What tells a cell's font from another: its size, boldness and underline.
    quint64 cellFontKey(int row, int col) const;
    QColor cellBackColor(int row, int col, bool fixed) const;
    QColor cellForeColor(int row, int col, bool fixed) const;
    bool isHighlighted(int row, int col) const;
    int rowTopAt(int row) const;
    int colLeftAt(int col) const;
    QRect blockRect(const CellRange& block) const;
    // The viewport area of a range of cells with every merged block that
    // reaches into it; the repaint of a change covers only this.
    QRect rangeArea(int row1, int col1, int row2, int col2) const;
    QRect selectionArea() const;
    void invalidate(const QRegion& area);

    FlexGridModel model_;
    mutable QHash<quint64, QFont> fontCache_;
    // Cells with text, drawn once with their ground and kept as pictures:
    // laying text out is most of a paint, and most cells do not change
    // between paints. Keyed by everything the drawing depends on.
    struct BlockLook {
        QString text;
        QString family;
        quint64 font = 0;
        QSize size;
        int flags = 0;
        QRgb back = 0;
        QRgb fore = 0;
        int textStyle = 0;
        qint64 picture = 0;
        int pictureAlignment = 0;
        bool operator==(const BlockLook&) const = default;
    };
    friend size_t qHash(const BlockLook& look, size_t seed) noexcept
    {
        return qHashMulti(seed, look.text, look.font, look.size.width(), look.size.height(), look.flags, look.back,
                          look.fore, look.picture);
    }
    mutable QCache<BlockLook, QPixmap> blockPictures_{16 * 1024}; // cost in KiB
    QString fontName_ = QStringLiteral("Tahoma");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    bool wordWrap_ = false;
    bool extendLastCol_ = false;
    FlexAutoSize autoSizeMode_ = FlexAutoSize::ColWidth;

    QColor backColor_{Qt::white};
    QColor foreColor_{Qt::black};
    QColor backColorFixed_{192, 192, 192};
    QColor foreColorFixed_{Qt::black};
    QColor backColorBkg_{128, 128, 128};
    QColor backColorAlternate_;
    QColor backColorSel_{0, 0, 128};
    QColor foreColorSel_{Qt::white};
    FlexGridLines gridLines_ = FlexGridLines::Flat;
    FlexGridLines gridLinesFixed_ = FlexGridLines::Flat;
    QColor gridColor_{192, 192, 192};
    QColor gridColorFixed_{128, 128, 128};
    QColor sheetBorder_;
    FlexBorder borderStyle_ = FlexBorder::None;
    FlexFocusRect focusRect_ = FlexFocusRect::Light;
    FlexHighLight highLight_ = FlexHighLight::Always;
    FlexPointer mousePointer_ = FlexPointer::Default;
    QCursor mouseIcon_{Qt::PointingHandCursor};
    FlexScrollBars scrollBars_ = FlexScrollBars::Both;
    bool scrollTrack_ = true;
    FlexEdit editable_ = FlexEdit::None;
    FlexTab tabBehavior_ = FlexTab::Controls;
    FlexComboButton showComboButton_ = FlexComboButton::Editing;

    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    int topRow_ = 0;
    int leftCol_ = 0;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    bool pressInside_ = false;
    bool syncingScrollBars_ = false;

    // Editing state.
    QString comboList_;
    int editMaxLength_ = 0;
    int comboIndex_ = -1;
    QString comboItemText_;
    bool editing_ = false;
    int editRow_ = -1;
    int editCol_ = -1;
    bool editIsCombo_ = false;
    bool editFromColumnList_ = false;
    std::vector<ComboEntry> editEntries_;
    QString editOriginal_;
    bool suppressChange_ = false;
    bool suppressGotFocus_ = false;
    bool focusWithin_ = false;
    int editSession_ = 0;
    bool comboPending_ = false;
    QString comboPendingValue_;
    GridEditor* editor_ = nullptr;
    GridComboPopup* popup_ = nullptr;
};

} // namespace talvendo

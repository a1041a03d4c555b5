#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace talvendo {

// Twips are the unit of row heights and column widths: 15 to the pixel.
inline constexpr int twipsPerPixel = 15;

// Cell alignments use the platform's codes: 0 left-top, 1 left-centre,
// 2 left-bottom, 3 centre-top, 4 centre-centre, 5 centre-bottom,
// 6 right-top, 7 right-centre, 8 right-bottom.
Qt::Alignment alignmentFlags(int code);

enum class CellProperty {
    Text,
    TextStyle, // 0 flat, 4 inset (engraved, greyed)
    Alignment,
    Picture,
    PictureAlignment,
    BackColor, // an empty value clears the cell's own colour
    ForeColor,
    FontSize, // points; an empty value gives the grid's size back
    FontBold,
    FontUnderline,
    TextDisplay, // read only: the text as drawn
    Data,
};

enum class MergeMode { Never = 0, Free = 1, RestrictRows = 2, RestrictColumns = 3, RestrictAll = 4 };

// The grid's other modes, by the values the grid control gives them.
enum class FlexAlign {
    LeftTop = 0, LeftCenter = 1, LeftBottom = 2,
    CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
    RightTop = 6, RightCenter = 7, RightBottom = 8,
};
enum class FlexAutoSize { ColWidth = 0, RowHeight = 1 };
enum class FlexBorder { None = 0, Flat = 1 };
enum class FlexEdit { None = 0, Keyboard = 1, KeyboardMouse = 2 };
enum class FlexFocusRect { None = 0, Light = 1, Heavy = 2, Solid = 3 };
enum class FlexGridLines { None = 0, Flat = 1 };
enum class FlexHighLight { Never = 0, Always = 1, WithFocus = 2 };
enum class FlexPointer { Default = 0, Arrow = 1, Custom = 99 };
enum class FlexScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class FlexComboButton { Never = 0, Editing = 1, Always = 2 };
enum class FlexTab { Controls = 0, Cells = 1 };
enum class FlexTextStyle { Flat = 0, Raised = 1, Inset = 2, RaisedLight = 3, InsetLight = 4 };

enum class BorderSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };

struct CellBorderLine {
    int width = 0; // pixels, 0 none
    QColor colour;
};

struct FlexCell {
    QString text;
    QVariant data;
    QColor back; // invalid: the grid's colour
    QColor fore;
    int alignment = -1; // -1: the column's
    int textStyle = 0;
    double fontSize = 0.0; // 0: the grid's
    int bold = -1;         // -1: the grid's
    int underline = -1;
    QPixmap picture;
    int pictureAlignment = -1;
    std::array<CellBorderLine, 4> borders{};
};

// One entry of a drop-down list: "text" or "#data;text".
struct ComboEntry {
    QString text;
    QString data; // empty for a plain entry
    bool numbered = false;
};
std::vector<ComboEntry> parseComboList(const QString& list);

// A rectangle of cells, inclusive.
struct CellRange {
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;
    bool contains(int r, int c) const { return r >= row1 && r <= row2 && c >= col1 && c <= col2; }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// The grid's cells, sizes and merging, without any painting: what the
// widget draws and hit-tests is computed here.
class FlexGridModel {
public:
    FlexGridModel();

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Cells keep their place when the counts change.
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // Sizes in twips; -1 as index sets every row or column.
    int rowHeight(int row) const;
    int colWidth(int col) const;
    void setRowHeight(int row, int twips);
    void setColWidth(int col, int twips);
    int rowHeightMin() const { return rowHeightMin_; }
    void setRowHeightMin(int twips);
    // The height of a row whose height was never set.
    void setDefaultRowHeight(int twips);
    int defaultRowHeight() const { return defaultRowHeight_; }
    bool rowHidden(int row) const;
    bool colHidden(int col) const;
    void setRowHidden(int row, bool hidden);
    void setColHidden(int col, bool hidden);

    int colAlignment(int col) const;
    void setColAlignment(int col, int code);
    QString colComboList(int col) const;
    void setColComboList(int col, const QString& list);

    // Cells.
    bool valid(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    const FlexCell& cell(int row, int col) const;
    FlexCell& cell(int row, int col);
    // The text as drawn: a column whose list numbers its entries shows an
    // entry's text for a cell holding that entry's number.
    QString displayText(int row, int col) const;
    void clear(); // texts, data, formats, borders and merge marks

    // Merging.
    MergeMode mergeMode() const { return mergeMode_; }
    void setMergeMode(MergeMode mode) { mergeMode_ = mode; }
    bool mergeRow(int row) const;
    bool mergeCol(int col) const;
    void setMergeRow(int row, bool merge);
    void setMergeCol(int col, bool merge);
    // The block of cells that shows as one with (row, col).
    CellRange mergedRange(int row, int col) const;

    // Geometry in pixels: edges sit at the rounded running sum of the twip
    // sizes, so a run of rows is as high as its twips say, to the pixel
    // (27 rows of 348 twips are 626 pixels, not 27 x 23).
    int rowEdge(int index) const; // top of row index; rowEdge(rows()) is the bottom
    int colEdge(int index) const;
    int rowPixels(int row) const { return rowEdge(row + 1) - rowEdge(row); }
    int colPixels(int col) const { return colEdge(col + 1) - colEdge(col); }
    // Left position of a column in twips (hidden columns count 0).
    int colPosTwips(int col) const;
    int rowPosTwips(int row) const;

private:
    bool textsMerge(const QString& a, const QString& b) const;
    bool horizontalAllowed(int row) const;
    bool verticalAllowed(int col) const;
    std::pair<int, int> horizontalSpan(int row, int col) const;
    bool columnMergesDown(int row, int col) const; // (row, col) merges with (row + 1, col)
    void invalidateGeometry() const;
    void buildGeometry() const;

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int defaultRowHeight_ = 240;
    int defaultColWidth_ = 960;
    int rowHeightMin_ = 0;
    std::vector<FlexCell> cells_;
    std::vector<int> rowHeights_; // -1: default
    std::vector<int> colWidths_;
    std::vector<char> rowHidden_, colHidden_, mergeRows_, mergeCols_;
    std::vector<int> colAlignments_;
    std::vector<QString> colComboLists_;
    std::vector<std::vector<ComboEntry>> colComboEntries_;
    MergeMode mergeMode_ = MergeMode::Never;

    mutable bool geometryValid_ = false;
    mutable std::vector<long long> rowTwips_; // running sums
    mutable std::vector<long long> colTwips_;
    mutable std::vector<int> rowEdges_;
    mutable std::vector<int> colEdges_;
};

} // namespace talvendo

#include "platform/gui/FlexGridModel.h"

#include <algorithm>

namespace talvendo {

Qt::Alignment alignmentFlags(int code)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    switch (code / 3) {
    case 1: horizontal = Qt::AlignHCenter; break;
    case 2: horizontal = Qt::AlignRight; break;
    default: break;
    }
    switch (code % 3) {
    case 0: vertical = Qt::AlignTop; break;
    case 2: vertical = Qt::AlignBottom; break;
    default: break;
    }
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return horizontal | vertical;
}

std::vector<ComboEntry> parseComboList(const QString& list)
{
    std::vector<ComboEntry> entries;
    if (list.isEmpty())
        return entries;
    QStringList parts = list.split(QLatin1Char('|'));
    // A list that ends with "|" has no empty last entry.
    if (parts.size() > 1 && parts.back().isEmpty())
        parts.removeLast();
    for (const QString& part : parts) {
        ComboEntry entry;
        if (part.startsWith(QLatin1Char('#'))) {
            const int semicolon = part.indexOf(QLatin1Char(';'));
            if (semicolon > 0) {
                entry.numbered = true;
                entry.data = part.mid(1, semicolon - 1);
                entry.text = part.mid(semicolon + 1);
                entries.push_back(entry);
                continue;
            }
        }
        entry.text = part;
        entries.push_back(entry);
    }
    return entries;
}

FlexGridModel::FlexGridModel()
{
    setCols(2);
    setRows(2);
}

void FlexGridModel::setRows(int rows)
{
    rows = std::max(0, rows);
    if (rows == rows_)
        return;
    cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    rows_ = rows;
    rowHeights_.resize(static_cast<std::size_t>(rows), -1);
    rowHidden_.resize(static_cast<std::size_t>(rows), 0);
    mergeRows_.resize(static_cast<std::size_t>(rows), 0);
    fixedRows_ = std::min(fixedRows_, rows_);
    invalidateGeometry();
}

void FlexGridModel::setCols(int cols)
{
    cols = std::max(0, cols);
    if (cols == cols_)
        return;
    std::vector<FlexCell> resized(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
    const int keep = std::min(cols, cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < keep; ++c)
            resized[static_cast<std::size_t>(r * cols + c)] = std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
    cells_ = std::move(resized);
    cols_ = cols;
    const auto n = static_cast<std::size_t>(cols);
    colWidths_.resize(n, -1);
    colHidden_.resize(n, 0);
    mergeCols_.resize(n, 0);
    colAlignments_.resize(n, -1);
    colComboLists_.resize(n);
    colComboEntries_.resize(n);
    fixedCols_ = std::min(fixedCols_, cols_);
    invalidateGeometry();
}

void FlexGridModel::setFixedRows(int n)
{
    fixedRows_ = std::clamp(n, 0, rows_);
}

void FlexGridModel::setFixedCols(int n)
{
    fixedCols_ = std::clamp(n, 0, cols_);
}

int FlexGridModel::rowHeight(int row) const
{
    if (row < 0 || row >= rows_)
        return 0;
    const int h = rowHeights_[static_cast<std::size_t>(row)];
    return std::max(h < 0 ? defaultRowHeight_ : h, rowHeightMin_);
}

int FlexGridModel::colWidth(int col) const
{
    if (col < 0 || col >= cols_)
        return 0;
    const int w = colWidths_[static_cast<std::size_t>(col)];
    return w < 0 ? defaultColWidth_ : w;
}

void FlexGridModel::setRowHeight(int row, int twips)
{
    twips = std::max(0, twips);
    if (row < 0)
        std::fill(rowHeights_.begin(), rowHeights_.end(), twips);
    else if (row < rows_)
        rowHeights_[static_cast<std::size_t>(row)] = twips;
    invalidateGeometry();
}

void FlexGridModel::setColWidth(int col, int twips)
{
    twips = std::max(0, twips);
    if (col < 0)
        std::fill(colWidths_.begin(), colWidths_.end(), twips);
    else if (col < cols_)
        colWidths_[static_cast<std::size_t>(col)] = twips;
    invalidateGeometry();
}

void FlexGridModel::setRowHeightMin(int twips)
{
    rowHeightMin_ = std::max(0, twips);
    invalidateGeometry();
}

void FlexGridModel::setDefaultRowHeight(int twips)
{
    defaultRowHeight_ = std::max(0, twips);
    invalidateGeometry();
}

bool FlexGridModel::rowHidden(int row) const
{
    return row >= 0 && row < rows_ && rowHidden_[static_cast<std::size_t>(row)];
}

bool FlexGridModel::colHidden(int col) const
{
    return col >= 0 && col < cols_ && colHidden_[static_cast<std::size_t>(col)];
}

void FlexGridModel::setRowHidden(int row, bool hidden)
{
    if (row >= 0 && row < rows_)
        rowHidden_[static_cast<std::size_t>(row)] = hidden;
    invalidateGeometry();
}

void FlexGridModel::setColHidden(int col, bool hidden)
{
    if (col >= 0 && col < cols_)
        colHidden_[static_cast<std::size_t>(col)] = hidden;
    invalidateGeometry();
}

int FlexGridModel::colAlignment(int col) const
{
    return (col >= 0 && col < cols_) ? colAlignments_[static_cast<std::size_t>(col)] : -1;
}

void FlexGridModel::setColAlignment(int col, int code)
{
    if (col < 0)
        std::fill(colAlignments_.begin(), colAlignments_.end(), code);
    else if (col < cols_)
        colAlignments_[static_cast<std::size_t>(col)] = code;
}

QString FlexGridModel::colComboList(int col) const
{
    return (col >= 0 && col < cols_) ? colComboLists_[static_cast<std::size_t>(col)] : QString();
}

void FlexGridModel::setColComboList(int col, const QString& list)
{
    auto set = [&](std::size_t c) {
        colComboLists_[c] = list;
        colComboEntries_[c] = parseComboList(list);
    };
    if (col < 0) {
        for (std::size_t c = 0; c < colComboLists_.size(); ++c)
            set(c);
    } else if (col < cols_) {
        set(static_cast<std::size_t>(col));
    }
}

const FlexCell& FlexGridModel::cell(int row, int col) const
{
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

FlexCell& FlexGridModel::cell(int row, int col)
{
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

QString FlexGridModel::displayText(int row, int col) const
{
    if (!valid(row, col))
        return {};
    const QString& text = cell(row, col).text;
    for (const ComboEntry& entry : colComboEntries_[static_cast<std::size_t>(col)])
        if (entry.numbered && entry.data == text)
            return entry.text;
    return text;
}

void FlexGridModel::clear()
{
    for (FlexCell& c : cells_)
        c = FlexCell{};
    std::fill(mergeRows_.begin(), mergeRows_.end(), 0);
    std::fill(mergeCols_.begin(), mergeCols_.end(), 0);
}

bool FlexGridModel::mergeRow(int row) const
{
    return row >= 0 && row < rows_ && mergeRows_[static_cast<std::size_t>(row)];
}

bool FlexGridModel::mergeCol(int col) const
{
    return col >= 0 && col < cols_ && mergeCols_[static_cast<std::size_t>(col)];
}

void FlexGridModel::setMergeRow(int row, bool merge)
{
    if (row < 0)
        std::fill(mergeRows_.begin(), mergeRows_.end(), merge);
    else if (row < rows_)
        mergeRows_[static_cast<std::size_t>(row)] = merge;
}

void FlexGridModel::setMergeCol(int col, bool merge)
{
    if (col < 0)
        std::fill(mergeCols_.begin(), mergeCols_.end(), merge);
    else if (col < cols_)
        mergeCols_[static_cast<std::size_t>(col)] = merge;
}

// Empty cells never merge: a block is asked for with equal, non-empty
// texts (a single blank merges).
bool FlexGridModel::textsMerge(const QString& a, const QString& b) const
{
    return !a.isEmpty() && a == b;
}

bool FlexGridModel::horizontalAllowed(int row) const
{
    return mergeMode_ != MergeMode::Never && mergeMode_ != MergeMode::RestrictColumns && mergeRow(row);
}

bool FlexGridModel::verticalAllowed(int col) const
{
    return mergeMode_ != MergeMode::Never && mergeMode_ != MergeMode::RestrictRows && mergeCol(col);
}

std::pair<int, int> FlexGridModel::horizontalSpan(int row, int col) const
{
    int c1 = col;
    int c2 = col;
    if (horizontalAllowed(row)) {
        const QString& text = cell(row, col).text;
        while (c1 > 0 && textsMerge(cell(row, c1 - 1).text, text))
            --c1;
        while (c2 + 1 < cols_ && textsMerge(cell(row, c2 + 1).text, text))
            ++c2;
    }
    return {c1, c2};
}

bool FlexGridModel::columnMergesDown(int row, int col) const
{
    if (row + 1 >= rows_ || !verticalAllowed(col))
        return false;
    if (!textsMerge(cell(row, col).text, cell(row + 1, col).text))
        return false;
    if (mergeMode_ == MergeMode::RestrictColumns || mergeMode_ == MergeMode::RestrictAll) {
        // Only where the cells to the left merge as well.
        for (int c = col - 1; c >= 0; --c)
            if (!textsMerge(cell(row, c).text, cell(row + 1, c).text) || !verticalAllowed(c))
                return false;
        return true;
    }
    // Free merging keeps blocks rectangular: the rows must span alike.
    return horizontalSpan(row, col) == horizontalSpan(row + 1, col);
}

CellRange FlexGridModel::mergedRange(int row, int col) const
{
    if (!valid(row, col) || mergeMode_ == MergeMode::Never)
        return {row, col, row, col};
    const auto [c1, c2] = horizontalSpan(row, col);
    int r1 = row;
    int r2 = row;
    while (r1 > 0 && columnMergesDown(r1 - 1, col))
        --r1;
    while (columnMergesDown(r2, col))
        ++r2;
    return {r1, c1, r2, c2};
}

void FlexGridModel::invalidateGeometry() const
{
    geometryValid_ = false;
}

void FlexGridModel::buildGeometry() const
{
    rowTwips_.assign(static_cast<std::size_t>(rows_) + 1, 0);
    rowEdges_.assign(static_cast<std::size_t>(rows_) + 1, 0);
    for (int r = 0; r < rows_; ++r)
        rowTwips_[static_cast<std::size_t>(r) + 1] =
            rowTwips_[static_cast<std::size_t>(r)] + (rowHidden(r) ? 0 : rowHeight(r));
    colTwips_.assign(static_cast<std::size_t>(cols_) + 1, 0);
    colEdges_.assign(static_cast<std::size_t>(cols_) + 1, 0);
    for (int c = 0; c < cols_; ++c)
        colTwips_[static_cast<std::size_t>(c) + 1] =
            colTwips_[static_cast<std::size_t>(c)] + (colHidden(c) ? 0 : colWidth(c));
    // 15 is odd, so a running sum never falls exactly half-way between two
    // pixels: rounding to the nearest is unambiguous.
    auto toPixels = [](long long twips) { return static_cast<int>((twips + twipsPerPixel / 2) / twipsPerPixel); };
    for (std::size_t i = 0; i < rowTwips_.size(); ++i)
        rowEdges_[i] = toPixels(rowTwips_[i]);
    for (std::size_t i = 0; i < colTwips_.size(); ++i)
        colEdges_[i] = toPixels(colTwips_[i]);
    geometryValid_ = true;
}

int FlexGridModel::rowEdge(int index) const
{
    if (!geometryValid_)
        buildGeometry();
    return rowEdges_[static_cast<std::size_t>(std::clamp(index, 0, rows_))];
}

int FlexGridModel::colEdge(int index) const
{
    if (!geometryValid_)
        buildGeometry();
    return colEdges_[static_cast<std::size_t>(std::clamp(index, 0, cols_))];
}

int FlexGridModel::colPosTwips(int col) const
{
    if (!geometryValid_)
        buildGeometry();
    return static_cast<int>(colTwips_[static_cast<std::size_t>(std::clamp(col, 0, cols_))]);
}

int FlexGridModel::rowPosTwips(int row) const
{
    if (!geometryValid_)
        buildGeometry();
    return static_cast<int>(rowTwips_[static_cast<std::size_t>(std::clamp(row, 0, rows_))]);
}

} // namespace talvendo

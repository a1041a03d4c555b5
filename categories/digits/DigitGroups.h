#pragma once

#include "categories/digits/DigitCategory.h"

#include <optional>
#include <vector>

namespace talvendo {

// A rectangle of the page grid: grid rows and columns, both ends included.
struct GroupPart {
    int rowStart = 0;
    int rowEnd = 0;
    int colStart = 0;
    int colEnd = 0;
    friend bool operator==(const GroupPart&, const GroupPart&) = default;
};

// A highlight group: its part in one band of lines and, for a group that
// runs past the line end, its continuation at the start of the next band.
struct DigitGroup {
    GroupPart main;
    std::optional<GroupPart> alt;
    int lastRow() const { return alt ? alt->rowEnd : main.rowEnd; }
};

// A band number written down column 1 beside its lines.
struct BandLabel {
    int rowStart;
    int rowEnd;
    int label;
    friend bool operator==(const BandLabel&, const BandLabel&) = default;
};

// Every group of a sheet, numbered from 1 in this order.
struct GroupLayout {
    int fixedRows = 0; // 1 with the header row of group numbers
    bool oneDigitGroups = false; // no frames and no band numbers then
    std::vector<DigitGroup> groups;
    std::vector<BandLabel> bands;
    const DigitGroup* group(int number) const
    {
        return number >= 1 && number <= static_cast<int>(groups.size()) ? &groups[number - 1] : nullptr;
    }
};

// The page grid: line x (1..N) stands in grid row FR + x + (x - 1) / 25,
// after one page row per page; digit s of a line in column s + 2.
inline int gridRowOfLine(int line, int fixedRows)
{
    return fixedRows + line + (line - 1) / DigitCategoryParams::rowsPerPage;
}
inline bool isPageRow(int row, int fixedRows)
{
    return row >= fixedRows && row % (DigitCategoryParams::rowsPerPage + 1) == fixedRows;
}

// Where a sheet puts its lines and digits: the memorization and recall
// sheets have a header row only when the groups end in every line and their
// first digit in column 3; the results sheet always keeps its (maybe
// hidden) header row and starts its digits in column 2.
struct SheetGeometry {
    int fixedRows;
    int firstDigitCol;
};
SheetGeometry answerSheetGeometry(const DigitCategoryParams& params, const DigitSettings& settings);
inline constexpr SheetGeometry resultsSheetGeometry{1, 2};

// Lays the groups over the lines band by band, left to right, from the
// settings: groups cut at the line end or running on into the next band,
// bands cut at the page end when the groups end in every line and the page
// end is asked for, the last band cut at the last line.
GroupLayout layOutGroups(const DigitCategoryParams& params, const DigitSettings& settings, SheetGeometry geometry);
inline GroupLayout layOutGroups(const DigitCategoryParams& params, const DigitSettings& settings)
{
    return layOutGroups(params, settings, answerSheetGeometry(params, settings));
}

// One coloured run of a highlighted group: a rectangle and the index of its
// colour in rowColors.
struct RunPaint {
    GroupPart area;
    int colour;
    friend bool operator==(const RunPaint&, const RunPaint&) = default;
};

// The runs of a highlighted group, the split of the settings laid over its
// columns; a run cut at the end of the main part goes on in the same colour
// at the start of the continuation.
std::vector<RunPaint> groupRuns(const DigitGroup& group, const std::vector<int>& runWidths);

// The cells of a group in the order the recall cursor reads them: a line of
// the main part, the same line of the continuation, the next line of each,
// and so on; a continuation cut short by the last line leaves the main
// part's remaining lines to follow. Page rows inside a part are no lines.
std::vector<std::pair<int, int>> readingOrder(const DigitGroup& group, int fixedRows);

} // namespace talvendo

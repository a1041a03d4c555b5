#pragma once

#include "categories/digits/DigitGroups.h"

#include <QColor>
#include <QRect>
#include <pugixml.hpp>

namespace talvendo {

class CompetitionDocument;
class FlexGrid;

// What a digit window keeps of its sheet: `groupDoc` with its root
// `Gruplar` (one `Grup_n` per group, an `AltGrup` for a continuation),
// and beside it the same groups as a vector, so that a look-up never
// walks thousands of siblings.
//
// The sheets differ in where their columns stand and how their groups are
// framed: the memorization and recall sheets have the band numbers in
// column 1, the line labels in column 2 and thin green frames; the results
// sheet has them in columns 0 and 1 and black frames of 2 pixels.
struct SheetStyle {
    SheetGeometry geometry;
    int bandCol;
    int lineLabelCol;
    QColor frameColour;
    int frameWidth;
};
SheetStyle answerSheetStyle(const DigitCategoryParams& params, const DigitSettings& settings);
SheetStyle resultsSheetStyle();

struct DigitSheet {
    pugi::xml_document groupDoc;
    pugi::xml_node root;
    GroupLayout layout;
    SheetStyle style{{0, 3}, 1, 2, {}, 1};
    bool groupsEndInRow = false;
    int fixedRows() const { return layout.fixedRows; }
};

// Colours of the digit sheets.
namespace digitColours {
inline const QColor gridBack{230, 244, 233};
inline const QColor gridText{138, 160, 143};
inline const QColor labelText{75, 94, 79};
inline const QColor bandText{1, 1, 1};
inline const QColor pageRow{215, 229, 248};
inline const QColor lineLabel{131, 171, 227};
inline const QColor groupFrame{173, 198, 179};
inline const QColor highlightedText{64, 0, 0};
inline const QColor tint{172, 234, 193};
inline const QColor leftGroup{255, 255, 255};
} // namespace digitColours

// The look the memorization grid is designed with.
void styleMemorizationGrid(FlexGrid& grid);

// The caption of a page row: "Page 3"; in Chinese the caption's "X" stands
// where the number goes.
QString pageCaption(int page);

// The colour column 1 shows where no band is highlighted.
QColor gridColourA(const FlexGrid& grid);

// Builds the paged sheet on `grid`: header row of group numbers when the
// groups end in every line, a page row with its caption before every 25
// lines, page number, band number and line label columns, the digits from
// `digits` (none for a recall grid), then the groups (`groupDoc`, the group
// number in every cell's data, the frames and band numbers); the first
// digit ends up the current cell.
void BuildPageGrid(FlexGrid& grid, const DigitCategoryParams& params, const DigitSettings& settings,
                   const CompetitionDocument* digits, DigitSheet& sheet);

// The group part of the build: `groupDoc`, cell data, frames, band numbers,
// in the columns of the sheet's style.
void BuildGroupDocument(FlexGrid& grid, const DigitCategoryParams& params, const DigitSettings& settings,
                        const SheetStyle& style, DigitSheet& sheet);

// Sizes the rows and columns of a memorization or recall grid so that one
// page of 26 rows (with the header row) fills it exactly and the digit
// columns share the window's width, then centres it in the window of inner
// size W x H. Returns the grid's rectangle.
QRect layOutAnswerGrid(FlexGrid& grid, int digitsPerRow, int blockHeight, int W, int H);

// After a scroll of a digit sheet: a page of lines is 26 grid rows with its
// page row, so a scroll by 25 rows goes one row further and the view stays
// on the pages (up only while above the first row).
void keepPagesAligned(FlexGrid& grid, int oldTopRow, int newTopRow);

// How a window shows its current group.
enum class HighlightVariant {
    Memorization, // runs and text colour; the cursor goes to the group's last digit
    Recall,       // runs and text colour; the cursor stays where the competitor types
    Results,      // the cells keep their scoring colours: only labels are tinted
};

struct GroupHighlighter {
    FlexGrid& grid;
    const DigitSheet& sheet;
    int blockHeight;
    std::vector<int> runWidths;
    HighlightVariant variant;
    // The results sheet's own colours of its page rows and line labels.
    QColor pageRowColour = digitColours::pageRow;
    QColor lineLabelColour = digitColours::lineLabel;

    void HighlightGroup(int currentGroup) const;
    void UnhighlightGroup(int currentGroup) const;
};

} // namespace talvendo

#pragma once

#include "categories/flash/FlashCategory.h"
#include "core/AppState.h"

#include <QString>
#include <array>

namespace talvendo {

class CompetitionDocument;

// A cell of the recall or results grid: row 0 is the header row, column 0
// the row labels; the digits fill rows 1 to 24 by columns 1 to 25.
struct GridCell {
    int row = 1;
    int col = 1;
    friend constexpr bool operator==(const GridCell&, const GridCell&) = default;
};

// Digit number n = (row - 1) * 25 + col of an answer cell, and back.
int digitNumberOfCell(GridCell cell);
GridCell cellOfDigitNumber(int number);
bool isAnswerCell(GridCell cell);

// The label of a row: its first and last digit numbers, "1 - 25" ...
// "576 - 600".
QString rowLabel(int row);

// The header of column col while the current cell is in currentRow: the
// digit number of that column in that row, 51 ... 75 on row 3.
int headerNumber(int currentRow, int col);
QString headerText(int currentRow, int col);

// The fixed cells lit for the current cell: the header of its column and
// the label of its row. Every other fixed cell keeps the grid's colour.
inline constexpr Colour litFixedCellColour{255, 255, 192};
bool isLitFixedCell(GridCell current, GridCell fixed);

// Only the characters "0" to "9" (codes 48 to 57) reach a cell; letters,
// space, minus, Backspace and Enter are all dropped.
bool acceptsRecallKey(int keyCode);

// Where the current cell goes after a digit was typed into `cell`: the
// next cell of the row, from the last column to the first cell of the next
// row, and nowhere from the last cell of the grid.
GridCell cellAfterDigit(GridCell cell);

// The recall grid's answers and current cell without a widget. Typing a
// digit writes it over the current cell and moves on; nothing else a
// competitor types changes a cell, so a digit can be typed over but never
// erased.
class RecallAnswers {
public:
    GridCell current() const { return current_; }

    // Makes an answer cell current (a click, an arrow key); anything else is
    // ignored. Returns whether the cell is now current.
    bool select(GridCell cell);

    // A character typed on the grid. Returns whether it was taken.
    bool type(QChar character);

    // One digit or "" for an empty cell.
    QString cellText(GridCell cell) const;
    QString answer(int digitNumber) const;

    // The header of column col for the current row.
    QString headerText(int col) const { return talvendo::headerText(current_.row, col); }

private:
    std::array<char, FlashCategoryParams::digitCount> cells_{}; // 0 for an empty cell
    GridCell current_{};
};

// Ends the recall in the document: the cevap of all 600 Soru_ slots of the
// category from the cells, "" for an empty cell.
void RecordAnswers(const FlashCategoryParams& params, CompetitionDocument& document, const RecallAnswers& answers);

} // namespace talvendo

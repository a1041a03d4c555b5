#pragma once

#include "categories/calculation/CalculationParams.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace talvendo {

// What a keystroke in the answer row asks the window to do besides showing
// the row again.
struct EntryOutcome {
    bool answerChanged = false;   // a cell changed: store `cevap` now (SaveAnswer)
    bool handled = false;         // the row acted on the key; the grid's own handling gets nothing
    std::optional<int> switchTo;  // go to this question
    NumpadAction numpad = NumpadAction::None; // run this marker or option-dot action
    bool enter = false;           // Enter: finish when every question has an answer, else go on
};

// The answer row of the question grid gSoru as the competitor types into
// it: one digit a cell, the cursor advancing in the typing direction (by
// digit groups in Additions, over the point cell in Square Roots), the
// stored answer rebuilt from the cells after every change and the cells
// rebuilt from the stored answer when a question is shown again.
//
// The window mirrors cells() and cursor() into the grid after every call.
class AnswerRow {
public:
    explicit AnswerRow(const CalculationParams& params);

    const CalculationParams& params() const { return params_; }
    int row() const { return params_.answerRow; }
    int cursor() const { return cursor_; }

    // Whether the editor may open on a cell, and the cursor stand on it:
    // the answer row's answer cells, never the point cell.
    bool isAnswerCell(int row, int column) const;
    // A cell's text: a digit, "" when empty, "." for the point cell.
    QString cellText(int column) const;

    // ShowQuestion: the cells from a stored `cevap` and the cursor where
    // typing goes on (Additions: the start of the digit group).
    void show(const QString& cevap);

    // SaveAnswer: the `cevap` the cells make (MM and MD trimmed, MA eleven
    // characters with blanks, SR the nine-character mask).
    QString cevap() const;
    // The text the question's block of the overview shows (never trimmed).
    QString overviewText() const;

    // The cell editor's text written into an answer cell (a digit, or
    // nothing); false when it changes nothing.
    bool setCellText(int column, const QString& text);

    // A move of the cursor by a click or the grid: refused (false) unless
    // the cell is an answer cell.
    bool moveTo(int row, int column);

    // The columns highlighted for the cursor: its cell, or in Additions the
    // digit group of its column, clamped to the answer cells.
    ColumnRange highlight() const;

    // A character typed in the cell editor: a digit fills the cell and
    // moves on, Backspace empties it (Square Roots: an empty cell moves
    // left), typed "+" and "-" change the question in Additions; anything
    // else is dropped.
    EntryOutcome typeCharacter(QChar character, int currentQuestion);

    // A key pressed in the cell editor, by its key code: the numpad keys of
    // the category, the arrows on a filled cell, Enter. The character a
    // numpad + or - also produces is not acted on a second time.
    EntryOutcome keyDown(int vbKeyCode, int currentQuestion);

    // The digit group of an answer column (Additions; one column elsewhere),
    // before clamping.
    int groupStart(int column) const;
    int groupEnd(int column) const { return groupStart(column) + params_.digitGroupSize - 1; }

private:
    int index(int column) const { return column - params_.firstAnswerColumn; }
    bool filled(int column) const;
    void clearCells();
    QString rawText(QChar empty) const;
    int nextColumnAfterDigit(int column) const;

    CalculationParams params_;
    std::vector<QChar> cells_; // one per column first..last; QChar() when empty
    int cursor_ = 0;
    QChar pendingNumpadCharacter_; // "+" or "-" following a numpad key of the same sign
};

} // namespace talvendo

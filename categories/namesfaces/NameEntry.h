#pragma once

#include "categories/namesfaces/FaceGrid.h"

#include <QString>
#include <optional>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::namesfaces {

// Typing the names back in the recall grid (15 x 21, the face grid).

// The answer cells: first names in rows 3 and 10, surnames in rows 5 and
// 12, each in columns 2, 6, 10, 14 and 18.
bool isAnswerCell(int row, int col);
bool isFirstNameRow(int row);

// Where every page change puts the cursor: face 1's first name.
inline constexpr GridCell pageStartCell{3, 2};

// The cursor and the editor may go only to answer cells, once the window
// has been activated; while it is being built every move is let through.
bool cursorMayEnter(bool firstActivation, int row, int col);

// The face position 1 to 10 of a cell of a face block.
int faceOfCell(int row, int col);

// A press on the grid: on an answer cell the cursor goes there; on any
// other cell of a face block it goes to that face's first name, so what is
// typed next lands under the face that lights up; outside the blocks it
// stays (nullopt).
std::optional<GridCell> cursorAfterPress(int row, int col);

// The open editor: where its caret stands in how long a text.
struct EditorCaret {
    int position = 0;
    int length = 0;
};

// Where a key moves the cursor from an answer cell, or nullopt when it
// stays. Without an editor (`editor` empty) the arrows and Tab move; in the
// editor the arrows, Enter and Tab move, but Left only with the caret at
// the start of the text and Right only at its end, so that otherwise they
// move the caret within the name. Moves never leave the page: Right from
// the end of the upper row goes to the first name of face 6, Left from the
// start of the lower row to the first name of face 5, Tab or Enter from the
// surname of face 10 to the first name of face 1.
std::optional<GridCell> nameEntryTarget(int keyCode, GridCell current, std::optional<EditorCaret> editor);

// The attribute an answer cell's row writes: cevapname for the first-name
// rows, cevapsurname for the surname rows.
const char* answerAttribute(int row);

// Stores the text of an answer cell verbatim (no trimming, no change of
// case; an emptied cell stores "") into face `face` (1 to 110), as every
// change of the editor does. A face outside 1 to 110 is left alone.
void storeAnswer(CompetitionDocument& doc, int face, int row, const QString& text);

} // namespace talvendo::namesfaces

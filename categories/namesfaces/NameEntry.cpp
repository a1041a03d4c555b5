/*
 * Maps cells of the recall grid to faces and answer fields, decides where the cursor goes after a
 * press or a key, and writes typed answers into the document. Answer cells lie in rows 3, 5, 10
 * and 12, at every fourth column from 2 to 18. Helpers in the anonymous namespace test rows and
 * columns and work out the Up, Down and Tab steps. nameEntryTarget combines those steps with the
 * caret of an open editor. storeAnswer picks cevapname or cevapsurname from the row and writes
 * into that face's slot.
 */
#include "categories/namesfaces/NameEntry.h"

#include "categories/namesfaces/FacePages.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

namespace talvendo::namesfaces {

namespace {

constexpr int firstCol = 2;
constexpr int lastCol = 18;
constexpr int colStep = 4;

bool isAnswerRow(int row)
{
    return row == 3 || row == 5 || row == 10 || row == 12;
}

bool isAnswerCol(int col)
{
    return col >= firstCol && col <= lastCol && (col - firstCol) % colStep == 0;
}

bool isUpperRow(int row)
{
    return row == 3 || row == 5;
}

// Up and Down run through the four answer rows of a column.
constexpr int answerRows[] = {3, 5, 10, 12};

// Finds the current row among the four answer rows and steps one along. Up from row 3, Down from
// row 12, or any row not in the list gives nullopt. Down from surname row 5 goes to first-name row
// 10 of the lower block; for example (5, 6), face 2, goes to (10, 6), face 7.
std::optional<GridCell> rowStep(GridCell current, int step)
{
    for (int i = 0; i < 4; ++i)
        if (answerRows[i] == current.row) {
            const int j = i + step;
            if (j < 0 || j > 3)
                return std::nullopt;
            return GridCell{answerRows[j], current.col};
        }
    return std::nullopt;
}

// Goes from the first name to the surname two rows below, then to the next face's first name. Any
// row that is neither a first-name row nor row 5 is handled as row 12, so only answer cells may be
// passed. From (5, 18), face 5's surname, it goes to (10, 2), face 6.
std::optional<GridCell> tabTarget(GridCell current)
{
    if (isFirstNameRow(current.row))
        return GridCell{current.row + 2, current.col};
    const bool lastOfRow = current.col == lastCol;
    if (current.row == 5)
        return lastOfRow ? GridCell{10, firstCol} : GridCell{3, current.col + colStep};
    // Row 12: on to the next face, from face 10 back to face 1 of the page.
    return lastOfRow ? GridCell{3, firstCol} : GridCell{10, current.col + colStep};
}

} // namespace

bool isAnswerCell(int row, int col)
{
    return isAnswerRow(row) && isAnswerCol(col);
}

bool isFirstNameRow(int row)
{
    return row == 3 || row == 10;
}

bool cursorMayEnter(bool firstActivation, int row, int col)
{
    return firstActivation || isAnswerCell(row, col);
}

// Rows 0 to 6 hold faces 1 to 5, rows 7 and below hold faces 6 to 10, and each face spans four
// columns. For row 10, column 6: 1 * 5 + 6 / 4 + 1 = 7.
int faceOfCell(int row, int col)
{
    return (row / 7) * 5 + col / 4 + 1;
}

std::optional<GridCell> cursorAfterPress(int row, int col)
{
    if (isAnswerCell(row, col))
        return GridCell{row, col};
    // A press off the answer cells is mapped to a face position by faceGrid; position 0 means the
    // press is outside every face block, so the cursor stays.
    const int position = faceGrid::positionAt(row, col);
    if (position == 0)
        return std::nullopt;
    return faceGrid::firstNameCell(position);
}

std::optional<GridCell> nameEntryTarget(int keyCode, GridCell current, std::optional<EditorCaret> editor)
{
    if (!isAnswerCell(current.row, current.col))
        return std::nullopt;
    switch (keyCode) {
    case key::Left:
        // With an editor open the caret moves first, so Left leaves the cell only from caret
        // position 0.
        if (editor && editor->position != 0)
            return std::nullopt;
        if (current.col > firstCol)
            return GridCell{current.row, current.col - colStep};
        // At column 2 of the lower block, on either the first-name or the surname row, Left goes
        // up to face 5's first name (3, 18); in the upper block it stops.
        if (!isUpperRow(current.row))
            return GridCell{3, lastCol};
        return std::nullopt;
    case key::Right:
        // Right leaves the cell only with the caret after the last character; at column 18 of the
        // upper block it wraps to face 6's first name.
        if (editor && editor->position != editor->length)
            return std::nullopt;
        if (current.col < lastCol)
            return GridCell{current.row, current.col + colStep};
        if (isUpperRow(current.row))
            return GridCell{10, firstCol};
        return std::nullopt;
    case key::Up: return rowStep(current, -1);
    case key::Down: return rowStep(current, +1);
    case key::Tab: return tabTarget(current);
    case key::Enter:
        // Enter is a move in the editor only.
        if (!editor)
            return std::nullopt;
        return tabTarget(current);
    default: return std::nullopt;
    }
}

const char* answerAttribute(int row)
{
    return isFirstNameRow(row) ? "cevapname" : "cevapsurname";
}

void storeAnswer(CompetitionDocument& doc, int face, int row, const QString& text)
{
    // If the face number has no slot, the node is empty and nothing is written.
    pugi::xml_node node = doc.slot(Category::NamesFaces, face);
    if (!node)
        return;
    xml::setAttribute(node, answerAttribute(row), text);
}

} // namespace talvendo::namesfaces

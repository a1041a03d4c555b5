#include "categories/namesfaces/NameEntry.h"

#include "categories/namesfaces/FacePages.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

#include <gtest/gtest.h>
#include <optional>

using namespace talvendo;
using namespace talvendo::namesfaces;

namespace {

TEST(NameEntry, OnlyTheTwentyAnswerCellsTakeTheCursor)
{
    int answerCells = 0;
    for (int r = 0; r < faceGrid::rows; ++r)
        for (int c = 0; c < faceGrid::cols; ++c) {
            const bool answer = isAnswerCell(r, c);
            answerCells += answer;
            EXPECT_EQ(cursorMayEnter(false, r, c), answer) << r << "," << c;
            EXPECT_TRUE(cursorMayEnter(true, r, c)) << "while the window is built " << r << "," << c;
            if (answer) {
                const int face = faceOfCell(r, c);
                const bool firstName = isFirstNameRow(r);
                EXPECT_EQ((GridCell{r, c}), firstName ? faceGrid::firstNameCell(face) : faceGrid::surnameCell(face));
                EXPECT_STREQ(answerAttribute(r), firstName ? "cevapname" : "cevapsurname");
            }
        }
    EXPECT_EQ(answerCells, 20);
    EXPECT_EQ(pageStartCell, faceGrid::firstNameCell(1));
}

constexpr GridCell stays{-1, -1};

// The navigation table, the same with the grid alone and in the editor
// (with the caret where Left and Right may leave); Enter moves only in the
// editor.
TEST(NameEntry, KeysMoveByTheNavigationTable)
{
    const struct {
        int key;
        GridCell from;
        GridCell to;
    } cases[] = {
        {key::Left, {3, 6}, {3, 2}},
        {key::Left, {12, 18}, {12, 14}},
        {key::Left, {10, 2}, {3, 18}},
        {key::Left, {12, 2}, {3, 18}}, // not (5, 18)
        {key::Left, {3, 2}, stays},
        {key::Left, {5, 2}, stays},
        {key::Right, {3, 2}, {3, 6}},
        {key::Right, {10, 14}, {10, 18}},
        {key::Right, {3, 18}, {10, 2}},
        {key::Right, {5, 18}, {10, 2}}, // not (12, 2)
        {key::Right, {10, 18}, stays},
        {key::Right, {12, 18}, stays},
        {key::Up, {5, 6}, {3, 6}},
        {key::Up, {10, 6}, {5, 6}},
        {key::Up, {12, 6}, {10, 6}},
        {key::Up, {3, 6}, stays},
        {key::Down, {3, 10}, {5, 10}},
        {key::Down, {5, 10}, {10, 10}},
        {key::Down, {10, 10}, {12, 10}},
        {key::Down, {12, 10}, stays},
        {key::Tab, {3, 10}, {5, 10}},
        {key::Tab, {10, 18}, {12, 18}},
        {key::Tab, {5, 10}, {3, 14}},
        {key::Tab, {5, 18}, {10, 2}},
        {key::Tab, {12, 2}, {10, 6}},
        {key::Tab, {12, 18}, {3, 2}}, // face 10 back to face 1 of the same page
        {key::PageDown, {3, 2}, stays},
        {key::PageUp, {3, 2}, stays},
        {65, {3, 2}, stays},
    };
    for (const auto& c : cases) {
        const std::optional<GridCell> expected = c.to == stays ? std::nullopt : std::optional<GridCell>(c.to);
        EXPECT_EQ(nameEntryTarget(c.key, c.from, std::nullopt), expected)
            << "grid: key " << c.key << " from " << c.from.row << "," << c.from.col;
        // In the editor the caret stands where Left and Right may leave.
        const EditorCaret caret = c.key == key::Right ? EditorCaret{4, 4} : EditorCaret{0, 4};
        EXPECT_EQ(nameEntryTarget(c.key, c.from, caret), expected)
            << "editor: key " << c.key << " from " << c.from.row << "," << c.from.col;
        if (c.key == key::Tab) {
            EXPECT_EQ(nameEntryTarget(key::Enter, c.from, caret), expected)
                << "Enter from " << c.from.row << "," << c.from.col;
        }
    }
    EXPECT_EQ(nameEntryTarget(key::Enter, {3, 2}, std::nullopt), std::nullopt);
}

// In the editor Left and Right move the caret inside a name and leave the
// cell only from its start or its end; an empty cell is both.
TEST(NameEntry, LeftAndRightInTheEditorLeaveOnlyAtTheCaretsEnds)
{
    const struct {
        int key;
        EditorCaret caret;
        bool moves;
    } cases[] = {
        {key::Left, {0, 5}, true},   {key::Left, {1, 5}, false},  {key::Left, {5, 5}, false},
        {key::Right, {5, 5}, true},  {key::Right, {4, 5}, false}, {key::Right, {0, 5}, false},
        {key::Left, {0, 0}, true},   {key::Right, {0, 0}, true},
        {key::Up, {2, 5}, true},     {key::Down, {2, 5}, true},   {key::Enter, {2, 5}, true},
        {key::Tab, {2, 5}, true},
    };
    const GridCell from{5, 10}; // every move has a target from here
    for (const auto& c : cases)
        EXPECT_EQ(nameEntryTarget(c.key, from, c.caret).has_value(), c.moves)
            << "key " << c.key << " caret " << c.caret.position << " of " << c.caret.length;
}

// A press on a block takes the cursor to the pressed answer cell, or to
// the first name of the pressed face; outside the blocks it stays.
TEST(NameEntry, APressOnAFaceTakesTheCursorToItsFirstName)
{
    const struct {
        GridCell pressed;
        GridCell to;
    } cases[] = {
        {{2, 6}, {3, 6}},    // photo of face 2
        {{1, 5}, {3, 6}},    // its top margin
        {{5, 6}, {5, 6}},    // its surname cell
        {{13, 19}, {10, 18}}, // the bottom-right corner of face 10
        {{12, 14}, {12, 14}},
        {{4, 4}, stays},     // a gap
        {{7, 6}, stays},     // between the rows
        {{0, 0}, stays},     // the margin
    };
    for (const auto& c : cases) {
        const std::optional<GridCell> expected = c.to == stays ? std::nullopt : std::optional<GridCell>(c.to);
        EXPECT_EQ(cursorAfterPress(c.pressed.row, c.pressed.col), expected) << c.pressed.row << "," << c.pressed.col;
    }
}

// Every change of the editor is stored at once, exactly as typed, under
// the face shown in the cell.
TEST(NameEntry, EveryKeystrokeIsStoredVerbatim)
{
    CompetitionDocument doc(QStringLiteral("."));
    const int face = 47;
    const QString typed = QStringLiteral(" ali ");
    for (int i = 1; i <= typed.size(); ++i) {
        storeAnswer(doc, face, 10, typed.left(i));
        EXPECT_EQ(xml::getAttribute(doc.slot(Category::NamesFaces, face), "cevapname"), typed.left(i));
    }
    storeAnswer(doc, face, 12, QStringLiteral("Öz\tTÜRK"));
    EXPECT_EQ(xml::getAttribute(doc.slot(Category::NamesFaces, face), "cevapsurname"), QStringLiteral("Öz\tTÜRK"));
    storeAnswer(doc, face, 10, QString());
    EXPECT_EQ(xml::getAttribute(doc.slot(Category::NamesFaces, face), "cevapname"), QString());
    EXPECT_EQ(xml::getAttribute(doc.slot(Category::NamesFaces, face), "cevapsurname"), QStringLiteral("Öz\tTÜRK"));
    // No other face changed.
    for (int n = 1; n <= 110; ++n)
        if (n != face) {
            EXPECT_TRUE(xml::getAttribute(doc.slot(Category::NamesFaces, n), "cevapname").isEmpty()) << n;
        }
    storeAnswer(doc, 0, 3, QStringLiteral("x")); // no such face: nothing happens
    storeAnswer(doc, 111, 3, QStringLiteral("x"));
}

} // namespace

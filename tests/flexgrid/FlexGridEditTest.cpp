/*
 * Checks the grid's in-cell editing as a user drives it: typed keys, list popups, merged cells and
 * focus. The fixture makes the grid editable by keyboard and mouse, and it finds the open list
 * popup. Many tests record the edit events in order through the fixture's log and compare that
 * sequence as well as the texts.
 */
#include "GridFixture.h"

#include <QListWidget>

using namespace talvendo;
using talvendo::testing::GridFixture;

namespace {

class EditTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        // KeyboardMouse lets both typing and clicks open the editor, which every test here relies
        // on.
        grid->setEditable(FlexEdit::KeyboardMouse);
    }
    QListWidget* popupList() const
    {
        auto* popup = qobject_cast<QWidget*>(QApplication::activePopupWidget());
        // The result is null when no popup is open, so tests assert on it before using it.
        return popup ? popup->findChild<QListWidget*>() : nullptr;
    }
};

TEST_F(EditTest, TypingOpensTheEditorThroughTheKeyEvents)
{
    logEdits();
    // Keys reach handlers as character codes, so typing "5" logs 53.
    QObject::connect(grid.get(), &FlexGrid::KeyPress, [this](int& k) { log << QStringLiteral("keyPress %1").arg(k); });
    QObject::connect(grid.get(), &FlexGrid::KeyPressEdit,
                     [this](int, int, int& k) { log << QStringLiteral("keyPressEdit %1").arg(k); });
    grid->Select(1, 1);
    grid->setTextMatrix(1, 1, QStringLiteral("old"));
    type(QStringLiteral("5"));
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->EditText(), QStringLiteral("5")) << "the typed character replaces the content";
    // Order: KeyPress, then BeforeEdit opens the editor, then KeyPressEdit with the same key, then
    // ChangeEdit with the new text.
    EXPECT_EQ(log, (QStringList{"keyPress 53", "beforeEdit 1,1", "keyPressEdit 53", "change 5"}));
    log.clear();
    // Down commits the text (AfterEdit comes first in the log) and moves the cursor to row 2.
    type(Qt::Key_Down);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("5"));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(log.first(), QStringLiteral("afterEdit 1,1"));
}

TEST_F(EditTest, KeyPressEditCanDiscardCharacters)
{
    // Digits only, as in the digit answer sheets.
    QObject::connect(grid.get(), &FlexGrid::KeyPressEdit, [](int, int, int& k) {
        // Code 8 (backspace) and digits pass; setting k to 0 drops the key.
        if (k != 8 && (k < '0' || k > '9'))
            k = 0;
    });
    grid->Select(1, 1);
    grid->setTextMatrix(1, 1, QStringLiteral("7"));
    type(QStringLiteral("a"));
    EXPECT_FALSE(grid->isEditing()) << "a refused opening key opens no editor";
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("7"));
    type(QStringLiteral("1x2 -3"));
    // Of "1x2 -3" only the digits reach the editor, giving "123".
    EXPECT_EQ(grid->EditText(), QStringLiteral("123"));
}

TEST_F(EditTest, ChangeEditFollowsEveryKeystroke)
{
    logEdits();
    grid->Select(0, 0);
    type(QStringLiteral("abc"));
    type(Qt::Key_Backspace);
    EXPECT_EQ(log, (QStringList{"beforeEdit 0,0", "change a", "change ab", "change abc", "change ab"}));
    // Paste goes around the key events: it does nothing.
    type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->EditText(), QStringLiteral("ab"));
}

TEST_F(EditTest, AOneCharacterCellTakesTheNewCharacter)
{
    // With a maximum length of 1 set in BeforeEdit, a second keystroke replaces the character
    // instead of being refused, so "12" leaves "2".
    QObject::connect(grid.get(), &FlexGrid::BeforeEdit, [this](int, int, bool&) { grid->setEditMaxLength(1); });
    grid->Select(0, 0);
    type(QStringLiteral("12"));
    EXPECT_EQ(grid->EditText(), QStringLiteral("2"));
}

TEST_F(EditTest, AMoveFromInsideChangeEditCommitsTheDigit)
{
    // Each digit moves the cursor on at once, as the flash recall sheet does.
    QObject::connect(grid.get(), &FlexGrid::ChangeEdit, [this] {
        // A Select inside ChangeEdit commits the current text and closes the editor. The next
        // digit opens a new editor one column on, so "123" fills columns 1 to 3 and leaves the
        // cursor at 4 with no editor.
        if (!grid->EditText().isEmpty() && grid->Col() < grid->Cols() - 1)
            grid->Select(grid->Row(), grid->Col() + 1);
    });
    grid->Select(1, 1);
    type(QStringLiteral("123"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("2"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("3"));
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_FALSE(grid->isEditing());
}

TEST_F(EditTest, BeforeEditCanRefuseAndEditCellGoesThroughIt)
{
    // Only column 3 is refused.
    QObject::connect(grid.get(), &FlexGrid::BeforeEdit, [](int, int col, bool& cancel) { cancel = col == 3; });
    grid->Select(0, 3);
    // EditCell passes through BeforeEdit like typing does, so the refusal holds here too.
    grid->EditCell();
    EXPECT_FALSE(grid->isEditing());
    type(QStringLiteral("x"));
    EXPECT_FALSE(grid->isEditing());
    grid->Select(0, 2);
    grid->setTextMatrix(0, 2, QStringLiteral("ab"));
    grid->EditCell();
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->EditText(), QStringLiteral("ab"));
    EXPECT_EQ(grid->EditSelStart(), 2) << "the caret stands at the end";
    grid->EditCell(); // again on the same cell: nothing changes
    EXPECT_EQ(grid->EditText(), QStringLiteral("ab"));
}

TEST_F(EditTest, ChoosingFromAListClosesItBeforeAfterEdit)
{
    logEdits();
    bool finish = true;
    QObject::connect(grid.get(), &FlexGrid::ComboCloseUp, [&](int, int, bool& finishEdit) { finishEdit = finish; });
    grid->Select(2, 2);
    grid->setComboList(QStringLiteral("#0;Yes|#1;No"));
    grid->setTextMatrix(2, 2, QStringLiteral("Yes"));
    grid->EditCell();
    QListWidget* list = popupList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    // The list opens with the entry matching the cell's text selected.
    EXPECT_EQ(list->currentRow(), 0) << "the shown entry is the current one";
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    // CloseUp comes before AfterEdit; with finishEdit true, Return commits the choice at once.
    EXPECT_EQ(log, (QStringList{"beforeEdit 2,2", "closeUp 2,2", "afterEdit 2,2"}));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("No")) << "a cell's own list writes the entry's text";
    EXPECT_EQ(grid->ComboIndex(), 1);
    EXPECT_EQ(grid->ComboItemText(), QStringLiteral("No"));
    EXPECT_FALSE(grid->isEditing());

    // Without FinishEdit the choice waits for the next move to be committed.
    finish = false;
    log.clear();
    grid->EditCell();
    ASSERT_NE(popupList(), nullptr);
    QTest::keyClick(popupList(), Qt::Key_Up);
    QTest::keyClick(popupList(), Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"beforeEdit 2,2", "closeUp 2,2"}));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("No"));
    grid->setRow(3);
    // Moving to row 3 commits the pending choice, Up from "No" to "Yes", and only then is
    // AfterEdit logged.
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("Yes"));
    EXPECT_EQ(log.last(), QStringLiteral("afterEdit 2,2"));
}

TEST_F(EditTest, AListClosedWithoutAChoiceChangesNothing)
{
    logEdits();
    grid->Select(2, 2);
    grid->setComboList(QStringLiteral("1|2|3"));
    grid->setTextMatrix(2, 2, QStringLiteral("2"));
    grid->EditCell();
    ASSERT_NE(popupList(), nullptr);
    QTest::keyClick(popupList(), Qt::Key_Escape);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("2"));
    // Escape logs neither closeUp nor afterEdit and leaves the text as it was.
    EXPECT_EQ(log, (QStringList{"beforeEdit 2,2"}));
}

TEST_F(EditTest, OnlyAColumnListShowsNumbersAsItsEntries)
{
    // A column list maps stored numbers to shown texts: "3" shows "THU" and "-1" shows " ". Empty
    // text and text matching no entry show as stored.
    grid->setColComboList(1, QStringLiteral("#-1; |#0;MON|#3;THU"));
    const std::pair<const char*, const char*> cases[] = {{"3", "THU"}, {"-1", " "}, {"-", "-"}, {"", ""}, {"7", "7"}};
    // Row i gets case i, with five rows for the five cases.
    for (int i = 0; i < 5; ++i) {
        grid->setTextMatrix(i, 1, QString::fromLatin1(cases[i].first));
        EXPECT_EQ(grid->Cell(CellProperty::TextDisplay, i, 1).toString(), QString::fromLatin1(cases[i].second))
            << cases[i].first;
    }
    // A cell list never translates: a stored "5" stays "5".
    grid->setComboList(QStringLiteral("#5;60|#0;5"));
    grid->setTextMatrix(0, 2, QStringLiteral("5"));
    EXPECT_EQ(grid->Cell(CellProperty::TextDisplay, 0, 2).toString(), QStringLiteral("5"));
}

TEST_F(EditTest, AColumnListChoiceKeepsTheEntrysNumber)
{
    QObject::connect(grid.get(), &FlexGrid::ComboCloseUp, [](int, int, bool& finishEdit) { finishEdit = true; });
    // Choosing stores the entry's number "1" in the cell, while the display and ComboItemText show
    // the entry's text.
    grid->setColComboList(0, QStringLiteral("#0; English|#1; Deutsch (German)|"));
    grid->setTextMatrix(0, 0, QStringLiteral(" English"));
    grid->Select(0, 0);
    grid->EditCell();
    ASSERT_NE(popupList(), nullptr);
    EXPECT_EQ(popupList()->count(), 2) << "a closing | adds no entry";
    QTest::keyClick(popupList(), Qt::Key_Down);
    QTest::keyClick(popupList(), Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("1"));
    EXPECT_EQ(grid->Cell(CellProperty::TextDisplay, 0, 0).toString(), QStringLiteral(" Deutsch (German)"));
    EXPECT_EQ(grid->ComboItemText(), QStringLiteral(" Deutsch (German)"));
}

TEST_F(EditTest, EnterEndsTheEditAndEscapeRestoresTheText)
{
    logEdits();
    grid->Select(1, 1);
    grid->setTextMatrix(1, 1, QStringLiteral("ab"));
    grid->EditCell();
    type(QStringLiteral("c"));
    type(Qt::Key_Escape);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("ab"));
    EXPECT_EQ(log, (QStringList{"beforeEdit 1,1", "change abc", "change ab"})) << "the restored text is a change too";
    log.clear();
    grid->EditCell();
    type(QStringLiteral("d"));
    type(Qt::Key_Return);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("abd"));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(log.last(), QStringLiteral("afterEdit 1,1"));
}

// Merged cells are one box: a click on any part of it opens the box's list,
// whether the cursor stands elsewhere or on the box already. Only the box's
// first cell can be entered, as on a page whose value spans three columns.
TEST_F(EditTest, AClickAnywhereOnAMergedBoxOpensItsList)
{
    // RestrictRows with row 2 merged and the same text in columns 1 to 3 makes those cells one
    // box.
    grid->setMergeCells(MergeMode::RestrictRows);
    grid->setMergeRow(2, true);
    for (int c = 1; c <= 3; ++c)
        grid->setTextMatrix(2, c, QStringLiteral("right to left"));
    // Only (2, 1) and (0, 0) are accepted targets, so a click on column 2 or 3 of the box succeeds
    // only by being moved to column 1.
    QObject::connect(grid.get(), &FlexGrid::BeforeRowColChange, [](int, int, int r, int c, bool& cancel) {
        cancel = !(r == 2 && c == 1) && !(r == 0 && c == 0);
    });
    QObject::connect(grid.get(), &FlexGrid::AfterRowColChange, [this](int, int, int r, int c) {
        // Only the box's first cell gets a list; every other cell gets none.
        grid->setComboList(r == 2 && c == 1 ? QStringLiteral("#0;right to left|#1;left to right") : QString());
    });
    for (const bool fromElsewhere : {true, false}) {
        for (int c = 1; c <= 3; ++c) {
            SCOPED_TRACE(QStringLiteral("column %1, %2").arg(c).arg(fromElsewhere ? "from (0, 0)" : "from the box").toStdString());
            grid->Select(fromElsewhere ? 0 : 2, fromElsewhere ? 0 : 1);
            click(2, c);
            EXPECT_EQ(grid->Row(), 2);
            EXPECT_EQ(grid->Col(), 1);
            EXPECT_TRUE(grid->isEditing());
            ASSERT_NE(popupList(), nullptr) << "the list is open";
            EXPECT_EQ(popupList()->count(), 2);
            QTest::keyClick(popupList(), Qt::Key_Escape);
            EXPECT_FALSE(grid->isEditing());
        }
    }
    // A cell that is no part of a box stays refused.
    grid->Select(0, 0);
    // (3, 2) is refused by BeforeRowColChange, so the cursor stays at (0, 0) and no editor opens.
    click(3, 2);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_FALSE(grid->isEditing());
}

TEST_F(EditTest, GotFocusOnlyWhenTheFocusComesFromOutside)
{
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    int gotFocus = 0;
    QObject::connect(grid.get(), &FlexGrid::GotFocus, [&] { ++gotFocus; });
    grid->Select(1, 1);
    grid->EditCell(); // the editor takes the keys: the grid keeps the focus
    type(QStringLiteral("x"));
    type(Qt::Key_Return);
    EXPECT_EQ(gotFocus, 0);
    // Moving activation and focus to the other widget and back counts as focus from outside, and
    // gives exactly one GotFocus.
    QApplication::setActiveWindow(&other);
    other.setFocus();
    QApplication::setActiveWindow(grid.get());
    grid->setFocus();
    EXPECT_EQ(gotFocus, 1);
}

} // namespace

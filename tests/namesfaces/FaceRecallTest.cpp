#include "namesfaces/FaceFixture.h"

#include "categories/namesfaces/FacePages.h"
#include "categories/namesfaces/FaceRecallWindow.h"
#include "categories/namesfaces/NameEntry.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using namespace talvendo::namesfaces;
using talvendo::testing::FaceStageTest;

namespace {

class FaceRecallTest : public FaceStageTest {
protected:
    FaceRecallWindow* open()
    {
        if (attribute(1, "sex").isEmpty())
            drawQuestions();
        return FaceStageTest::open<FaceRecallWindow>(Stage::RecallOrCompetition);
    }
    // The face shown at a place of the recall order.
    static int faceAt(int place) { return recallOrder(doc())[static_cast<std::size_t>(place - 1)]; }
    static void pageKey(FaceRecallWindow* w, int code)
    {
        int keyCode = code;
        w->Form_KeyDown(keyCode, 0);
    }
    static GridCell cursor(FaceRecallWindow* w) { return {w->gSoru->Row(), w->gSoru->Col()}; }
    const std::vector<std::pair<int, int>> results{{Category::NamesFaces, Stage::Results}};
};

// Page p shows the faces whose places in the recall order are 10 (p - 1) + 1
// to 10 p, left to right, upper row first, each block carrying the face's
// number; the answer cells show what is stored.
TEST_F(FaceRecallTest, PagesShowTheFacesInRecallOrder)
{
    drawQuestions();
    // The face at place 1 becomes a woman with photo 3: sheet photo 58.
    xml::setAttribute(face(faceAt(1)), "sex", QStringLiteral("F"));
    xml::setAttribute(face(faceAt(1)), "fotono", QStringLiteral("3"));
    xml::setAttribute(face(faceAt(107)), "cevapsurname", QStringLiteral("kept"));
    FaceRecallWindow* w = open();
    for (const int page : {1, 11}) {
        for (int k = 1; k <= 10; ++k) {
            const int n = faceAt(10 * (page - 1) + k);
            const namesfaces::CellRange b = faceGrid::block(k);
            EXPECT_EQ(w->gSoru->Cell(CellProperty::Data, b.rowStart, b.colStart).toString(), QString::number(n));
            EXPECT_EQ(w->gSoru->Cell(CellProperty::Data, b.rowEnd, b.colEnd).toString(), QString::number(n));
            const GridCell last = faceGrid::surnameCell(k);
            EXPECT_EQ(w->gSoru->TextMatrix(last.row, last.col), attribute(n, "cevapsurname"));
        }
        for (int i = 0; i < 10; ++i)
            pageKey(w, key::PageDown);
    }
    EXPECT_EQ(w->gSoru->TextMatrix(12, 6), QStringLiteral("kept")); // place 107: face 7 of page 11, lower row
    w->currentPage = 2;
    pageKey(w, key::PageUp);
    const QImage framed = w->gSoru->Cell(CellProperty::Picture, 2, 2).value<QPixmap>().toImage();
    const QImage sheet(photoSheetPath());
    EXPECT_EQ(framed.pixel(64, 74), sheet.pixel(240 + 60, 700 + 70));
}

TEST_F(FaceRecallTest, LayoutLimitAndTheClockThatAlwaysShows)
{
    set("set01", "2");
    const struct {
        const char* set02;
        int limit;
    } cases[] = {{"1", 120}, {"5", 600}, {"10", 1200}, {"15", 1800}, {"0", 1800}, {"7", 1800}};
    for (const auto& c : cases) {
        set("set02", c.set02);
        EXPECT_EQ(open()->clock().timeLimit, c.limit) << c.set02;
    }
    FaceRecallWindow* w = open();
    EXPECT_EQ(w->gSoru->geometry(), QRect(136, 110, 1008, 524));
    EXPECT_EQ(w->btnBack->geometry(), QRect(170, 40, 140, 50));
    EXPECT_EQ(w->btnFinish->geometry().right() + 1, 1144);
    EXPECT_EQ(w->gPage->geometry(), QRect(544, 679, 192, 32));
    tickAt(w, 75.6);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("01:15"));
    // The editor waits on face 1's first name.
    EXPECT_EQ(cursor(w), GridCell(3, 2));
    EXPECT_TRUE(w->gSoru->isEditing());
    EXPECT_EQ(w->activeFace, 1);
}

// The keys move the cursor by the navigation table, in the editor and
// without it, and the face of the new cell lights up with the editor open.
TEST_F(FaceRecallTest, KeysMoveByTheNavigationTable)
{
    FaceRecallWindow* w = open();
    const struct {
        GridCell from;
        Qt::Key key;
        GridCell to;
    } cases[] = {
        {{5, 18}, Qt::Key_Right, {10, 2}}, {{12, 2}, Qt::Key_Left, {3, 18}},  {{3, 6}, Qt::Key_Left, {3, 2}},
        {{10, 14}, Qt::Key_Right, {10, 18}}, {{3, 2}, Qt::Key_Left, {3, 2}}, {{12, 18}, Qt::Key_Right, {12, 18}},
        {{5, 10}, Qt::Key_Up, {3, 10}},    {{3, 10}, Qt::Key_Up, {3, 10}},   {{5, 10}, Qt::Key_Down, {10, 10}},
        {{12, 6}, Qt::Key_Down, {12, 6}},  {{3, 14}, Qt::Key_Return, {5, 14}}, {{5, 14}, Qt::Key_Return, {3, 18}},
        {{5, 18}, Qt::Key_Return, {10, 2}}, {{12, 6}, Qt::Key_Return, {10, 10}}, {{12, 18}, Qt::Key_Return, {3, 2}},
        {{10, 6}, Qt::Key_Tab, {12, 6}},   {{12, 18}, Qt::Key_Tab, {3, 2}},
    };
    for (const bool withEditor : {true, false}) {
        for (const auto& c : cases) {
            if (!withEditor && c.key == Qt::Key_Return)
                continue; // Enter moves in the editor only
            pressCell(w->gSoru, c.from.row, c.from.col);
            ASSERT_EQ(cursor(w), c.from);
            if (!withEditor)
                typeKey(w->gSoru, Qt::Key_Escape);
            ASSERT_EQ(w->gSoru->isEditing(), withEditor);
            typeKey(w->gSoru, c.key);
            const std::string where = std::to_string(c.from.row) + ',' + std::to_string(c.from.col) + " key "
                + std::to_string(c.key) + (withEditor ? " in the editor" : "");
            EXPECT_EQ(cursor(w), c.to) << where;
            EXPECT_EQ(w->activeFace, faceOfCell(c.to.row, c.to.col)) << where;
            EXPECT_EQ(w->currentPage, 1) << where;
            if (!(c.to == c.from)) {
                EXPECT_TRUE(w->gSoru->isEditing()) << where;
            }
        }
    }
}

// In the editor Left and Right move the caret inside the name and leave the
// cell only from its ends; a key that goes nowhere keeps the editor and the
// name, so the next letter adds to it.
TEST_F(FaceRecallTest, TheCaretDecidesAndTheEditorStaysOpen)
{
    FaceRecallWindow* w = open();
    pressCell(w->gSoru, 3, 6);
    typeText(w->gSoru, QStringLiteral("Ali"));
    for (int i = 0; i < 3; ++i) {
        typeKey(w->gSoru, Qt::Key_Left);
        EXPECT_EQ(cursor(w), GridCell(3, 6));
    }
    EXPECT_EQ(w->gSoru->EditSelStart(), 0);
    typeKey(w->gSoru, Qt::Key_Left);
    EXPECT_EQ(cursor(w), GridCell(3, 2));
    typeKey(w->gSoru, Qt::Key_Right); // an empty cell: at both ends
    EXPECT_EQ(cursor(w), GridCell(3, 6));
    EXPECT_EQ(w->gSoru->EditText(), QStringLiteral("Ali"));
    EXPECT_EQ(w->gSoru->EditSelStart(), 3) << "the caret comes back at the end";
    typeKey(w->gSoru, Qt::Key_Up);
    typeKey(w->gSoru, Qt::Key_Home);
    typeKey(w->gSoru, Qt::Key_Left);
    EXPECT_EQ(cursor(w), GridCell(3, 2)) << "from the start on the upper row's first face there is nowhere to go";
    pressCell(w->gSoru, 3, 6);
    typeKey(w->gSoru, Qt::Key_Up);
    EXPECT_TRUE(w->gSoru->isEditing());
    typeText(w->gSoru, QStringLiteral("ce"));
    EXPECT_EQ(attribute(faceAt(2), "cevapname"), QStringLiteral("Alice"));
}

// Every change of the editor is written at once, exactly as typed, under
// the face shown in the cell.
TEST_F(FaceRecallTest, EveryKeystrokeIsStoredUnderItsFace)
{
    FaceRecallWindow* w = open();
    typeKey(w->gSoru, Qt::Key_PageDown);
    pressCell(w->gSoru, 3, 10); // face 3 of page 2
    const int n = faceAt(13);
    ASSERT_EQ(w->gSoru->Cell(CellProperty::Data, 3, 10).toString(), QString::number(n));
    const char* typed[] = {"e", "em", "emr"};
    for (const char* text : typed) {
        typeText(w->gSoru, QString::fromLatin1(text).right(1));
        EXPECT_EQ(attribute(n, "cevapname"), QString::fromLatin1(text));
        EXPECT_EQ(w->gSoru->TextMatrix(3, 10), QString::fromLatin1(text));
    }
    for (int i = 0; i < 3; ++i)
        typeKey(w->gSoru, Qt::Key_Backspace);
    EXPECT_EQ(attribute(n, "cevapname"), QString());
    typeKey(w->gSoru, Qt::Key_Down);
    typeText(w->gSoru, QStringLiteral(" van dijk "));
    EXPECT_EQ(attribute(n, "cevapsurname"), QStringLiteral(" van dijk "));
    EXPECT_EQ(attribute(n, "cevapname"), QString());
}

// A page change with the editor open: each text stays under its own face
// and the editor shows, and stores into, the face now under it.
TEST_F(FaceRecallTest, APageChangeNeverMovesTextToAnotherFace)
{
    FaceRecallWindow* w = open();
    typeText(w->gSoru, QStringLiteral("Ada"));
    typeKey(w->gSoru, Qt::Key_PageDown);
    EXPECT_EQ(w->currentPage, 2);
    EXPECT_EQ(cursor(w), GridCell(3, 2));
    ASSERT_TRUE(w->gSoru->isEditing());
    EXPECT_EQ(w->gSoru->EditText(), QString());
    typeText(w->gSoru, QStringLiteral("Bo"));
    EXPECT_EQ(attribute(faceAt(1), "cevapname"), QStringLiteral("Ada"));
    EXPECT_EQ(attribute(faceAt(11), "cevapname"), QStringLiteral("Bo"));
    // Away from the first cell, by the arrow button.
    pressCell(w->gSoru, 12, 14);
    typeText(w->gSoru, QStringLiteral("Cy"));
    clickButton(w->pagePrev);
    EXPECT_EQ(w->currentPage, 1);
    EXPECT_EQ(cursor(w), GridCell(3, 2));
    EXPECT_EQ(w->gSoru->EditText(), QStringLiteral("Ada"));
    EXPECT_EQ(w->gSoru->TextMatrix(12, 14), attribute(faceAt(9), "cevapsurname"));
    typeText(w->gSoru, QStringLiteral("m"));
    EXPECT_EQ(attribute(faceAt(1), "cevapname"), QStringLiteral("Adam"));
    EXPECT_EQ(attribute(faceAt(19), "cevapsurname"), QStringLiteral("Cy"));
    EXPECT_EQ(attribute(faceAt(11), "cevapname"), QStringLiteral("Bo"));
    // Page Up on page 1 changes nothing and keeps the text.
    typeKey(w->gSoru, Qt::Key_PageUp);
    EXPECT_EQ(w->gSoru->EditText(), QStringLiteral("Adam"));
}

// A press on a face lights it up and takes the cursor to its first name,
// so what is typed next lands under it; a press in a gap moves nothing.
TEST_F(FaceRecallTest, APressOnAFaceTakesTheTyping)
{
    FaceRecallWindow* w = open();
    typeText(w->gSoru, QStringLiteral("A"));
    pressCell(w->gSoru, 9, 6); // the photo of face 7
    EXPECT_EQ(w->activeFace, 7);
    EXPECT_EQ(cursor(w), GridCell(10, 6));
    typeText(w->gSoru, QStringLiteral("Zed"));
    EXPECT_EQ(attribute(faceAt(7), "cevapname"), QStringLiteral("Zed"));
    EXPECT_EQ(attribute(faceAt(1), "cevapname"), QStringLiteral("A"));
    pressCell(w->gSoru, 7, 6); // between the rows
    pressCell(w->gSoru, 3, 4); // a gap
    EXPECT_EQ(w->activeFace, 7);
    EXPECT_EQ(cursor(w), GridCell(10, 6));
    ASSERT_TRUE(w->gSoru->isEditing());
    typeText(w->gSoru, QStringLiteral("s"));
    EXPECT_EQ(attribute(faceAt(7), "cevapname"), QStringLiteral("Zeds"));
    // On a surname the press on its own photo goes back to the first name.
    pressCell(w->gSoru, 12, 6);
    pressCell(w->gSoru, 9, 6);
    EXPECT_EQ(cursor(w), GridCell(10, 6));
    EXPECT_TRUE(w->gSoru->isEditing());
    // The right button lights the face up too.
    pressCell(w->gSoru, 2, 18, Qt::RightButton);
    EXPECT_EQ(w->activeFace, 5);
    EXPECT_EQ(cursor(w), GridCell(3, 18));
}

// The recall time: two decimals, within the limit, never negative; BACK
// with Yes writes none; a time-up behind a box ends the stage once.
TEST_F(FaceRecallTest, TheRecallTimeAndTheEndings)
{
    const struct {
        const char* what;
        double finishAt; // seconds after the start; the clock runs half a second behind
        const char* recTime;
    } finishes[] = {{"early", 0.8, "0.3"}, {"at once", 0.1, "0"}, {"halves to even", 45.625, "45.12"}};
    for (const auto& c : finishes) {
        FaceRecallWindow* w = open();
        tickAt(w, c.finishAt);
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        clickButton(w->btnFinish);
        EXPECT_EQ(visits, results) << c.what;
        EXPECT_EQ(stageTime("rec_time"), QString::fromLatin1(c.recTime)) << c.what;
    }

    // The full time: the limit itself.
    FaceRecallWindow* w = open();
    tickAt(w, 1800.5);
    EXPECT_EQ(visits, results);
    EXPECT_EQ(stageTime("rec_time"), QStringLiteral("1800"));

    // FINISH answered No after the limit was reached behind the box.
    w = open();
    tickAt(w, 1797.8);
    whenBoxShows([this, w](QMessageBox* box) {
        runTo(w, 1801);
        EXPECT_TRUE(visits.empty());
        press(box, QMessageBox::No);
    });
    w->btnFinish_Click();
    EXPECT_EQ(visits, results);
    EXPECT_EQ(stageTime("rec_time"), QStringLiteral("1800"));

    // BACK with Yes: the settings page, the answers kept, no time.
    setStageTime("rec_time", "untouched");
    w = open();
    typeText(w->gSoru, QStringLiteral("Kim"));
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(w->btnBack);
    const std::vector<std::pair<int, int>> settings{{Category::NamesFaces, Stage::SettingsScreen}};
    EXPECT_EQ(visits, settings);
    EXPECT_EQ(stageTime("rec_time"), QStringLiteral("untouched"));
    EXPECT_EQ(attribute(faceAt(1), "cevapname"), QStringLiteral("Kim"));
}

// A question answered No gives the focus back with the editor open again
// on the name typed so far: the next letters add to it.
TEST_F(FaceRecallTest, AfterAQuestionAnsweredNoTypingGoesOn)
{
    FaceRecallWindow* w = open();
    typeText(w->gSoru, QStringLiteral("Ali"));
    // The box takes the focus, and closing it gives the main window its
    // activation back, which focuses the stage window again.
    const auto answerNo = [this](QWidget* button) {
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::No); });
        clickButton(button);
        QApplication::setActiveWindow(main.get());
        QCoreApplication::processEvents();
    };
    answerNo(w->btnFinish);
    answerNo(w->btnBack);
    EXPECT_TRUE(visits.empty());
    EXPECT_TRUE(w->gSoru->isEditing());
    typeText(w->gSoru, QStringLiteral("ce"));
    EXPECT_EQ(attribute(faceAt(1), "cevapname"), QStringLiteral("Alice"));
}

// The buttons and the window hand the focus on to the grid.
TEST_F(FaceRecallTest, TheGridKeepsTheFocus)
{
    FaceRecallWindow* w = open();
    for (QWidget* control : std::initializer_list<QWidget*>{w->btnBack, w->btnFinish, w->pageNext, w->picTime, w}) {
        control->setFocus(Qt::MouseFocusReason);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == w->gSoru || w->gSoru->isAncestorOf(focus)) << control->objectName().toStdString();
    }
}

} // namespace

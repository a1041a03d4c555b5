#include "categories/namesfaces/FaceRecallWindow.h"

#include "categories/namesfaces/FaceLayout.h"
#include "categories/namesfaces/FacePages.h"
#include "categories/namesfaces/FaceQuestions.h"
#include "categories/namesfaces/NameEntry.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

namespace talvendo::namesfaces {

namespace {

bool isPageKey(int keyCode)
{
    return keyCode == key::PageUp || keyCode == key::PageDown;
}

} // namespace

FaceRecallWindow::FaceRecallWindow(const StageWindowFacts& facts, QWidget* parent)
    : FaceWindow(facts, parent)
{
    gridSize = buildFaceGrid(*gSoru, mainInnerWidth, FaceGridUse::Typing);
    connect(gSoru, &FlexGrid::BeforeRowColChange, this, &FaceRecallWindow::gSoru_BeforeRowColChange);
    connect(gSoru, &FlexGrid::BeforeEdit, this, &FaceRecallWindow::gSoru_BeforeEdit);
    connect(gSoru, &FlexGrid::AfterRowColChange, this, &FaceRecallWindow::gSoru_AfterRowColChange);
    connect(gSoru, &FlexGrid::ChangeEdit, this, &FaceRecallWindow::gSoru_ChangeEdit);
    connect(gSoru, &FlexGrid::KeyDownEdit, this, &FaceRecallWindow::gSoru_KeyDownEdit);
    connect(gSoru, &FlexGrid::GotFocus, this, &FaceRecallWindow::gSoru_GotFocus);
    ShowPage();
    keepFocusOn(gSoru);
}

void FaceRecallWindow::fillPage()
{
    // The editor closes before its cell shows another face: what it holds
    // is stored already, and nothing typed on one page may reach a face of
    // another.
    if (gSoru->isEditing())
        gSoru->FinishEditing();
    clearCellData();
    const CompetitionDocument* doc = app().competitionDoc.get();
    const PageFaces faces = doc ? recallPageFaces(recallOrder(*doc), currentPage) : PageFaces{};
    for (int k = 1; k <= facesPerPage; ++k) {
        const int n = faces[static_cast<std::size_t>(k - 1)];
        const FaceRecord face = doc ? readFace(*doc, n) : FaceRecord{};
        const GridCell photo = faceGrid::photoCell(k);
        const GridCell first = faceGrid::firstNameCell(k);
        const GridCell last = faceGrid::surnameCell(k);
        gSoru->setTextMatrix(first.row, first.col, face.cevapname);
        gSoru->setTextMatrix(last.row, last.col, face.cevapsurname);
        showPhoto(photo.row, photo.col, face.photo());
        const CellRange b = faceGrid::block(k);
        gSoru->setCell(CellProperty::Data, b.rowStart, b.colStart, b.rowEnd, b.colEnd,
                       n > 0 ? QString::number(n) : QString());
    }
}

void FaceRecallWindow::pageShown()
{
    moveCursor(pageStartCell);
}

void FaceRecallWindow::moveCursor(GridCell target)
{
    gSoru->Select(target.row, target.col);
    keepEditorOpen();
}

void FaceRecallWindow::keepEditorOpen()
{
    // Before the first activation nothing is typed, so no editor opens.
    if (!firstActivation() && !gSoru->isEditing())
        gSoru->EditCell();
}

void FaceRecallWindow::openingStep()
{
    // The editor waits on the first name of face 1 and takes the keys.
    gSoru->EditCell();
    gSoru->setFocus(Qt::OtherFocusReason);
}

void FaceRecallWindow::gSoru_BeforeRowColChange(int, int, int newRow, int newCol, bool& cancel)
{
    if (!cursorMayEnter(firstActivation(), newRow, newCol))
        cancel = true;
}

void FaceRecallWindow::gSoru_BeforeEdit(int row, int col, bool& cancel)
{
    if (!cursorMayEnter(firstActivation(), row, col))
        cancel = true;
}

void FaceRecallWindow::highlightFaceOf(int row, int col)
{
    if (gSoru->Cell(CellProperty::Data, row, col).toString().isEmpty())
        return;
    UnmarkFace();
    activeFace = faceOfCell(row, col);
    MarkFace();
}

void FaceRecallWindow::gSoru_AfterRowColChange(int, int, int newRow, int newCol)
{
    if (firstActivation())
        return;
    // The highlighted face is always the one whose name is typed.
    highlightFaceOf(newRow, newCol);
    gSoru->EditCell();
}

void FaceRecallWindow::gSoru_ChangeEdit()
{
    const int row = gSoru->Row();
    const int col = gSoru->Col();
    const QString text = gSoru->EditText();
    gSoru->setTextMatrix(row, col, text);
    const int n = gSoru->Cell(CellProperty::Data, row, col).toString().toInt();
    if (CompetitionDocument* doc = app().competitionDoc.get())
        storeAnswer(*doc, n, row, text);
}

void FaceRecallWindow::gSoru_KeyDown(int& keyCode, int shift)
{
    Form_KeyDown(keyCode, shift);
    // The page keys are the window's; the grid's own paging would only
    // close the editor that the new page opened.
    if (isPageKey(keyCode)) {
        keyCode = 0;
        return;
    }
    if (firstActivation())
        return;
    if (const std::optional<GridCell> target = nameEntryTarget(keyCode, {gSoru->Row(), gSoru->Col()}, std::nullopt)) {
        moveCursor(*target);
        // The grid's own one-cell move would leave the answer cells.
        keyCode = 0;
    }
}

void FaceRecallWindow::gSoru_KeyDownEdit(int row, int col, int& keyCode, int shift)
{
    Form_KeyDown(keyCode, shift);
    if (isPageKey(keyCode)) {
        keyCode = 0;
        return;
    }
    if (firstActivation())
        return;
    const int length = static_cast<int>(gSoru->EditText().size());
    const int caret = gSoru->EditSelStart();
    if (const std::optional<GridCell> target = nameEntryTarget(keyCode, {row, col}, EditorCaret{caret, length})) {
        moveCursor(*target);
        keyCode = 0;
        return;
    }
    // A key that moves nowhere leaves the editor open: the grid would close
    // it, and the next letter typed would then replace the whole name.
    const bool leaves = keyCode == key::Up || keyCode == key::Down || keyCode == key::Tab || keyCode == key::Enter
        || (keyCode == key::Left && caret == 0) || (keyCode == key::Right && caret == length);
    if (leaves)
        keyCode = 0;
}

void FaceRecallWindow::gSoru_MouseDown(int, int, double, double)
{
    if (firstActivation())
        return;
    const int row = gSoru->MouseRow();
    const int col = gSoru->MouseCol();
    if (row < 0 || col < 0)
        return;
    highlightFaceOf(row, col);
    // What is typed next goes under the face that lit up.
    if (const std::optional<GridCell> target = cursorAfterPress(row, col))
        gSoru->Select(target->row, target->col);
    // A press elsewhere closed the editor; it opens again where the cursor is.
    keepEditorOpen();
}

void FaceRecallWindow::gSoru_GotFocus()
{
    // The focus went elsewhere (a question, another window) and took the
    // editor with it; it comes back with the name typed so far, so the next
    // letter adds to the name instead of replacing it.
    keepEditorOpen();
}

void FaceRecallWindow::layoutControls(int W, int H)
{
    const FacePageLayout l = facePageLayout(W, H, gridSize, 0);
    gSoru->setGeometry(l.grid);
    btnBack->setGeometry(l.back);
    btnFinish->setGeometry(l.finish);
    placePageBar(W, H);
}

QList<QWidget*> FaceRecallWindow::framedControls() const
{
    return {gSoru};
}

} // namespace talvendo::namesfaces

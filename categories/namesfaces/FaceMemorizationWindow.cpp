#include "categories/namesfaces/FaceMemorizationWindow.h"

#include "categories/namesfaces/FaceLayout.h"
#include "categories/namesfaces/FacePages.h"
#include "categories/namesfaces/FaceQuestions.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

namespace talvendo::namesfaces {

FaceMemorizationWindow::FaceMemorizationWindow(const StageWindowFacts& facts, QWidget* parent)
    : FaceWindow(facts, parent)
{
    // Every run draws a new set, which also empties the last run's answers.
    if (CompetitionDocument* doc = app().competitionDoc.get())
        if (const std::optional<NameList> names = readNameList())
            GenerateQuestions(*doc, *names);
    gridSize = buildFaceGrid(*gSoru, mainInnerWidth, FaceGridUse::Looking);
    ShowPage();
    // The keys reach the grid, which hands them to the window first.
    setFocusProxy(gSoru);
}

void FaceMemorizationWindow::fillPage()
{
    clearCellData();
    const CompetitionDocument* doc = app().competitionDoc.get();
    for (int k = 1; k <= facesPerPage; ++k) {
        const FaceRecord face = doc ? readFace(*doc, placeOnPage(currentPage, k)) : FaceRecord{};
        const GridCell photo = faceGrid::photoCell(k);
        const GridCell first = faceGrid::firstNameCell(k);
        const GridCell last = faceGrid::surnameCell(k);
        gSoru->setTextMatrix(first.row, first.col, face.name);
        gSoru->setTextMatrix(last.row, last.col, face.surname);
        showPhoto(photo.row, photo.col, face.photo());
        const CellRange b = faceGrid::block(k);
        gSoru->setCell(CellProperty::Data, b.rowStart, b.colStart, b.rowEnd, b.colEnd, k);
    }
}

void FaceMemorizationWindow::layoutControls(int W, int H)
{
    const FacePageLayout l = facePageLayout(W, H, gridSize, 0);
    gSoru->setGeometry(l.grid);
    btnBack->setGeometry(l.back);
    btnFinish->setGeometry(l.finish);
    placePageBar(W, H);
}

void FaceMemorizationWindow::openingStep()
{
    gSoru->setFocus(Qt::OtherFocusReason);
}

void FaceMemorizationWindow::FinishEarly()
{
    // The kit records the time, hides the faces, the buttons and the arrows
    // and shows the notice; the page label goes with them.
    gPage->hide();
    StageWindow::FinishEarly();
}

QList<QWidget*> FaceMemorizationWindow::framedControls() const
{
    return {gSoru};
}

QList<QWidget*> FaceMemorizationWindow::memorizationMaterial() const
{
    return {gSoru};
}

} // namespace talvendo::namesfaces

/*
 * Base of the face windows. It owns the faces grid gSoru, the page label gPage, the photo sheet,
 * the current page and the active face position. ShowPage drives every page change: the subclass's
 * fillPage refills the grid, then the label, the arrow tags and the highlight follow, and
 * pageShown runs last. Keys from the window and from the grid both go through Form_KeyDown, where
 * page keys come before the arrows, and the arrows move the highlight only when arrowsMoveFace
 * allows. Mouse handling reads each cell's Data, set by fillPage on the faces' blocks, to choose
 * the pointer and the active face.
 */
#include "categories/namesfaces/FaceWindow.h"

#include "categories/namesfaces/FaceLayout.h"
#include "categories/namesfaces/FacePages.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/SkinDrawing.h"
#include "platform/gui/TemplateMap.h"
#include "platform/gui/VbKeys.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

#include <QKeyEvent>

namespace talvendo::namesfaces {

namespace {

int innerWidthOf(const QWidget* parent)
{
    // Without a parent the width falls back to wideMainWidth.
    return parent ? parent->width() : wideMainWidth;
}

// The page label: one centred cell on the window's own colour.
void stylePageLabel(FlexGrid& g)
{
    g.setRows(1);
    g.setCols(1);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setGridLines(FlexGridLines::None);
    g.setScrollBars(FlexScrollBars::None);
    g.setHighLight(FlexHighLight::Never);
    g.setFocusRect(FlexFocusRect::None);
    const QColor back(pageLabelBack.red, pageLabelBack.green, pageLabelBack.blue);
    g.setBackColor(back);
    g.setBackColorBkg(back);
    g.setForeColor(QColor(0, 0, 0));
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setFontSize(15.75);
    g.setRowHeightMin(450);
    g.setExtendLastCol(true);
    g.setCell(CellProperty::Alignment, 0, 0, FlexAlign::CenterCenter);
    g.setFocusPolicy(Qt::NoFocus);
    g.resize(192, 32);
}

} // namespace

FaceWindow::FaceWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , mainInnerWidth(innerWidthOf(parent))
    , photos_(photoSheet())
{
    gSoru = new FlexGrid(this);
    gSoru->setObjectName(QStringLiteral("gSoru"));
    // Lowered in the stacking order, so any sibling widget overlapping the grid is drawn above it.
    gSoru->lower();
    gPage = new FlexGrid(this);
    gPage->setObjectName(QStringLiteral("gPage"));
    stylePageLabel(*gPage);
    connect(gSoru, &FlexGrid::MouseMove, this, &FaceWindow::gSoru_MouseMove);
    connect(gSoru, &FlexGrid::MouseDown, this, &FaceWindow::gSoru_MouseDown);
    connect(gSoru, &FlexGrid::KeyDown, this, &FaceWindow::gSoru_KeyDown);
}

void FaceWindow::ShowPage()
{
    // Filling comes first, so the label, the arrows and the highlight describe the page now in the
    // grid.
    fillPage();
    gPage->setTextMatrix(0, 0, pageLabelText(currentPage));
    const ArrowLooks looks = arrowLooks(currentPage);
    if (pagePrev)
        pagePrev->setTag(looks.previousPassive ? QStringLiteral("1") : QString());
    if (pageNext)
        pageNext->setTag(looks.nextPassive ? QStringLiteral("1") : QString());
    // Every page starts with its first face highlighted.
    if (activeFace > 0)
        UnmarkFace();
    activeFace = 1;
    MarkFace();
    // The hook runs last, so a subclass acts on a finished page; the recall window moves its
    // cursor here.
    pageShown();
}

void FaceWindow::MarkFace()
{
    // A position outside 1 to 10, such as 0, marks nothing.
    if (activeFace >= 1 && activeFace <= facesPerPage)
        markBlock(activeFace, true);
}

void FaceWindow::UnmarkFace()
{
    if (activeFace >= 1 && activeFace <= facesPerPage)
        markBlock(activeFace, false);
}

void FaceWindow::markBlock(int position, bool marked)
{
    markFaceBlock(*gSoru, position, marked);
}

void FaceWindow::NextPage()
{
    const int page = nextPage(currentPage);
    // On page 11 nextPage returns 11, so nothing is redrawn.
    if (page == currentPage)
        return;
    currentPage = page;
    ShowPage();
}

void FaceWindow::PrevPage()
{
    const int page = previousPage(currentPage);
    if (page == currentPage)
        return;
    currentPage = page;
    ShowPage();
}

void FaceWindow::Form_KeyDown(int& keyCode, int)
{
    // Example: PageDown on page 3 gives 4, so the page is redrawn and the key is spent. PageDown
    // on page 11 gives 11 and falls through to the arrow step, where it changes nothing.
    const int page = pageAfterKey(currentPage, keyCode);
    if (page != currentPage) {
        currentPage = page;
        ShowPage();
        return;
    }
    if (!arrowsMoveFace())
        return;
    // Right on position 5 gives 6, the start of the lower row; Right on 10 stays at 10.
    const int face = activeFaceAfterKey(activeFace, keyCode);
    if (face != activeFace) {
        UnmarkFace();
        activeFace = face;
        MarkFace();
    }
}

void FaceWindow::gSoru_KeyDown(int& keyCode, int shift)
{
    Form_KeyDown(keyCode, shift);
}

void FaceWindow::keyPressEvent(QKeyEvent* event)
{
    // The Qt event becomes the key code and shift state that Form_KeyDown takes. It is accepted,
    // so it goes no further up to the parent.
    int keyCode = vbKeyCode(*event);
    Form_KeyDown(keyCode, vbShift(event->modifiers()));
    event->accept();
}

void FaceWindow::gSoru_MouseMove(int, int, double, double)
{
    const int row = gSoru->MouseRow();
    const int col = gSoru->MouseCol();
    // A negative row or column means the pointer is outside the cells.
    if (row < 0 || col < 0)
        return;
    // The hand over the faces' blocks, the arrow over gaps and margins.
    const bool face = !gSoru->Cell(CellProperty::Data, row, col).toString().isEmpty();
    gSoru->setMousePointer(face ? FlexPointer::Custom : FlexPointer::Arrow);
}

void FaceWindow::gSoru_MouseDown(int, int, double, double)
{
    const int row = gSoru->MouseRow();
    const int col = gSoru->MouseCol();
    if (row < 0 || col < 0)
        return;
    // Empty Data reads as 0 and is ignored. A press on the face already highlighted is also
    // ignored, which spares a redraw of its mark.
    const int face = gSoru->Cell(CellProperty::Data, row, col).toInt();
    if (face < 1 || face == activeFace)
        return;
    UnmarkFace();
    activeFace = face;
    MarkFace();
}

void FaceWindow::paintWindowPieces(QPainter& painter, int W, int H)
{
    // pageBar gets pageBarStrips here as in placePageBar, so the painted pieces and the placed
    // controls line up.
    const PageBar bar = pageBar(W, H, pageBarStrips);
    const QImage& t = stageTemplate();
    copyPiece(painter, t, skin::pageBarLeftCap, {bar.left, bar.top});
    // The middle strip is tiled bar.strips times between the two caps.
    tilePiece(painter, t, skin::pageBarMiddleStrip, {bar.left + 79, bar.top}, bar.strips, true);
    copyPiece(painter, t, skin::pageBarRightCap, {bar.left + 421, bar.top});
}

void FaceWindow::placePageBar(int W, int H)
{
    const PageBar bar = pageBar(W, H, pageBarStrips);
    // Either arrow may be absent, hence the checks.
    if (pagePrev)
        pagePrev->setGeometry(bar.previous);
    if (pageNext)
        pageNext->setGeometry(bar.next);
    gPage->setGeometry(bar.label);
}

void FaceWindow::clearCellData()
{
    // Covers every cell, so gaps and margins keep no face number from an earlier page and ignore
    // hover and clicks.
    gSoru->setCell(CellProperty::Data, 0, 0, gSoru->Rows() - 1, gSoru->Cols() - 1, QVariant());
}

void FaceWindow::showPhoto(int row, int col, int photo)
{
    gSoru->setCell(CellProperty::Picture, row, col, photos_.framed(photo));
}

} // namespace talvendo::namesfaces

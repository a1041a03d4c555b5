#include "categories/flash/FlashRecallWindow.h"

#include "categories/flash/FlashGrids.h"
#include "categories/flash/FlashLayout.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

namespace talvendo {

namespace {

constexpr int rows = FlashCategoryParams::gridRows + 1;
constexpr int cols = FlashCategoryParams::gridCols + 1;

} // namespace

FlashRecallWindow::FlashRecallWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , params(flashParams(facts.category))
{
    gCevap = new FlexGrid(this);
    gCevap->setObjectName(QStringLiteral("gCevap"));
    FlexGrid& g = *gCevap;
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setFontSize(15.75);
    // The window takes the digits itself, so no cell editor ever opens and
    // a cell holds one digit or nothing.
    g.setEditable(FlexEdit::None);
    g.setScrollBars(FlexScrollBars::None);
    g.setFocusRect(FlexFocusRect::Solid);
    g.setHighLight(FlexHighLight::Always);
    g.setBackColorSel(QColor(255, 192, 128));
    g.setForeColorSel(QColor(0, 0, 0));
    g.setRows(rows);
    g.setFixedRows(1);
    g.setCols(cols);
    g.setFixedCols(1);
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    g.setColWidth(-1, recallDigitColTwips);
    g.setColWidth(0, recallLabelColTwips);
    g.setRowHeight(-1, recallDigitRowTwips);
    g.setRowHeight(0, recallHeaderRowTwips);
    for (int r = 1; r < rows; ++r) {
        g.setCell(CellProperty::FontSize, r, 0, 13.0);
        g.setTextMatrix(r, 0, rowLabel(r));
    }
    for (int c = 1; c < cols; ++c) {
        g.setCell(CellProperty::FontSize, 0, c, 10.0);
        g.setTextMatrix(0, c, QString::number(c));
    }
    connect(gCevap, &FlexGrid::KeyPress, this, &FlashRecallWindow::gCevap_KeyPress);
    connect(gCevap, &FlexGrid::AfterRowColChange, this, &FlashRecallWindow::gCevap_AfterRowColChange);
    // Through the last cell to the first, so the header and the lit cells
    // are set as for any move.
    g.Select(rows - 1, cols - 1);
    g.Select(1, 1);
    keepFocusOn(gCevap);
}

QList<QWidget*> FlashRecallWindow::framedControls() const
{
    return {gCevap};
}

void FlashRecallWindow::openingStep()
{
    // Typing works at once.
    gCevap->setFocus(Qt::OtherFocusReason);
}

void FlashRecallWindow::gCevap_KeyPress(int& keyAscii)
{
    const int typed = keyAscii;
    // Every character is the window's: a digit goes into the current cell
    // here, anything else is dropped.
    keyAscii = 0;
    const GridCell cell{gCevap->Row(), gCevap->Col()};
    if (!answers_.select(cell) || !answers_.type(QChar(typed)))
        return;
    gCevap->setTextMatrix(cell.row, cell.col, answers_.cellText(cell));
    const GridCell next = answers_.current();
    // The last cell stays current, and the next digit replaces its own.
    if (next != cell)
        gCevap->Select(next.row, next.col);
}

void FlashRecallWindow::gCevap_AfterRowColChange(int oldRow, int, int newRow, int newCol)
{
    answers_.select({newRow, newCol});
    followCurrentCell(*gCevap, oldRow, newRow, newCol);
}

void FlashRecallWindow::recordAnswers()
{
    if (CompetitionDocument* document = app().competitionDoc.get())
        RecordAnswers(params, *document, answers_);
}

void FlashRecallWindow::layoutControls(int W, int H)
{
    const RecallLayout l = recallLayout(W, H);
    gCevap->setGeometry(l.gCevap);
    btnFinish->setGeometry(l.btnFinish);
}

} // namespace talvendo

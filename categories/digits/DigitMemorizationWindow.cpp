#include "categories/digits/DigitMemorizationWindow.h"

#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/VbKeys.h"
#include "stagekit/StageButton.h"

#include <QKeyEvent>

namespace talvendo {

DigitMemorizationWindow::DigitMemorizationWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , params(digitParams(facts.category))
{
    AppState& s = app();
    if (s.competitionDoc)
        GenerateDigits(params, *s.competitionDoc);
    settings = readDigitSettings(params, categorySettings(params.category));

    gSoru = new FlexGrid(this);
    gSoru->setObjectName(QStringLiteral("gSoru"));
    styleMemorizationGrid(*gSoru);
    BuildPageGrid(*gSoru, params, settings, s.competitionDoc.get(), sheet);
    gSoru->lower();
    // The keys reach the grid, which passes them to the window first.
    setFocusProxy(gSoru);
    connect(gSoru, &FlexGrid::KeyDown, this, &DigitMemorizationWindow::Form_KeyDown);
    connect(gSoru, &FlexGrid::MouseDown, this, &DigitMemorizationWindow::gSoru_MouseDown);
    connect(gSoru, &FlexGrid::AfterRowColChange, this, &DigitMemorizationWindow::gSoru_AfterRowColChange);
    connect(gSoru, &FlexGrid::AfterScroll, this, &DigitMemorizationWindow::gSoru_AfterScroll);
}

GroupHighlighter DigitMemorizationWindow::highlighter() const
{
    return {*gSoru, sheet, settings.blockHeight, settings.runWidths, HighlightVariant::Memorization};
}

void DigitMemorizationWindow::HighlightGroup()
{
    highlighter().HighlightGroup(currentGroup);
}

void DigitMemorizationWindow::UnhighlightGroup()
{
    highlighter().UnhighlightGroup(currentGroup);
}

QList<QWidget*> DigitMemorizationWindow::framedControls() const
{
    return {gSoru};
}

QList<QWidget*> DigitMemorizationWindow::memorizationMaterial() const
{
    return {gSoru};
}

void DigitMemorizationWindow::openingStep()
{
    currentGroup = 1;
    furthestGroup = 1;
    HighlightGroup();
}

void DigitMemorizationWindow::moveTo(int group)
{
    UnhighlightGroup();
    currentGroup = group;
    HighlightGroup();
}

void DigitMemorizationWindow::Form_KeyDown(int& keyCode, int)
{
    if (firstActivation())
        return;
    if (keyCode == VbKey::Left) {
        if (currentGroup > 1)
            moveTo(currentGroup - 1);
    } else if (keyCode == VbKey::Right || keyCode == VbKey::Return) {
        if (sheet.layout.group(currentGroup + 1)) {
            moveTo(currentGroup + 1);
            furthestGroup = std::max(furthestGroup, currentGroup);
        }
        keyCode = 0;
    }
}

void DigitMemorizationWindow::keyPressEvent(QKeyEvent* event)
{
    int keyCode = vbKeyCode(*event);
    Form_KeyDown(keyCode, vbShift(event->modifiers()));
    event->accept();
}

void DigitMemorizationWindow::gSoru_MouseDown(int, int, double, double)
{
    if (firstActivation())
        return;
    // The group of the cell under the pointer; presses beside the cells
    // (scroll bars, the ground below the rows) find none.
    const int row = gSoru->MouseRow();
    const int col = gSoru->MouseCol();
    if (row < 0 || col < 0)
        return;
    const QVariant data = gSoru->Cell(CellProperty::Data, row, col);
    if (!data.isValid())
        return;
    const int n = data.toInt();
    if (n >= 1 && n <= furthestGroup)
        moveTo(n);
}

void DigitMemorizationWindow::gSoru_AfterRowColChange(int, int, int, int)
{
    // The (invisible) current cell stays on the digits.
    if (gSoru->Row() < 1)
        gSoru->setRow(1);
    if (gSoru->Col() < 3)
        gSoru->setCol(3);
}

void DigitMemorizationWindow::gSoru_AfterScroll(int oldTopRow, int, int newTopRow, int)
{
    keepPagesAligned(*gSoru, oldTopRow, newTopRow);
}

void DigitMemorizationWindow::layoutControls(int W, int H)
{
    const QRect grid = layOutAnswerGrid(*gSoru, params.digitsPerRow, settings.blockHeight, W, H);
    btnFinish->setGeometry(grid.x() + grid.width() - 140, grid.y() - 60, 140, 50);
    btnBack->setGeometry(170, btnFinish->y(), 140, 50);
}

} // namespace talvendo

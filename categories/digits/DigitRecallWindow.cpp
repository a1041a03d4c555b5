#include "categories/digits/DigitRecallWindow.h"

#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

#include <QTimer>

namespace talvendo {

namespace {

// The answer grid's design: the memorization grid's, but editable, with the
// current cell always shown in orange under a solid focus rectangle.
void styleRecallGrid(FlexGrid& g)
{
    styleMemorizationGrid(g);
    g.setFontSize(15.75);
    g.setEditable(FlexEdit::KeyboardMouse);
    g.setFocusRect(FlexFocusRect::Solid);
    g.setHighLight(FlexHighLight::Always);
    g.setBackColorSel(QColor(255, 192, 128));
    g.setGridColor(QColor(234, 255, 239));
}

constexpr int pageRows = DigitCategoryParams::rowsPerPage + 1;

} // namespace

DigitRecallWindow::DigitRecallWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , params(digitParams(facts.category))
{
    settings = readDigitSettings(params, categorySettings(params.category));

    gCevap = new FlexGrid(this);
    gCevap->setObjectName(QStringLiteral("gCevap"));
    styleRecallGrid(*gCevap);
    BuildPageGrid(*gCevap, params, settings, nullptr, sheet);
    gCevap->lower();
    setFocusProxy(gCevap);
    connect(gCevap, &FlexGrid::KeyPressEdit, this, &DigitRecallWindow::gCevap_KeyPressEdit);
    connect(gCevap, &FlexGrid::BeforeEdit, this, &DigitRecallWindow::gCevap_BeforeEdit);
    connect(gCevap, &FlexGrid::ChangeEdit, this, &DigitRecallWindow::gCevap_ChangeEdit);
    connect(gCevap, &FlexGrid::AfterRowColChange, this, &DigitRecallWindow::gCevap_AfterRowColChange);
    connect(gCevap, &FlexGrid::AfterScroll, this, &DigitRecallWindow::gCevap_AfterScroll);
}

QList<QWidget*> DigitRecallWindow::framedControls() const
{
    return {gCevap};
}

GroupHighlighter DigitRecallWindow::highlighter() const
{
    return {*gCevap, sheet, settings.blockHeight, settings.runWidths, HighlightVariant::Recall};
}

void DigitRecallWindow::openingStep()
{
    currentGroup = 1;
    highlighter().HighlightGroup(currentGroup);
    // Typing works at once.
    gCevap->setFocus(Qt::OtherFocusReason);
}

void DigitRecallWindow::gCevap_KeyPressEdit(int, int, int& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii < '0' + params.alphabet;
    if (!digit && keyAscii != 8 && keyAscii != 13)
        keyAscii = 0;
}

void DigitRecallWindow::gCevap_BeforeEdit(int, int, bool&)
{
    gCevap->setEditMaxLength(1);
}

void DigitRecallWindow::gCevap_ChangeEdit()
{
    if (!gCevap->EditText().isEmpty())
        AdvanceCursor();
}

void DigitRecallWindow::AdvanceCursor()
{
    const DigitGroup* group = sheet.layout.group(currentGroup);
    if (!group)
        return;
    const auto cells = readingOrder(*group, sheet.fixedRows());
    const std::pair<int, int> here{gCevap->Row(), gCevap->Col()};
    const auto it = std::find(cells.begin(), cells.end(), here);
    if (it != cells.end() && it + 1 != cells.end()) {
        gCevap->Select(it[1].first, it[1].second);
        return;
    }
    // After the group's last cell: the first cell of the next group, if any.
    if (const DigitGroup* next = sheet.layout.group(currentGroup + 1))
        gCevap->Select(next->main.rowStart, next->main.colStart);
}

void DigitRecallWindow::gCevap_AfterRowColChange(int oldRow, int, int newRow, int newCol)
{
    if (firstActivation())
        return;
    const int FR = gCevap->FixedRows();
    if (newRow < FR + 1)
        gCevap->setRow(FR + 1);
    else if (newRow % pageRows == FR)
        gCevap->setRow(newRow > oldRow ? newRow + 1 : newRow - 1);
    if (newCol < 3)
        gCevap->setCol(3);
    // The highlight follows the group of the cell the cursor rests on.
    const int row = gCevap->Row();
    const int col = gCevap->Col();
    if (row < FR)
        return;
    const QVariant data = gCevap->Cell(CellProperty::Data, row, col);
    if (!data.isValid() || data.toInt() == currentGroup)
        return;
    if (currentGroup > 0)
        highlighter().UnhighlightGroup(currentGroup);
    currentGroup = data.toInt();
    highlighter().HighlightGroup(currentGroup);
}

void DigitRecallWindow::gCevap_AfterScroll(int oldTopRow, int, int newTopRow, int)
{
    keepPagesAligned(*gCevap, oldTopRow, newTopRow);
}

void DigitRecallWindow::EndRecall()
{
    // A digit still in an open editor is an answer too.
    if (gCevap->isEditing())
        gCevap->FinishEditing();
    StageWindow::EndRecall();
}

void DigitRecallWindow::recordAnswers()
{
    AppState& s = app();
    if (!s.competitionDoc)
        return;
    const int FR = gCevap->FixedRows();
    for (int r = FR; r < gCevap->Rows(); ++r) {
        if (isPageRow(r, FR))
            continue;
        const int x = r - (r - FR) / pageRows - FR;
        for (int c = 1; c <= params.digitsPerRow; ++c)
            s.competitionDoc->cell(params.category, x, c).attribute("cevap").set_value(
                gCevap->TextMatrix(r, c + 2).toUtf8().constData());
    }
}

void DigitRecallWindow::layoutControls(int W, int H)
{
    const QRect grid = layOutAnswerGrid(*gCevap, params.digitsPerRow, settings.blockHeight, W, H);
    btnFinish->setGeometry(grid.x() + grid.width() - 140, grid.y() - 60, 140, 50);
}

} // namespace talvendo

#include "categories/flash/FlashResultsWindow.h"

#include "categories/flash/FlashGrids.h"
#include "categories/flash/FlashLayout.h"
#include "categories/flash/FlashRecall.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/ShowingGrid.h"
#include "stagekit/StageButton.h"

namespace talvendo {

namespace {

constexpr int rows = FlashCategoryParams::gridRows + 1;
constexpr int cols = FlashCategoryParams::gridCols + 1;

// The score table and the hint only show text: they take no focus.
void styleTextGrid(FlexGrid& g, int rowCount, int colCount)
{
    g.setRows(rowCount);
    g.setCols(colCount);
    styleShowingGrid(g);
}

} // namespace

FlashResultsWindow::FlashResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , params(flashParams(facts.category))
{
    if (CompetitionDocument* document = app().competitionDoc.get())
        score = ScoreAnswers(params, *document);

    gAciklama = new FlexGrid(this);
    gAciklama->setObjectName(QStringLiteral("gAciklama"));
    styleTextGrid(*gAciklama, 1, 1);
    const QColor ground(197, 214, 237);
    gAciklama->setFontSize(11.25);
    gAciklama->setBackColor(ground);
    gAciklama->setBackColorBkg(ground);
    gAciklama->setBackColorSel(ground);
    gAciklama->setForeColorSel(QColor(27, 79, 150));
    gAciklama->setHighLight(FlexHighLight::Always);
    gAciklama->setExtendLastCol(true);
    gAciklama->setRowHeight(0, 300);
    gAciklama->setTextMatrix(0, 0, caption(resultsHintKey));
    gAciklama->setCell(CellProperty::Alignment, 0, 0, FlexAlign::CenterCenter);
    gAciklama->resize(gAciklama->width(), 20);

    gSonuclar = new FlexGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    connect(gSonuclar, &FlexGrid::AfterRowColChange, this, &FlashResultsWindow::gSonuclar_AfterRowColChange);
    fillResultsGrid();

    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    styleTextGrid(*gScore, 2, 3);
    gScore->setBackColor(QColor(255, 255, 255));
    gScore->setBackColorBkg(QColor(255, 255, 255));
    fillScoreTable();
}

void FlashResultsWindow::fillResultsGrid()
{
    FlexGrid& g = *gSonuclar;
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setFontSize(9.75);
    g.setBackColor(QColor(229, 239, 251));
    g.setBackColorAlternate(QColor(229, 239, 251));
    g.setForeColor(QColor(0, 0, 0));
    g.setBackColorFixed(QColor(192, 192, 192));
    g.setForeColorFixed(QColor(0, 0, 0));
    g.setBackColorSel(QColor(0, 0, 192));
    g.setGridLines(FlexGridLines::Flat);
    g.setGridColor(QColor(255, 128, 128));
    g.setGridColorFixed(QColor(255, 255, 255));
    g.setSheetBorder(QColor(197, 214, 237));
    g.setBackColorBkg(QColor(255, 255, 255));
    g.setFocusRect(FlexFocusRect::Solid);
    g.setHighLight(FlexHighLight::Always);
    g.setScrollBars(FlexScrollBars::Both);
    g.setWordWrap(true);
    g.setEditable(FlexEdit::None);

    g.setRows(rows);
    g.setFixedRows(1);
    g.setCols(cols);
    g.setFixedCols(1);
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    g.setColWidth(-1, resultsDigitColTwips);
    g.setColWidth(0, resultsLabelColTwips);
    g.setRowHeight(-1, resultsDigitRowTwips);
    g.setRowHeight(0, resultsHeaderRowTwips);
    const CompetitionDocument* document = app().competitionDoc.get();
    for (int r = 1; r < rows; ++r) {
        g.setTextMatrix(r, 0, rowLabel(r));
        for (int c = 1; c < cols; ++c) {
            if (r == 1)
                g.setTextMatrix(0, c, QString::number(c));
            if (!document)
                continue;
            const ResultCell cell = resultCellOf(params, *document, digitNumberOfCell({r, c}));
            g.setTextMatrix(r, c, cell.text);
            g.setCell(CellProperty::BackColor, r, c, qColour(cell.colour));
        }
    }
    // Through the last cell to the first, so the header and the lit cells
    // are set as for any move.
    g.Select(rows - 1, cols - 1);
    g.Select(1, 1);
}

void FlashResultsWindow::fillScoreTable()
{
    FlexGrid& g = *gScore;
    g.setFontSize(13);
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::CenterCenter);
    g.setColWidth(0, 4200);
    g.setColWidth(1, 4800);
    g.setColWidth(2, 1500);
    g.setRowHeight(-1, 825);
    const QString& separator = app().decimalSeparator;
    const CompetitionDocument* document = app().competitionDoc.get();
    const auto time = [&](const char* attribute) {
        return document ? recordedTime(params, *document, attribute, separator) : std::nullopt;
    };
    const ScoreTableTexts t = scoreTableTexts(score.toplampuan, time("mem_time"), time("rec_time"), separator);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r, c, t.texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    g.setCell(CellProperty::FontSize, 0, 0, 30.0);
    g.setCell(CellProperty::FontSize, 1, 0, 38.0);
    g.setCell(CellProperty::ForeColor, 0, 0, 1, 0, QColor(255, 0, 0));
}

void FlashResultsWindow::gSonuclar_AfterRowColChange(int oldRow, int, int newRow, int newCol)
{
    followCurrentCell(*gSonuclar, oldRow, newRow, newCol);
}

QList<QWidget*> FlashResultsWindow::framedControls() const
{
    return {gSonuclar, gScore};
}

void FlashResultsWindow::layoutControls(int W, int H)
{
    const ResultsLayout l = resultsLayout(W, H);
    gSonuclar->setGeometry(l.gSonuclar);
    gScore->setGeometry(l.gScore);
    btnFinish->setGeometry(l.btnFinish);
    gAciklama->setGeometry(l.gAciklama);
}

} // namespace talvendo

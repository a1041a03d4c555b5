/*
 * The results window shows a colour-coded overview grid of all questions, a score table, and a
 * detail panel for the selected cell. The tally from ScoreAnswers feeds the score table, and the
 * QuestionIndex feeds the cell colours and the detail panel. Moving the grid's current cell fires
 * AfterRowColChange, which rewrites the header row for the new row, restores the fixed colours,
 * highlights the current row and column headers, and calls ShowDetail. layoutControls places the
 * controls, redraws the detail captions and shows the detail again.
 */
#include "categories/numbershapes/NumberShapeResultsWindow.h"

#include "categories/numbershapes/NumberShapeDrawing.h"
#include "categories/numbershapes/NumberShapeLayout.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/SkinDrawing.h"
#include "stagekit/StageButton.h"
#include "stagekit/ShowingGrid.h"
#include "stagekit/StageColours.h"

#include <QPainter>

namespace talvendo {

using namespace numbershapes;

namespace {

const QColor windowText{0, 0, 0};

} // namespace

NumberShapeResultsWindow::NumberShapeResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
{
    // The four detail boxes are children of pDetay, so they are placed within it.
    pDetay = makeBox(this, QStringLiteral("pDetay"), panelGround);
    pSoruNo = makeBox(pDetay, QStringLiteral("pSoruNo"), panelGround);
    pSoru = makeBox(pDetay, QStringLiteral("pSoru"), panelGround);
    pSoruPic = makeBox(pDetay, QStringLiteral("pSoruPic"), panelGround);
    pCevapPic = makeBox(pDetay, QStringLiteral("pCevapPic"), panelGround);

    if (CompetitionDocument* doc = app().competitionDoc.get()) {
        // The tally is taken when the window is built; buildScoreTable reads it.
        tally = ScoreAnswers(*doc);
        questions_ = std::make_unique<QuestionIndex>(doc->category(Category::NumbersAndShapes));
    }

    // The grid is built after questions_ because buildOverview colours its cells from them.
    gSonuclar = new FlexGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    connect(gSonuclar, &FlexGrid::AfterRowColChange, this, &NumberShapeResultsWindow::gSonuclar_AfterRowColChange);
    buildOverview();
    // From the last cell to the first, so that the header row, the header
    // highlights and the panel are set even when the grid stood on (1, 1).
    gSonuclar->Select(overviewRows, overviewColumns);
    gSonuclar->Select(1, 1);

    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    buildScoreTable();
}

NumberShapeResultsWindow::~NumberShapeResultsWindow() = default;

void NumberShapeResultsWindow::buildOverview()
{
    FlexGrid& g = *gSonuclar;
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontSize(9.75);
    g.setFontBold(true);
    g.setForeColor(QColor(0, 0, 0));
    g.setBackColorFixed(qColour(fixedCellColour));
    g.setGridLines(FlexGridLines::Flat);
    g.setGridColor(QColor(255, 128, 128));
    g.setGridLinesFixed(FlexGridLines::Flat);
    g.setGridColorFixed(QColor(255, 255, 255));
    g.setBorderStyle(FlexBorder::None);
    g.setFocusRect(FlexFocusRect::Solid);
    g.setHighLight(FlexHighLight::Always);
    g.setBackColorSel(QColor(0, 0, 192));
    g.setForeColorSel(QColor(255, 255, 255));
    // The grid is always as large as its cells.
    g.setScrollBars(FlexScrollBars::None);

    // One extra row and one extra column hold the fixed headers.
    g.setRows(overviewRows + 1);
    g.setCols(overviewColumns + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    const OverviewGeometry& geometry = overviewGeometry();
    for (int c = 0; c <= overviewColumns; ++c)
        g.setColWidth(c, geometry.columnTwips[static_cast<std::size_t>(c)]);
    for (int r = 0; r <= overviewRows; ++r)
        g.setRowHeight(r, geometry.rowTwips[static_cast<std::size_t>(r)]);

    for (int r = 1; r <= overviewRows; ++r) {
        g.setTextMatrix(r, 0, overviewRowHeader(r));
        for (int c = 1; c <= overviewColumns; ++c) {
            // Without a document, every cell gets emptyCellColour.
            const Colour colour = questions_ ? overviewCellColour(*questions_, r, c) : emptyCellColour;
            g.setCell(CellProperty::BackColor, r, c, qColour(colour));
        }
    }
    // The header row starts as the one for row 1; AfterRowColChange replaces it when the row
    // changes.
    const QStringList header = overviewHeaderRow(1);
    for (int c = 1; c <= overviewColumns; ++c)
        g.setTextMatrix(0, c, header[c - 1]);
}

void NumberShapeResultsWindow::buildScoreTable()
{
    FlexGrid& g = *gScore;
    g.setRows(3);
    g.setCols(3);
    styleShowingGrid(g);
    g.setFontSize(13);
    g.setBackColor(QColor(255, 255, 255));
    g.setBackColorBkg(QColor(255, 255, 255));
    g.setForeColor(windowText);
    g.setBorderStyle(FlexBorder::None);
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::CenterCenter);
    // The score stands in rows 1 and 2 of column 0, shown as one cell.
    g.setMergeCells(MergeMode::Free);
    // Merging is turned on for column 0 only.
    g.setMergeCol(0, true);
    g.setColWidth(0, 4200);
    g.setColWidth(1, 4800);
    g.setColWidth(2, 1500);
    g.setRowHeight(-1, 600);

    const ScoreTable table = scoreTable(tally);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r, c, table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    const QColor red(255, 0, 0);
    // The title cell at (0, 0) is shown at 26 pt, and the score below it at 50 pt.
    g.setCell(CellProperty::FontSize, 0, 0, 26.0);
    g.setCell(CellProperty::ForeColor, 0, 0, red);
    g.setCell(CellProperty::FontSize, 1, 0, 2, 0, 50.0);
    g.setCell(CellProperty::ForeColor, 1, 0, 2, 0, red);
}

void NumberShapeResultsWindow::gSonuclar_AfterRowColChange(int oldRow, int, int newRow, int newCol)
{
    FlexGrid& g = *gSonuclar;
    // The header depends only on the row, so moves within a row keep it.
    if (newRow != oldRow) {
        const QStringList header = overviewHeaderRow(newRow);
        for (int c = 1; c <= overviewColumns && c <= header.size(); ++c)
            g.setTextMatrix(0, c, header[c - 1]);
    }
    const QColor fixed = qColour(fixedCellColour);
    // The whole fixed row and fixed column are reset first, so the previous highlight disappears
    // before the new one is set.
    g.setCell(CellProperty::BackColor, 0, 0, 0, overviewColumns, fixed);
    g.setCell(CellProperty::BackColor, 0, 0, overviewRows, 0, fixed);
    const QColor highlight = qColour(headerHighlightColour);
    g.setCell(CellProperty::BackColor, 0, newCol, highlight);
    g.setCell(CellProperty::BackColor, newRow, 0, highlight);
    ShowDetail();
}

void NumberShapeResultsWindow::ShowDetail()
{
    const int row = gSonuclar->Row();
    const int col = gSonuclar->Col();
    const QFont positionFont = makeFont(QStringLiteral("Tahoma"), 30, QFont::Bold);
    DetailContent detail;
    if (questions_)
        detail = detailOf(*questions_, row, col);
    else
        detail.position = overviewPosition(row, col);
    positionShown_ = detail.position;
    showCentredText(*pSoruNo, panelGround, QString::number(detail.position), positionFont, windowText);
    // When nothing is found, the number and shape boxes keep what they showed before.
    if (!detail.found)
        return;
    showCentredText(*pSoru, panelGround, detail.number, makeFont(QStringLiteral("Tahoma"), 60, QFont::Bold),
                    windowText);
    showShapeTile(*pSoruPic, panelGround, detail.rightShape, smallTileSize);
    showShapeTile(*pCevapPic, panelGround, detail.chosenShape, smallTileSize);
}

void NumberShapeResultsWindow::pDetay_Resize()
{
    const int h = pDetay->height();
    // The panel is cleared to its ground before the captions are drawn again at the new height.
    pDetay->Cls(panelGround);
    const QFont font = makeFont(QStringLiteral("Tahoma"), 11, QFont::Bold);
    pDetay->paintStored([&](QPainter& p) {
        for (const DetailCaption& c : detailCaptions)
            drawCentredCaption(p, QRect(c.left, 0, c.right - c.left, detailStripHeight), caption(c.key), font,
                               windowText);
    });
    // All four boxes are placed from the panel's height alone.
    const DetailPanelLayout l = detailPanelLayout(h);
    pSoruNo->setGeometry(l.pSoruNo);
    pSoru->setGeometry(l.pSoru);
    pSoruPic->setGeometry(l.pSoruPic);
    pCevapPic->setGeometry(l.pCevapPic);
}

void NumberShapeResultsWindow::openingStep()
{
    // Focus goes to the overview grid, and the detail for its current cell is shown.
    gSonuclar->setFocus(Qt::OtherFocusReason);
    ShowDetail();
}

QList<QWidget*> NumberShapeResultsWindow::framedControls() const
{
    return {gSonuclar, gScore, pDetay};
}

void NumberShapeResultsWindow::layoutControls(int W, int H)
{
    const ResultsLayout l = resultsLayout(W, H);
    gSonuclar->setGeometry(l.gSonuclar);
    gScore->setGeometry(l.gScore);
    btnFinish->setGeometry(l.btnFinish);
    pDetay->setGeometry(l.pDetay);
    // Called after pDetay gets its geometry, because it reads pDetay's new height.
    pDetay_Resize();
    // Boxes that changed size show their question again.
    ShowDetail();
}

} // namespace talvendo

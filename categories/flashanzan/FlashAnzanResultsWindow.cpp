/*
 * Builds the Flash Anzan results window. The constructor scores the run once through ScoreAnswers,
 * then creates and fills the score grid and the level grid. layoutControls places both grids and
 * FINISH from resultsLayout on each layout pass. Without a competition document the score stays
 * zero and every level cell is empty and uncoloured.
 */
#include "categories/flashanzan/FlashAnzanResultsWindow.h"

#include "categories/flashanzan/FlashAnzanLayout.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"
#include "stagekit/ShowingGrid.h"
#include "stagekit/StageColours.h"

namespace talvendo {

using namespace flashanzan;

namespace {

// Both grids only show: no current cell is drawn, they take no focus and
// never scroll.
void styleLevelGrids(FlexGrid& g, int rows, int cols, double points, const Colour& ground)
{
    // Rows and columns are set before the fill methods write any cell by row and column.
    g.setRows(rows);
    g.setCols(cols);
    styleShowingGrid(g);
    g.setFontSize(points);
    g.setBackColor(qColour(ground));
    g.setBackColorBkg(qColour(ground));
}

} // namespace

FlashAnzanResultsWindow::FlashAnzanResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
{
    if (const CompetitionDocument* doc = app().competitionDoc.get()) {
        categoryNode = doc->category(Category::FlashAnzan);
        // The score is computed only here, so the grids show the document as it stood when the
        // window was built.
        score = ScoreAnswers(*doc, app().decimalSeparator);
    }
    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    styleLevelGrids(*gScore, scoreGridRowsCount, scoreGridColsCount, scoreGridPoints, colours::scoreGridGround);
    fillScoreGrid();

    gCevap = new FlexGrid(this);
    gCevap->setObjectName(QStringLiteral("gCevap"));
    styleLevelGrids(*gCevap, levelGridRows, levelGridCols, levelGridPoints, colours::levelGridGround);
    // Set after styleLevelGrids, so for this grid it takes effect over that shared styling.
    gCevap->setGridLines(FlexGridLines::Flat); // the level grid keeps its lines
    fillLevelGrid();
    // Taken from the layout functions (926 by 440 pixels), not read back from the widget.
    gridWidth = levelGridWidth();
    gridHeight = levelGridHeight();
}

void FlashAnzanResultsWindow::fillScoreGrid()
{
    FlexGrid& g = *gScore;
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::LeftCenter);
    for (int c = 0; c < scoreGridColsCount; ++c)
        g.setColWidth(c, scoreGridColumnWidthTwips(c));
    // Row -1 gives every row the same height, so both rows are 750 twips.
    g.setRowHeight(-1, scoreGridRowHeightTwips);
    const ScoreGridTexts texts =
        scoreGridTexts(score, app().decimalSeparator, caption("ResultTitle0"), caption("ResultTitle4"));
    g.setTextMatrix(0, 0, texts.scoreTitle);
    // The per-cell sizes replace the grid's 15.75 points for the title and the score.
    g.setCell(CellProperty::FontSize, 0, 0, scoreTitlePoints);
    g.setTextMatrix(1, 0, texts.score);
    g.setCell(CellProperty::FontSize, 1, 0, scorePoints);
    // The range from (0, 0) to (1, 0) colours both column-0 cells, the title and the score, in the
    // score colour.
    g.setCell(CellProperty::ForeColor, 0, 0, 1, 0, qColour(colours::scoreText));
    g.setTextMatrix(1, 1, texts.usedTimeLabel);
    g.setTextMatrix(1, 2, texts.usedTime);
}

void FlashAnzanResultsWindow::fillLevelGrid()
{
    FlexGrid& g = *gCevap;
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    for (int c = 0; c < levelGridCols; ++c)
        g.setColWidth(c, levelGridColumnWidthTwips(c));
    // A null document leaves every cell as a default LevelGridCell: empty text and no colours.
    const CompetitionDocument* doc = app().competitionDoc.get();
    const QString pointsCaption = caption("SettingsCaption25");
    for (int r = 0; r < levelGridRows; ++r) {
        g.setRowHeight(r, levelGridRowHeightTwips(r));
        for (int c = 0; c < levelGridCols; ++c) {
            const LevelGridCell cell = doc ? levelGridCell(*doc, r, c, pointsCaption) : LevelGridCell{};
            g.setTextMatrix(r, c, cell.text);
            // A colour is set only when the cell names one, so other cells keep the grid's ground.
            if (cell.background)
                g.setCell(CellProperty::BackColor, r, c, qColour(*cell.background));
            if (cell.foreground)
                g.setCell(CellProperty::ForeColor, r, c, qColour(*cell.foreground));
        }
        // The bands stand apart by a grey line along the top and the
        // bottom of each thin spacer row.
        if (levelGridRowKind(r) == LevelGridRow::Spacer) {
            // The border applies to the current selection, so the whole spacer row, columns 0 to
            // 12, is selected first.
            g.Select(r, 0, r, levelGridCols - 1);
            g.CellBorder(qColour(colours::spacerBorder), -1, 1, -1, 1, 0, 0);
        }
    }
}

QList<QWidget*> FlashAnzanResultsWindow::framedControls() const
{
    return {gCevap, gScore};
}

void FlashAnzanResultsWindow::layoutControls(int W, int H)
{
    // All three rectangles come from one resultsLayout call, so the score grid and FINISH swap
    // sides together when the block would reach too high.
    const ResultsLayout l = resultsLayout(W, H);
    gScore->setGeometry(l.gScore);
    btnFinish->setGeometry(l.btnFinish);
    gCevap->setGeometry(l.gCevap);
}

} // namespace talvendo

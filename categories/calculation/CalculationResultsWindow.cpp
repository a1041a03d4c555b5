/*
 * Builds the results window shared by Additions, Multiplications and Division. The constructor
 * scores the run with ScoreAnswers, which writes the cleaned answers back into the document. It
 * then builds the score table and fills the results grid, which reads the ten `Soru_n` slots of
 * categoryNode and the per-question results in score. Both must be set before fillResultsGrid
 * runs. The grid is filled in two passes: the first places the question numbers at offsets from
 * each block's corner given by resultsBlock; the second draws frames, colours and the answer rows.
 * layoutControls places both grids and the finish button from the grid size cached at load.
 */
#include "categories/calculation/CalculationResultsWindow.h"

#include "categories/calculation/CalculationGridArt.h"
#include "categories/calculation/CalculationLayout.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

namespace talvendo {

namespace {

const QColor resultsGround{151, 188, 238};
const QColor red{255, 0, 0};

// pugixml returns an empty string for a missing attribute or a null node, so an absent slot shows
// as blank cells.
QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// The score table and the results grid only show; they take no focus.
void styleShowingGrid(FlexGrid& g, const QColor& back, const QColor& text)
{
    styleCalculationGrid(g, back, text);
    g.setEditable(FlexEdit::None);
    g.setFocusPolicy(Qt::NoFocus);
}

} // namespace

// Shared with the Square Roots results window. Row 0 holds the caption, row 1 the score, then the
// used-time caption and the time in columns 1 and 2; rows 0 and 1 of column 0 are drawn red.
void buildScoreTable(FlexGrid& g, CategoryId category, const CalculationScore& score)
{
    styleShowingGrid(g, QColor(255, 255, 255), g.palette().color(QPalette::WindowText));
    applyGridShape(g, scoreGridShape(category));
    g.setExtendLastCol(true);
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::LeftCenter);
    const QString& separator = app().decimalSeparator;
    g.setTextMatrix(0, 0, caption("ResultTitle0"));
    g.setCell(CellProperty::FontSize, 0, 0, 30.0);
    // For example, 12857 thousandths with "." as the separator shows as "12.857".
    g.setTextMatrix(1, 0, scoreText(score.thousandths, separator));
    g.setCell(CellProperty::FontSize, 1, 0, category == Category::MentalAddition ? 32.0 : 36.0);
    g.setCell(CellProperty::ForeColor, 0, 0, 1, 0, red);
    g.setTextMatrix(1, 1, caption("ResultTitle4") + QStringLiteral(" : "));
    g.setTextMatrix(1, 2, usedTimeText(score.usedTime, separator));
}

// Without a parent the width is taken as 1280. Without a competition document, categoryNode stays
// null and score keeps its zero defaults, so the grid shows empty answers.
CalculationResultsWindow::CalculationResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , category(facts.category)
    , narrow(isNarrow(parent ? parent->width() : 1280))
    , gridShape(resultsGridShape(facts.category, narrow))
{
    AppState& s = app();
    if (s.competitionDoc) {
        categoryNode = s.competitionDoc->category(category);
        score = ScoreAnswers(category, *s.competitionDoc, s.decimalSeparator);
    }
    // The grid size is cached here because layoutControls needs it on every resize.
    gridWidth = gridShape.widthPixels();
    gridHeight = gridShape.heightPixels();

    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    buildScoreTable(*gScore, category, score);

    gTumSorular = new FlexGrid(this);
    gTumSorular->setObjectName(QStringLiteral("gTumSorular"));
    // This must run after categoryNode and score are set above, because it reads both.
    fillResultsGrid();
}

void CalculationResultsWindow::fillResultsGrid()
{
    FlexGrid& g = *gTumSorular;
    styleShowingGrid(g, resultsGround, QColor(0, 0, 0));
    applyGridShape(g, gridShape);
    g.setColAlignment(-1, FlexAlign::RightCenter);
    g.setMergeCells(MergeMode::RestrictRows);
    const bool multiplication = category == Category::MentalMultiplication;
    const QPixmap tick = skinPicture(multiplication ? "imgOK20Carpma" : "imgOK20");
    const QColor correctColour = multiplication ? QColor(131, 170, 227) : QColor(131, 171, 227);
    const QColor answerColour = multiplication ? QColor(229, 240, 251) : QColor(229, 239, 251);

    // First pass, the numbers only. T and L are the block's top row and left column. Additions put
    // the ten addends in rows T+1 to T+10 with "+" beside the last one. Division puts the dividend
    // at T+1 and the divisor at T+3. Every other category gets two factors at T+1 and T+2, with
    // "x" beside the second.
    for (int n = 1; n <= 10; ++n) {
        const pugi::xml_node slot = categoryNode.child(("Soru_" + std::to_string(n)).c_str());
        const GridBlock b = resultsBlock(category, n);
        const int T = b.firstRow;
        const int L = b.firstColumn;
        switch (category) {
        case Category::MentalAddition:
            for (int k = 1; k <= 10; ++k)
                g.setTextMatrix(T + k, L + 2, attributeText(slot, ("sayi_" + std::to_string(k)).c_str()));
            g.setTextMatrix(T + 10, L + 1, QStringLiteral("+"));
            g.setCell(CellProperty::Alignment, T + 10, L + 1, FlexAlign::CenterBottom);
            break;
        case Category::MentalDivision:
            g.setTextMatrix(T + 1, L + 1, attributeText(slot, "sayi_1"));
            g.setTextMatrix(T + 3, L + 1, attributeText(slot, "sayi_2"));
            break;
        default:
            g.setTextMatrix(T + 1, L + 2, attributeText(slot, "sayi_1"));
            g.setTextMatrix(T + 2, L + 2, attributeText(slot, "sayi_2"));
            g.setTextMatrix(T + 2, L + 1, QStringLiteral("x"));
            g.setCell(CellProperty::Alignment, T + 2, L + 1, FlexAlign::CenterBottom);
            break;
        }
    }

    for (int n = 1; n <= 10; ++n) {
        const pugi::xml_node slot = categoryNode.child(("Soru_" + std::to_string(n)).c_str());
        const GridBlock b = resultsBlock(category, n);
        const int T = b.firstRow;
        const int L = b.firstColumn;
        drawBlockFrame(g, b);
        // The lines under the numbers come after the frame.
        switch (category) {
        case Category::MentalAddition: drawTopLine(g, T + 11, L + 1, L + 2, darkFrameColour); break;
        case Category::MentalDivision:
            // Division gets two lines: one under the dividend at T+2, and one under the divisor at
            // T+4 drawn with a width argument of 3.
            drawTopLine(g, T + 2, L + 1, L + 2, darkFrameColour);
            drawTopLine(g, T + 4, L + 1, L + 2, darkFrameColour, 3);
            break;
        default: drawTopLine(g, T + 3, L + 1, L + 2, darkFrameColour); break;
        }
        const ColumnRange a = b.answerColumns;
        // The whole block is painted first so that the correct-answer and answer rows can then
        // overpaint it with their own colours; swapping the order would hide those rows.
        g.setCell(CellProperty::BackColor, b.firstRow, b.firstColumn, b.lastRow, b.lastColumn, qColour(blockColour));
        g.setCell(CellProperty::BackColor, b.correctRow, a.first, b.correctRow, a.last, correctColour);
        g.setCell(CellProperty::BackColor, b.answerRow, a.first, b.answerRow, a.last, answerColour);
        g.setCell(CellProperty::ForeColor, b.answerRow, a.first, b.answerRow, a.last, red);

        // Numbers are shown as the digits they are, never as converted numbers.
        for (int c = a.first; c <= a.last; ++c)
            g.setTextMatrix(b.correctRow, c, attributeText(slot, "dogrucevap"));
        // score.questions is zero-based while slots count from 1. A right answer gives a tick with
        // blank text, an empty one a blank (nothing for Additions), and anything else the cleaned
        // answer.
        const ResultAnswerCell shown = resultAnswerCell(category, score.questions[static_cast<std::size_t>(n - 1)]);
        for (int c = a.first; c <= a.last; ++c)
            g.setTextMatrix(b.answerRow, c, shown.text);
        // The picture goes only on the first answer column; when the row spans several columns it
        // is merged just below.
        if (shown.tick) {
            g.setCell(CellProperty::PictureAlignment, b.answerRow, a.first, b.answerRow, a.last, FlexAlign::CenterCenter);
            g.setCell(CellProperty::Picture, b.answerRow, a.first, tick);
        }
        // The same text was written into every answer column so that the merged row shows one
        // cell.
        if (a.last > a.first) {
            g.setMergeRow(b.correctRow, true);
            g.setMergeRow(b.answerRow, true);
        }
    }

    // The captions beside the first block of each band.
    for (int n : {1, 6}) {
        const GridBlock b = resultsBlock(category, n);
        g.setTextMatrix(b.correctRow, 0, caption("SettingsCaption4") + QStringLiteral(" :"));
        g.setTextMatrix(b.answerRow, 0, caption("SettingsCaption5") + QStringLiteral(" :"));
    }
    if (category != Category::MentalAddition)
        g.setCell(CellProperty::FontSize, 0, 0, g.Rows() - 1, 0, 10.0);
    g.Select(0, 0);
}

// W and H are the window size; resultsLayout fits the cached grid size into it for the given
// category.
void CalculationResultsWindow::layoutControls(int W, int H)
{
    const ResultsLayout l = resultsLayout(category, gridWidth, gridHeight, W, H);
    gScore->setGeometry(l.score.x, l.score.y, l.score.width, l.score.height);
    gTumSorular->setGeometry(l.grid.x, l.grid.y, l.grid.width, l.grid.height);
    btnFinish->setGeometry(l.finish.x, l.finish.y, l.finish.width, l.finish.height);
}

QList<QWidget*> CalculationResultsWindow::framedControls() const
{
    return {gTumSorular, gScore};
}

} // namespace talvendo

/*
 * Builds the Square Roots results window. The constructor scores the run, which writes
 * `hanesayisi` and `puan` into each slot, then builds the shared score table and fills the results
 * grid. Each of the ten blocks shows the radicand beside a root sign, the correct root, the typed
 * answer, the digit count and the points, all read back from the slot attributes after scoring. A
 * header row of captions spans both bands. The layout follows the other results window, but the
 * grid shape is always the non-narrow one.
 */
#include "categories/calculation/SquareRootResultsWindow.h"

#include "categories/calculation/CalculationGridArt.h"
#include "categories/calculation/CalculationLayout.h"
#include "categories/calculation/CalculationResultsWindow.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

namespace talvendo {

namespace {

const QColor boxColour{192, 192, 192};
const QColor headerGround{221, 240, 238};

QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// A 1-pixel box on all four sides of one cell.
void boxCell(FlexGrid& g, int row, int col)
{
    g.Select(row, col);
    g.CellBorder(boxColour, 1, 1, 1, 1, -1, -1);
}

} // namespace

// The grid shape is always the non-narrow one here, whatever the parent's width.
SquareRootResultsWindow::SquareRootResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , gridShape(resultsGridShape(Category::MentalSquareRoot, false))
{
    AppState& s = app();
    if (s.competitionDoc) {
        categoryNode = s.competitionDoc->category(Category::MentalSquareRoot);
        // Scoring must come before fillResultsGrid, because the grid shows the `hanesayisi` and
        // `puan` it writes.
        score = ScoreAnswers(Category::MentalSquareRoot, *s.competitionDoc, s.decimalSeparator);
    }
    gridWidth = gridShape.widthPixels();
    gridHeight = gridShape.heightPixels();

    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    buildScoreTable(*gScore, Category::MentalSquareRoot, score);

    gTumSorular = new FlexGrid(this);
    gTumSorular->setObjectName(QStringLiteral("gTumSorular"));
    fillResultsGrid();
}

void SquareRootResultsWindow::fillResultsGrid()
{
    FlexGrid& g = *gTumSorular;
    styleCalculationGrid(g, QColor(151, 188, 238), QColor(64, 64, 64));
    g.setEditable(FlexEdit::None);
    g.setFocusPolicy(Qt::NoFocus);
    g.setWordWrap(true);
    applyGridShape(g, gridShape);
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    g.setMergeCells(MergeMode::Free);

    // The header row: one caption over each column of a block, in both bands.
    struct Header {
        // Band 1 adds 12 to this offset, so offset 4 of the second band is column 16.
        int offset; // column within the block's twelve
        const char* key;
    };
    static constexpr Header headers[] = {{2, "SettingsCaption19"}, {4, "SettingsCaption20"}, {6, "SettingsCaption23"},
                                         {8, "SettingsCaption24"}, {10, "SettingsCaption25"}};
    const LanguageId language = app().languageIndex;
    for (int band = 0; band < 2; ++band) {
        for (const Header& h : headers) {
            const int c = 12 * band + h.offset;
            g.setTextMatrix(1, c, caption(h.key));
            g.setMergeCol(c, true);
            boxCell(g, 1, c);
            g.setCell(CellProperty::BackColor, 1, c, headerGround);
            // The long captions of these languages need a smaller size.
            if (h.offset == 8 && language >= 2 && language <= 5)
                g.setCell(CellProperty::FontSize, 1, c, 9.0);
        }
        g.setColAlignment(12 * band + 6, FlexAlign::RightCenter);
    }
    g.setCell(CellProperty::Alignment, 1, 1, 1, 24, FlexAlign::CenterCenter);

    const QPixmap rootSign = skinPicture("pPasifKlavuzSonuc");
    // The radicand shares its cell with the root-sign picture; the three leading blanks set the
    // number apart from it.
    for (int n = 1; n <= 10; ++n) {
        const pugi::xml_node slot = categoryNode.child(("Soru_" + std::to_string(n)).c_str());
        const GridBlock b = resultsBlock(Category::MentalSquareRoot, n);
        const int r = b.answerRow;
        const int c = b.firstColumn + 1;
        g.setCell(CellProperty::Picture, r, c, rootSign);
        g.setTextMatrix(r, c, QStringLiteral("   ") + attributeText(slot, "soru"));
        g.setTextMatrix(r, c + 1, QStringLiteral("="));
        g.setTextMatrix(r, c + 2, attributeText(slot, "dogrucevap"));
        g.setTextMatrix(r, c + 4, attributeText(slot, "cevap"));
        g.setTextMatrix(r, c + 6, attributeText(slot, "hanesayisi"));
        g.setTextMatrix(r, c + 8, attributeText(slot, "puan"));
    }
    // Frames and backgrounds follow the text. The boxes go on the four cells at c+2 to c+8, not on
    // the radicand cell.
    for (int n = 1; n <= 10; ++n) {
        const GridBlock b = resultsBlock(Category::MentalSquareRoot, n);
        drawBlockFrame(g, b);
        g.setCell(CellProperty::BackColor, b.firstRow, b.firstColumn, b.lastRow, b.lastColumn, qColour(blockColour));
        const int c = b.firstColumn + 1;
        for (int offset : {2, 4, 6, 8})
            boxCell(g, b.answerRow, c + offset);
    }
    // The boxCell calls moved the selection; it is put back on the top-left cell.
    g.Select(0, 0);
}

void SquareRootResultsWindow::layoutControls(int W, int H)
{
    const ResultsLayout l = resultsLayout(Category::MentalSquareRoot, gridWidth, gridHeight, W, H);
    gScore->setGeometry(l.score.x, l.score.y, l.score.width, l.score.height);
    gTumSorular->setGeometry(l.grid.x, l.grid.y, l.grid.width, l.grid.height);
    btnFinish->setGeometry(l.finish.x, l.finish.y, l.finish.width, l.finish.height);
}

QList<QWidget*> SquareRootResultsWindow::framedControls() const
{
    return {gTumSorular, gScore};
}

} // namespace talvendo

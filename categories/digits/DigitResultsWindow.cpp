#include "categories/digits/DigitResultsWindow.h"

#include "categories/digits/DigitScoring.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"
#include "stagekit/ShowingGrid.h"

#include <algorithm>
#include <optional>

namespace talvendo {

namespace {

constexpr int pageRows = DigitCategoryParams::rowsPerPage + 1;
constexpr int firstDigitCol = resultsSheetGeometry.firstDigitCol;
constexpr int lineLabelCol = 1;

const QColor rightColour{160, 221, 140};
const QColor wrongColour{255, 89, 89};
const QColor emptyColour{255, 185, 185};
const QColor lineLabelText{128, 0, 0};
const QColor bandText{1, 1, 1};

// The one look in which the two categories' results differ.
QColor pageRowText(const DigitCategoryParams& params)
{
    return params.category == Category::BinaryDigits ? QColor(0, 0, 128) : QColor(75, 94, 79);
}

QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// A stored time shown with two decimals; text that is no number shows empty.
QString timeText(const pugi::xml_node& category, const char* name)
{
    const QString& separator = app().decimalSeparator;
    const std::optional<double> seconds = parseNumberText(attributeText(category, name), separator);
    return seconds ? fixed2Text(*seconds, separator) : QString();
}

int whole(double value)
{
    return static_cast<int>(roundToWhole(value));
}

// The designed look of the three grids.
void styleResultsGrid(FlexGrid& g, const DigitCategoryParams& params)
{
    g.setRows(27);
    g.setCols(params.gridCols());
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setFontSize(12.75);
    g.setBackColor(QColor(229, 239, 251));
    // Scrolled to the end, the strip below the last line reads as sheet.
    g.setBackColorBkg(g.BackColor());
    g.setForeColor(QColor(0, 0, 0));
    g.setBackColorFixed(QColor(192, 192, 192));
    g.setBackColorSel(QColor(0, 0, 192));
    g.setGridColor(QColor(255, 128, 128));
    g.setGridLines(FlexGridLines::Flat);
    g.setWordWrap(true); // both lines of a digit cell show
    g.setEditable(FlexEdit::None);
    g.setHighLight(FlexHighLight::Always);
    g.setFocusRect(FlexFocusRect::Solid);
}

// The score table and the notice only show text: no current cell is drawn
// in them and they never take the focus.
void styleTextGrid(FlexGrid& g, int rows, int cols, double points, const QColor& back, const QColor& text)
{
    g.setRows(rows);
    g.setCols(cols);
    styleShowingGrid(g);
    g.setFontSize(points);
    g.setBackColor(back);
    g.setBackColorBkg(back);
    g.setForeColor(text);
    g.setWordWrap(true);
    g.setExtendLastCol(true);
}

} // namespace

DigitResultsWindow::DigitResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , params(digitParams(facts.category))
{
    AppState& s = app();
    if (s.competitionDoc) {
        categoryNode = s.competitionDoc->category(params.category);
        totalScore = ScoreAnswers(params, *s.competitionDoc);
    }
    settings = readDigitSettings(params, categorySettings(params.category));

    gAciklama = new FlexGrid(this);
    gAciklama->setObjectName(QStringLiteral("gAciklama"));
    styleTextGrid(*gAciklama, 1, 1, 11.25, QColor(197, 214, 237), QColor(0, 0, 0));
    gAciklama->setRowHeightMin(270);
    gAciklama->setTextMatrix(0, 0, caption("Aciklama2"));
    gAciklama->setCell(CellProperty::Alignment, 0, 0, FlexAlign::CenterCenter);
    // One line high; the layout keeps the height.
    gAciklama->resize(gAciklama->width(), gAciklama->contentHeightPixels());

    gSonuclar = new FlexGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    styleResultsGrid(*gSonuclar, params);
    connect(gSonuclar, &FlexGrid::AfterRowColChange, this, &DigitResultsWindow::gSonuclar_AfterRowColChange);
    fillResultsGrid();

    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    styleTextGrid(*gScore, 4, 3, 15.75, QColor(255, 255, 255), palette().color(QPalette::WindowText));
    fillScoreTable();
}

void DigitResultsWindow::fillResultsGrid()
{
    FlexGrid& g = *gSonuclar;
    const int D = params.digitsPerRow;
    const int lastDigitCol = D + 1;
    const int pointsCol = D + 2;
    const int W = settings.blockWidth;
    const CompetitionDocument* doc = app().competitionDoc.get();

    g.setColAlignment(-1, FlexAlign::CenterCenter);
    g.setMergeCells(MergeMode::Free);
    g.setRows(params.gridRowsWithoutHeader() + 1);
    const int rows = g.Rows();

    sheet.groupsEndInRow = groupsEndInRow(params, settings);
    if (sheet.groupsEndInRow) {
        int k = 1;
        for (int c = firstDigitCol; c <= lastDigitCol; c += W, ++k)
            for (int cc = c; cc <= std::min(c + W - 1, lastDigitCol); ++cc)
                g.setTextMatrix(0, cc, QString::number(k));
        g.setCell(CellProperty::FontSize, 0, firstDigitCol, 0, lastDigitCol, 13.0);
        g.setMergeRow(0, true);
    }
    // Both are kept in every case and hidden while they hold nothing.
    g.setRowHidden(0, !sheet.groupsEndInRow);
    g.setColHidden(0, settings.blockHeight == 1 || !sheet.groupsEndInRow);

    const QColor pageText = pageRowText(params);
    const bool numberWithinPage = sheet.groupsEndInRow && settings.blockHeight == 1 && !settings.sequentialNumbers;
    for (int r = 1; r < rows; ++r) {
        if (isPageRow(r, 1)) {
            // The caption stops short of the points column, whose colour
            // runs down the whole sheet.
            const QString text = pageCaption(r / pageRows + 1);
            for (int c = lineLabelCol; c <= lastDigitCol; ++c)
                g.setTextMatrix(r, c, text);
            g.setCell(CellProperty::BackColor, r, lineLabelCol, r, pointsCol, pageRowColour);
            g.setCell(CellProperty::ForeColor, r, lineLabelCol, r, pointsCol, pageText);
            g.setMergeRow(r, true);
            continue;
        }
        const int x = r - 1 - (r - 1) / pageRows;
        g.setCell(CellProperty::BackColor, r, lineLabelCol, lineLabelColour);
        g.setCell(CellProperty::ForeColor, r, lineLabelCol, lineLabelText);
        g.setCell(CellProperty::FontSize, r, lineLabelCol, 13.0);
        g.setTextMatrix(r, lineLabelCol, QString::number(numberWithinPage ? (r - 1) % pageRows : x));
        for (int j = 1; j <= D; ++j) {
            const pugi::xml_node q = doc ? doc->cell(params.category, x, j) : pugi::xml_node();
            const QString soru = attributeText(q, "soru");
            const QString cevap = attributeText(q, "cevap");
            const int c = j + firstDigitCol - 1;
            g.setTextMatrix(r, c, soru + QLatin1String("\r\n") + cevap);
            const QColor& back = q && cevap == soru ? rightColour : !cevap.isEmpty() ? wrongColour : emptyColour;
            g.setCell(CellProperty::BackColor, r, c, back);
        }
        if (doc)
            g.setTextMatrix(r, pointsCol, attributeText(doc->slot(params.category, x), "puan"));
    }

    BuildGroupDocument(g, params, settings, resultsSheetStyle(), sheet);

    g.setMergeCol(0, true);
    g.setCell(CellProperty::FontSize, 0, 0, rows - 1, 0, 13.0);
    g.setCell(CellProperty::ForeColor, 0, 0, rows - 1, 0, bandText);
    g.setCell(CellProperty::BackColor, 1, pointsCol, rows - 1, pointsCol, pointsColour);
    // The moves of the build and this one come before the first activation
    // and so highlight nothing.
    g.Select(2, firstDigitCol);
}

void DigitResultsWindow::fillScoreTable()
{
    FlexGrid& g = *gScore;
    g.setFontSize(13);
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::CenterCenter);
    // Each text is written into both rows of its block, which then show as one.
    g.setMergeCells(MergeMode::RestrictColumns);
    g.setColWidth(0, 4200);
    g.setColWidth(1, 4800);
    g.setColWidth(2, 1500);
    g.setRowHeight(-1, 510);
    const auto both = [&g](int row, int col, const QString& text) {
        g.setTextMatrix(row, col, text);
        g.setTextMatrix(row + 1, col, text);
    };
    both(0, 0, caption("ResultTitle0"));
    both(2, 0, QString::number(totalScore));
    g.setCell(CellProperty::FontSize, 0, 0, 30.0);
    g.setCell(CellProperty::FontSize, 2, 0, 42.0);
    g.setCell(CellProperty::ForeColor, 0, 0, 3, 0, QColor(255, 0, 0));
    both(0, 1, caption("ResultTitle1") + QLatin1String(" : "));
    both(0, 2, timeText(categoryNode, "mem_time"));
    both(2, 1, caption("ResultTitle2") + QLatin1String(" : "));
    both(2, 2, timeText(categoryNode, "rec_time"));
    for (int c = 0; c < g.Cols(); ++c)
        g.setMergeCol(c, true);
}

GroupHighlighter DigitResultsWindow::highlighter() const
{
    GroupHighlighter h{*gSonuclar, sheet, settings.blockHeight, settings.runWidths, HighlightVariant::Results};
    h.pageRowColour = pageRowColour;
    h.lineLabelColour = lineLabelColour;
    return h;
}

void DigitResultsWindow::HighlightGroup()
{
    highlighter().HighlightGroup(currentGroup);
}

void DigitResultsWindow::UnhighlightGroup()
{
    highlighter().UnhighlightGroup(currentGroup);
}

void DigitResultsWindow::openingStep()
{
    // Group 1 holds the current cell the loading left on the first digit.
    currentGroup = 1;
    HighlightGroup();
    gSonuclar->setFocus(Qt::OtherFocusReason);
}

void DigitResultsWindow::gSonuclar_AfterRowColChange(int oldRow, int, int newRow, int newCol)
{
    if (firstActivation())
        return;
    FlexGrid& g = *gSonuclar;
    // Each correction below moves the cell again, and that move is handled
    // in full before this one goes on.
    if (g.Row() == 0 || g.Row() == 1)
        g.setRow(2);
    if (isPageRow(newRow, 1))
        g.setRow(newRow <= oldRow ? newRow - 1 : newRow + 1);
    if (newCol < firstDigitCol)
        g.setCol(firstDigitCol);
    const int row = g.Row();
    const int col = g.Col();
    if (row < g.FixedRows() || col < g.FixedCols())
        return;
    // Only digit cells carry a group: the points column keeps the highlight.
    const QVariant data = g.Cell(CellProperty::Data, row, col);
    if (!data.isValid() || data.toInt() == currentGroup)
        return;
    if (currentGroup > 0)
        UnhighlightGroup();
    currentGroup = data.toInt();
    HighlightGroup();
}

QList<QWidget*> DigitResultsWindow::framedControls() const
{
    return {gSonuclar, gScore};
}

void DigitResultsWindow::layoutControls(int W, int H)
{
    FlexGrid& g = *gSonuclar;
    const int D = params.digitsPerRow;
    // The band column and the header row take room only while they show.
    const int BW = g.ColHidden(0) ? 0 : 600;
    const int HH = g.RowHidden(0) ? 0 : 390;

    // Ten digit lines, a page row of 390 twips and the header row fill the
    // height; a line is made 15 twips lower once when it does not fit.
    const double heightBudget = H - 298;
    int rowHeight = whole((heightBudget - 26 - HH / 15.0) / 10 * 15);
    if (heightBudget < (rowHeight * 10 + 390 + HH) / 15.0)
        rowHeight -= 15;
    // A window too small to hold the sheet gets empty rows, not negative ones.
    rowHeight = std::max(rowHeight, 0);
    g.setRowHeight(-1, rowHeight);
    const double gridHeight = (rowHeight * 10 + 390 + HH) / 15.0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (isPageRow(r, g.FixedRows()))
            g.setRowHeight(r, 390);
    g.setRowHeight(0, HH);

    // The digit columns share the width left by the band (at its full
    // width), line label and points columns, the scroll bar and a margin.
    int digitWidth = whole((W - 40 - 50 - 50 - 17 - 30) * 15.0 / D);
    if (W - 50 < (digitWidth * D + BW + 750 + 750 + 255 + 450) / 15.0)
        digitWidth -= 15;
    digitWidth = std::max(digitWidth, 0);
    g.setColWidth(-1, digitWidth);
    const double gridWidth = (digitWidth * D + 750 + BW + 750 + 255) / 15.0;
    g.setColWidth(0, BW);
    g.setColWidth(lineLabelCol, 750);
    g.setColWidth(g.Cols() - 1, 750);

    g.setGeometry(whole((W - gridWidth) / 2), whole(H - (gridHeight + 25 + 30)), whole(gridWidth), whole(gridHeight));
    const QRect grid = g.geometry();
    gScore->setGeometry(grid.x(), grid.y() - 136 - 20, 700, 136);
    btnFinish->setGeometry(grid.x() + grid.width() - 150, gScore->y() + gScore->height() - 50, 150, 50);
    gAciklama->setGeometry(25, grid.y() + grid.height() + 10, W - 50, gAciklama->height());
}

} // namespace talvendo

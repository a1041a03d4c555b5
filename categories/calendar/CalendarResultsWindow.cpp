/*
 * Builds the Calendar Dates results window. The constructor scores the stored competition through
 * ScoreAnswers, then styles and fills two grids. gScore shows the title, score, used time and
 * count of right answers. gSonuclar shows each question's number, date, right weekday and answer
 * mark, in five bands of 25 rows. layoutControls places both grids and FINISH from
 * calendarResultsLayout, and a sideways scroll of gSonuclar snaps back to a band start. Without a
 * competition document, results keeps its defaults, so the table shows zeros and the grid only its
 * header.
 */
#include "categories/calendar/CalendarResultsWindow.h"

#include "categories/calendar/CalendarLayout.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/NumberText.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"
#include "stagekit/ShowingGrid.h"

namespace talvendo {

namespace {

// Colours for the header row and number column, the header's question cells, and the date and
// right-weekday cells with their text; every other cell takes the sheet colour.
const QColor numberCellBack(188, 156, 187);
const QColor questionHeaderBack(209, 200, 225);
const QColor datesBack(243, 247, 251);
const QColor datesText(64, 64, 64);
const QColor sheetBack(229, 239, 251);

// The score table only shows text: no current cell, never the focus.
void styleScoreTable(FlexGrid& g)
{
    // Four rows so that fillScoreTable can put each column-0 text into two rows and merge them.
    g.setRows(4);
    g.setCols(3);
    styleShowingGrid(g);
    g.setBackColor(Qt::white);
    g.setBackColorBkg(Qt::white);
    g.setFontSize(15.75);
}

void styleResultsGrid(FlexGrid& g)
{
    g.setRows(resultsGridRows);
    g.setCols(resultsGridCols);
    // No fixed rows, so row 0 is an ordinary row that fillResultsGrid colours and merges as the
    // header.
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setGridLines(FlexGridLines::Flat);
    g.setScrollBars(FlexScrollBars::Both);
    g.setWordWrap(true);
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setFontSize(8.5);
    g.setBackColor(sheetBack);
    g.setBackColorAlternate(sheetBack);
    g.setForeColor(Qt::black);
    g.setSheetBorder(QColor(197, 214, 237));
    g.setBackColorBkg(Qt::white);
    g.setEditable(FlexEdit::None);
    g.setHighLight(FlexHighLight::Never);
    g.setFocusRect(FlexFocusRect::None);
}

} // namespace

CalendarResultsWindow::CalendarResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , imgOK(skin::picturePath("imgOK26"))
{
    AppState& s = app();
    // Must be set before fillResultsGrid, which builds the weekday captions from it.
    dayAbbrevSet = validatedSetting(Category::CalendarDates, "set01");
    // Without a document, categoryNode stays null and results stays default-constructed.
    if (s.competitionDoc) {
        categoryNode = s.competitionDoc->category(Category::CalendarDates);
        results = ScoreAnswers(*s.competitionDoc, s.decimalSeparator);
    }

    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    styleScoreTable(*gScore);
    fillScoreTable();

    gSonuclar = new FlexGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    styleResultsGrid(*gSonuclar);
    fillResultsGrid();
    // Connected after filling, so the snap applies only to scrolls made after construction.
    connect(gSonuclar, &FlexGrid::AfterScroll, this, &CalendarResultsWindow::gSonuclar_AfterScroll);
}

void CalendarResultsWindow::fillScoreTable()
{
    FlexGrid& g = *gScore;
    // Column 1 is right-aligned and column 2 left-aligned, so each "caption : " ends right next to
    // its value.
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::LeftCenter);
    // Each of the two texts of column 0 stands in two rows, which show as one.
    g.setMergeCells(MergeMode::RestrictColumns);
    g.setMergeCol(0, true);
    // The widths add up to 10500 twips, which is 700 pixels, the score rectangle's width. Four
    // rows of 510 twips (34 pixels) make its height of 136.
    g.setColWidth(0, 4200);
    g.setColWidth(1, 5100);
    g.setColWidth(2, 1200);
    g.setRowHeight(-1, 510);
    const QString title = caption("ResultTitle0");
    const QString score = QString::number(results.score.score);
    g.setTextMatrix(0, 0, title);
    g.setTextMatrix(1, 0, title);
    g.setTextMatrix(2, 0, score);
    g.setTextMatrix(3, 0, score);
    // Font sizes go on the top cell of each merged pair, rows 0 and 2; the red colour covers all
    // four rows of column 0.
    g.setCell(CellProperty::FontSize, 0, 0, 30.0);
    g.setCell(CellProperty::FontSize, 2, 0, 42.0);
    g.setCell(CellProperty::ForeColor, 0, 0, 3, 0, QColor(255, 0, 0));
    g.setTextMatrix(1, 1, caption("ResultTitle4") + QLatin1String(" : "));
    g.setTextMatrix(1, 2, fixed2Text(results.usedTime, app().decimalSeparator));
    g.setTextMatrix(2, 1, caption("ResultTitle3") + QLatin1String(" : "));
    g.setTextMatrix(2, 2, QString::number(results.score.correctCount));
}

void CalendarResultsWindow::fillResultsGrid()
{
    FlexGrid& g = *gSonuclar;
    // Column −1 means every column.
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    // The header's three QUESTION cells of a band show as one.
    g.setMergeCells(MergeMode::Free);
    g.setMergeRow(0, true);
    // The whole header row gets the number colour first; each band then recolours its three
    // question cells.
    g.setCell(CellProperty::BackColor, 0, 0, 0, resultsGridCols - 1, numberCellBack);
    g.setCell(CellProperty::FontSize, 0, 0, 0, resultsGridCols - 1, 8.5);

    const QString question = caption("SettingsCaption4");
    const QString answer = caption("SettingsCaption5");
    // A stored weekday shows as its day: the right one and a wrong answer.
    const QString days = weekdayComboList(weekdayCaptions(dayAbbrevSet));
    // c0 runs 0, 4, 8, 12, 16. The three equal QUESTION texts merge, while the ANSWER cell differs
    // and stays apart.
    for (int c0 = 0; c0 < resultsGridCols; c0 += resultsGridBandCols) {
        for (int c = c0; c < c0 + 3; ++c)
            g.setTextMatrix(0, c, question);
        g.setCell(CellProperty::BackColor, 0, c0, 0, c0 + 2, questionHeaderBack);
        g.setTextMatrix(0, c0 + 3, answer);
        // A band is 390 + 1245 + 615 + 615 = 2865 twips (191 pixels), so five bands make 955
        // pixels, the width of the results rectangle.
        g.setColWidth(c0, 390);
        g.setColWidth(c0 + 1, 1245);
        g.setColWidth(c0 + 2, 615);
        g.setColWidth(c0 + 3, 615);
        // Stored codes "0" .. "6" in the right-weekday and answer columns show as abbreviations
        // through this list, so a wrong answer is written as its raw code.
        g.setColComboList(c0 + 2, days);
        g.setColComboList(c0 + 3, days);
        g.setCell(CellProperty::BackColor, 1, c0, resultsGridRows - 1, c0, numberCellBack);
        g.setCell(CellProperty::BackColor, 1, c0 + 1, resultsGridRows - 1, c0 + 2, datesBack);
        g.setCell(CellProperty::ForeColor, 1, c0 + 1, resultsGridRows - 1, c0 + 2, datesText);
    }

    const WeekdayCaptions captions = weekdayCaptions(dayAbbrevSet);
    for (int i = 1; i <= static_cast<int>(results.questions.size()); ++i) {
        const CalendarQuestionRecord& q = results.questions[static_cast<std::size_t>(i - 1)];
        // For example, question 27 lands in row 2 of the band that starts at column 4.
        const ResultsGridCell cell = resultsGridCell(i);
        const int r = cell.row;
        const int c0 = cell.bandStart;
        g.setTextMatrix(r, c0, QString::number(i));
        g.setTextMatrix(r, c0 + 1, q.date);
        g.setTextMatrix(r, c0 + 2, q.right);
        // Only the mark is used here; the cell's text is not read.
        switch (resultAnswerCell(q, captions).mark) {
        case ResultMark::Right:
            g.setCell(CellProperty::Picture, r, c0 + 3, imgOK);
            g.setCell(CellProperty::PictureAlignment, r, c0 + 3, FlexAlign::CenterCenter);
            break;
        case ResultMark::Empty: g.setTextMatrix(r, c0 + 3, QStringLiteral("-")); break;
        case ResultMark::Wrong: g.setTextMatrix(r, c0 + 3, q.given); break;
        }
    }
}

void CalendarResultsWindow::gSonuclar_AfterScroll(int, int, int, int newLeftCol)
{
    // A new left column of 6 snaps to 4; a column outside the grid leaves the scroll as it is.
    if (const std::optional<int> left = snappedResultsGridLeftColumn(newLeftCol))
        gSonuclar->setLeftCol(*left);
}

void CalendarResultsWindow::layoutControls(int W, int H)
{
    const CalendarResultsLayout l = calendarResultsLayout(W, H);
    // −1 applies the fitted height to every row, header included.
    gSonuclar->setRowHeight(-1, l.rowHeightTwips);
    gSonuclar->setGeometry(l.results);
    gScore->setGeometry(l.score);
    // btnFinish may be null, and only its geometry is guarded.
    if (btnFinish)
        btnFinish->setGeometry(l.finish);
}

QList<QWidget*> CalendarResultsWindow::framedControls() const
{
    return {gSonuclar, gScore};
}

} // namespace talvendo

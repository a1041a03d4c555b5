/*
 * Shows the scored run. The constructor scores the document once, then fills a small score table
 * and pages through the faces in memorization order. The score must exist before fillScoreTable,
 * which prints it. fillPage writes each face's true and typed names and colours each typed name
 * from its text and the stored addogru or soyaddogru attribute. It also stores the page position 1
 * to 10 as the Data of the face's block, which FaceWindow's mouse handling reads as the active
 * face.
 */
#include "categories/namesfaces/FaceResultsWindow.h"

#include "categories/namesfaces/FaceLayout.h"
#include "categories/namesfaces/FacePages.h"
#include "categories/namesfaces/FaceQuestions.h"
#include "categories/namesfaces/FaceTimes.h"
#include "categories/namesfaces/NameScoring.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"
#include "stagekit/ShowingGrid.h"

namespace talvendo::namesfaces {

namespace {

QColor qcolour(const Colour& c)
{
    return QColor(c.red, c.green, c.blue);
}

// The score table shows text only: no current cell, never the focus.
void styleScoreTable(FlexGrid& g)
{
    g.setRows(4);
    g.setCols(3);
    styleShowingGrid(g);
    g.setFontSize(15.75);
    g.setBackColor(QColor(255, 255, 255));
    g.setBackColorBkg(QColor(255, 255, 255));
    g.setForeColor(QColor(0, 0, 0));
    g.setWordWrap(true);
    g.setExtendLastCol(true);
}

} // namespace

FaceResultsWindow::FaceResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : FaceWindow(facts, parent)
{
    // Set before ShowPage and before any layout, because the page bar's painting and its placement
    // both read pageBarStrips.
    pageBarStrips = 172;
    // Without a document the score stays 0.
    if (CompetitionDocument* doc = app().competitionDoc.get())
        score = ScoreAnswers(*doc);
    gridSize = buildResultsGrid(*gSoru, mainInnerWidth);
    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    styleScoreTable(*gScore);
    fillScoreTable();
    ShowPage();
    // Focus given to the window passes on to the faces grid.
    setFocusProxy(gSoru);
}

void FaceResultsWindow::fillScoreTable()
{
    FlexGrid& g = *gScore;
    const pugi::xml_node category =
        app().competitionDoc ? app().competitionDoc->category(Category::NamesFaces) : pugi::xml_node();
    const QString& separator = app().decimalSeparator;
    g.setFontSize(13);
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::LeftCenter);
    // Each text stands in both rows of its line, which then show as one.
    g.setMergeCells(MergeMode::RestrictColumns);
    g.setColWidth(0, 4200);
    g.setColWidth(1, 4800);
    g.setColWidth(2, 1500);
    g.setRowHeight(-1, 450);
    // Rows 0-1 and 2-3 form the table's two lines: the titles above, the values below.
    const auto both = [&g](int row, int col, const QString& text) {
        g.setTextMatrix(row, col, text);
        g.setTextMatrix(row + 1, col, text);
    };
    both(0, 0, caption("ResultTitle0"));
    both(2, 0, QString::number(score));
    // The ranges span both rows of a line, so a merged cell shows one size: 30 for the title and
    // 42 for the score. Column 0 is red in all four rows.
    g.setCell(CellProperty::FontSize, 0, 0, 1, 0, 30.0);
    g.setCell(CellProperty::FontSize, 2, 0, 3, 0, 42.0);
    g.setCell(CellProperty::ForeColor, 0, 0, 3, 0, QColor(255, 0, 0));
    both(0, 1, caption("ResultTitle1") + QLatin1String(" : "));
    both(0, 2, resultTimeText(xml::getAttribute(category, "mem_time"), separator));
    both(2, 1, caption("ResultTitle2") + QLatin1String(" : "));
    both(2, 2, resultTimeText(xml::getAttribute(category, "rec_time"), separator));
    // Every column takes part in merging, so equal texts in rows 0-1 and in rows 2-3 each show as
    // one cell.
    for (int c = 0; c < g.Cols(); ++c)
        g.setMergeCol(c, true);
}

void FaceResultsWindow::fillPage()
{
    // Data is cleared first, so only the ten blocks refilled below carry a position.
    clearCellData();
    const CompetitionDocument* doc = app().competitionDoc.get();
    for (int p = 1; p <= facesPerPage; ++p) {
        // Page 2, position 3 is place 13 of the memorization order. For a 0 the face reads as an
        // empty record and the node as null.
        const int n = placeOnPage(currentPage, p);
        const FaceRecord face = doc ? readFace(*doc, n) : FaceRecord{};
        const pugi::xml_node node = doc ? doc->slot(Category::NamesFaces, n) : pugi::xml_node();
        const GridCell trueName = resultsGrid::trueNameCell(p);
        const GridCell trueSurname = resultsGrid::trueSurnameCell(p);
        const GridCell typedName = resultsGrid::typedNameCell(p);
        const GridCell typedSurname = resultsGrid::typedSurnameCell(p);
        gSoru->setTextMatrix(trueName.row, trueName.col, face.name);
        gSoru->setTextMatrix(trueSurname.row, trueSurname.col, face.surname);
        gSoru->setTextMatrix(typedName.row, typedName.col, face.cevapname);
        gSoru->setTextMatrix(typedSurname.row, typedSurname.col, face.cevapsurname);
        const QColor nameColour =
            qcolour(typedNameColour(typedNameResult(face.cevapname, xml::getAttribute(node, "addogru"))));
        const QColor surnameColour =
            qcolour(typedNameColour(typedNameResult(face.cevapsurname, xml::getAttribute(node, "soyaddogru"))));
        gSoru->setCell(CellProperty::BackColor, typedName.row, typedName.col, nameColour);
        gSoru->setCell(CellProperty::BackColor, typedSurname.row, typedSurname.col, surnameColour);
        const GridCell photo = resultsGrid::photoCell(p);
        showPhoto(photo.row, photo.col, face.photo());
        const CellRange b = resultsGrid::block(p);
        // The position, not the face number, goes into the block, because FaceWindow compares this
        // Data with activeFace, which counts positions 1 to 10.
        gSoru->setCell(CellProperty::Data, b.rowStart, b.colStart, b.rowEnd, b.colEnd, p);
    }
}

void FaceResultsWindow::markBlock(int position, bool marked)
{
    // MarkFace and UnmarkFace reach this override, so the highlight follows the results grid's
    // block shape instead of markFaceBlock's.
    markResultsBlock(*gSoru, position, marked);
}

void FaceResultsWindow::openingStep()
{
    // No editor opens here. The grid only takes the focus, so page and arrow keys reach
    // Form_KeyDown through its KeyDown signal.
    gSoru->setFocus(Qt::OtherFocusReason);
}

void FaceResultsWindow::layoutControls(int W, int H)
{
    // The page bar is placed last from the same W and H, so its controls sit where
    // paintWindowPieces draws it.
    const ResultsLayout l = resultsLayout(W, H, gridSize, mainInnerWidth);
    gScore->setGeometry(l.score);
    gSoru->setGeometry(l.grid);
    btnFinish->setGeometry(l.finish);
    placePageBar(W, H);
}

QList<QWidget*> FaceResultsWindow::framedControls() const
{
    return {gSoru, gScore};
}

} // namespace talvendo::namesfaces

/*
 * Builds the Speed Cards results window. The constructor reads the card settings, scores the run
 * from the competition document when one is loaded, and fills two grids: the score table and
 * gSonuclar. fillScoreTable shows the score, both times and the count of cards right before the
 * first error. fillResultsGrid lays the 52 deck positions out in four bands of five columns, with
 * resultEntry giving each position's place and mark. Both grids rely on cell merging, so equal
 * texts written into neighbouring cells show as one cell.
 */
#include "categories/cards/CardResultsWindow.h"

#include "categories/cards/CardLayouts.h"
#include "categories/cards/CardModel.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/Languages.h"
#include "platform/Rounding.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"
#include "stagekit/ShowingGrid.h"

#include <QPixmap>
#include <array>

namespace talvendo::cards {

namespace {

// Uses roundToWhole, the same rounding ScoreAnswers applies to the time, then narrows to int for
// widget geometry.
int rounded(double value)
{
    return static_cast<int>(roundToWhole(value));
}

QRect pixels(const QRectF& r)
{
    // Position and size are rounded separately, so the right edge is the rounded x plus the
    // rounded width rather than a rounded edge.
    return {rounded(r.x()), rounded(r.y()), rounded(r.width()), rounded(r.height())};
}

// Background of the results header row and of every position-number cell.
const QColor headerColour(156, 188, 231);

// The suit pictures by suit index: hearts, diamonds, spades, clubs.
const QPixmap& suitPicture(int suit)
{
    // Loaded on the first call and kept for the program's lifetime, so the returned references
    // stay valid.
    static const std::array<QPixmap, 4> pictures{
        QPixmap(skin::picturePath("imgKupa")), QPixmap(skin::picturePath("imgKaro")),
        QPixmap(skin::picturePath("imgMaca")), QPixmap(skin::picturePath("imgSinek"))};
    static const QPixmap none;
    // Any index outside 0 to 3 yields the null pixmap, so the cell gets no picture.
    return suit >= 0 && suit < 4 ? pictures[static_cast<std::size_t>(suit)] : none;
}

const QPixmap& tickPicture()
{
    static const QPixmap tick(skin::picturePath("imgOK26"));
    return tick;
}

} // namespace

CardResultsWindow::CardResultsWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , settings(readCardSettings(categorySettings(Category::SpeedCards)))
{
    AppState& s = app();
    // Without a loaded document the score keeps its defaults: the table shows 0 and times of 0.00,
    // and the results grid shows only its headers.
    if (s.competitionDoc)
        score = ScoreAnswers(*s.competitionDoc, s.decimalSeparator);

    gScore = new FlexGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    styleShowingGrid(*gScore);
    fillScoreTable();

    gSonuclar = new FlexGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    styleShowingGrid(*gSonuclar);
    fillResultsGrid();
}

void CardResultsWindow::fillScoreTable()
{
    FlexGrid& g = *gScore;
    const QString& separator = app().decimalSeparator;
    g.setRows(4);
    g.setCols(3);
    g.setFontSize(12.75);
    g.setBackColor(QColor(255, 255, 255));
    g.setBackColorBkg(QColor(255, 255, 255));
    g.setForeColor(palette().color(QPalette::WindowText));
    g.setExtendLastCol(true);
    g.setColAlignment(0, FlexAlign::CenterCenter);
    g.setColAlignment(1, FlexAlign::RightCenter);
    g.setColAlignment(2, FlexAlign::LeftCenter);
    // The caption and the score each fill two rows of the first column.
    g.setMergeCells(MergeMode::Free);
    g.setMergeCol(0, true);
    g.setColWidth(0, 4200);
    g.setColWidth(1, 5100);
    g.setColWidth(2, 1200);
    g.setRowHeight(-1, 510);
    const QString title = caption("ResultTitle0");
    const QString points = scoreText(score.scoreHundredths, separator);
    // The same text goes into both rows so the column merge turns them into one tall cell;
    // differing texts would not merge.
    g.setTextMatrix(0, 0, title);
    g.setTextMatrix(1, 0, title);
    g.setTextMatrix(2, 0, points);
    g.setTextMatrix(3, 0, points);
    // Font sizes are set on the top cell of each merged pair, rows 0 and 2.
    g.setCell(CellProperty::FontSize, 0, 0, 30.0);
    g.setCell(CellProperty::FontSize, 2, 0, 42.0);
    // Red covers all four rows of the first column, the title and the score alike.
    g.setCell(CellProperty::ForeColor, 0, 0, 3, 0, QColor(255, 0, 0));
    // Row 0 has nothing in the label and value columns, so the three labels sit beside rows 1 to
    // 3.
    g.setTextMatrix(1, 1, caption("ResultTitle1") + QLatin1String(" : "));
    g.setTextMatrix(1, 2, resultTimeText(score.memTime, separator));
    g.setTextMatrix(2, 1, caption("ResultTitle2") + QLatin1String(" : "));
    g.setTextMatrix(2, 2, resultTimeText(score.recTime, separator));
    g.setTextMatrix(3, 1, caption("ResultTitle3") + QLatin1String(" : "));
    // This is a count, not a time, so no separator applies.
    g.setTextMatrix(3, 2, QString::number(score.correctBeforeError));
}

void CardResultsWindow::fillResultsGrid()
{
    FlexGrid& g = *gSonuclar;
    // One header row plus 13 position rows. Four bands of five columns: number, question suit,
    // question rank, answer suit and answer rank.
    g.setRows(14);
    g.setCols(20);
    g.setFontSize(15.75);
    g.setBackColor(QColor(229, 239, 251));
    g.setBackColorBkg(QColor::fromRgb(skin::windowGround));
    g.setForeColor(palette().color(QPalette::WindowText));
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    g.setCell(CellProperty::BackColor, 0, 0, 0, 19, headerColour);
    g.setCell(CellProperty::FontSize, 0, 0, 0, 19, resultsHeaderFontSize(app().languageIndex));
    g.setRowHeight(-1, 540);
    g.setColWidth(-1, 600);
    g.setRowHeight(0, 450);
    g.setCell(CellProperty::PictureAlignment, 0, 0, 13, 19, FlexAlign::CenterCenter);

    const QString question = caption("SettingsCaption4");
    const QString answer = caption("SettingsCaption5");
    // i runs 2, 7, 12 and 17, the question-rank column of each band. Column i - 2 (0, 5, 10, 15)
    // keeps an empty header.
    for (int i = 2; i <= 17; i += 5) {
        // Each caption is written into two neighbouring header cells, so the row merge shows it
        // once over both the suit and the rank.
        g.setTextMatrix(0, i - 1, question);
        g.setTextMatrix(0, i, question);
        g.setTextMatrix(0, i + 1, answer);
        g.setTextMatrix(0, i + 2, answer);
        // The line between a band's question and its answer.
        g.Select(1, i, 13, i);
        g.CellBorder(QColor(255, 255, 255), -1, -1, 1, -1, -1, -1);
        g.Select(0, i + 1, 13, i + 1);
        g.CellBorder(QColor(129, 172, 230), 1, -1, -1, -1, -1, -1);
        // The two rank columns, c + 2 and c + 4 in resultEntry terms, are widened to 750 and
        // left-aligned, unlike the centred rest.
        for (int c : {i, i + 2}) {
            g.setColWidth(c, 750);
            g.setColAlignment(c, FlexAlign::LeftCenter);
        }
    }
    g.Select(0, 0);

    const CompetitionDocument* doc = app().competitionDoc.get();
    // Because doc is tested in the loop condition, every position is skipped when no document is
    // loaded.
    for (int p = 1; doc && p <= deckSize; ++p) {
        const ResultEntry e = resultEntry(*doc, p);
        // Example: position 14 gives row 1 and first column 5, so its cells are columns 5 to 9.
        const int row = e.row;
        const int c = e.firstColumn;
        g.setTextMatrix(row, c, QString::number(p));
        g.setCell(CellProperty::BackColor, row, c, headerColour);
        g.setCell(CellProperty::Picture, row, c + 1, QVariant::fromValue(suitPicture(suitOf(e.questionCard))));
        g.setCell(CellProperty::FontSize, row, c + 2, 20.0);
        g.setTextMatrix(row, c + 2, cardRankText(e.questionCard, settings.symbolSystem));
        switch (e.mark) {
        case AnswerMark::Right:
            // The two answer cells show as one, the tick in its middle.
            g.setCell(CellProperty::Picture, row, c + 3, QVariant::fromValue(tickPicture()));
            g.setTextMatrix(row, c + 3, QStringLiteral(" "));
            g.setTextMatrix(row, c + 4, QStringLiteral(" "));
            break;
        case AnswerMark::Empty:
            // The identical dashes in both cells merge into one dash spanning the answer.
            g.setTextMatrix(row, c + 3, QStringLiteral(" - "));
            g.setTextMatrix(row, c + 4, QStringLiteral(" - "));
            break;
        case AnswerMark::Wrong:
            // A wrong answer repeats the question's layout. The picture cell has no text and the
            // rank cell has text, so they do not merge.
            g.setCell(CellProperty::Picture, row, c + 3, QVariant::fromValue(suitPicture(suitOf(e.answerCard))));
            g.setCell(CellProperty::FontSize, row, c + 4, 20.0);
            g.setTextMatrix(row, c + 4, cardRankText(e.answerCard, settings.symbolSystem));
            break;
        }
    }
    // Equal neighbours of a row show as one cell; never across rows.
    g.setMergeCells(MergeMode::Free);
    // Merging is switched on after every text is in place, and it covers the header row too.
    for (int r = 0; r < g.Rows(); ++r)
        g.setMergeRow(r, true);
}

QList<QWidget*> CardResultsWindow::framedControls() const
{
    return {gSonuclar, gScore};
}

void CardResultsWindow::layoutControls(int W, int H)
{
    // resultsLayout gives fractional rectangles for this window size; each is rounded to pixels by
    // pixels().
    const ResultsLayout l = resultsLayout(W, H);
    gSonuclar->setGeometry(pixels(l.grid));
    gScore->setGeometry(pixels(l.scoreTable));
    btnFinish->setGeometry(pixels(l.btnFinish));
}

} // namespace talvendo::cards

/*
 * Turns window and panel sizes into pixel rectangles for the three Speed Cards screens:
 * memorization, recall and results. Each top-level function fills a plain struct once for a given
 * size. The struct's member functions then place single cards, slots, buttons and texts from the
 * stored sizes and margins. So a caller builds a layout on resize and queries it item by item. All
 * rounding goes through the platform's roundToWhole, and fitted sizes step down by one when
 * rounding would overflow.
 */
#include "categories/cards/CardLayouts.h"

#include "categories/cards/CardModel.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace talvendo::cards {

namespace {

int rounded(double value)
{
    return static_cast<int>(roundToWhole(value));
}

int floorDiv(int a, int b)
{
    // Rounds towards negative infinity, unlike integer division: floorDiv(-5, 13) is -1, where -5
    // / 13 is 0.
    return static_cast<int>(std::floor(static_cast<double>(a) / b));
}

// The largest whole size of `count` parts with `gaps` pixels between them
// that fits in `length`: rounded, then one less when that would not fit.
int fittedSize(int length, int count, int gaps)
{
    // Example: length 630, count 4, gaps 12 gives 618 / 4 = 154.5. If that rounds to 155, then 4 x
    // 155 = 620 exceeds 618, and the size drops to 154.
    int size = rounded(static_cast<double>(length - gaps) / count);
    if (size * count > length - gaps)
        --size;
    return size;
}

} // namespace

// ------------------------------------------------------------ memorization

MemorizationLayout memorizationLayout(int W, int H, int MW, int MH, int cardsPerPage)
{
    MemorizationLayout l;
    // Below 1280 the width is a multiple of 13, so the 13 small cards of a row share it evenly: MW
    // 1000 gives 13 * floor(954 / 13) = 13 * 73 = 949.
    const int ovW = MW >= 1280 ? 1234 : 13 * floorDiv(MW - 46, 13);
    // The height is likewise a multiple of 4, one share per overview row: MH 700 gives 573 * 0.56
    // = 320.88, rounded to 321, then 4 * 80 = 320.
    const int ovH = MH >= 800 ? 384 : 4 * floorDiv(rounded((MH - 127) * 0.56), 4);
    const int ovTop = H - ovH - 22;
    l.overview = QRectF((W - ovW) / 2.0, ovTop, ovW, ovH);

    // The big cards fill the room from 93 pixels above the overview's top, never taller than the
    // face height; the width keeps the face's proportion.
    l.cardHeight = std::min(ovTop - 93, faceHeight);
    l.cardWidth = rounded(l.cardHeight * static_cast<double>(faceWidth) / faceHeight);
    l.bigTop = rounded((ovTop - l.cardHeight + 83) / 2.0);

    const int n = cardsPerPage;
    // Each card is led by its label (48 wide) and a 6-pixel gap, and cards stand 69 apart. So x0
    // centres n cards and n - 1 gaps, the label starts 54 left of x0, and each card starts exactly
    // at x0 plus its multiples of cardWidth + 69.
    const int x0 = rounded((W - ((n - 1) * 69 + n * l.cardWidth)) / 2.0);
    for (int i = 0; i < n; ++i) {
        const QRectF label(x0 - 54 + i * (l.cardWidth + 69), (l.cardHeight - positionLabelHeight) / 2.0 + l.bigTop,
                           positionLabelWidth, positionLabelHeight);
        l.labels.push_back(label);
        l.bigCards.emplace_back(label.left() + label.width() + 6, l.bigTop, l.cardWidth, l.cardHeight);
    }
    // With no cards per page, the previous and next buttons stay empty rectangles.
    if (!l.bigCards.empty()) {
        const QRectF& first = l.bigCards.front();
        const QRectF& last = l.bigCards.back();
        l.btnPrev = QRectF(first.left() - 150, first.top() + l.cardHeight - 70, 140, 50);
        l.btnNext = QRectF(last.left() + l.cardWidth + 10, last.top() + l.cardHeight - 70, 140, 50);
    }
    l.btnFinish = QRectF(W - 160, l.bigTop + 30, 140, 50);
    l.btnBack = QRectF(l.btnFinish.left(), l.btnFinish.top() - 62, 140, 50);
    return l;
}

QRect OverviewLayout::card(int index) const
{
    // Cards fill rows of 13 left to right: index 14 is column 1 of the second row.
    return {marginX + index % 13 * cardWidth, marginY + index / 13 * cardHeight, cardWidth, cardHeight};
}

OverviewLayout overviewLayout(int panelWidth, int panelHeight)
{
    OverviewLayout o;
    o.cardWidth = fittedSize(panelWidth, 13, 0);
    o.cardHeight = fittedSize(panelHeight, 4, 0);
    o.marginX = rounded((panelWidth - 13 * o.cardWidth) / 2.0);
    o.marginY = rounded((panelHeight - 4 * o.cardHeight) / 2.0);
    return o;
}

QPointF smallCardNumberAt(double textWidth, double textHeight)
{
    return {(smallCardCorner - textWidth) / 2, (smallCardCorner - textHeight) / 2};
}

QPoint smallCardSymbolAt(int cardHeight)
{
    return {6, rounded((cardHeight - 72) / 2.0) + smallCardCorner};
}

QPointF smallCardRankAt(int cardWidth, double textWidth)
{
    return {(cardWidth - smallCardCorner - 6 - textWidth) / 2 + smallCardCorner, 3};
}

// ------------------------------------------------------------------ recall

QRect AnswerRowLayout::slot(int number) const
{
    const int i = number - 1;
    // Slots fill columns of 13 top to bottom: slot 14 becomes i 13, which is column 1, row 0, the
    // top of the second column.
    return {marginX + i / 13 * (slotWidth + 4), marginY + i % 13 * (slotHeight + 4), slotWidth, slotHeight};
}

AnswerRowLayout answerRowLayout(int rowWidth, int rowHeight)
{
    AnswerRowLayout a;
    // The 12 is the three 4-pixel gaps between four columns; the 48 below is the twelve gaps
    // between thirteen rows.
    a.slotWidth = fittedSize(rowWidth, 4, 12);
    a.marginX = rounded((rowWidth - 4 * a.slotWidth - 12) / 2.0);
    a.slotHeight = fittedSize(rowHeight, 13, 48);
    a.marginY = rounded((rowHeight - 13 * a.slotHeight - 48) / 2.0);
    // A narrow slot gives the number strip all but 80 pixels, for example 120 wide gives 40 and
    // 80. From 133 up the strip stays 53, so the card area grows.
    a.numberStripWidth = a.slotWidth < 133 ? a.slotWidth - 80 : 53;
    a.cardAreaWidth = a.slotWidth - a.numberStripWidth;
    return a;
}

QPointF RecallLayout::flightTarget(int slot) const
{
    const QRect s = answers.slot(slot);
    // Adds the row's window offset and skips the number strip, so a flying card lands on the card
    // area.
    return {static_cast<double>(answerRow.x() + s.x() + answers.numberStripWidth),
            static_cast<double>(answerRow.y() + s.y())};
}

RecallLayout recallLayout(int W, int H)
{
    RecallLayout r;
    const bool wide = W >= 1280;
    // Below 1280, the answer row takes 61% of what is left after 192 pixels of margins and gap,
    // and the list takes the rest: W 1000 gives aw 493 (from 492.88) and lw 315.
    const int aw = wide ? 630 : rounded((W - 192) * 0.61);
    const int lw = wide ? 400 : W - (aw + 192);
    r.answerRow = QRect(21, 86, aw, H - 108);
    r.deckList = QRect(W - (lw + 21), 86, lw, H - 108);
    r.answers = answerRowLayout(r.answerRow.width(), r.answerRow.height());

    const int rowRight = r.answerRow.x() + r.answerRow.width();
    const int gap = r.deckList.x() - rowRight;
    r.clockCentre = rounded(rowRight + gap / 2.0);

    // The button is the gap less 10, at most 140. Its bottom is level with slot 13, the last slot
    // of the first column.
    const int fw = std::min(rounded(gap - 10), 140);
    const QRect lastOfColumn = r.answers.slot(13);
    r.btnFinish = QRectF(r.clockCentre - fw / 2.0, r.answerRow.y() + lastOfColumn.y() + lastOfColumn.height() - 50, fw,
                         50);
    return r;
}

SlotFace slotFace(int windowWidth, const AnswerRowLayout& row)
{
    SlotFace f;
    f.numberStripWidth = row.numberStripWidth;
    f.cardAreaWidth = row.cardAreaWidth;
    f.slotHeight = row.slotHeight;
    const bool narrow = windowWidth < 1280;
    f.gap = narrow ? 3 : 6;
    f.fontSize = narrow ? 22 : 24;
    f.suitSymbol = QPoint(row.numberStripWidth + f.gap, rounded((row.slotHeight - suitSymbolSize) / 2.0));
    return f;
}

double SlotFace::rankLeft(double widthOfTen, double textWidth) const
{
    // Skips the strip, a gap, the suit symbol and another gap, then centres the text within the
    // width of "10".
    return numberStripWidth + gap + suitSymbolSize + gap + (widthOfTen - textWidth) / 2;
}

double SlotFace::textTop(double textHeight) const
{
    return (slotHeight - textHeight) / 2;
}

double SlotFace::markLeft(double textWidth) const
{
    return numberStripWidth + (cardAreaWidth - textWidth - 15) / 2;
}

QPointF SlotFace::numberAt(double textWidth, double textHeight) const
{
    return {(numberStripWidth - textWidth) / 2, (slotHeight - textHeight) / 2};
}

QRect DeckListLayout::card(int listIndex) const
{
    return {marginX + listIndex / 13 * (cardWidth + 4), marginY + listIndex % 13 * (cardHeight + 4), cardWidth,
            cardHeight};
}

QRect DeckListLayout::placeholder(int listIndex) const
{
    const QRect c = card(listIndex);
    return {QPoint(c.x() + 2, c.y() + 2), QPoint(c.x() + cardWidth - 4, c.y() + cardHeight - 4)};
}

QPoint DeckListLayout::suitSymbolAt() const
{
    return {rounded(((cardWidth - 2) / 2.0 - suitSymbolSize) / 2), rounded((cardHeight - suitSymbolSize) / 2.0)};
}

QPointF DeckListLayout::rankAt(double textWidth, double textHeight) const
{
    return {((cardWidth - 2) / 2.0 - textWidth) / 2 + cardWidth / 2.0, (cardHeight - textHeight) / 2};
}

QPointF DeckListLayout::markAt(double textWidth, double textHeight) const
{
    return {(cardWidth - textWidth) / 2, (cardHeight - textHeight) / 2};
}

QRect DeckListLayout::emptyButton(const QPoint& panelTopLeft) const
{
    // From the right edge of the hearts column: about the middle of the list.
    const QRect aceOfHearts = card(13);
    // The second column's card has width cardWidth, so the offset is one cardWidth past its left,
    // at that column's right edge. The button sits one card height plus 4 pixels above the panel.
    return {panelTopLeft.x() + aceOfHearts.x() + (cardWidth + aceOfHearts.width()) / 2,
            panelTopLeft.y() - cardHeight - 4, cardWidth, cardHeight};
}

DeckListLayout deckListLayout(int panelWidth, int panelHeight)
{
    DeckListLayout d;
    d.cardWidth = fittedSize(panelWidth, 4, 12);
    d.cardHeight = fittedSize(panelHeight, 13, 48);
    d.marginX = rounded((panelWidth - 4 * d.cardWidth - 12) / 2.0);
    d.marginY = rounded((panelHeight - 13 * d.cardHeight - 48) / 2.0);
    return d;
}

// ----------------------------------------------------------------- results

ResultsLayout resultsLayout(int W, int H)
{
    ResultsLayout r;
    // At H 716 the offset is 0 and the grid ends 25 pixels above the window's bottom. Taller
    // windows lift it by half the extra height.
    const int offset = rounded((H - 716) / 2.0);
    r.grid = QRectF((W - resultsGridWidth) / 2.0, H - resultsGridHeight - offset - 25, resultsGridWidth,
                    resultsGridHeight);
    const double tableTop = r.grid.top() - scoreTableHeight - 20;
    // The table goes right only when, above the grid, it would start higher than 60.
    r.tableAtRight = tableTop < 60;
    if (r.tableAtRight) {
        r.scoreTable = QRectF(r.grid.left() + resultsGridWidth - scoreTableWidth, tableTop, scoreTableWidth,
                              scoreTableHeight);
        r.btnFinish = QRectF(r.grid.left(), tableTop + scoreTableHeight - 50, 150, 50);
    } else {
        r.scoreTable = QRectF(r.grid.left(), tableTop, scoreTableWidth, scoreTableHeight);
        r.btnFinish = QRectF(r.grid.left() + resultsGridWidth - 150, tableTop + scoreTableHeight - 50, 150, 50);
    }
    return r;
}

} // namespace talvendo::cards

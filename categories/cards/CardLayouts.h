#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <vector>

namespace talvendo::cards {

// The screens of Speed Cards as functions of their size, in pixels. W and
// H are a window's inner width and height (the main window's width, its
// height less the 25-pixel title band). A position that the screens pass on
// unrounded is a QRectF; the painted skin, the clock panel and its box, the
// captions and the ATTENTION notice with its button are the stage kit's.

// ------------------------------------------------------------ memorization

inline constexpr int positionLabelWidth = 48;
inline constexpr int positionLabelHeight = 45;

struct MemorizationLayout {
    QRectF overview;         // picAcilanKartlar
    int cardWidth = 0;       // a big card, also the big-card scratch picture
    int cardHeight = 0;
    int bigTop = 0;
    std::vector<QRectF> labels;   // lbKartNo, one per big card
    std::vector<QRectF> bigCards; // imgBuyukKart
    QRectF btnPrev, btnNext, btnFinish, btnBack;
};
// MW and MH are the main window's inner size: the overview keeps 1234 x 384
// from 1280 x 800 up and shrinks below; the big cards are centred between
// y 83 and the overview, at most 169 x 267.
MemorizationLayout memorizationLayout(int W, int H, int MW, int MH, int cardsPerPage);

// The 52 small cards inside the overview panel, 13 to a row.
struct OverviewLayout {
    int cardWidth = 0;
    int cardHeight = 0;
    int marginX = 0;
    int marginY = 0;
    QRect card(int index) const; // index 0 to 51, deck position index + 1
};
OverviewLayout overviewLayout(int panelWidth, int panelHeight);

// Inside a small card: the position number centred in the 31 x 31 corner
// square, the suit symbol at the left, the rank text centred to its right.
inline constexpr int smallCardCorner = 31;
QPointF smallCardNumberAt(double textWidth, double textHeight);
QPoint smallCardSymbolAt(int cardHeight);
QPointF smallCardRankAt(int cardWidth, double textWidth);

// ------------------------------------------------------------------ recall

// The 52 answer slots in 4 columns of 13, 4 pixels apart, numbered down the
// columns, centred in the answer row.
struct AnswerRowLayout {
    int slotWidth = 0;
    int slotHeight = 0;
    int marginX = 0;
    int marginY = 0;
    int numberStripWidth = 0; // the left strip with the slot's number
    int cardAreaWidth = 0;    // the rest
    QRect slot(int number) const; // slot 1 to 52, in the row
};
AnswerRowLayout answerRowLayout(int rowWidth, int rowHeight);

struct RecallLayout {
    QRect answerRow; // picCevaplarAlt
    QRect deckList;  // picListeAlt
    int clockCentre = 0; // the middle of the gap between them, where the clock stands
    QRectF btnFinish; // level with the bottom of the slots' last row
    AnswerRowLayout answers; // the slots inside the answer row
    // Where a flight ends: the top-left corner of the slot's card area, in
    // window pixels.
    QPointF flightTarget(int slot) const;
};
// 630 and 400 wide from 1280 up; narrower windows share their width.
RecallLayout recallLayout(int W, int H);

// A slot's picture, composed on the slot template.
struct SlotFace {
    int numberStripWidth = 0;
    int cardAreaWidth = 0;
    int slotHeight = 0;
    int gap = 0;      // 6 from a 1280-wide window up, 3 below
    int fontSize = 0; // of the rank text: 24 and 22 likewise
    QPoint suitSymbol;
    // The rank text is centred on the place "10" would fill.
    double rankLeft(double widthOfTen, double textWidth) const;
    // The top of a text centred in the slot's height.
    double textTop(double textHeight) const;
    // The "?" of a marked slot (font size 24).
    double markLeft(double textWidth) const;
    // The slot number, centred in the number strip (font size 15).
    QPointF numberAt(double textWidth, double textHeight) const;
};
SlotFace slotFace(int windowWidth, const AnswerRowLayout& row);

// The deck list: four suit columns of thirteen cards, 4 pixels apart,
// centred in its panel; the empty-card button one card high above it.
struct DeckListLayout {
    int cardWidth = 0;  // listCardWidth
    int cardHeight = 0; // listCardHeight
    int marginX = 0;
    int marginY = 0;
    QRect card(int listIndex) const; // in the panel
    // Where a taken card leaves its mark on the panel (corners inclusive).
    QRect placeholder(int listIndex) const;
    // The suit symbol, centred in the left half of the face.
    QPoint suitSymbolAt() const;
    // The rank text, centred in the right half; "?" on the whole face.
    QPointF rankAt(double textWidth, double textHeight) const;
    QPointF markAt(double textWidth, double textHeight) const;
    // The empty-card button in the window, from the panel's place.
    QRect emptyButton(const QPoint& panelTopLeft) const;
};
DeckListLayout deckListLayout(int panelWidth, int panelHeight);

// ----------------------------------------------------------------- results

inline constexpr int resultsGridWidth = 882;  // 20 columns and a 2-pixel edge
inline constexpr int resultsGridHeight = 500; // 14 rows and a 2-pixel edge
inline constexpr int scoreTableWidth = 700;
inline constexpr int scoreTableHeight = 136;

struct ResultsLayout {
    QRectF grid;        // gSonuclar
    QRectF scoreTable;  // gScore, 20 pixels above the grid
    QRectF btnFinish;   // at the other end, level with the table's bottom
    bool tableAtRight = false;
};
// The table stands at the right and FINISH at the left while the grid's
// top less 156 is below 60, as at the usual size; at the left otherwise.
ResultsLayout resultsLayout(int W, int H);

} // namespace talvendo::cards

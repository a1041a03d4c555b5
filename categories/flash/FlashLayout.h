#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace talvendo {

// Where the stage windows of Flash and Spoken Numbers put their controls,
// as functions of the window's inner size in pixels. A position that comes
// out at a half pixel is rounded, a tie to the even neighbour.

// The memorization window's own controls (the kit places the clock, the
// notice and START RECALL STAGE): the digit area, and BACK and FINISH
// centred on its left and right edges 20 pixels below it.
struct MemorizationLayout {
    QRect pSoru;
    QRect btnFinish;
    QRect btnBack;
};
MemorizationLayout memorizationLayout(int width, int height);

// Spoken Numbers: the 392 by 214 emblem centred in the digit area.
inline constexpr QSize emblemSize{392, 214};
QPoint emblemPosition(int digitAreaWidth, int digitAreaHeight);

// A grid sized to its cells: the fixed column's width (or the header row's
// height) and then `count` equal ones, in twips, summed as pixels with the
// running sum rounded after every term.
int gridExtentPixels(int fixedTwips, int eachTwips, int count);

// The recall grid: 25 rows by 26 columns; 955 by 628 pixels.
inline constexpr int recallLabelColTwips = 1575;
inline constexpr int recallDigitColTwips = 510;
inline constexpr int recallHeaderRowTwips = 420;
inline constexpr int recallDigitRowTwips = 375;
QSize recallGridSize();

// The recall window's own controls (the kit places the clock): the grid and
// FINISH above the grid's right end, 10 pixels clear of it.
struct RecallLayout {
    QRect gCevap;
    QRect btnFinish;
};
RecallLayout recallLayout(int width, int height);

// The results grid: 25 rows by 26 columns; 950 by 528 pixels.
inline constexpr int resultsLabelColTwips = 1500;
inline constexpr int resultsDigitColTwips = 510;
inline constexpr int resultsHeaderRowTwips = 360;
inline constexpr int resultsDigitRowTwips = 315;
QSize resultsGridSize();

// The results window: the grid low in the window with the hint under it,
// and the score table and FINISH above it. With little room above the grid
// (inner heights below 787) the score table stands over the grid's right
// end and FINISH at its left end; with more room they change sides.
struct ResultsLayout {
    QRect gSonuclar;
    QRect gScore;
    QRect btnFinish;
    QRect gAciklama;
    bool scoreOnLeft = false;
};
ResultsLayout resultsLayout(int width, int height);

} // namespace talvendo

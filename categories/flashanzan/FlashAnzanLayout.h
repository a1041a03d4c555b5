#pragma once

#include "core/AppState.h"

#include <QRect>

// Where the Flash Anzan windows put their controls, from the window's inner
// size in pixels (1280 x 743 normally). Grid sizes are kept in twips, 15 to
// the pixel, as the grids take them. A position that halves a length is
// rounded half to even.
namespace talvendo::flashanzan {

inline constexpr int twipsPerPixel = 15;

// ---------------------------------------------------------------- competition

struct CompetitionLayout {
    QRect pZemin;    // the flash area, in the window
    QRect btnBack;   // 70 pixels above the flash area, at its left end
    QRect btnFinish; // and at its right end
    QRect pHazirlik; // the preparation panel, in the flash area
    QRect pCevap;    // the answer panel, in the flash area
};
CompetitionLayout competitionLayout(int innerWidth, int innerHeight);

// The info grid: rows 0, 2, 4 and 6 carry text, 1, 3 and 5 are spacers.
inline constexpr int infoGridRows = 7;
int infoGridRowHeightTwips(int row);
// The grid's height in pixels: the sum of its rows (159).
int infoGridHeight();

// Inside the preparation panel: the info grid across the panel from y 40,
// the bar's 300 x 40 outer box centred 50 pixels below it.
struct PreparationPanelLayout {
    QRect gGiris;
    QRect pHazirlikSureDis;
};
PreparationPanelLayout preparationPanelLayout(int panelWidth);

// Inside the answer panel: the title across the panel from y 40, the
// 220 x 50 answer box centred 30 pixels below it, the bar's 300 x 40 outer
// box centred 40 pixels below that.
inline constexpr int answerTitleRowTwips = 510;
struct AnswerPanelLayout {
    QRect gCevap;
    QRect txtCevap;
    QRect pCevapSureDis;
};
AnswerPanelLayout answerPanelLayout(int panelWidth);

// Fonts of the competition window (points; all bold). The flash font's size
// comes with the level (haneTraits).
inline constexpr double infoGridPoints = 14.25;     // Tahoma
inline constexpr double infoGridTitlePoints = 20.0; // cell (0, 0)
inline constexpr double answerTitlePoints = 18.0;   // Tahoma
inline constexpr double answerBoxPoints = 24.0;     // Tahoma

// ---------------------------------------------------------------- results

// The level grid: column 0 1650 twips, the others 1020; rows 360 twips, the
// spacer rows 120. Together 926 by 440 pixels.
int levelGridColumnWidthTwips(int column);
int levelGridRowHeightTwips(int row);
int levelGridWidth();
int levelGridHeight();

// The score grid: 2 rows of 750 twips; columns 3900, 4950 and 1650 twips
// (700 pixels in all).
inline constexpr int scoreGridRowsCount = 2;
inline constexpr int scoreGridColsCount = 3;
int scoreGridColumnWidthTwips(int column);
inline constexpr int scoreGridRowHeightTwips = 750;

struct ResultsLayout {
    QRect gScore;
    QRect btnFinish;
    QRect gCevap; // the level grid
    bool scoreAtLeft = true; // the score grid at the level grid's left, FINISH at its right
};

// The score grid and FINISH above the level grid, the three centred as one
// block; when the block would reach too high, the score grid moves to the
// right end and FINISH to the left.
ResultsLayout resultsLayout(int innerWidth, int innerHeight);

inline constexpr double levelGridPoints = 9.75;  // Tahoma bold
inline constexpr double scoreGridPoints = 15.75; // Tahoma bold
inline constexpr double scoreTitlePoints = 30.0; // SCORE
inline constexpr double scorePoints = 32.0;      // the score

// ---------------------------------------------------------------- colours

namespace colours {
inline constexpr Colour flashArea{215, 229, 248};
inline constexpr Colour panel{188, 211, 243};
inline constexpr Colour barBox{215, 229, 248};
inline constexpr Colour bar{27, 79, 150};
inline constexpr Colour infoGridTitle{128, 0, 0};
inline constexpr Colour flashShadow{255, 255, 255}; // 2 pixels right and below
inline constexpr Colour flashNumber{0, 0, 0};
} // namespace colours

} // namespace talvendo::flashanzan

#pragma once

#include <QRect>
#include <QSize>

namespace talvendo::namesfaces {

// Where the Names-and-Faces windows put their own controls, from the
// window's inner size W x H in pixels. The chrome and the clock socket are
// the stage kit's; positions that fall on half a pixel go to the even
// neighbour.

// The title band the controls must stay below.
inline constexpr int titleBandHeight = 35;

// The page bar at the bottom: the 500-pixel bar from the template with the
// two 60 x 60 arrows and the page label between them.
struct PageBar {
    int left = 0;   // x of the bar's left cap
    int top = 0;    // H - 91
    int strips = 0; // 2-pixel middle strips after the left cap
    QRect previous; // btnPrev
    QRect next;     // btnNext
    QRect label;    // gPage, 192 x 32
};
PageBar pageBar(int W, int H, int strips);

// The memorization and recall windows (the recall window shows no notice).
struct FacePageLayout {
    PageBar bar;
    QRect grid;        // gSoru, centred
    QRect back;        // btnBack, clear of the title
    QRect finish;      // btnFinish, its right edge on the grid's
    QRect notice;      // gAciklama, after an early finish
    QRect startRecall; // btnCevabaGec
};
FacePageLayout facePageLayout(int W, int H, QSize grid, int noticeHeight);

// The results window. The score table stands below the title band even on
// a window too low for the rule that centres it with the grid; the grid
// follows 15 pixels under the table, or closer, down to the two 4-pixel
// frames touching, where it would otherwise run into the page bar.
inline constexpr int scoreTableMinTop = 40;
inline constexpr int resultsGridGap = 15;
inline constexpr int resultsGridMinGap = 8;
struct ResultsLayout {
    PageBar bar;
    QRect score;  // gScore, 700 x 120
    QRect grid;   // gSoru, below the score table
    QRect finish; // btnFinish: beside the score table on a wide main window, under the grid on a narrow one
};
ResultsLayout resultsLayout(int W, int H, QSize grid, int mainInnerWidth);

} // namespace talvendo::namesfaces

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace talvendo::numbershapes {

// Where the windows put their controls for an inner size W x H in pixels
// (1280 x 743 in the usual case). Halves are rounded to the even pixel.

// The clock panel and the notice of an early finish are the stage kit's.

// Memorization: the number over the 800 x 400 shape box, BACK and FINISH
// flanking the shape box with their bottoms level with its bottom.
struct MemorizationLayout {
    QRect pSoru;
    QRect pSekil;
    QRect btnFinish;
    QRect btnBack;
};
MemorizationLayout memorizationLayout(int W, int H);
// The 400 x 400 tile sits in the middle of the shape box.
inline constexpr QPoint itemTileOffset{200, 0};

// Recall: the number over a centred row of six 150 x 150 shape boxes.
struct RecallLayout {
    QRect pSoru;
    std::array<QRect, 6> pSekil;
    QRect btnFinish;
};
RecallLayout recallLayout(int W, int H);
// The 170 x 170 frame pSecim behind a chosen box: a 10-pixel border.
QRect selectionFrame(const QRect& box);

// Results: the overview grid gSonuclar in twips as the window sizes it, and
// its size in pixels (950 x 276).
struct OverviewGeometry {
    std::array<int, 26> columnTwips{};
    std::array<int, 13> rowTwips{};
    QSize pixels;
};
const OverviewGeometry& overviewGeometry();

struct ResultsLayout {
    QRect gSonuclar;
    QRect gScore;
    QRect btnFinish;
    QRect pDetay;
};
ResultsLayout resultsLayout(int W, int H);

// The detail panel pDetay (as wide as the grid) for its inner height: four
// captions on a 26-pixel strip, each centred over its column, and the four
// boxes below them.
struct DetailCaption {
    const char* key;
    int left;
    int right;
};
inline constexpr int detailStripHeight = 26;
inline constexpr std::array<DetailCaption, 4> detailCaptions{{
    {"SettingsCaption57", 0, 200},   // "Question #"
    {"SettingsCaption19", 200, 450}, // "Question"
    {"SettingsCaption20", 450, 700}, // "Correct Answer"
    {"SettingsCaption23", 700, 950}, // "Your Answer"
}};
struct DetailPanelLayout {
    QRect pSoruNo;
    QRect pSoru;
    QRect pSoruPic;
    QRect pCevapPic;
};
DetailPanelLayout detailPanelLayout(int innerHeight);

} // namespace talvendo::numbershapes

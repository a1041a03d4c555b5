/*
 * Checks the fixed rectangles that the Number-Shape windows are laid out with for a given window
 * size: the results screen with its overview grid and detail panel, the recall row of six shape
 * boxes, and the memorization screen, with halves rounded to the even pixel.
 */
#include "categories/numbershapes/NumberShapeLayout.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>
#include <utility>

// Rectangles as (left, top, width x height) in failure messages.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.left() << ", " << r.top() << ", " << r.width() << " x " << r.height() << ')';
}

namespace {

using namespace talvendo::numbershapes;

TEST(NumberShapeResultsLayout, TheUsualWindowAndOneTooLowForTheScoreAboveTheGrid)
{
    const struct {
        int W;
        int H;
        QRect grid;
        QRect score;
        QRect finish;
        QRect detail;
    } cases[] = {
        {1280, 743, {165, 214, 950, 276}, {165, 84, 700, 120}, {965, 154, 150, 50}, {165, 507, 950, 183}},
        // The screen's own width on a lower screen: the grid stays centred.
        {1024, 743, {37, 214, 950, 276}, {37, 84, 700, 120}, {837, 154, 150, 50}, {37, 507, 950, 183}},
        // The score table would start above y = 60: it moves right, FINISH left.
        {1280, 600, {165, 142, 950, 276}, {415, 12, 700, 120}, {165, 82, 150, 50}, {165, 435, 950, 183}},
    };
    // At 1280 × 743 the 950-wide grid is centred at (1280 − 950) / 2 = 165, the score table starts
    // at its left and FINISH ends at its right. At 600 high everything rises 72 pixels, the score
    // table moves to end at the grid's right edge and FINISH moves to its left.
    for (const auto& c : cases) {
        const ResultsLayout l = resultsLayout(c.W, c.H);
        SCOPED_TRACE(::testing::Message() << c.W << " x " << c.H);
        EXPECT_EQ(l.gSonuclar, c.grid);
        EXPECT_EQ(l.gScore, c.score);
        EXPECT_EQ(l.btnFinish, c.finish);
        EXPECT_EQ(l.pDetay, c.detail);
    }
}

TEST(NumberShapeResultsLayout, TheOverviewGridIsSizedFromItsTwips)
{
    const OverviewGeometry& g = overviewGeometry();
    EXPECT_EQ(g.columnTwips[0], 1500);
    EXPECT_EQ(g.columnTwips[1], 510);
    EXPECT_EQ(g.columnTwips[25], 510);
    EXPECT_EQ(g.rowTwips[0], 360);
    EXPECT_EQ(g.rowTwips[1], 315);
    EXPECT_EQ(g.rowTwips[12], 315);
    // Read as 15 twips to a pixel, 1500 + 25 × 510 = 14250 twips across and 360 + 12 × 315 = 4140
    // twips down give 950 × 276.
    EXPECT_EQ(g.pixels, QSize(950, 276));
}

TEST(NumberShapeResultsLayout, TheDetailPanelBoxesSitUnderTheirCaptions)
{
    const DetailPanelLayout l = detailPanelLayout(183);
    EXPECT_EQ(l.pSoruNo, QRect(0, 26, 200, 157));
    EXPECT_EQ(l.pSoru, QRect(200, 26, 250, 157));
    // (183 - 176) / 2 = 3.5 goes to the even 4.
    EXPECT_EQ(l.pSoruPic, QRect(500, 30, 150, 150));
    EXPECT_EQ(l.pCevapPic, QRect(750, 30, 150, 150));
    // A 176-pixel panel leaves no spare height, so the tile box sits right under the captions at
    // 26.
    EXPECT_EQ(detailPanelLayout(176).pSoruPic.top(), 26);
    // Each tile box is centred under its caption.
    for (const auto& [box, caption] : {std::pair{l.pSoruPic, detailCaptions[2]}, std::pair{l.pCevapPic, detailCaptions[3]}})
        EXPECT_EQ(box.left() + box.width() / 2, (caption.left + caption.right) / 2) << caption.key;
}

TEST(NumberShapeRecallLayout, SixBoxesInACentredRowUnderTheNumber)
{
    const RecallLayout l = recallLayout(1280, 743);
    EXPECT_EQ(l.pSoru, QRect(240, 150, 800, 300));
    EXPECT_EQ(l.btnFinish, QRect(900, 70, 140, 50));
    // (1280 - 975) / 2 = 152.5 goes to the even 152.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l.pSekil[static_cast<std::size_t>(i)], QRect(152 + 165 * i, 510, 150, 150)) << i;
    // Box 2 starts at 152 + 2 × 165 = 482, and its selection frame reaches 10 pixels further on
    // every side.
    EXPECT_EQ(selectionFrame(l.pSekil[2]), QRect(472, 500, 170, 170));
}

TEST(NumberShapeMemorizationLayout, NumberOverShapeWithTheButtonsBesideIt)
{
    const MemorizationLayout l = memorizationLayout(1280, 743);
    EXPECT_EQ(l.pSoru, QRect(240, 100, 800, 200));
    EXPECT_EQ(l.pSekil, QRect(240, 310, 800, 400));
    EXPECT_EQ(l.btnFinish, QRect(1060, 660, 140, 50));
    EXPECT_EQ(l.btnBack, QRect(80, 660, 140, 50));
}

} // namespace

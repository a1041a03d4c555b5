/*
 * Checks the layout functions of the Flash windows against fixed window sizes: the memorization,
 * recall and results layouts, the emblem's place in the digit area, and grid extents built from
 * cell sizes. Each table row gives a width and height with the rectangles expected. The loops also
 * check relations between rectangles that must hold at every size, so a changed offset fails both
 * the table and the relation. In every expected value a half is rounded to the even neighbour.
 */
#include "categories/flash/FlashLayout.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

TEST(FlashLayoutTest, MemorizationWindow)
{
    // Each case is a window size with the three rectangles memorizationLayout must return for it.
    const struct {
        int width;
        int height;
        QRect pSoru, btnFinish, btnBack;
    } cases[] = {
        // The usual 1280 by 743 window; (743 - 616) / 2 + 60 = 123.5 goes to 124.
        {1280, 743, {240, 124, 800, 500}, {970, 644, 140, 50}, {170, 644, 140, 50}},
        // A taller window.
        {1280, 775, {240, 140, 800, 500}, {970, 660, 140, 50}, {170, 660, 140, 50}},
        // An odd width: 282.5 -> 282; (745 - 616) / 2 + 60 = 124.5 -> 124.
        {1365, 745, {282, 124, 800, 500}, {1012, 644, 140, 50}, {212, 644, 140, 50}},
    };
    for (const auto& c : cases) {
        // The trace names the size, so a failure shows which row of the table broke.
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        const MemorizationLayout l = memorizationLayout(c.width, c.height);
        EXPECT_EQ(l.pSoru, c.pSoru);
        EXPECT_EQ(l.btnFinish, c.btnFinish);
        EXPECT_EQ(l.btnBack, c.btnBack);
        // BACK and FINISH centred on the digit area's edges.
        EXPECT_EQ(l.btnBack.left() + 70, l.pSoru.left());
        EXPECT_EQ(l.btnFinish.left() + 70, l.pSoru.left() + l.pSoru.width());
    }
}

TEST(FlashLayoutTest, Emblem)
{
    // The values match a 392 by 214 emblem centred in the area: (800 - 392) / 2 = 204 and (500 -
    // 214) / 2 = 143.
    EXPECT_EQ(emblemPosition(800, 500), QPoint(204, 143));
    EXPECT_EQ(emblemPosition(796, 496), QPoint(202, 141));
    EXPECT_EQ(emblemPosition(797, 497), QPoint(202, 142)); // 202.5 and 141.5, ties to even
}

TEST(FlashLayoutTest, GridsSizedToTheirCells)
{
    EXPECT_EQ(recallGridSize(), QSize(955, 628));
    EXPECT_EQ(resultsGridSize(), QSize(950, 528));
    // The running sum is rounded after every term: 8 twips three times is
    // 1 + 1 + 1 pixels, not 24 / 15 rounded once.
    EXPECT_EQ(gridExtentPixels(8, 8, 2), 3);
    // Each 7-twip term is 7 / 15 = 0.47 pixels and rounds to 0, so the sum stays 0, where 21 / 15
    // rounded once would give 1.
    EXPECT_EQ(gridExtentPixels(7, 7, 2), 0);
}

TEST(FlashLayoutTest, RecallWindow)
{
    const struct {
        int width;
        int height;
        QRect gCevap, btnFinish;
    } cases[] = {
        // (1280 - 955) / 2 = 162.5 -> 162; (743 - 744) / 2 + 93 = 92.5 -> 92.
        {1280, 743, {162, 92, 955, 628}, {977, 32, 140, 50}},
        {1280, 775, {162, 108, 955, 628}, {977, 48, 140, 50}},
        {1366, 743, {206, 92, 955, 628}, {1021, 32, 140, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        const RecallLayout l = recallLayout(c.width, c.height);
        EXPECT_EQ(l.gCevap, c.gCevap);
        EXPECT_EQ(l.btnFinish, c.btnFinish);
        // FINISH over the grid's right end, its bottom 10 pixels above the grid.
        EXPECT_EQ(l.btnFinish.left() + l.btnFinish.width(), l.gCevap.left() + l.gCevap.width());
        EXPECT_EQ(l.btnFinish.top() + l.btnFinish.height() + 10, l.gCevap.top());
    }
}

// Below 787 the score is right-aligned with the grid (415 + 700 = 165 + 950) and FINISH sits at
// the grid's left. From 787 on they swap: FINISH ends at the grid's right, 965 + 150 = 1115. In
// every row the score is 120 and FINISH 60 above the grid top, and the note starts 10 below the
// grid's bottom, 50 narrower than the window.
TEST(FlashLayoutTest, ResultsWindowSwapsScoreAndFinishFromHeight787)
{
    const struct {
        int width;
        int height;
        bool scoreOnLeft;
        QRect gSonuclar, gScore, btnFinish, gAciklama;
    } cases[] = {
        // y0 = (743 - 738) / 2 = 2.5 -> 2; the grid at 158, 38 pixels above it for the score.
        {1280, 743, false, {165, 158, 950, 528}, {415, 38, 700, 110}, {165, 98, 150, 50}, {25, 696, 1230, 20}},
        {1280, 786, false, {165, 179, 950, 528}, {415, 59, 700, 110}, {165, 119, 150, 50}, {25, 717, 1230, 20}},
        {1280, 787, true, {165, 180, 950, 528}, {165, 60, 700, 110}, {965, 120, 150, 50}, {25, 718, 1230, 20}},
        {1366, 1000, true, {208, 286, 950, 528}, {208, 166, 700, 110}, {1008, 226, 150, 50}, {25, 824, 1316, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        const ResultsLayout l = resultsLayout(c.width, c.height);
        EXPECT_EQ(l.scoreOnLeft, c.scoreOnLeft);
        EXPECT_EQ(l.gSonuclar, c.gSonuclar);
        EXPECT_EQ(l.gScore, c.gScore);
        EXPECT_EQ(l.btnFinish, c.btnFinish);
        EXPECT_EQ(l.gAciklama, c.gAciklama);
    }
}

} // namespace

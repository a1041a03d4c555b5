#include "categories/namesfaces/FaceLayout.h"

#include "categories/namesfaces/FaceGrid.h"

#include <gtest/gtest.h>

using namespace talvendo::namesfaces;

namespace {

// A stage window over the main window is 25 pixels lower than it.
constexpr int stageHeight = 768 - 25;

QSize faceGridSize(int mainWidth)
{
    return {faceGrid::pixelWidth(faceGrid::gapWidth(mainWidth)), faceGrid::pixelHeight()};
}

TEST(FaceLayout, MemorizationAndRecallAtFullAndNarrowWidth)
{
    const struct {
        int W;
        QRect grid;
        QRect back;
        QRect finish;
        int barLeft;
    } cases[] = {
        // The grid starts at 136, where BACK would cover the title: BACK
        // moves to 170; FINISH ends at the grid's right edge, 1144.
        {1280, {136, 110, 1008, 524}, {170, 40, 140, 50}, {1004, 40, 140, 50}, 390},
        {1024, {56, 110, 912, 524}, {170, 40, 140, 50}, {828, 40, 140, 50}, 262},
        {1023, {56, 110, 912, 524}, {170, 40, 140, 50}, {828, 40, 140, 50}, 262}, // 55.5 and 261.5 to even
    };
    for (const auto& c : cases) {
        const FacePageLayout l = facePageLayout(c.W, stageHeight, faceGridSize(c.W), 300);
        EXPECT_EQ(l.grid, c.grid) << c.W;
        EXPECT_EQ(l.back, c.back) << c.W;
        EXPECT_EQ(l.finish, c.finish) << c.W;
        EXPECT_EQ(l.finish.x() + l.finish.width(), l.grid.x() + l.grid.width()) << c.W;
        EXPECT_EQ(l.bar.left, c.barLeft) << c.W;
        EXPECT_EQ(l.bar.top, stageHeight - 91);
        EXPECT_EQ(l.bar.strips, 171);
        EXPECT_EQ(l.bar.previous, QRect(c.barLeft + 79, stageHeight - 78, 60, 60)) << c.W;
        EXPECT_EQ(l.bar.next, QRect(c.barLeft + 361, stageHeight - 78, 60, 60)) << c.W;
        EXPECT_EQ(l.bar.label, QRect(c.barLeft + 154, stageHeight - 64, 192, 32)) << c.W;
    }
}

// On a window wide enough BACK stays on the grid's left edge.
TEST(FaceLayout, BackMovesOnlyWhereItWouldCoverTheTitle)
{
    const FacePageLayout wide = facePageLayout(1600, 1000, {1008, 524}, 300);
    EXPECT_EQ(wide.back.x(), wide.grid.x());
    const FacePageLayout tall = facePageLayout(1280, 1000, {1008, 524}, 300);
    EXPECT_EQ(tall.back.x(), 136); // well below the title band
}

TEST(FaceLayout, TheNoticeAndStartRecallAreCentred)
{
    const FacePageLayout l = facePageLayout(1280, stageHeight, {1008, 524}, 301);
    // (743 - 461) / 2 = 141, then 30 lower.
    EXPECT_EQ(l.notice, QRect(290, 171, 700, 301));
    EXPECT_EQ(l.startRecall, QRect(390, 171 + 301 + 50, 500, 50));
}

QSize resultsGridSize(int mainWidth)
{
    const resultsGrid::Measures m = resultsGrid::measures(mainWidth);
    return {resultsGrid::pixelWidth(m), resultsGrid::pixelHeight(m)};
}

// The score table's frame (4 pixels outside it) stays below the 35-pixel
// title band; the grid follows 15 pixels under the table where the window
// has room for it, else closer, but never into the table's frame.
TEST(FaceLayout, ResultsScoreTableStandsBelowTheTitleBand)
{
    const struct {
        int W;
        int H;
        QRect score;
        QRect grid;
        QRect finish;
    } cases[] = {
        // Centred with the grid the table would stand at 28 (wide) and 38.
        // Wide, the grid moves up to the table's frame, 8 below the table,
        // and ends at 654, over the bar's margin (652).
        {1280, stageHeight, {290, 40, 700, 120}, {74, 168, 1132, 486}, {1066, 98, 140, 50}},
        {1024, stageHeight, {162, 40, 700, 120}, {30, 175, 964, 466}, {854, 661, 140, 50}},
        // A little taller: the gap takes what there is, 13 pixels.
        {1280, 750, {290, 40, 700, 120}, {74, 173, 1132, 486}, {1066, 103, 140, 50}},
        // A window tall enough keeps the centred place: (1000 - 486 - 260) / 2 + 30.
        {1280, 1000, {290, 157, 700, 120}, {74, 292, 1132, 486}, {1066, 222, 140, 50}},
    };
    for (const auto& c : cases) {
        const ResultsLayout l = resultsLayout(c.W, c.H, resultsGridSize(c.W), c.W);
        EXPECT_EQ(l.score, c.score) << c.W << "x" << c.H;
        EXPECT_GE(l.score.y() - 4, titleBandHeight) << c.W << "x" << c.H;
        EXPECT_EQ(l.grid, c.grid) << c.W << "x" << c.H;
        EXPECT_EQ(l.finish, c.finish) << c.W << "x" << c.H;
        EXPECT_EQ(l.bar.strips, 172);
        EXPECT_GE(l.grid.y() - 4, l.score.y() + l.score.height() + 4) << "the frames do not overlap";
    }
}

} // namespace

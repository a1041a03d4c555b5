/*
 * Checks the pure layout functions of the Flash Anzan windows against pixel rectangles worked out
 * for known window sizes. competitionLayout, the panel layouts and resultsLayout take sizes and
 * return plain rects, so no window is built. Besides exact rects, each test checks a relation a
 * change must keep: panels stay inside the flash area, bars stay inside the usual panel, and the
 * results block keeps one alignment.
 */
#include "categories/flashanzan/FlashAnzanLayout.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print a failing QRect as position and size instead of raw bytes; it sits in Qt's
// namespace so argument-dependent lookup finds it.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
QT_END_NAMESPACE

using namespace talvendo::flashanzan;

namespace {

TEST(FlashAnzanLayout, TheCompetitionWindowAtItsUsualAndNarrowSizes)
{
    // Every expected rect follows the window size. The flash area is (100, 150, W-200, H-200) and
    // Finish sits at x W-240. The preparation panel is W-400 by H-400 and the answer panel W-500
    // by H-500. At 1280 x 743 that gives 1080 x 543, 880 x 343 and 780 x 243.
    const struct {
        int W;
        int H;
        CompetitionLayout expected;
    } cases[] = {
        {1280, 743,
         {QRect(100, 150, 1080, 543), QRect(100, 80, 140, 50), QRect(1040, 80, 140, 50), QRect(100, 100, 880, 343),
          QRect(150, 150, 780, 243)}},
        {1024, 743,
         {QRect(100, 150, 824, 543), QRect(100, 80, 140, 50), QRect(784, 80, 140, 50), QRect(100, 100, 624, 343),
          QRect(150, 150, 524, 243)}},
        {1280, 775,
         {QRect(100, 150, 1080, 575), QRect(100, 80, 140, 50), QRect(1040, 80, 140, 50), QRect(100, 100, 880, 375),
          QRect(150, 150, 780, 275)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.W << " x " << c.H);
        const CompetitionLayout l = competitionLayout(c.W, c.H);
        EXPECT_EQ(l.pZemin, c.expected.pZemin);
        EXPECT_EQ(l.btnBack, c.expected.btnBack);
        EXPECT_EQ(l.btnFinish, c.expected.btnFinish);
        EXPECT_EQ(l.pHazirlik, c.expected.pHazirlik);
        EXPECT_EQ(l.pCevap, c.expected.pCevap);
        // The panels are children of the flash area, so containment is tested in its own
        // coordinates, not the window's.
        const QRect area(QPoint(0, 0), l.pZemin.size());
        EXPECT_TRUE(area.contains(l.pHazirlik)) << "the preparation panel inside the flash area";
        EXPECT_TRUE(area.contains(l.pCevap)) << "the answer panel inside the flash area";
    }
    // The flash area spans x 100 to 1180 and y 150 to 693 at the usual size.
    const QRect zemin = competitionLayout(1280, 743).pZemin;
    EXPECT_EQ(zemin.x() + zemin.width(), 1180);
    EXPECT_EQ(zemin.y() + zemin.height(), 693);
}

TEST(FlashAnzanLayout, PanelsCentreTheirBarsAndAnswerBox)
{
    // The info grid's height fixes where the preparation bar starts: 40 + 159 + 50 = 249.
    EXPECT_EQ(infoGridHeight(), 159);
    const struct {
        int width;
        PreparationPanelLayout expected;
    } preparation[] = {
        {880, {QRect(0, 40, 880, 159), QRect(290, 249, 300, 40)}},
        {881, {QRect(0, 40, 881, 159), QRect(290, 249, 300, 40)}}, // 290.5
        {883, {QRect(0, 40, 883, 159), QRect(292, 249, 300, 40)}}, // 291.5
    };
    for (const auto& c : preparation) {
        const PreparationPanelLayout l = preparationPanelLayout(c.width);
        EXPECT_EQ(l.gGiris, c.expected.gGiris) << "panel " << c.width;
        EXPECT_EQ(l.pHazirlikSureDis, c.expected.pHazirlikSureDis) << "panel " << c.width;
        EXPECT_LE(l.pHazirlikSureDis.y() + l.pHazirlikSureDis.height(), 343) << "the bar inside the usual panel";
    }

    const struct {
        int width;
        AnswerPanelLayout expected;
    } answer[] = {
        {780, {QRect(0, 40, 780, 34), QRect(280, 104, 220, 50), QRect(240, 194, 300, 40)}},
        {781, {QRect(0, 40, 781, 34), QRect(280, 104, 220, 50), QRect(240, 194, 300, 40)}}, // 280.5, 240.5
        {783, {QRect(0, 40, 783, 34), QRect(282, 104, 220, 50), QRect(242, 194, 300, 40)}}, // 281.5, 241.5
    };
    for (const auto& c : answer) {
        const AnswerPanelLayout l = answerPanelLayout(c.width);
        EXPECT_EQ(l.gCevap, c.expected.gCevap) << "panel " << c.width;
        EXPECT_EQ(l.txtCevap, c.expected.txtCevap) << "panel " << c.width;
        EXPECT_EQ(l.pCevapSureDis, c.expected.pCevapSureDis) << "panel " << c.width;
        EXPECT_LE(l.pCevapSureDis.y() + l.pCevapSureDis.height(), 243) << "the bar inside the usual panel";
    }
}

TEST(FlashAnzanLayout, GridSizes)
{
    EXPECT_EQ(levelGridWidth(), 926);
    EXPECT_EQ(levelGridHeight(), 440);
    int scoreWidth = 0;
    // Score column widths are kept in twips; their sum converts to the 700-pixel score grid the
    // results layout places.
    for (int c = 0; c < scoreGridColsCount; ++c)
        scoreWidth += scoreGridColumnWidthTwips(c);
    EXPECT_EQ(scoreWidth / twipsPerPixel, 700);
    EXPECT_EQ(scoreGridRowsCount * scoreGridRowHeightTwips / twipsPerPixel, 100);
}

TEST(FlashAnzanLayout, TheResultsBlockIsCentredWithTheScoreAtTheLeftUnlessTooHigh)
{
    // The block's top y0 (named in each case) puts the score at y0 + 35, Finish at y0 + 85 and the
    // level grid at y0 + 175; at the usual size that is 87, 137 and 227. x0 = (W - 926) / 2 is
    // 177, and 176.5 at 1279 becomes 176.
    const struct {
        const char* name;
        int W;
        int H;
        ResultsLayout expected;
    } cases[] = {
        {"usual size: y0 52", 1280, 743,
         {QRect(177, 87, 700, 100), QRect(953, 137, 150, 50), QRect(177, 227, 926, 440), true}},
        {"y0 50.5 goes to 50", 1280, 741,
         {QRect(177, 85, 700, 100), QRect(953, 135, 150, 50), QRect(177, 225, 926, 440), true}},
        {"narrow: x0 176.5 goes to 176", 1279, 743,
         {QRect(176, 87, 700, 100), QRect(952, 137, 150, 50), QRect(176, 227, 926, 440), true}},
        {"y0 25 still at the left", 1280, 690,
         {QRect(177, 60, 700, 100), QRect(953, 110, 150, 50), QRect(177, 200, 926, 440), true}},
        {"y0 24: the score moves right", 1280, 688,
         {QRect(403, 59, 700, 100), QRect(177, 109, 150, 50), QRect(177, 199, 926, 440), false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ResultsLayout l = resultsLayout(c.W, c.H);
        EXPECT_EQ(l.gScore, c.expected.gScore);
        EXPECT_EQ(l.btnFinish, c.expected.btnFinish);
        EXPECT_EQ(l.gCevap, c.expected.gCevap);
        EXPECT_EQ(l.scoreAtLeft, c.expected.scoreAtLeft);
    }
}

} // namespace

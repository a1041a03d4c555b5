/*
 * Tests the geometry functions of the Speed Cards windows against worked pixel figures. They cover
 * the memorization screen with its big cards, labels, buttons and small-card overview, the recall
 * screen with its answer slots and deck list, and the results screen. Most figures come from
 * sharing a width or height among fixed cells and putting the leftover into margins, with half
 * pixels rounded to even.
 */
#include "categories/cards/CardLayouts.h"

#include <gtest/gtest.h>
#include <vector>

using namespace talvendo::cards;

namespace {

TEST(MemorizationLayoutTest, UsualWindowOf1280By743)
{
    const struct {
        int n;
        std::vector<double> cardLefts;
        double nextLeft;
    } cases[] = {
        {1, {556}, 735},
        {2, {436, 674}, 853},
        {3, {318, 556, 794}, 973},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const MemorizationLayout l = memorizationLayout(1280, 743, 1280, 768, c.n);
        // The overview is 1234 wide with 23 on each side, (1280 − 1234) / 2. It ends at 721, 22
        // above the 743-pixel bottom.
        EXPECT_EQ(l.overview, QRectF(23, 365, 1234, 356));
        EXPECT_EQ(l.cardWidth, 169);
        EXPECT_EQ(l.cardHeight, 267);
        EXPECT_EQ(l.bigTop, 90);
        ASSERT_EQ(l.bigCards.size(), static_cast<std::size_t>(c.n));
        ASSERT_EQ(l.labels.size(), static_cast<std::size_t>(c.n));
        for (std::size_t i = 0; i < l.bigCards.size(); ++i) {
            EXPECT_EQ(l.bigCards[i], QRectF(c.cardLefts[i], 90, 169, 267)) << i;
            // Each label ends 6 pixels left of its card.
            EXPECT_EQ(l.labels[i], QRectF(c.cardLefts[i] - 54, 201, 48, 45)) << i;
        }
        EXPECT_EQ(l.btnPrev, QRectF(c.cardLefts.front() - 150, 287, 140, 50));
        EXPECT_EQ(l.btnNext, QRectF(c.nextLeft, 287, 140, 50));
        EXPECT_EQ(l.btnFinish, QRectF(1120, 120, 140, 50));
        EXPECT_EQ(l.btnBack, QRectF(1120, 58, 140, 50));
    }
    // The one-card label spans 502 to 549.
    const MemorizationLayout one = memorizationLayout(1280, 743, 1280, 768, 1);
    EXPECT_EQ(one.labels[0].left(), 502);
    EXPECT_EQ(one.labels[0].left() + one.labels[0].width() - 1, 549);
}

TEST(MemorizationLayoutTest, OtherMainWindowSizes)
{
    const struct {
        int MW, MH;
        QRectF overview;
        int cardHeight, bigTop;
    } cases[] = {
        {1024, 768, {24.5, 365, 975, 356}, 267, 90},
        {1366, 768, {66, 365, 1234, 356}, 267, 90},
        {1280, 800, {23, 369, 1234, 384}, 267, 92},   // 775 high: big cards centred above
        {1280, 1024, {23, 593, 1234, 384}, 267, 204}, // much taller: still 169 x 267
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.MW) + 'x' + std::to_string(c.MH));
        const MemorizationLayout l = memorizationLayout(c.MW, c.MH - 25, c.MW, c.MH, 2);
        EXPECT_EQ(l.overview, c.overview);
        EXPECT_EQ(l.cardHeight, c.cardHeight);
        EXPECT_EQ(l.cardWidth, 169);
        EXPECT_EQ(l.bigTop, c.bigTop);
    }
}

TEST(MemorizationLayoutTest, SmallCardsFillTheOverview)
{
    // The small cards form 13 columns by 4 rows. The width is w / 13 floored and the height is h /
    // 4 floored, and half of what is left goes to each margin. For 1000 × 359: 76 × 13 = 988
    // leaves 12, so marginX is 6; 89 × 4 = 356 leaves 3, and 1.5 rounds to 2.
    const struct {
        int w, h;
        int cardW, cardH, mx, my;
    } cases[] = {{1234, 356, 94, 89, 6, 0}, {975, 356, 75, 89, 0, 0}, {1234, 384, 94, 96, 6, 0}, {1000, 359, 76, 89, 6, 2}};
    for (const auto& c : cases) {
        const OverviewLayout o = overviewLayout(c.w, c.h);
        EXPECT_EQ(o.cardWidth, c.cardW) << c.w;
        EXPECT_EQ(o.cardHeight, c.cardH) << c.h;
        EXPECT_EQ(o.marginX, c.mx) << c.w;
        EXPECT_EQ(o.marginY, c.my) << c.h;
    }
    const OverviewLayout o = overviewLayout(1234, 356);
    // Position i sits in column i % 13 and row i / 13, so index 39 starts row 3 at 3 × 89 = 267.
    EXPECT_EQ(o.card(0), QRect(6, 0, 94, 89));
    EXPECT_EQ(o.card(12), QRect(6 + 12 * 94, 0, 94, 89)); // position 13 ends the first row
    EXPECT_EQ(o.card(39), QRect(6, 267, 94, 89));         // position 40 starts the last
    EXPECT_EQ(o.card(51).right() + 1, 1234 - 6);
}

TEST(MemorizationLayoutTest, SmallCardFacePlaces)
{
    EXPECT_EQ(smallCardSymbolAt(89), QPoint(6, 39));  // round(8.5) to even, + 31
    EXPECT_EQ(smallCardSymbolAt(96), QPoint(6, 43));  // 12 + 31
    EXPECT_EQ(smallCardNumberAt(11, 21), QPointF(10, 5));
    EXPECT_EQ(smallCardRankAt(94, 17), QPointF(51, 3));
}

TEST(RecallLayoutTest, WorkedFigures)
{
    // Below 1280, the gap between the answer column and the deck list stays 150 and both columns
    // share the rest, for example 21 + 508 + 150 = 679 at 1024. From 1280 up the columns are 630
    // and 400, with 21 at each outer edge. clockCentre is the middle of the gap, (651 + 859) / 2 =
    // 755, and FINISH is centred on it.
    const RecallLayout l = recallLayout(1280, 743);
    EXPECT_EQ(l.answerRow, QRect(21, 86, 630, 635));
    EXPECT_EQ(l.deckList, QRect(859, 86, 400, 635));
    EXPECT_EQ(l.clockCentre, 755);
    EXPECT_EQ(l.answers.slotWidth, 154);
    EXPECT_EQ(l.answers.slotHeight, 45);
    EXPECT_EQ(l.answers.marginX, 1);
    EXPECT_EQ(l.answers.marginY, 1);
    EXPECT_EQ(l.answers.numberStripWidth, 53);
    EXPECT_EQ(l.answers.cardAreaWidth, 101);
    EXPECT_EQ(l.btnFinish, QRectF(685, 670, 140, 50));
    // FINISH's bottom is level with the last row of slots.
    for (int slot : {13, 26, 39, 52})
        EXPECT_EQ(l.answerRow.y() + l.answers.slot(slot).y() + l.answers.slot(slot).height(), 720) << slot;

    const RecallLayout narrow = recallLayout(1024, 743);
    EXPECT_EQ(narrow.answerRow.width(), 508);
    EXPECT_EQ(narrow.deckList, QRect(679, 86, 324, 635));
    EXPECT_EQ(narrow.clockCentre, 604);
    EXPECT_EQ(narrow.answers.slotWidth, 124);
    EXPECT_EQ(narrow.answers.marginX, 0);
    EXPECT_EQ(narrow.answers.numberStripWidth, 44);
    EXPECT_EQ(narrow.answers.cardAreaWidth, 80);
    EXPECT_EQ(narrow.btnFinish.left(), 534);
    EXPECT_EQ(narrow.btnFinish.width(), 140);

    const RecallLayout l1279 = recallLayout(1279, 743);
    EXPECT_EQ(l1279.answerRow.width(), 663);
    EXPECT_EQ(l1279.deckList.width(), 424);
    EXPECT_EQ(l1279.answers.slotWidth, 162);
    EXPECT_EQ(l1279.answers.marginX, 2);

    // Wider windows widen only the middle column; FINISH stays at most 140.
    const RecallLayout wide = recallLayout(1920, 743);
    EXPECT_EQ(wide.answerRow.width(), 630);
    EXPECT_EQ(wide.deckList, QRect(1499, 86, 400, 635));
    EXPECT_EQ(wide.clockCentre, 1075);
    EXPECT_EQ(wide.btnFinish.width(), 140);
}

TEST(RecallLayoutTest, SlotsRunDownTheColumns)
{
    const AnswerRowLayout a = recallLayout(1280, 743).answers;
    // Slots run 13 down each column, 4 pixels apart each way (pitch 49 down, 158 across). The 12
    // pixels of gaps come off first: (630 − 12) / 4 = 154.5 gives 154, with 1 pixel of margin. At
    // 1279, (663 − 12) / 4 leaves 3, and 1.5 rounds to a margin of 2.
    EXPECT_EQ(a.slot(1), QRect(1, 1, 154, 45));
    EXPECT_EQ(a.slot(2), QRect(1, 50, 154, 45));
    EXPECT_EQ(a.slot(13), QRect(1, 589, 154, 45));
    EXPECT_EQ(a.slot(14), QRect(159, 1, 154, 45)); // right of slot 1
    EXPECT_EQ(a.slot(52), QRect(475, 589, 154, 45));
    // The flight target is the card area of the slot: answer column left, plus slot left, plus the
    // 53-pixel number strip.
    EXPECT_EQ(recallLayout(1280, 743).flightTarget(14), QPointF(21 + 159 + 53, 86 + 1));
    // The strip widens to 53 from a 133-pixel slot up.
    EXPECT_EQ(answerRowLayout(4 * 133 + 12, 635).numberStripWidth, 53);
    EXPECT_EQ(answerRowLayout(4 * 132 + 12, 635).numberStripWidth, 52);
}

TEST(RecallLayoutTest, SlotFaceByWindowWidth)
{
    const struct {
        int W, gap, font;
    } cases[] = {{1279, 3, 22}, {1280, 6, 24}, {1024, 3, 22}, {1600, 6, 24}};
    for (const auto& c : cases) {
        const SlotFace f = slotFace(c.W, recallLayout(c.W, 743).answers);
        EXPECT_EQ(f.gap, c.gap) << c.W;
        EXPECT_EQ(f.fontSize, c.font) << c.W;
    }
    const SlotFace f = slotFace(1280, recallLayout(1280, 743).answers);
    EXPECT_EQ(f.suitSymbol, QPoint(59, 4)); // 53 + 6, round(4.5)
    EXPECT_EQ(f.rankLeft(30, 30), 53 + 6 + 36 + 6);
    EXPECT_EQ(f.rankLeft(30, 14), 53 + 6 + 36 + 6 + 8);
    EXPECT_EQ(f.textTop(29), 8);
    EXPECT_EQ(f.markLeft(14), 53 + 36);
    EXPECT_EQ(f.numberAt(21, 25), QPointF(16, 10));
}

TEST(DeckListLayoutTest, WorkedFigures)
{
    // Four columns of 97 with 4-pixel gaps fill exactly 400, so there is no side margin. Thirteen
    // rows of 45 with 4-pixel gaps use 633 of 635, which leaves 1 above and 1 below.
    const DeckListLayout d = deckListLayout(400, 635);
    EXPECT_EQ(d.cardWidth, 97);
    EXPECT_EQ(d.cardHeight, 45);
    EXPECT_EQ(d.marginX, 0);
    EXPECT_EQ(d.marginY, 1);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(d.card(column * 13).x(), column * 101);
    EXPECT_EQ(d.card(1).y(), 50);
    EXPECT_EQ(d.card(12).y(), 589);
    EXPECT_EQ(d.card(51).bottomRight() + QPoint(1, 1), QPoint(400, 634));
    EXPECT_EQ(d.suitSymbolAt(), QPoint(6, 4));
    EXPECT_EQ(d.placeholder(0), QRect(QPoint(2, 3), QPoint(93, 42)));
    // This rectangle is the empty marker's starting frame in the flight test.
    EXPECT_EQ(d.emptyButton(QPoint(859, 86)), QRect(1057, 37, 97, 45));
    EXPECT_EQ(d.rankAt(17, 29), QPointF(63.75, 8)); // (47.5 - 17) / 2 + 48.5
    EXPECT_EQ(d.markAt(17, 29), QPointF(40, 8));

    // Leftovers that do not make a whole pixel more go into the margins.
    const DeckListLayout odd = deckListLayout(413, 650);
    EXPECT_EQ(odd.cardWidth, 100);
    EXPECT_EQ(odd.marginX, 0); // 0.5 rounded to even
    EXPECT_EQ(odd.cardHeight, 46);
    EXPECT_EQ(odd.marginY, 2); // 2.5 rounded to even
}

TEST(ResultsLayoutTest, TableAndFinishSwapSidesWithTheHeight)
{
    const struct {
        int W, H;
        QRectF grid, table, finish;
        bool right;
    } cases[] = {
        {1280, 743, {199, 204, 882, 500}, {381, 48, 700, 136}, {199, 134, 150, 50}, true},
        {1024, 743, {71, 204, 882, 500}, {253, 48, 700, 136}, {71, 134, 150, 50}, true},
        // Taller: the grid's top less 156 reaches 60.
        {1280, 775, {199, 220, 882, 500}, {199, 64, 700, 136}, {931, 150, 150, 50}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + 'x' + std::to_string(c.H));
        const ResultsLayout r = resultsLayout(c.W, c.H);
        EXPECT_EQ(r.grid, c.grid);
        EXPECT_EQ(r.scoreTable, c.table);
        EXPECT_EQ(r.btnFinish, c.finish);
        EXPECT_EQ(r.tableAtRight, c.right);
    }
}

} // namespace

/*
 * Checks MemorizationPaging, which steps through the 52 positions in pages of 1, 2 or 3 cards. It
 * tells the memorization window what to redraw and which command a key or mouse button stands for.
 * A new paging stands before the first page, with firstCardOfPage 0, until NextPage is called, and
 * each turn returns the positions to draw plain and to highlight. It also tracks opened small
 * cards, whether the last card was shown and an early finish that freezes paging. Free functions
 * give the same page arithmetic without a paging object.
 */
#include "categories/cards/MemorizationPaging.h"

#include <gtest/gtest.h>

using namespace talvendo::cards;

namespace {

using Positions = std::vector<int>;

// Pages forward until the page starting at `first` is shown.
void pageTo(MemorizationPaging& paging, int first)
{
    // A failed ASSERT returns from this function, so an unreachable target stops instead of
    // looping forever. Page 0 is allowed because NextPage from it leads to the first page.
    while (paging.firstCardOfPage() != first) {
        ASSERT_TRUE(paging.firstCardOfPage() == 0 || paging.nextVisible()) << "cannot reach " << first;
        paging.NextPage();
    }
}

TEST(MemorizationPagingTest, PagesForOneTwoAndThreeCards)
{
    // Three cards per page give 18 pages, since 52 = 17 x 3 + 1. The last page starts at 52 and
    // pads its two empty places with 0.
    const struct {
        int n;
        int pages;
        Positions firstPage;
        int lastFirst;
        Positions lastPage;
    } cases[] = {
        {1, 52, {1}, 52, {52}},
        {2, 26, {1, 2}, 51, {51, 52}},
        {3, 18, {1, 2, 3}, 52, {52, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(pageCount(c.n), c.pages);
        MemorizationPaging paging(c.n);
        // Before the first NextPage no page is shown, so neither button is visible.
        EXPECT_EQ(paging.firstCardOfPage(), 0);
        EXPECT_FALSE(paging.nextVisible());
        EXPECT_FALSE(paging.previousVisible());

        paging.NextPage();
        EXPECT_EQ(paging.currentPositions(), c.firstPage);
        EXPECT_TRUE(paging.nextVisible());
        EXPECT_FALSE(paging.previousVisible());

        int pagesSeen = 1;
        while (paging.nextVisible()) {
            paging.NextPage();
            ++pagesSeen;
        }
        EXPECT_EQ(pagesSeen, c.pages);
        EXPECT_EQ(paging.firstCardOfPage(), c.lastFirst);
        EXPECT_EQ(paging.currentPositions(), c.lastPage);
        EXPECT_TRUE(paging.previousVisible());
        EXPECT_TRUE(paging.lastCardShown());
        // Past the last page NEXT leads nowhere.
        EXPECT_FALSE(paging.NextPage().changed());
        EXPECT_EQ(paging.firstCardOfPage(), c.lastFirst);
    }
}

TEST(MemorizationPagingTest, VisibilityOfPreviousAndNext)
{
    // Previous exists on every page except the one starting at 1. Next exists until the page
    // holding 52, which starts at 52 for 1 or 3 cards and at 51 for 2.
    const struct {
        int n, first;
        bool previous, next;
    } cases[] = {
        {1, 1, false, true}, {1, 2, true, true},  {1, 51, true, true}, {1, 52, true, false},
        {2, 1, false, true}, {2, 3, true, true},  {2, 49, true, true}, {2, 51, true, false},
        {3, 1, false, true}, {3, 4, true, true},  {3, 49, true, true}, {3, 52, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(previousPageExists(c.first, c.n), c.previous) << c.n << " from " << c.first;
        EXPECT_EQ(nextPageExists(c.first, c.n), c.next) << c.n << " from " << c.first;
    }
}

TEST(MemorizationPagingTest, PageOfASmallCard)
{
    const struct {
        int n, position, first;
    } cases[] = {
        {1, 1, 1}, {1, 37, 37}, {1, 52, 52}, {2, 1, 1}, {2, 2, 1},   {2, 52, 51},
        {3, 6, 4}, {3, 4, 4},   {3, 3, 1},   {3, 51, 49}, {3, 52, 52},
    };
    // The page start is ((position - 1) / n) x n + 1: for 3 cards, position 6 gives 5 / 3 x 3 + 1
    // = 4, and position 52 gives 52.
    for (const auto& c : cases)
        EXPECT_EQ(firstCardOfPageHolding(c.position, c.n), c.first) << c.n << " position " << c.position;
}

TEST(MemorizationPagingTest, TurnsRedrawTheOldPagePlainAndTheNewOneHighlighted)
{
    MemorizationPaging paging(3);
    PageTurn turn = paging.NextPage();
    // The first turn comes from page 0, so nothing is drawn plain.
    EXPECT_EQ(turn.unmarked, Positions{});
    EXPECT_EQ(turn.marked, (Positions{1, 2, 3}));
    turn = paging.NextPage();
    EXPECT_EQ(turn.unmarked, (Positions{1, 2, 3}));
    EXPECT_EQ(turn.marked, (Positions{4, 5, 6}));
    turn = paging.PrevPage();
    EXPECT_EQ(turn.unmarked, (Positions{4, 5, 6}));
    EXPECT_EQ(turn.marked, (Positions{1, 2, 3}));
    EXPECT_TRUE(paging.isOnCurrentPage(3));
    EXPECT_FALSE(paging.isOnCurrentPage(4));
    // Turning back from the last page unmarks only 52; that page's 0 padding is left out.
    pageTo(paging, 52);
    turn = paging.PrevPage();
    // The empty places of the last page redraw nothing.
    EXPECT_EQ(turn.unmarked, Positions{52});
    EXPECT_EQ(turn.marked, (Positions{49, 50, 51}));
}

TEST(MemorizationPagingTest, SmallCardsOpenWithTheirPageAndOpenItAgain)
{
    MemorizationPaging paging(3);
    paging.NextPage();
    paging.NextPage(); // 4 to 6; 1 to 6 opened
    // isOpened takes an index from 0, so 0 to 5 are positions 1 to 6, the cards of the two pages
    // shown.
    for (int index = 0; index < 52; ++index)
        EXPECT_EQ(paging.isOpened(index), index < 6) << index;

    // An unopened card ignores the click.
    EXPECT_FALSE(paging.clickSmallCard(6).changed());
    EXPECT_EQ(paging.firstCardOfPage(), 4);
    // An opened card shows its page, before or on the current one.
    EXPECT_EQ(paging.clickSmallCard(1).marked, (Positions{1, 2, 3}));
    EXPECT_EQ(paging.firstCardOfPage(), 1);
    EXPECT_EQ(paging.clickSmallCard(5).marked, (Positions{4, 5, 6}));
    EXPECT_EQ(paging.firstCardOfPage(), 4);
    // Paging back keeps the cards seen opened.
    paging.PrevPage();
    EXPECT_TRUE(paging.isOpened(5));
}

TEST(MemorizationPagingTest, EnterAsksOnlyOnceTheLastCardWasShownAndNotAfterAnEarlyFinish)
{
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        MemorizationPaging paging(n);
        // Key 13 is Enter; before any page is shown it maps to nothing.
        EXPECT_EQ(paging.keyCommand(13), MemorizationCommand::None);
        paging.NextPage();
        // The page holding 52 starts at 52, 51 and 52 for 1, 2 and 3 cards.
        const int lastFirst = firstCardOfPageHolding(52, n);
        while (paging.firstCardOfPage() != lastFirst) {
            EXPECT_EQ(paging.keyCommand(13), MemorizationCommand::None) << paging.firstCardOfPage();
            paging.NextPage();
        }
        EXPECT_EQ(paging.keyCommand(13), MemorizationCommand::AskFinish);
        // On every page afterwards too.
        paging.PrevPage();
        // After moving back and clicking small card 0, Enter still asks because the last card
        // stays counted as shown. An early finish then turns Enter off.
        paging.clickSmallCard(0);
        EXPECT_EQ(paging.keyCommand(13), MemorizationCommand::AskFinish);
        paging.finishedEarly();
        EXPECT_EQ(paging.keyCommand(13), MemorizationCommand::None);
    }
}

TEST(MemorizationPagingTest, KeysAndMouseButtonsPageOnlyWhereTheButtonsAreShown)
{
    struct Expect {
        int first;
        MemorizationCommand left, right, leftButton, rightButton;
    };
    using C = MemorizationCommand;
    // Keys 37 and 39 are the left and right arrows. On the big card, mouse button 1 means next and
    // button 2 means previous, each only where that page button is visible. Button 4 and key 38
    // map to nothing.
    const Expect cases[] = {
        {1, C::None, C::NextPage, C::NextPage, C::None},
        {2, C::PreviousPage, C::NextPage, C::NextPage, C::PreviousPage},
        {52, C::PreviousPage, C::None, C::None, C::PreviousPage},
    };
    MemorizationPaging paging(1);
    for (const auto& c : cases) {
        pageTo(paging, c.first);
        EXPECT_EQ(paging.keyCommand(37), c.left) << c.first;
        EXPECT_EQ(paging.keyCommand(39), c.right) << c.first;
        EXPECT_EQ(paging.bigCardCommand(1), c.leftButton) << c.first;
        EXPECT_EQ(paging.bigCardCommand(2), c.rightButton) << c.first;
        EXPECT_EQ(paging.bigCardCommand(4), C::None) << c.first;
        EXPECT_EQ(paging.keyCommand(38), C::None) << c.first;
    }
}

TEST(MemorizationPagingTest, NothingPagesAfterAnEarlyFinish)
{
    MemorizationPaging paging(2);
    pageTo(paging, 3);
    ASSERT_TRUE(paging.previousVisible());
    ASSERT_TRUE(paging.nextVisible());
    // After an early finish both buttons hide, the arrow keys map to nothing and NextPage leaves
    // the page at 3.
    paging.finishedEarly();
    EXPECT_FALSE(paging.previousVisible());
    EXPECT_FALSE(paging.nextVisible());
    EXPECT_EQ(paging.keyCommand(37), MemorizationCommand::None);
    EXPECT_EQ(paging.keyCommand(39), MemorizationCommand::None);
    EXPECT_FALSE(paging.NextPage().changed());
    EXPECT_EQ(paging.firstCardOfPage(), 3);
}

} // namespace

/*
 * Checks RecallBoard, the recall model: 52 slots, a list of cards not yet placed and a current
 * slot for the next card. Clicks, drops and the empty button first return a placement, and nothing
 * changes until land() takes it. land() returns a RecallChange naming the slots to redraw, the old
 * and new current slot and any card sent back to the list. The board places nothing before
 * activate(). dragStarts decides when a press becomes a drag, and WriteRecallAnswers copies placed
 * cards into the document's "cevap" attributes.
 */
#include "categories/cards/RecallBoard.h"

#include "categories/cards/CardModel.h"
#include "core/CompetitionDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace talvendo;
using namespace talvendo::cards;

namespace {

using Slots = std::vector<int>;

class RecallBoardTest : public ::testing::Test {
protected:
    // activate() makes slot 1 current; without it list clicks place nothing.
    void SetUp() override { board.activate(); }

    // Places list card `listIndex` by a click and lands it.
    RecallChange click(int listIndex)
    {
        const auto placement = board.clickListCard(listIndex);
        EXPECT_TRUE(placement) << "click on list card " << listIndex;
        // A refused click is recorded as a failure and answered with an empty change, so the test
        // goes on.
        return placement ? board.land(*placement) : RecallChange{};
    }
    RecallChange mark()
    {
        const auto placement = board.clickEmptyButton();
        EXPECT_TRUE(placement);
        return placement ? board.land(*placement) : RecallChange{};
    }
    // Fills slots 1 to `count` with the list cards 0, 1, 2, ...
    void fill(int count)
    {
        // List card i lands in slot i + 1, because each landing moves the current slot to the next
        // blank one.
        for (int i = 0; i < count; ++i)
            click(i);
    }

    RecallBoard board;
};

TEST_F(RecallBoardTest, AClickPlacesTheCardInTheCurrentSlot)
{
    EXPECT_EQ(board.currentSlot(), 1);
    const struct {
        int listIndex, card;
        const char* tag;
    } cases[] = {{25, 13, "13"}, {48, 49, "49"}, {10, 37, "37"}};
    int slot = 1;
    for (const auto& c : cases) {
        const auto placement = board.clickListCard(c.listIndex);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->slot, slot);
        EXPECT_FALSE(placement->emptyMarker());
        // Nothing changes before the card lands.
        EXPECT_TRUE(board.inList(c.listIndex));
        const RecallChange change = board.land(*placement);
        EXPECT_TRUE(change.happened);
        EXPECT_EQ(change.redrawnSlots, Slots{slot});
        EXPECT_EQ(change.previousCurrent, slot);
        EXPECT_EQ(change.currentSlot, slot + 1);
        EXPECT_EQ(board.cardIn(slot), c.card);
        EXPECT_EQ(board.tag(slot), QString::fromLatin1(c.tag));
        EXPECT_FALSE(board.inList(c.listIndex));
        ++slot;
    }
    // A card already placed cannot be placed again (a click held behind a flight).
    EXPECT_FALSE(board.clickListCard(25));
}

TEST_F(RecallBoardTest, BeforeTheFirstActivationAListClickPlacesNothing)
{
    RecallBoard fresh;
    // Before activation the current slot is 0 and neither a list click nor the empty button yields
    // a placement. Afterwards slot 1 is current, every tag is empty and the empty button shows.
    EXPECT_EQ(fresh.currentSlot(), 0);
    EXPECT_FALSE(fresh.clickListCard(0));
    EXPECT_FALSE(fresh.clickEmptyButton());
    fresh.activate();
    EXPECT_EQ(fresh.currentSlot(), 1);
    for (int s = 1; s <= 52; ++s)
        EXPECT_EQ(fresh.tag(s), QString()) << s;
    EXPECT_TRUE(fresh.emptyButtonVisible());
}

TEST_F(RecallBoardTest, TakingACardBackMakesTheFirstBlankSlotCurrent)
{
    fill(3);
    // Slots 1 to 3 hold list cards 0 to 2. Taking slot 2 back returns list index 1 and makes 2
    // current, since it is now the first blank slot, ahead of the old current 4.
    const RecallChange change = board.clickSlot(2);
    EXPECT_TRUE(change.happened);
    EXPECT_EQ(change.returnedListIndex, 1);
    EXPECT_EQ(change.redrawnSlots, Slots{2});
    EXPECT_EQ(change.previousCurrent, 4);
    EXPECT_EQ(board.currentSlot(), 2);
    EXPECT_TRUE(board.inList(1));
    EXPECT_EQ(board.state(2), SlotState::Blank);
    // A click on a blank slot does nothing.
    EXPECT_FALSE(board.clickSlot(5).happened);
    EXPECT_FALSE(board.clickSlot(2).happened);
    EXPECT_EQ(board.currentSlot(), 2);
}

TEST_F(RecallBoardTest, AllFilledThenASlotClickedGivesTheCardBackAndTheButton)
{
    fill(52);
    // With every slot filled, the current slot is 0, the empty button hides and nothing can be
    // placed.
    EXPECT_EQ(board.currentSlot(), 0);
    EXPECT_FALSE(board.emptyButtonVisible());
    EXPECT_FALSE(board.clickListCard(0));   // nowhere to go
    EXPECT_FALSE(board.clickEmptyButton());
    // Slot 7 holds list card 6; taking it back makes 7 current and shows the empty button again.
    const RecallChange change = board.clickSlot(7);
    EXPECT_EQ(change.previousCurrent, 0);
    EXPECT_EQ(change.returnedListIndex, 6);
    EXPECT_EQ(board.currentSlot(), 7);
    EXPECT_TRUE(board.emptyButtonVisible());
}

TEST_F(RecallBoardTest, MarkingTheLastBlankSlotReopensItAtOnce)
{
    fill(51);
    EXPECT_EQ(board.currentSlot(), 52);
    // Marking slot 52 when it is the only blank left clears the mark at once, so the slot stays
    // blank and current.
    const RecallChange change = mark();
    EXPECT_EQ(change.redrawnSlots, Slots{52});
    EXPECT_EQ(change.currentSlot, 52);
    EXPECT_EQ(board.state(52), SlotState::Blank);
    EXPECT_TRUE(board.emptyButtonVisible());
}

TEST_F(RecallBoardTest, FillingTheLastBlankSlotReopensTheMarkedOnes)
{
    fill(10);
    // A mark stores tag "0", and the current slot moves past it to 12.
    mark(); // slot 11
    for (int i = 10; i < 49; ++i)
        click(i); // slots 12 to 50
    mark();       // slot 51
    EXPECT_EQ(board.currentSlot(), 52);
    EXPECT_EQ(board.tag(11), QStringLiteral("0"));
    EXPECT_EQ(board.tag(51), QStringLiteral("0"));
    // Filling slot 52 leaves no blank slot, so both marks are cleared and the first of them, 11,
    // becomes current; slots 11, 51 and 52 are redrawn.
    const RecallChange change = click(49);
    EXPECT_EQ(change.redrawnSlots, (Slots{11, 51, 52}));
    EXPECT_EQ(change.currentSlot, 11);
    EXPECT_EQ(board.state(11), SlotState::Blank);
    EXPECT_EQ(board.state(51), SlotState::Blank);
    EXPECT_TRUE(board.emptyButtonVisible());
    // The two cards left go there.
    EXPECT_TRUE(board.inList(50));
    EXPECT_TRUE(board.inList(51));
}

TEST_F(RecallBoardTest, DropsGoToTheSlotDroppedOn)
{
    fill(2);
    const int listIndex = 30;
    // The pointer shows a hand over a blank slot and no-drop over a filled one.
    EXPECT_EQ(board.dragPointerOver(40), DropPointer::Hand);
    EXPECT_EQ(board.dragPointerOver(1), DropPointer::NoDrop);

    // A drop on blank slot 40 fills it; slot 3 stays current.
    auto placement = board.dropOnSlot(listIndex, 40);
    ASSERT_TRUE(placement);
    RecallChange change = board.land(*placement);
    EXPECT_EQ(board.cardIn(40), cardOfListIndex(listIndex));
    EXPECT_EQ(change.previousCurrent, 3);
    EXPECT_EQ(change.currentSlot, 3);

    // A drop on a filled slot does nothing.
    EXPECT_FALSE(board.dropOnSlot(31, 40));
    EXPECT_FALSE(board.dropOnSlot(31, 1));

    // A drop replaces a mark.
    mark(); // slot 3
    EXPECT_EQ(board.dragPointerOver(3), DropPointer::Hand);
    placement = board.dropOnSlot(31, 3);
    ASSERT_TRUE(placement);
    board.land(*placement);
    EXPECT_EQ(board.cardIn(3), cardOfListIndex(31));
    EXPECT_EQ(board.currentSlot(), 4);
}

TEST_F(RecallBoardTest, AMarkedSlotClickedIsBlankAgain)
{
    fill(2);
    mark();     // slot 3
    click(10);  // slot 4
    EXPECT_EQ(board.currentSlot(), 5);
    const RecallChange change = board.clickSlot(3);
    EXPECT_TRUE(change.happened);
    // -1 means no card went back to the list, because a mark holds no card.
    EXPECT_EQ(change.returnedListIndex, -1);
    EXPECT_EQ(board.tag(3), QString());
    EXPECT_EQ(board.currentSlot(), 3);
}

TEST_F(RecallBoardTest, TheDeckListHoldsExactlyTheCardsNotInASlot)
{
    // After fills, a mark, a take-back and a new click, no placed card is in the list, and placed
    // plus listed cards make exactly 52.
    fill(20);
    mark();
    board.clickSlot(5);
    click(40);
    int inSlots = 0;
    for (int s = 1; s <= 52; ++s)
        if (board.cardIn(s) != 0) {
            ++inSlots;
            EXPECT_FALSE(board.inList(listIndexOfCard(board.cardIn(s)))) << s;
        }
    int listed = 0;
    for (int i = 0; i < 52; ++i)
        listed += board.inList(i) ? 1 : 0;
    EXPECT_EQ(inSlots + listed, 52);
}

TEST(RecallDragTest, DragStartsPastFifteenPixelsWithTheLeftButtonAlone)
{
    const struct {
        int buttons;
        double dx, dy;
        bool drag;
    } cases[] = {
        {1, 15, 0, false}, {1, 16, 0, true},   {1, 0, 15, false}, {1, 0, -16, true}, {1, -15, -15, false},
        {1, 15.5, 0, true}, {2, 40, 0, false}, {3, 40, 0, false}, {0, 40, 0, false},
    };
    // A drag needs buttons equal to 1 and a move of more than 15 pixels along one axis. 16 and
    // 15.5 start one, but 15 does not, nor does (-15, -15), though its diagonal is about 21
    // pixels.
    for (const auto& c : cases)
        EXPECT_EQ(dragStarts(c.buttons, 100, 200, 100 + c.dx, 200 + c.dy), c.drag)
            << "buttons " << c.buttons << " by " << c.dx << ',' << c.dy;
}

TEST(RecallAnswersTest, EndOfRecallWritesOnlySlotsHoldingCards)
{
    CompetitionDocument doc{QStringLiteral(".")};
    for (int n = 1; n <= 52; ++n)
        doc.slot(Category::SpeedCards, n).attribute("cevap").set_value("");
    RecallBoard board;
    board.activate();
    for (int i : {25, 48, 10}) // slots 1 to 3
        board.land(*board.clickListCard(i));
    // A marked slot holds no card, so slot 4 stays empty like every unfilled slot.
    board.land(*board.clickEmptyButton()); // slot 4 marked
    // List card 0 is card 27, dropped on slot 9.
    board.land(*board.dropOnSlot(0, 9));   // slot 9

    WriteRecallAnswers(board, doc);
    for (int n = 1; n <= 52; ++n) {
        const char* expected = n == 1 ? "13" : n == 2 ? "49" : n == 3 ? "37" : n == 9 ? "27" : "";
        EXPECT_STREQ(doc.slot(Category::SpeedCards, n).attribute("cevap").value(), expected) << n;
    }
}

} // namespace

#include "cards/CardFixture.h"

#include "categories/cards/CardImage.h"
#include "categories/cards/CardModel.h"
#include "categories/cards/CardRecallWindow.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using namespace talvendo::cards;
using talvendo::testing::CardStageTest;

namespace {

class CardRecallTest : public CardStageTest {
protected:
    CardRecallWindow* open() { return CardStageTest::open<CardRecallWindow>(Stage::RecallOrCompetition); }
    // Runs the flight under way, and any that held input starts after it,
    // on the fake clock until the last one has landed.
    void fly(CardRecallWindow* w)
    {
        for (int frame = 0; frame < 1000 && w->flight(); ++frame) {
            clock.clock().advance(0.011);
            w->flightTimer_Timer();
        }
        ASSERT_FALSE(w->flight()) << "the card never landed";
    }
    void place(CardRecallWindow* w, int listIndex)
    {
        w->imgListe_Click(listIndex);
        fly(w);
    }
    // Slots 1 to count take the list cards 0 to count - 1.
    void fill(CardRecallWindow* w, int count)
    {
        for (int i = 0; i < count; ++i)
            place(w, i);
    }
    void markEmpty(CardRecallWindow* w)
    {
        w->imgBos_Click();
        fly(w);
    }
    // A mouse move over a deck-list card with the left button held.
    static void moveHeld(CardImage* card, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, card->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(card, &move);
    }
    // Where the middle of a slot lies in a deck-list card's own pixels.
    static QPoint slotCentreIn(CardRecallWindow* w, int slot, CardImage* card)
    {
        const QPoint inWindow = w->picCevaplarAlt->mapTo(w, w->imgCevap[static_cast<std::size_t>(slot - 1)]->geometry().center());
        return card->mapFrom(w, inWindow);
    }
    static QString tag(CardRecallWindow* w, int slot) { return w->imgCevap[static_cast<std::size_t>(slot - 1)]->Tag; }
    static QRgb templ(int x, int y) { return QImage(skin::picturePath("pSablon")).pixel(x, y); }
    static QString recTime() { return attribute(cards(), "rec_time"); }
};

TEST_F(CardRecallTest, LayoutAtTheWorkedFigures)
{
    CardRecallWindow* w = open();
    ASSERT_EQ(w->size(), QSize(1280, 743));
    EXPECT_EQ(w->picCevaplarAlt->geometry(), QRect(21, 86, 630, 635));
    EXPECT_EQ(w->picListeAlt->geometry(), QRect(859, 86, 400, 635));
    EXPECT_EQ(w->picTime->geometry(), QRect(674, 0, 162, 81));
    EXPECT_EQ(w->surface().pixel(605, 26), templ(474, 97)) << "the clock panel's left cap, around x 755";
    EXPECT_EQ(w->imgCevap[0]->geometry(), QRect(1, 1, 154, 45));
    EXPECT_EQ(w->imgCevap[1]->geometry(), QRect(1, 50, 154, 45)) << "numbered down the columns";
    EXPECT_EQ(w->imgCevap[13]->geometry(), QRect(159, 1, 154, 45));
    EXPECT_EQ(w->answerRow().numberStripWidth, 53);
    EXPECT_EQ(w->btnFinish->geometry(), QRect(685, 670, 140, 50)) << "level with the last row of slots";
    EXPECT_EQ(w->imgListe[0]->geometry(), QRect(0, 1, 97, 45));
    EXPECT_EQ(w->imgListe[51]->geometry(), QRect(303, 589, 97, 45));
    EXPECT_EQ(w->pBosAlt->geometry(), QRect(1057, 37, 97, 45));
    EXPECT_EQ(w->slotFaceInUse().fontSize, 24);
    EXPECT_EQ(w->slotFaceInUse().gap, 6);

    main->resize(1024, 768);
    ASSERT_EQ(w->size(), QSize(1024, 743));
    EXPECT_EQ(w->picCevaplarAlt->geometry(), QRect(21, 86, 508, 635));
    EXPECT_EQ(w->picListeAlt->geometry(), QRect(679, 86, 324, 635));
    EXPECT_EQ(w->picTime->geometry(), QRect(523, 0, 162, 81));
    EXPECT_EQ(w->answerRow().slotWidth, 124);
    EXPECT_EQ(w->answerRow().marginX, 0);
    EXPECT_EQ(w->answerRow().numberStripWidth, 44);
    EXPECT_EQ(w->btnFinish->geometry(), QRect(534, 670, 140, 50));
    EXPECT_EQ(w->slotFaceInUse().fontSize, 22);
    EXPECT_EQ(w->slotFaceInUse().gap, 3);

    main->resize(1279, 768);
    EXPECT_EQ(w->picCevaplarAlt->width(), 663);
    EXPECT_EQ(w->picListeAlt->width(), 424);
    EXPECT_EQ(w->answerRow().slotWidth, 162);
    EXPECT_EQ(w->answerRow().marginX, 2);
    EXPECT_EQ(w->slotFaceInUse().fontSize, 22);
}

TEST_F(CardRecallTest, AClickedListCardGoesToTheCurrentSlot)
{
    CardRecallWindow* w = open();
    EXPECT_EQ(w->board.currentSlot(), 1);
    const struct {
        int listIndex;
        const char* card;
        int suitSymbolX; // in the recall set of the template
    } cases[] = {
        {25, "13", 632}, // the king of hearts: column 1, row 12
        {48, "49", 704}, // the ten of clubs
        {10, "37", 596}, // the jack of spades
    };
    int slot = 1;
    for (const auto& c : cases) {
        QTest::mouseClick(w->imgListe[static_cast<std::size_t>(c.listIndex)], Qt::LeftButton);
        fly(w);
        EXPECT_EQ(tag(w, slot), QLatin1String(c.card)) << c.listIndex;
        EXPECT_FALSE(w->imgListe[static_cast<std::size_t>(c.listIndex)]->isVisibleTo(w));
        const QPoint symbol = w->slotFaceInUse().suitSymbol;
        EXPECT_EQ(w->imgCevap[static_cast<std::size_t>(slot - 1)]->picture().pixel(symbol + QPoint(18, 18)),
                  templ(c.suitSymbolX + 18, 593 + 18))
            << c.listIndex;
        ++slot;
        EXPECT_EQ(w->board.currentSlot(), slot);
    }
    // The current slot has the green strip, the one before it the plain one.
    EXPECT_EQ(w->imgCevap[3]->picture().pixel(30, 5), templ(703, 498));
    EXPECT_EQ(w->imgCevap[2]->picture().pixel(30, 5), templ(548, 498));
}

TEST_F(CardRecallTest, ASlotClickedGivesItsCardBackAndTheFirstBlankSlotIsCurrent)
{
    CardRecallWindow* w = open();
    fill(w, 3);
    QTest::mouseClick(w->imgCevap[1], Qt::LeftButton);
    EXPECT_EQ(tag(w, 2), QString());
    EXPECT_EQ(w->board.currentSlot(), 2) << "not slot 4";
    EXPECT_TRUE(w->imgListe[1]->isVisibleTo(w));
    EXPECT_EQ(w->imgListe[1]->geometry(), w->deckList().card(1)) << "back at its full size";
    // A blank slot clicked changes nothing.
    QTest::mouseClick(w->imgCevap[9], Qt::LeftButton);
    EXPECT_EQ(w->board.currentSlot(), 2);
}

TEST_F(CardRecallTest, AllSlotsFilledThenOneClickedReopensItAndTheEmptyCardButton)
{
    CardRecallWindow* w = open();
    fill(w, 52);
    EXPECT_EQ(w->board.currentSlot(), 0);
    EXPECT_FALSE(w->pBosAlt->isVisibleTo(w));
    for (int s = 1; s <= 52; ++s)
        ASSERT_EQ(w->imgCevap[static_cast<std::size_t>(s - 1)]->picture().pixel(30, 5), templ(548, 498)) << s;
    w->imgListe_Click(0); // nothing left in the list, nowhere to go
    EXPECT_FALSE(w->flight());
    QTest::mouseClick(w->imgCevap[6], Qt::LeftButton);
    EXPECT_EQ(w->board.currentSlot(), 7);
    EXPECT_TRUE(w->pBosAlt->isVisibleTo(w));
    EXPECT_TRUE(w->imgListe[6]->isVisibleTo(w));
}

TEST_F(CardRecallTest, TheEmptyMarkOnTheLastBlankSlotReopensItAtOnce)
{
    CardRecallWindow* w = open();
    fill(w, 51);
    EXPECT_EQ(w->board.currentSlot(), 52);
    markEmpty(w);
    EXPECT_EQ(tag(w, 52), QString());
    EXPECT_EQ(w->board.currentSlot(), 52);
    EXPECT_TRUE(w->pBosAlt->isVisibleTo(w));
}

TEST_F(CardRecallTest, DropsGoToTheSlotDroppedOn)
{
    CardRecallWindow* w = open();
    fill(w, 2);
    ASSERT_EQ(w->board.currentSlot(), 3);
    w->imgCevap_DragDrop(39, 20); // blank slot 40
    fly(w);
    EXPECT_EQ(tag(w, 40), QString::number(cardOfListIndex(20)));
    EXPECT_EQ(w->board.currentSlot(), 3);
    markEmpty(w);
    ASSERT_EQ(tag(w, 3), QStringLiteral("0"));
    w->imgCevap_DragDrop(2, 21); // the marked slot 3: the card replaces the mark
    fly(w);
    EXPECT_EQ(tag(w, 3), QString::number(cardOfListIndex(21)));
    w->imgCevap_DragDrop(0, 22); // slot 1 holds a card: nothing happens
    EXPECT_FALSE(w->flight());
    EXPECT_EQ(tag(w, 1), QString::number(cardOfListIndex(0)));
    EXPECT_TRUE(w->imgListe[22]->isVisibleTo(w));
}

TEST_F(CardRecallTest, DraggingStartsPastFifteenPixelsWithItsPointers)
{
    CardRecallWindow* w = open();
    // 15 pixels: still a click, the card goes to the current slot.
    CardImage* ace = w->imgListe[0];
    QTest::mousePress(ace, Qt::LeftButton, {}, {10, 10});
    moveHeld(ace, {25, 10});
    EXPECT_FALSE(ace->dragging());
    QTest::mouseRelease(ace, Qt::LeftButton, {}, {25, 10});
    fly(w);
    EXPECT_EQ(tag(w, 1), QStringLiteral("27"));

    // 16 pixels: a drag, and a release beside the slots does nothing.
    CardImage* two = w->imgListe[1];
    QTest::mousePress(two, Qt::LeftButton, {}, {10, 10});
    moveHeld(two, {10, 26});
    EXPECT_TRUE(two->dragging());
    QTest::mouseRelease(two, Qt::LeftButton, {}, {10, 26});
    EXPECT_FALSE(w->flight());
    EXPECT_EQ(w->board.currentSlot(), 2);

    // Dragged over a filled slot, a blank one, away, and dropped on blank 40.
    QTest::mousePress(two, Qt::LeftButton, {}, {10, 10});
    moveHeld(two, {30, 10});
    moveHeld(two, slotCentreIn(w, 1, two));
    EXPECT_EQ(two->mousePointer(), 12) << "no drop on a card";
    moveHeld(two, slotCentreIn(w, 40, two));
    EXPECT_EQ(two->mousePointer(), 99);
    moveHeld(two, {-30, 10});
    EXPECT_EQ(two->mousePointer(), 0);
    moveHeld(two, slotCentreIn(w, 40, two));
    QTest::mouseRelease(two, Qt::LeftButton, {}, slotCentreIn(w, 40, two));
    fly(w);
    EXPECT_EQ(tag(w, 40), QStringLiteral("28"));
    EXPECT_EQ(w->board.currentSlot(), 2);
    EXPECT_EQ(two->mousePointer(), 99);
}

TEST_F(CardRecallTest, TheFlightTakesItsStepsAndInputWaitsUntilItLands)
{
    CardRecallWindow* w = open();
    // The king of clubs, from (1162, 675) to slot 1's card area at (75, 87).
    w->imgListe_Click(51);
    ASSERT_TRUE(w->flight());
    const FlightPlan plan = *w->flight();
    EXPECT_EQ(plan.steps(), flightSteps(1162 - 75, 675 - 87));
    EXPECT_EQ(plan.steps(), 72);
    EXPECT_EQ(w->flightStep(), 1);
    EXPECT_TRUE(w->pAnim->isVisibleTo(w));
    EXPECT_EQ(w->pAnim->geometry(), plan.frame(1).toRect());
    EXPECT_EQ(w->imgListe[51]->size(), QSize(96, 44)) << "the list card shrinks a step's share";

    // Input during the flight is held, in its order.
    w->imgListe_Click(0);
    QTest::mouseClick(w->imgCevap[4], Qt::LeftButton);
    EXPECT_EQ(w->input.held(), 2u);
    EXPECT_EQ(tag(w, 1), QString());

    // A late timer skips the frames whose time is over.
    clock.clock().advance(0.0505);
    w->flightTimer_Timer();
    EXPECT_EQ(w->flightStep(), 19);
    EXPECT_EQ(w->pAnim->geometry(), plan.frame(19).toRect());
    // Not yet due: nothing moves.
    w->flightTimer_Timer();
    EXPECT_EQ(w->flightStep(), 19);

    clock.clock().advance(0.16);
    w->flightTimer_Timer();
    EXPECT_EQ(tag(w, 1), QStringLiteral("52"));
    EXPECT_FALSE(w->imgListe[51]->isVisibleTo(w)) << "landed";
    // The held click took off at once: the ace of spades to slot 2.
    ASSERT_TRUE(w->flight());
    EXPECT_EQ(w->flight()->frame(0).topLeft(), QPointF(859, 87));
    EXPECT_EQ(w->input.held(), 1u);
    fly(w);
    EXPECT_EQ(tag(w, 2), QStringLiteral("27"));
    EXPECT_EQ(w->board.currentSlot(), 3);
}

TEST_F(CardRecallTest, TheEndOfRecallWritesTheCardsAndTheTime)
{
    const struct {
        double finishedAt; // after the first activation, -1 for the end of the time
        const char* separator;
        const char* recTime;
        bool placesCards; // the flights take time of their own
    } cases[] = {{123.956, ".", "123.46", true},
                 {123.956, ",", "123,46", true},
                 {-1, ".", "300", true},
                 {0.9, ".", "1", false}}; // 0.4 s on the clock
    const std::vector<QString> written{"27", "28", "29", "", "41", "", "", "", "", "18"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finishedAt);
        app().decimalSeparator = QString::fromLatin1(c.separator);
        for (int n = 1; n <= 52; ++n)
            write(slot(n), "cevap", "");
        CardRecallWindow* w = open();
        if (c.placesCards) {
            fill(w, 3);
            markEmpty(w);                // slot 4
            w->imgCevap_DragDrop(9, 30); // slot 10: the five of diamonds
            fly(w);
            w->imgListe_Click(40); // slot 5, still in the air when the stage ends: it counts
            ASSERT_TRUE(w->flight());
        }
        if (c.finishedAt < 0) {
            tickAt(w, 300.6);
        } else {
            tickAt(w, c.finishedAt);
            whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
            clickButton(w->btnFinish);
        }
        EXPECT_EQ(recTime(), QLatin1String(c.recTime));
        EXPECT_EQ(visits, only(Stage::Results));
        for (int n = 1; n <= 52; ++n) {
            const QString expected = c.placesCards && n <= 10 ? written[static_cast<std::size_t>(n - 1)] : QString();
            EXPECT_EQ(attribute(slot(n), "cevap"), expected) << n;
        }
        settle();
    }
    app().decimalSeparator = QStringLiteral(".");
}

TEST_F(CardRecallTest, ARelayoutRedrawsEverySlotFromItsState)
{
    CardRecallWindow* w = open();
    place(w, 25); // the king of hearts in slot 1
    markEmpty(w); // slot 2
    main->resize(1400, 900);
    ASSERT_EQ(w->picCevaplarAlt->size(), QSize(630, 767));
    EXPECT_EQ(w->answerRow().slotHeight, 55);
    EXPECT_EQ(tag(w, 1), QStringLiteral("13"));
    EXPECT_EQ(tag(w, 2), QStringLiteral("0"));
    const QPoint symbol = w->slotFaceInUse().suitSymbol;
    EXPECT_EQ(symbol, QPoint(59, 10)); // 9.5 to even
    EXPECT_EQ(w->imgCevap[0]->picture().size(), QSize(154, 55));
    EXPECT_EQ(w->imgCevap[0]->picture().pixel(symbol + QPoint(18, 18)), templ(632 + 18, 593 + 18));
    EXPECT_EQ(w->imgCevap[2]->picture().pixel(30, 5), templ(703, 498)) << "slot 3 is current";
    // The taken card stays out of the list, its placeholder drawn anew.
    EXPECT_FALSE(w->imgListe[25]->isVisibleTo(w));
    const QRect mark = w->deckList().placeholder(25);
    EXPECT_EQ(w->picListeAlt->storedPicture().toImage().pixel(mark.topLeft()), qRgb(129, 172, 230));
}

} // namespace

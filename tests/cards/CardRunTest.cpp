/*
 * Runs one whole speed-cards attempt through the main window: menu, settings page, countdown,
 * memorization, recall, results and back. The helpers call the windows' own handlers and advance a
 * test clock, so timers fire only when the test moves the clock and calls them. The memorized deck
 * is copied before recall, so the test can find each position's card in the recall list. The
 * stages visited are checked in order at the end.
 */
#include "cards/CardFixture.h"

#include "categories/cards/CardImage.h"
#include "categories/cards/CardMemorizationWindow.h"
#include "categories/cards/CardModel.h"
#include "categories/cards/CardRecallWindow.h"
#include "categories/cards/CardResultsWindow.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using namespace talvendo::cards;
using talvendo::testing::CardStageTest;

namespace {

class CardRunTest : public CardStageTest {
protected:
    // The pointer is moved over control `index` before it is clicked, the same pair of events a
    // user produces.
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
    // Steps the flight 11 ms at a time until no card is in flight; the 1000-frame cap ends the
    // loop if a flight never finishes.
    void fly(CardRecallWindow* w)
    {
        for (int frame = 0; frame < 1000 && w->flight(); ++frame) {
            clock.clock().advance(0.011);
            w->flightTimer_Timer();
        }
    }
};

// From the main menu: the countdown, a few pages memorized and FINISH
// confirmed, START RECALL STAGE, the first three cards placed by clicks and
// a drag, the fourth marked "?", FINISH confirmed, the results, and FINISH
// back to the settings page.
TEST_F(CardRunTest, FromTheMenuThroughRecallToTheResultsAndBack)
{
    // Puts the application on the main menu and draws it. visits is cleared so the recorded road
    // starts at the first click.
    app().currentCategory = Category::MainMenu;
    app().stageCode = Stage::MenuOrNotice;
    main->ekranObjeleriAyarla();
    main->temelYarismaEkraniCiz();
    visits.clear();
    clickPanel(buttonCentre(0));
    ASSERT_EQ(app().currentCategory, Category::SpeedCards);
    ASSERT_EQ(app().stageCode, Stage::SettingsScreen);
    clickControl(2); // START
    ASSERT_EQ(app().stageCode, Stage::Concentration);
    // Advancing 100 s and firing the timer ends the countdown, which opens the memorization
    // window.
    clock.clock().advance(100);
    main->trmSure_Timer();
    QCoreApplication::processEvents(); // the first activation

    auto* memorization = qobject_cast<CardMemorizationWindow*>(current());
    ASSERT_NE(memorization, nullptr);
    // The deck is copied by value because recall positions are checked against it after the
    // memorization window is gone.
    const std::array<int, 52> deck = memorization->deck;
    for (int page = 0; page < 4; ++page)
        QTest::keyClick(memorization, Qt::Key_Right);
    // Four pages forward from the first one-card page land on card 5.
    EXPECT_EQ(memorization->paging.firstCardOfPage(), 5);
    // The timer fires 45 s into memorization. FINISH is then confirmed through the message box
    // answered Yes, so memorization ends early.
    clock.clock().advance(45);
    memorization->trmSure_Timer();
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(memorization->btnFinish);
    ASSERT_TRUE(memorization->endedEarly());
    // btnCevabaGec starts the recall stage; settle and processEvents let the recall window open
    // and activate.
    clickButton(memorization->btnCevabaGec);
    settle();
    QCoreApplication::processEvents();

    auto* recall = qobject_cast<CardRecallWindow*>(current());
    ASSERT_NE(recall, nullptr);
    // Maps a position to the recall-list image of the card that stood there in the deck, so every
    // answer placed is right.
    const auto listCard = [&recall, &deck](int position) {
        return recall->imgListe[static_cast<std::size_t>(listIndexOfCard(deck[static_cast<std::size_t>(position - 1)]))];
    };
    QTest::mouseClick(listCard(1), Qt::LeftButton);
    QTest::mouseClick(listCard(2), Qt::LeftButton); // held until the first card lands
    fly(recall);
    // The slot argument counts from 0, so 2 drops on slot 3.
    recall->imgCevap_DragDrop(2, listIndexOfCard(deck[2])); // the third dropped on slot 3
    fly(recall);
    // imgBos marks the current slot, 4, with "?", leaving it without a card.
    QTest::mouseClick(recall->imgBos, Qt::LeftButton);
    fly(recall);
    clock.clock().advance(20);
    recall->trmSure_Timer();
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(recall->btnFinish);
    settle();
    QCoreApplication::processEvents();

    auto* results = qobject_cast<CardResultsWindow*>(current());
    ASSERT_NE(results, nullptr);
    // Three right before the empty slot 4 give 100 x 3 / 52 = 5.769..., shown as 5.77.
    EXPECT_EQ(results->score.correctBeforeError, 3);
    EXPECT_EQ(results->gScore->TextMatrix(2, 0), QStringLiteral("5.77")); // 100 x 3 / 52
    EXPECT_EQ(results->gScore->TextMatrix(3, 2), QStringLiteral("3"));
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(results->gSonuclar->Cell(CellProperty::Picture, row, 3).isValid()) << row;
    EXPECT_EQ(results->gSonuclar->TextMatrix(4, 3), QStringLiteral(" - ")) << "the slot marked \"?\"";
    clickButton(results->btnFinish);
    EXPECT_EQ(app().currentCategory, Category::SpeedCards);
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    // After settling, no stage window is left open.
    settle();
    EXPECT_EQ(main->openStageWindow(), nullptr);

    // Each visit pairs 1 with a stage; the road passes once through each stage and ends on the
    // settings screen.
    const std::vector<std::pair<int, int>> road{{1, Stage::SettingsScreen},       {1, Stage::Concentration},
                                                {1, Stage::Memorization},         {1, Stage::RecallOrCompetition},
                                                {1, Stage::Results},              {1, Stage::SettingsScreen}};
    EXPECT_EQ(visits, road);
}

} // namespace

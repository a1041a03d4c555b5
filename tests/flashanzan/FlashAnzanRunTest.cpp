/*
 * Drives one flash anzan stage from the main menu through the competition window and the results
 * window, then back to the settings page. The fixture supplies the panel clicks, a fake clock and
 * event pumping. The test waits on the window's phase and question number after each step, then
 * checks the score and the level cells in the results grids.
 */
#include "flashanzan/FlashAnzanFixture.h"

#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::FlashAnzanStageTest;
using Phase = FlashAnzanCompetitionWindow::Phase;

namespace {

class FlashAnzanRunTest : public FlashAnzanStageTest {
protected:
    void clickControl(int index)
    {
        // The pointer move at (10, 10) reaches the control before its click, in the order a real
        // pointer produces them.
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
};

// From the main menu: the countdown, level 1 answered right, level 2 wrong,
// FINISH in the preparation of level 3, the results, and FINISH back to the
// settings page.
TEST_F(FlashAnzanRunTest, FromTheMenuThroughTwoLevelsToTheResultsAndBack)
{
    clickPanel(buttonCentre(11)); // the fifth button of the right column
    ASSERT_EQ(app().currentCategory, Category::FlashAnzan);
    ASSERT_EQ(app().stageCode, Stage::SettingsScreen);
    clickControl(2); // START
    // Advancing the fake clock 100 ms and firing the countdown timer by hand ends the countdown at
    // once; processEvents then lets the competition window open.
    clock.clock().advance(100);
    main->trmSure_Timer();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<FlashAnzanCompetitionWindow*>(current());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->phase(), Phase::Preparing);
    ASSERT_EQ(w->currentQuestion, 1);

    runUntil(w, [w] { return w->phase() == Phase::Answering; });
    QTest::keyClicks(w->txtCevap, soru(1));
    runUntil(w, [w] { return w->currentQuestion == 2 && w->phase() == Phase::Answering; });
    // The appended zero makes level 2's answer ten times its sum, so the level is scored wrong.
    QTest::keyClicks(w->txtCevap, soru(2) + QStringLiteral("0"));
    runUntil(w, [w] { return w->currentQuestion == 3; });
    ASSERT_EQ(w->phase(), Phase::Preparing);
    EXPECT_EQ(cevap(1), soru(1));

    // The handler is registered before the click because the FINISH confirmation box appears
    // during that click; it answers Yes to end the stage.
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(w->btnFinish);
    settle();
    QCoreApplication::processEvents();
    auto* results = qobject_cast<FlashAnzanResultsWindow*>(current());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(app().stageCode, Stage::Results);
    // Level 1, worth 40 points, is the only right level, so the total is 40; its cell has the
    // green ground and level 2's "0" has the red one.
    EXPECT_EQ(results->gScore->TextMatrix(1, 0), QStringLiteral("40"));
    EXPECT_EQ(results->gCevap->TextMatrix(1, 1), QStringLiteral("40"));
    EXPECT_EQ(results->gCevap->Cell(CellProperty::BackColor, 1, 1).value<QColor>(), QColor(160, 221, 140));
    EXPECT_EQ(results->gCevap->TextMatrix(1, 2), QStringLiteral("0"));
    EXPECT_EQ(results->gCevap->Cell(CellProperty::BackColor, 1, 2).value<QColor>(), QColor(255, 192, 192));
    EXPECT_EQ(results->gCevap->TextMatrix(1, 3), QString()) << "level 3 was never answered";

    clickButton(results->btnFinish);
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    EXPECT_EQ(app().currentCategory, Category::FlashAnzan);
    settle();
    EXPECT_EQ(main->openStageWindow(), nullptr);
}

} // namespace

/*
 * Runs a flash digit category end to end from the main menu. The test picks the category on the
 * menu, presses START, lets the countdown pass, drives the memorization window's timer through its
 * ten minutes, types answers into the recall window, confirms FINISH, and checks the results
 * window and its way back. The fake clock is moved by hand and each timer handler is called
 * directly, so every step happens at a known time.
 */
#include "flash/FlashFixture.h"

#include "categories/flash/FlashMemorizationWindow.h"
#include "categories/flash/FlashRecallWindow.h"
#include "categories/flash/FlashResultsWindow.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::FlashStageTest;

namespace {

class FlashRunTest : public FlashStageTest {
protected:
    // Moves the pointer onto the control at (10, 10), then clicks it, in the order a real pointer
    // gives.
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
    // Runs the clock of the open stage window on to a time after its start.
    void runOpenStageTo(double seconds)
    {
        StageWindow* w = current();
        ASSERT_NE(w, nullptr);
        const double start = clock.clock().exact();
        QPointer<StageWindow> alive(w);
        // The 1e-9 margin lets the last step run even though repeated additions of 0.01 can carry
        // t just past seconds. The loop also stops once the window is destroyed, which makes the
        // QPointer null, or once it has handed over to the next stage.
        for (double t = 0.01; alive && !alive->handedOver() && t <= seconds + 1e-9; t += 0.01) {
            clock.clock().set(start + t);
            alive->trmSure_Timer();
        }
        // settle and processEvents let the handover and any deferred window changes finish before
        // the caller looks at current().
        settle();
        QCoreApplication::processEvents();
    }
};

// Each category from the main menu: the countdown, the ten minutes of
// digits, 100 digits typed back right, one wrong and 20 more right, FINISH,
// the results with the score and the total, and FINISH to the settings page.
TEST_F(FlashRunTest, FromTheMenuThroughRecallToTheScoreAndBack)
{
    const struct {
        CategoryId category;
        int menuPosition;
        bool spoken;
    } cases[] = {{Category::FlashNumbers, 4, false}, {Category::SpokenNumbers, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        // The main menu is set up again on each pass, because the previous case ended on its
        // category's settings page.
        app().currentCategory = Category::MainMenu;
        app().stageCode = Stage::MenuOrNotice;
        main->ekranObjeleriAyarla();
        main->temelYarismaEkraniCiz();
        clickPanel(buttonCentre(c.menuPosition));
        ASSERT_EQ(app().currentCategory, c.category);
        ASSERT_EQ(app().stageCode, Stage::SettingsScreen);
        clickControl(2); // START
        sounds->clear();
        // Moving the clock 100 s and making one tick of the main timer carries the run past the
        // countdown into memorization.
        clock.clock().advance(100);
        main->trmSure_Timer();
        QCoreApplication::processEvents();

        auto* memorization = qobject_cast<FlashMemorizationWindow*>(current());
        ASSERT_NE(memorization, nullptr);
        runOpenStageTo(601);
        int beeps = 0;
        int clips = 0;
        // Each sound is counted as a beep or a clip by its name. A flash run gives 601 beeps and a
        // spoken run gives 601 clips, never a mix.
        for (const auto& p : sounds->played())
            (p.name == QStringLiteral("BEEP") ? beeps : clips) += 1;
        EXPECT_EQ(beeps, c.spoken ? 0 : 601);
        EXPECT_EQ(clips, c.spoken ? 601 : 0);
        EXPECT_EQ(attribute(c.category, "mem_time"), QStringLiteral("600"));

        auto* recall = qobject_cast<FlashRecallWindow*>(current());
        ASSERT_NE(recall, nullptr);
        for (int n = 1; n <= 121; ++n) {
            const int digit = soru(c.category, n)[0].digitValue();
            // Position 101 gets (digit + 1) % 10, which never equals the digit. The other 120
            // positions get their own digit, which should give a score of 100 and 120 right.
            QTest::keyClick(recall->gCevap, char('0' + (n == 101 ? (digit + 1) % 10 : digit)));
        }
        clock.clock().advance(300.5);
        // The confirmation box for FINISH is answered Yes as soon as it shows.
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        recall->btnFinish_Click();
        settle();
        QCoreApplication::processEvents();

        auto* results = qobject_cast<FlashResultsWindow*>(current());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->score.toplampuan, 100);
        EXPECT_EQ(results->score.toplamdogru, 120);
        EXPECT_EQ(results->gScore->TextMatrix(1, 0), QStringLiteral("100"));
        EXPECT_EQ(results->gScore->TextMatrix(0, 2), QStringLiteral("600.00"));
        // About five minutes of recall, as "###0.00".
        const QString recTime = results->gScore->TextMatrix(1, 2);
        // Both values are accepted, so the check holds whether the stored recall time rounds down
        // or up at two decimals.
        EXPECT_TRUE(recTime == QStringLiteral("299.99") || recTime == QStringLiteral("300.00")) << recTime.toStdString();
        // Row 5 starts at position 101, so column 1 is the wrong digit, column 21 is position 121
        // (the last typed, right) and column 22 is position 122 (empty).
        EXPECT_EQ(results->gSonuclar->Cell(CellProperty::BackColor, 5, 1).value<QColor>(), QColor(255, 89, 89));
        EXPECT_EQ(results->gSonuclar->Cell(CellProperty::BackColor, 5, 21).value<QColor>(), QColor(160, 221, 140));
        EXPECT_EQ(results->gSonuclar->Cell(CellProperty::BackColor, 5, 22).value<QColor>(), QColor(255, 185, 185));
        clickButton(results->btnFinish);
        EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
        EXPECT_EQ(app().currentCategory, c.category);
        settle();
        // After the handover has settled, no stage window is left open.
        EXPECT_EQ(main->openStageWindow(), nullptr);
    }
}

} // namespace

/*
 * Drives each of the thirteen categories through the main window's screen protocol as a user
 * would: it clicks the category's menu button, presses START, lets the timer leave the
 * concentration screen, then ends every stage window in turn until none opens. The fixture's
 * visits list is cleared before each category. It must then match the stage pairs expected for
 * that category, built from whether the category shows a notice first, is a memory category, or
 * opens its results itself.
 */
#include "support/StageFixture.h"

#include "platform/gui/FlexGrid.h"

using namespace talvendo;
using talvendo::testing::StageFixture;

namespace {

class StageRunTest : public StageFixture {
protected:
    // Moves the pointer over control `index` at (10, 10) before clicking it, as a real pointer
    // would reach it first.
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
};

// Each category from its main-menu button through the countdown, its stages
// and its results back to its settings page, with the fake clock running
// every stage out (Flash Anzan, which has no limit, is finished with FINISH).
TEST_F(StageRunTest, EveryCategoryRunsFromTheMenuBackToItsSettingsPage)
{
    start();
    // Category ids in the order of their menu buttons, so buttonCentre(position) finds each one:
    // position 7, category 6, lies at (570, 25), the top of the second column.
    const CategoryId byPosition[] = {1, 2, 3, 4, 5, 11, 13, 6, 7, 8, 9, 10, 12};
    for (int position = 0; position < 13; ++position) {
        const CategoryId c = byPosition[position];
        const std::string where = categoryName(c);
        // From the main menu.
        app().currentCategory = Category::MainMenu;
        app().stageCode = Stage::MenuOrNotice;
        main->ekranObjeleriAyarla();
        main->temelYarismaEkraniCiz();
        visits.clear();
        clickPanel(buttonCentre(position));
        if (c == Category::NamesFaces)
            clickControl(1); // CONTINUE past the notice
        ASSERT_EQ(app().stageCode, Stage::SettingsScreen) << where;
        clickControl(2); // START
        ASSERT_EQ(app().stageCode, Stage::Concentration) << where;
        // Moves the fake clock on so that the timer's next tick ends the concentration screen and
        // opens the first stage.
        clock.clock().advance(100);
        main->trmSure_Timer();

        // At most five windows per category, so a window that keeps opening others fails the
        // visits check instead of looping forever.
        for (int stages = 0; stages < 5 && main->openStageWindow(); ++stages) {
            QCoreApplication::processEvents(); // the first activation
            StageWindow* w = current();
            ASSERT_NE(w, nullptr) << where;
            ASSERT_FALSE(w->firstActivation()) << where << ' ' << w->objectName().toStdString();
            if (w->facts().role == StageRole::Results) {
                w->btnFinish_Click();
            } else if (w->facts().clock == ClockKind::Unlimited) {
                clock.clock().advance(30);
                whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
                w->btnFinish_Click();
            } else {
                // One past the limit, so the next tick finds the time run out and hands over.
                clock.clock().advance(w->clock().timeLimit + 1);
                w->trmSure_Timer();
            }
            ASSERT_TRUE(w->handedOver()) << where << ' ' << w->objectName().toStdString();
            // Pending events run before openStageWindow is asked for the next window.
            settle();
        }

        std::vector<std::pair<int, int>> expected;
        if (c == Category::NamesFaces)
            expected.emplace_back(c, Stage::MenuOrNotice);
        expected.emplace_back(c, Stage::SettingsScreen);
        expected.emplace_back(c, Stage::Concentration);
        if (isMemoryCategory(c))
            expected.emplace_back(c, Stage::Memorization);
        expected.emplace_back(c, Stage::RecallOrCompetition);
        if (c != Category::MentalDivision) // its competition window opens the results itself
            expected.emplace_back(c, Stage::Results);
        expected.emplace_back(c, Stage::SettingsScreen);
        EXPECT_EQ(visits, expected) << where;
        EXPECT_EQ(app().currentCategory, c) << where;
        EXPECT_EQ(app().stageCode, Stage::SettingsScreen) << where;
        EXPECT_TRUE(main->gSettings->isVisible()) << where;
        // Once back on the settings page, no stage window is left open.
        EXPECT_EQ(main->openStageWindow(), nullptr) << where;
    }
}

} // namespace

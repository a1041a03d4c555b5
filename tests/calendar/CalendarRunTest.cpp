/*
 * Drives one whole calendar run through the main window. A menu button opens the CalendarDates
 * settings page and the START control goes to concentration. A clock advance and a timer tick then
 * open the competition window, where answers come from buttons and digit keys. After the minute
 * runs out the results window opens, and FINISH returns to settings. The fixture's visits list
 * records each category and stage entered and is compared at the end.
 */
#include "CalendarWindowFixture.h"

#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::CalendarStageTest;

namespace {

class CalendarRunTest : public CalendarStageTest {
protected:
    // The control gets a mouse move over it before the click, as a pointer would give.
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
};

// From the main menu through the countdown: three answers by button and
// key (two right, one wrong), a skip, the minute runs out, the results show
// the score, and FINISH leads back to the settings page.
TEST_F(CalendarRunTest, FromTheMenuThroughTheCompetitionToTheResultsAndBack)
{
    constexpr int calendarMenuPosition = 10;
    app().currentCategory = Category::MainMenu;
    app().stageCode = Stage::MenuOrNotice;
    // The main menu screen is set up and drawn before its button is clicked.
    main->ekranObjeleriAyarla();
    main->temelYarismaEkraniCiz();
    visits.clear();
    clickPanel(buttonCentre(calendarMenuPosition));
    ASSERT_EQ(app().currentCategory, Category::CalendarDates);
    ASSERT_EQ(app().stageCode, Stage::SettingsScreen);
    clickControl(2); // START
    ASSERT_EQ(app().stageCode, Stage::Concentration);
    // The fixture clock moves on before the timer tick, so the concentration stage ends on this
    // tick.
    clock.clock().advance(100);
    main->trmSure_Timer();
    QCoreApplication::processEvents(); // the first activation
    settle();

    auto* competition = qobject_cast<CalendarCompetitionWindow*>(current());
    ASSERT_NE(competition, nullptr);
    EXPECT_FALSE(competition->firstActivation());
    EXPECT_EQ(competition->currentQuestion(), 1);
    const auto right = [](int n) { return slotText(n, "dogrucevap").toInt(); };
    clickButton(competition->btnDates[static_cast<std::size_t>(right(1))]);
    // Digit keys answer by weekday code: Key_0 plus the code, from 0 for Monday to 6.
    QTest::keyClick(competition, static_cast<Qt::Key>(Qt::Key_0 + right(2)));
    clickButton(competition->btnSkip);
    // (right + 1) % 7 is always a wrong day for question 4.
    QTest::keyClick(competition, static_cast<Qt::Key>(Qt::Key_0 + (right(4) + 1) % 7));
    // The skip also advances, so four actions leave question 5 current.
    EXPECT_EQ(competition->currentQuestion(), 5);
    // 61 seconds pass, but the results report 60.00 seconds used.
    clock.clock().advance(61);
    competition->trmSure_Timer();
    settle();
    QCoreApplication::processEvents();

    auto* results = qobject_cast<CalendarResultsWindow*>(current());
    ASSERT_NE(results, nullptr);
    // Right, right, skipped (the first miss), wrong (the second): 2 before it.
    EXPECT_EQ(results->gScore->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(results->gScore->TextMatrix(2, 2), QStringLiteral("2"));
    EXPECT_EQ(results->gScore->TextMatrix(1, 2), QStringLiteral("60.00"));
    // Row 3, column 3 is question 3's answer cell, and a skipped question shows "-".
    EXPECT_EQ(results->gSonuclar->TextMatrix(3, 3), QStringLiteral("-"));
    clickButton(results->btnFinish);
    settle();
    EXPECT_EQ(app().currentCategory, Category::CalendarDates);
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    EXPECT_EQ(main->openStageWindow(), nullptr);
    const std::vector<std::pair<int, int>> expected{{Category::CalendarDates, Stage::SettingsScreen},
                                                    {Category::CalendarDates, Stage::Concentration},
                                                    {Category::CalendarDates, Stage::RecallOrCompetition},
                                                    {Category::CalendarDates, Stage::Results},
                                                    {Category::CalendarDates, Stage::SettingsScreen}};
    EXPECT_EQ(visits, expected);
}

} // namespace

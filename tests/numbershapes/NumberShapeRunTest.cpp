/*
 * Drives one whole Number-Shape run through the main window as a user would, from the menu panel
 * to the settings page and back. The test clicks controls, steps a fake clock in hundredths of a
 * second while firing the current window's timer, and answers recall questions by finding each
 * shown question in the category document. Each window is taken from current() after the previous
 * one hands over.
 */
#include "NumberShapeStageFixture.h"

#include "categories/numbershapes/NumberShapeMemorizationWindow.h"
#include "categories/numbershapes/NumberShapeRecallWindow.h"
#include "categories/numbershapes/NumberShapeResultsWindow.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::NumberShapeStageTest;

namespace {

class NumberShapeRunTest : public NumberShapeStageTest {
protected:
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
    static void advance(StageWindow* w, ScopedFakeClock& clock, double seconds)
    {
        // The QPointer turns null if the window is destroyed during a tick, which ends the loop
        // before any further call into it.
        QPointer<StageWindow> alive(w);
        // Ticks are hundredths of a second, rounded: 6.5 seconds gives 650 ticks, each moving the
        // clock 0.01 and firing the timer once.
        const long ticks = std::lround(seconds * 100);
        for (long i = 0; i < ticks && alive && !alive->handedOver(); ++i) {
            clock.clock().advance(0.01);
            alive->trmSure_Timer();
        }
    }
};

// From the main menu: a few items memorized, FINISH and START RECALL STAGE,
// three questions answered (right, wrong, none), FINISH, the results, and
// FINISH back to the settings page.
TEST_F(NumberShapeRunTest, FromTheMenuThroughAFewItemsAndQuestionsToTheResultsAndBack)
{
    visits.clear();
    clickPanel(buttonCentre(6)); // Number-Shape Recognition, the seventh of the memory column
    ASSERT_EQ(app().currentCategory, Category::NumbersAndShapes);
    ASSERT_EQ(app().stageCode, Stage::SettingsScreen);
    clickControl(2); // START
    // The far jump of the clock and one tick must come before the memorization window is expected
    // to be current.
    clock.clock().advance(100);
    main->trmSure_Timer();
    auto* memorization = qobject_cast<NumberShapeMemorizationWindow*>(current());
    ASSERT_NE(memorization, nullptr);
    // Shapes are confined after the window has loaded and before its first activation, as the
    // fixture's open() does.
    confineShapes();
    QCoreApplication::processEvents(); // the first activation
    EXPECT_EQ(memorization->itemOnScreen(), 1);
    advance(memorization, clock, 6.5);
    EXPECT_EQ(memorization->itemOnScreen(), 4);
    // The answer to the confirmation box is registered before the click that raises it.
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(memorization->btnFinish);
    EXPECT_EQ(attr(category(), "mem_time"), "6");
    clickButton(memorization->btnCevabaGec);
    settle();
    QCoreApplication::processEvents();

    auto* recall = qobject_cast<NumberShapeRecallWindow*>(current());
    ASSERT_NE(recall, nullptr);
    const auto choose = [&](bool right) {
        // The question on screen is matched to its Soru by hatirlamapos. choose clicks the first
        // of the six boxes whose tag equals that shape, or the first that differs from it, and
        // only that one.
        const pugi::xml_node soru = category().find_child_by_attribute(
            "Soru", "hatirlamapos", std::to_string(recall->questionOnScreen()).c_str());
        const int shape = soru.attribute("sekilno").as_int();
        for (int box = 0; box < 6; ++box)
            if ((recall->Tag(box) == shape) == right) {
                QTest::mouseClick(recall->pSekil[static_cast<std::size_t>(box)], Qt::LeftButton);
                return;
            }
    };
    choose(true);
    advance(recall, clock, 4);
    choose(false);
    advance(recall, clock, 4);
    advance(recall, clock, 2); // question 3 left empty
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(recall->btnFinish);
    EXPECT_EQ(attr(category(), "rec_time"), "9.5");
    settle();
    QCoreApplication::processEvents();

    auto* results = qobject_cast<NumberShapeResultsWindow*>(current());
    ASSERT_NE(results, nullptr);
    // The tally reads right, wrong, empty, score: one right, one wrong and the other 298 empty
    // give 1 - 1 = 0.
    EXPECT_EQ(results->tally, (numbershapes::Tally{1, 1, 298, 0}));
    EXPECT_EQ(results->gScore->TextMatrix(1, 0), QStringLiteral("0"));
    clickButton(results->btnFinish);
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    EXPECT_EQ(app().currentCategory, Category::NumbersAndShapes);
    settle();
    EXPECT_EQ(main->openStageWindow(), nullptr);
    const std::vector<std::pair<int, int>> road{
        {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 1},
    };
    EXPECT_EQ(visits, road);
}

} // namespace

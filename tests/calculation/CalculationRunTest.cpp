#include "calculation/CalculationFixture.h"

#include "categories/calculation/CalculationResultsWindow.h"
#include "categories/calculation/SquareRootResultsWindow.h"

#include <algorithm>

using namespace talvendo;
using talvendo::testing::CalculationStageTest;

namespace {

class CalculationRunTest : public CalculationStageTest {
protected:
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
};

} // namespace

// Each category from the main menu: the countdown, question 1 answered
// right with the keyboard in the category's typing direction, FINISH
// confirmed, the results with the tick, and FINISH back to the settings page.
TEST_F(CalculationRunTest, FromTheMenuThroughTheCompetitionToTheResultsAndBack)
{
    struct Case {
        CategoryId category;
        int menuPosition;
        const char* score;
    };
    const Case cases[] = {{Category::MentalAddition, 7, "1"}, {Category::MentalMultiplication, 8, "1"},
                          {Category::MentalSquareRoot, 9, "36"}, {Category::MentalDivision, 12, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        app().currentCategory = Category::MainMenu;
        app().stageCode = Stage::MenuOrNotice;
        main->ekranObjeleriAyarla();
        main->temelYarismaEkraniCiz();
        clickPanel(buttonCentre(c.menuPosition));
        ASSERT_EQ(app().currentCategory, c.category);
        clickControl(2); // START
        clock.clock().advance(100);
        main->trmSure_Timer();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<CalculationCompetitionWindow*>(current());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(app().stageCode, Stage::RecallOrCompetition);

        // Right to left the last digit comes first; Square Roots skips the point.
        QString digits = attr(c.category, 1, "dogrucevap").remove(QLatin1Char('.'));
        if (w->params.rightToLeft)
            std::reverse(digits.begin(), digits.end());
        type(w, digits);
        EXPECT_EQ(attr(c.category, 1, "cevap"), attr(c.category, 1, "dogrucevap"));
        clock.clock().advance(60);
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        clickButton(w->btnFinish);
        settle();
        QCoreApplication::processEvents();

        StageWindow* results = current();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->objectName(), stageWindowName(c.category, Stage::Results));
        // Division keeps the stage code of its competition while its results show.
        EXPECT_EQ(app().stageCode, c.category == Category::MentalDivision ? Stage::RecallOrCompetition : Stage::Results);
        auto* gScore = results->findChild<FlexGrid*>(QStringLiteral("gScore"));
        ASSERT_NE(gScore, nullptr);
        EXPECT_EQ(gScore->TextMatrix(1, 0), QString::fromLatin1(c.score));
        clickButton(results->btnFinish);
        EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
        EXPECT_EQ(app().currentCategory, c.category);
        settle();
        EXPECT_EQ(main->openStageWindow(), nullptr);
    }
}

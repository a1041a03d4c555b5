#include "namesfaces/FaceFixture.h"

#include "categories/namesfaces/FaceMemorizationWindow.h"
#include "categories/namesfaces/FaceRecallWindow.h"
#include "categories/namesfaces/FaceResultsWindow.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using namespace talvendo::namesfaces;
using talvendo::testing::FaceStageTest;

namespace {

class FaceRunTest : public FaceStageTest {
protected:
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
    // Lets the window just shown have its first activation.
    void activate()
    {
        settle();
        QCoreApplication::processEvents();
    }
};

// From the main menu past the notice page and the countdown: the faces are
// memorized until the time runs out, a few names are typed on two pages of
// the recall, FINISH is confirmed, and the results show them scored; FINISH
// leads back to the settings page.
TEST_F(FaceRunTest, FromTheMenuThroughRecallToTheResultsAndBack)
{
    set("set02", "1");
    app().currentCategory = Category::MainMenu;
    app().stageCode = Stage::MenuOrNotice;
    main->ekranObjeleriAyarla();
    main->temelYarismaEkraniCiz();
    clickPanel(buttonCentre(3));
    ASSERT_EQ(app().currentCategory, Category::NamesFaces);
    ASSERT_EQ(app().stageCode, Stage::MenuOrNotice) << "the notice page first";
    clickControl(1); // CONTINUE
    ASSERT_EQ(app().stageCode, Stage::SettingsScreen);
    clickControl(2); // START
    ASSERT_EQ(app().stageCode, Stage::Concentration);
    clock.clock().advance(100);
    main->trmSure_Timer();
    activate();

    auto* memorization = qobject_cast<FaceMemorizationWindow*>(current());
    ASSERT_NE(memorization, nullptr);
    ASSERT_FALSE(memorization->firstActivation());
    EXPECT_EQ(memorization->clock().timeLimit, 60);
    const QString firstName = memorization->gSoru->TextMatrix(3, 2);
    EXPECT_EQ(firstName, attribute(1, "name"));
    QTest::keyClick(memorization->gSoru, Qt::Key_PageDown);
    EXPECT_EQ(memorization->currentPage, 2);
    clock.clock().advance(61);
    memorization->trmSure_Timer();
    EXPECT_EQ(stageTime("mem_time"), QStringLiteral("60"));
    activate();

    auto* recall = qobject_cast<FaceRecallWindow*>(current());
    ASSERT_NE(recall, nullptr);
    ASSERT_FALSE(recall->firstActivation());
    EXPECT_EQ(recall->clock().timeLimit, 120);
    const auto shown = [recall](int row, int col) {
        return recall->gSoru->Cell(CellProperty::Data, row, col).toString().toInt();
    };
    // Page 1: the first face's names, right; the second face's first name wrong.
    const int a = shown(3, 2);
    const int b = shown(3, 6);
    typeText(recall->gSoru, attribute(a, "name").toLower());
    typeKey(recall->gSoru, Qt::Key_Return);
    typeText(recall->gSoru, attribute(a, "surname"));
    typeKey(recall->gSoru, Qt::Key_Tab);
    typeText(recall->gSoru, QStringLiteral("Nobody"));
    // Page 3: the last face's surname, right.
    typeKey(recall->gSoru, Qt::Key_PageDown);
    typeKey(recall->gSoru, Qt::Key_PageDown);
    const int c = shown(12, 18);
    pressCell(recall->gSoru, 12, 18);
    typeText(recall->gSoru, attribute(c, "surname"));
    EXPECT_EQ(attribute(b, "cevapname"), QStringLiteral("Nobody"));
    clock.clock().advance(40);
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(recall->btnFinish);
    EXPECT_EQ(stageTime("rec_time"), QStringLiteral("39.5")); // the clock runs half a second behind
    activate();

    auto* results = qobject_cast<FaceResultsWindow*>(current());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->score, 3);
    EXPECT_EQ(results->gScore->TextMatrix(0, 2), QStringLiteral("60.00"));
    EXPECT_EQ(results->gScore->TextMatrix(2, 2), QStringLiteral("39.50"));
    EXPECT_EQ(attribute(a, "addogru"), QStringLiteral("1"));
    EXPECT_EQ(attribute(b, "addogru"), QStringLiteral("0"));
    EXPECT_EQ(attribute(c, "soyaddogru"), QStringLiteral("1"));
    clickButton(results->btnFinish);
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    EXPECT_EQ(app().currentCategory, Category::NamesFaces);
    settle();
    EXPECT_EQ(main->openStageWindow(), nullptr);
}

} // namespace

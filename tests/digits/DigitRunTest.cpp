#include "digits/DigitFixture.h"

#include "categories/digits/DigitRecallWindow.h"
#include "categories/digits/DigitResultsWindow.h"
#include "categories/digits/DigitWindows.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::DigitStageTest;

namespace {

class DigitRunTest : public DigitStageTest {
protected:
    void clickControl(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
};

// Both categories from the main menu: the memorization runs out, the first
// line and a half are typed back, FINISH is confirmed, and the results show
// the typed digits under the memorized ones with their score.
TEST_F(DigitRunTest, FromTheMenuThroughRecallToTheScore)
{
    const struct {
        CategoryId category;
        int menuPosition;
        int digits;
        int score;
    } cases[] = {{Category::NumbersMarathon, 1, 40, 40 + 15}, {Category::BinaryDigits, 2, 30, 30 + 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        app().currentCategory = Category::MainMenu;
        app().stageCode = Stage::MenuOrNotice;
        main->ekranObjeleriAyarla();
        main->temelYarismaEkraniCiz();
        clickPanel(buttonCentre(c.menuPosition));
        clickControl(2); // START
        clock.clock().advance(100);
        main->trmSure_Timer();
        QCoreApplication::processEvents();
        auto* memorization = current();
        ASSERT_NE(memorization, nullptr);
        clock.clock().advance(memorization->clock().timeLimit + 1);
        memorization->trmSure_Timer();
        settle();
        QCoreApplication::processEvents();

        auto* recall = qobject_cast<DigitRecallWindow*>(current());
        ASSERT_NE(recall, nullptr);
        const auto digit = [&](int line, int j) {
            return QString::fromUtf8(app().competitionDoc->cell(c.category, line, j).attribute("soru").value());
        };
        for (int j = 1; j <= c.digits; ++j)
            QTest::keyClick(recall->gCevap, digit(1, j)[0].toLatin1());
        for (int j = 1; j <= 15; ++j)
            QTest::keyClick(recall->gCevap, digit(2, j)[0].toLatin1());
        clock.clock().advance(30);
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        recall->btnFinish_Click();
        settle();
        QCoreApplication::processEvents();

        auto* results = qobject_cast<DigitResultsWindow*>(current());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->totalScore, c.score);
        // Line 1, digit 1: the memorized digit over the typed one, right.
        EXPECT_EQ(results->gSonuclar->TextMatrix(2, 2), digit(1, 1) + QStringLiteral("\r\n") + digit(1, 1));
        // Digit j stands in column j + 1: line 2 was typed up to digit 15.
        EXPECT_EQ(results->gSonuclar->Cell(CellProperty::BackColor, 3, 16).value<QColor>(), QColor(160, 221, 140));
        EXPECT_EQ(results->gSonuclar->Cell(CellProperty::BackColor, 3, 17).value<QColor>(), QColor(255, 185, 185));
        EXPECT_EQ(results->gSonuclar->TextMatrix(3, c.digits + 2), QStringLiteral("15"));
        clickButton(results->btnFinish);
        EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
        EXPECT_EQ(app().currentCategory, c.category);
        settle();
        EXPECT_EQ(main->openStageWindow(), nullptr);
    }
}

} // namespace

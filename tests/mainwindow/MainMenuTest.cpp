#include "support/MainWindowFixture.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"

#include <QLabel>

using namespace talvendo;
using talvendo::testing::MainWindowFixture;

namespace {

TEST(WindowButtons, HitTestByXAlone)
{
    const std::pair<double, int> cases[] = {{0, 0},  {1, 1},  {17, 1},  {18, 2}, {34, 2},
                                            {35, 0}, {51, 0}, {52, 4}, {68, 4}, {69, 0}, {-1, 0}};
    for (const auto& [x, button] : cases)
        EXPECT_EQ(FrmMain::windowButtonAt(x), button) << "x " << x;
}

TEST(CategoryButtons, HitTestLeavesTheGapsAndTheLastButton)
{
    const struct {
        double x;
        double y;
        int button;
    } cases[] = {
        {1, 1, 1},       {360, 50, 1},     {361, 25, 0},  {0, 25, 0},    {180, 51, 0},  {180, 55, 0},
        {180, 56, 2},    {180, 380, 7},    {391, 1, 8},   {390, 25, 0},  {750, 50, 8},  {751, 25, 0},
        {500, 300, 13},  {500, 330, 0},  {500, 331, 0},    {500, 360, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrmMain::categoryButtonAt(c.x, c.y), c.button) << c.x << "," << c.y;
}

using MainMenuTest = MainWindowFixture;

TEST_F(MainMenuTest, EveryPositionOpensItsCategory)
{
    start();
    const int expected[] = {1, 2, 3, 4, 5, 11, 13, 6, 7, 8, 9, 10, 12};
    for (int position = 0; position < 13; ++position) {
        clickPanel(buttonCentre(position));
        EXPECT_EQ(app().currentCategory, expected[position]) << "position " << position;
        EXPECT_EQ(app().stageCode, expected[position] == 4 ? 0 : 1);
        EXPECT_FALSE(main->pGirisButonlar->isVisible());
        EXPECT_FALSE(main->gLanguage->isVisible());
        // BACK (or CONTINUE then BACK) returns to the menu.
        if (expected[position] == 4) {
            EXPECT_TRUE(main->gAciklama->isVisible());
            main->btnControl_MouseMove(1, 0, 10, 10);
            main->btnControl_Click(1);
            EXPECT_EQ(app().stageCode, 1);
            EXPECT_FALSE(main->gAciklama->isVisible());
        }
        main->btnControl_MouseMove(1, 0, 10, 10);
        main->btnControl_Click(1);
        EXPECT_EQ(app().currentCategory, 0);
        EXPECT_TRUE(main->pGirisButonlar->isVisible());
        EXPECT_TRUE(main->gLanguage->hasFocus()) << "a return to the menu focuses the chooser";
    }
}

TEST_F(MainMenuTest, TheFourteenthButtonAndTheGapsDoNothing)
{
    start();
    clickPanel(buttonCentre(13));
    EXPECT_EQ(app().currentCategory, 0);
    EXPECT_EQ(main->categoryHover, 0);
    clickPanel(QPoint(375, 25)); // between the columns
    EXPECT_EQ(app().currentCategory, 0);
    // A press and release without a move over the button first does nothing.
    main->categoryHover = 0;
    QTest::mouseClick(main->pGirisButonlar, Qt::LeftButton, {}, buttonCentre(0));
    EXPECT_EQ(app().currentCategory, 0);
}

TEST_F(MainMenuTest, HoverAndPressedLooksFollowTheMouse)
{
    start();
    const QImage& templ = main->pSablon;
    auto shownRow = [&](int position) {
        const QImage shot = main->pGirisButonlar->grab().toImage();
        const QPoint c = buttonCentre(position);
        const QRgb middle = shot.pixel(c.x() - 150, c.y() - 22); // a middle tile, above the caption
        for (const int row : {593, 643, 693})
            if (middle == templ.pixel(90, row + 3))
                return row;
        return -1;
    };
    EXPECT_EQ(shownRow(1), 593);
    moveOverPanel(buttonCentre(1));
    EXPECT_EQ(shownRow(1), 643);
    EXPECT_EQ(main->categoryHover, 2);
    // With the left button held, the next button shows pressed.
    moveOverPanel(buttonCentre(2), Qt::LeftButton);
    EXPECT_EQ(shownRow(2), 693);
    EXPECT_EQ(shownRow(1), 593);
    moveOverPanel(QPoint(375, 300)); // a gap: all back to normal
    EXPECT_EQ(shownRow(2), 593);
    EXPECT_EQ(main->categoryHover, 0);
}

TEST_F(MainMenuTest, TheNoticeLinkRowOpensThePracticeSite)
{
    start();
    clickPanel(buttonCentre(3));
    ASSERT_TRUE(main->gAciklama->isVisible());
    FlexGrid* g = main->gAciklama;
    const QPoint linkRow = g->cellRect(8, 1).center();
    const QPoint textRow = g->cellRect(2, 1).center();
    QTest::mouseMove(g->viewport(), textRow);
    EXPECT_NE(g->viewport()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, textRow);
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseMove(g->viewport(), linkRow);
    EXPECT_EQ(g->viewport()->cursor().shape(), Qt::BitmapCursor) << "the hand over the link row";
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, linkRow);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.memoryleague.com")});
    // The notice's CONTINUE sits 30 pixels under the grid, centred.
    EXPECT_EQ(main->btnControl01->geometry(), QRect(550, g->geometry().bottom() + 1 + 30, 180, 50));
}

TEST_F(MainMenuTest, TheBackdropComesAndGoesWithItsButton)
{
    start();
    main->PFormKontrol_MouseMove(0, 0, 5, 5);
    EXPECT_EQ(main->windowButtonHover, 1);
    main->PFormKontrol_Click();
    EXPECT_TRUE(main->backdropShown);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_EQ(backdrop->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(main->pos(), QPoint(0, 128)) << "centred in the work area";
    main->PFormKontrol_MouseMove(0, 0, 5, 5);
    main->PFormKontrol_Click();
    EXPECT_FALSE(main->backdropShown);
    EXPECT_FALSE(backdrop->isVisible());
    // The third slot never reacts.
    main->PFormKontrol_MouseMove(0, 0, 40, 5);
    EXPECT_EQ(main->windowButtonHover, 0);
}

TEST_F(MainMenuTest, TheLinkLabelSitsLeftOfTheWindowButtons)
{
    start();
    EXPECT_EQ(main->lbKucukURL->geometry().right() + 1, main->PFormKontrol->x() - 20);
    EXPECT_EQ(main->lbKucukURL->y(), 3);
    EXPECT_EQ(main->lbKucukURLGolge->pos(), main->lbKucukURL->pos() + QPoint(1, 1));
    QTest::mouseClick(main->lbKucukURL, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MainMenuTest, AScreenChangeHidesThenSetsThePairThenBuildsThenPaints)
{
    start();
    QStringList steps;
    qint64 backgroundWhenBuilt = 0;
    main->setScreenBuilder([&](FrmMain& m) {
        steps << QStringLiteral("build %1,%2 menu %3")
                     .arg(app().currentCategory)
                     .arg(app().stageCode)
                     .arg(m.pGirisButonlar->isVisible() ? "shown" : "hidden");
        backgroundWhenBuilt = m.background().cacheKey();
        ekranObjeleriAyarla(m);
    });
    clickPanel(buttonCentre(1));
    EXPECT_EQ(steps, QStringList{QStringLiteral("build 2,1 menu hidden")});
    EXPECT_NE(main->background().cacheKey(), backgroundWhenBuilt) << "the frame is painted after the build";
}

} // namespace

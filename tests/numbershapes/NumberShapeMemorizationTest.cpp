/*
 * Drives the Number-Shape memorization window on a stage clock and checks what it shows and
 * records. Items come from the document's Soru elements, one every two seconds, with an optional
 * beep. A Finish confirmed in a message box stores mem_time on the category, hides the items and
 * waits for START RECALL STAGE, while Back returns to the settings screen without a time. Stage
 * changes are seen as entries in visits.
 */
#include "NumberShapeStageFixture.h"

#include "categories/numbershapes/NumberShapeMemorizationWindow.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::NumberShapeStageTest;

namespace {

class NumberShapeMemorizationTest : public NumberShapeStageTest {
protected:
    NumberShapeMemorizationWindow* open() { return NumberShapeStageTest::open<NumberShapeMemorizationWindow>(Stage::Memorization); }
    // mem_time as written on the category; it reads as empty until a time is recorded.
    static std::string memTime() { return attr(category(), "mem_time"); }
    // The number and the shape of an item as the document holds them.
    static pugi::xml_node item(int k) { return category().find_child_by_attribute("Soru", "sorupos", std::to_string(k).c_str()); }
    // Whether item k is what the window shows: its number in pSoru and its
    // tile in the middle of pSekil, white paper either side.
    static void expectShown(const NumberShapeMemorizationWindow* w, int k)
    {
        // The tile fills columns 200 to 599 of the 800-wide pSekil down to its bottom row, with
        // white at 199 and 600 on either side.
        EXPECT_EQ(w->itemOnScreen(), k);
        const int shape = item(k).attribute("sekilno").as_int();
        EXPECT_EQ(pixel(w->pSekil, 200, 0), tileColour(shape)) << "item " << k;
        EXPECT_EQ(pixel(w->pSekil, 599, 399), tileColour(shape)) << "item " << k;
        EXPECT_EQ(pixel(w->pSekil, 199, 200), QColor(Qt::white)) << "item " << k;
        EXPECT_EQ(pixel(w->pSekil, 600, 200), QColor(Qt::white)) << "item " << k;
    }
};

TEST_F(NumberShapeMemorizationTest, LayoutAtTheUsualSize)
{
    NumberShapeMemorizationWindow* w = open();
    EXPECT_EQ(w->size(), QSize(1280, 743));
    // picTime is centred at (1280 − 162) / 2 = 559 and pSoru at (1280 − 800) / 2 = 240.
    EXPECT_EQ(w->picTime->geometry(), QRect(559, 0, 162, 81));
    EXPECT_EQ(w->pSoru->geometry(), QRect(240, 100, 800, 200));
    EXPECT_EQ(w->pSekil->geometry(), QRect(240, 310, 800, 400));
    EXPECT_EQ(w->btnFinish->geometry(), QRect(1060, 660, 140, 50));
    EXPECT_EQ(w->btnBack->geometry(), QRect(80, 660, 140, 50));
    EXPECT_EQ(w->pSoru->palette().color(QPalette::Window), QColor(192, 192, 255));
    // The skin frame lies 4 pixels around the number box only.
    const QImage& surface = w->surface();
    EXPECT_NE(surface.pixelColor(238, 200), QColor(197, 214, 237)) << "frame left of the number";
    EXPECT_EQ(surface.pixelColor(238, 500), QColor(197, 214, 237)) << "no frame beside the shape";
    // The attention notice and START RECALL STAGE stay hidden until an early finish.
    EXPECT_FALSE(w->attentionNotice()->isVisible());
    EXPECT_FALSE(w->btnCevabaGec->isVisible());
}

// Item 1 comes with the first showing, silently; item k follows 2(k - 1)
// seconds later, with BEEP when the setting asks for it; the stage ends
// at 10:00, item 300 still on screen.
TEST_F(NumberShapeMemorizationTest, ItemsEveryTwoSecondsWithTheBeepWhenSet)
{
    // Setting set01 to "1" turns the beep on; "2" keeps every item silent.
    for (const char* set01 : {"1", "2"}) {
        SCOPED_TRACE(set01);
        set("set01", set01);
        sounds->clear();
        NumberShapeMemorizationWindow* w = open();
        expectShown(w, 1);
        EXPECT_EQ(beeps(), 0) << "item 1 opens the stage without a beep";
        const bool beep = std::string(set01) == "1";
        // The step due at 10:00 finds no item 301: item 300 stays, and the
        // step still beeps, half a second before the stage ends.
        const struct {
            double at;
            int item;
            int beeps;
        } timeline[] = {
            {0.5, 1, 0},        {1.99, 1, 0},       {2.0, 2, 1},        {3.99, 2, 1},       {4.0, 3, 2},
            {20.0, 11, 10},     {597.99, 299, 298}, {598.0, 300, 299},  {599.99, 300, 299}, {600.3, 300, 300},
        };
        // Item k falls due at 2(k − 1) s, so 20.0 s shows item 11 after 10 beeps, and 598 s brings
        // item 300 with the 299th beep.
        for (const auto& t : timeline) {
            runTo(w, t.at);
            SCOPED_TRACE(t.at);
            expectShown(w, t.item);
            EXPECT_EQ(beeps(), beep ? t.beeps : 0);
        }
        // Through 600.3 s the stage has not ended; at 600.5 it hands over to recall once and
        // records the limit, 600.
        EXPECT_TRUE(visits.empty());
        runTo(w, 600.5);
        EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::RecallOrCompetition}}));
        EXPECT_EQ(memTime(), "600");
    }
}

TEST_F(NumberShapeMemorizationTest, ALateTickDelaysOneItemAndNotTheOnesAfterIt)
{
    NumberShapeMemorizationWindow* w = open();
    // Item 2 shown late at 2.4 s does not push item 3 past 4.0 s.
    tickAt(w, 1.5);
    tickAt(w, 2.4); // item 2 is 0.4 s late
    expectShown(w, 2);
    tickAt(w, 3.99);
    expectShown(w, 2);
    tickAt(w, 4.0); // item 3 keeps its own time
    expectShown(w, 3);
}

TEST_F(NumberShapeMemorizationTest, EarlyFinishRecordsTheTimeShowsTheNoticeAndStopsTheItems)
{
    const struct {
        const char* separator;
        const char* expected;
    } cases[] = {{".", "123.46"}, {",", "123,46"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separator);
        app().decimalSeparator = QString::fromLatin1(c.separator);
        NumberShapeMemorizationWindow* w = open();
        // The stage clock runs half a second behind runTo, so 123.956 gives 123.456 s, which is
        // kept with two decimals and the app's separator.
        runTo(w, 123.956); // 123.456 s on the stage clock
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        clickButton(w->btnFinish);
        EXPECT_EQ(memTime(), c.expected);
        EXPECT_FALSE(w->pSoru->isVisible());
        EXPECT_FALSE(w->pSekil->isVisible());
        EXPECT_FALSE(w->btnFinish->isVisible());
        EXPECT_FALSE(w->btnBack->isVisible());
        EXPECT_TRUE(w->attentionNotice()->isVisible());
        EXPECT_EQ(w->attentionNotice()->x(), 290);
        EXPECT_TRUE(w->btnCevabaGec->isVisible());
        EXPECT_EQ(w->btnCevabaGec->geometry().left(), 390);
        const int shown = w->itemOnScreen();
        // After the early finish the items stop: 16 more seconds leave the same item on screen,
        // and only the button click moves on to recall.
        runTo(w, 140);
        EXPECT_EQ(w->itemOnScreen(), shown) << "no items after the early finish";
        EXPECT_TRUE(visits.empty());
        clickButton(w->btnCevabaGec);
        EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::RecallOrCompetition}}));
        EXPECT_EQ(memTime(), c.expected) << "START RECALL STAGE keeps the time";
    }
}

TEST_F(NumberShapeMemorizationTest, FinishAnsweredNoLetsTheItemsGoOnBehindTheBox)
{
    NumberShapeMemorizationWindow* w = open();
    runTo(w, 10);
    whenBoxShows([this, w](QMessageBox* box) {
        // While the box waits, time moves to 12.5 s on the stage clock, where item 7 (due at 12 s)
        // is on screen; No leaves the stage running with no time recorded.
        runTo(w, 13);
        press(box, QMessageBox::No);
    });
    clickButton(w->btnFinish);
    expectShown(w, 7);
    EXPECT_TRUE(w->pSoru->isVisible());
    EXPECT_TRUE(visits.empty());
    EXPECT_EQ(memTime(), "");
}

TEST_F(NumberShapeMemorizationTest, AYesAfterTheLimitRecordsTheLimitAndGoesOnAtOnce)
{
    NumberShapeMemorizationWindow* w = open();
    runTo(w, 597);
    whenBoxShows([this, w](QMessageBox* box) {
        // Yes comes at 600.5 s on the stage clock, past the limit, so 600 is recorded and recall
        // opens without waiting.
        runTo(w, 601);
        press(box, QMessageBox::Yes);
    });
    clickButton(w->btnFinish);
    EXPECT_EQ(memTime(), "600");
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::RecallOrCompetition}}));
}

TEST_F(NumberShapeMemorizationTest, EveryRunDrawsNewQuestionsAndBackLeavesThemInPlace)
{
    NumberShapeMemorizationWindow* w = open();
    const std::string first = attr(item(1), "sayi") + attr(item(2), "sayi") + attr(item(3), "sayi");
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    // Back confirmed with Yes goes to the settings screen, records no time and leaves the drawn
    // numbers in place; opening again under seed 12 draws new ones.
    clickButton(w->btnBack);
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::SettingsScreen}}));
    EXPECT_EQ(memTime(), "");
    EXPECT_EQ(attr(item(1), "sayi") + attr(item(2), "sayi") + attr(item(3), "sayi"), first);
    randomSource().fixSeed(12);
    open();
    EXPECT_NE(attr(item(1), "sayi") + attr(item(2), "sayi") + attr(item(3), "sayi"), first);
}

} // namespace

#include "digits/DigitFixture.h"

#include "categories/digits/DigitMemorizationWindow.h"
#include "categories/digits/DigitWindows.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/VbKeys.h"
#include "stagekit/StageButton.h"

#include <pugixml.hpp>

using namespace talvendo;
using talvendo::testing::DigitStageTest;

namespace {

class DigitMemorizationTest : public DigitStageTest {
protected:
    DigitMemorizationWindow* open(CategoryId category) { return DigitStageTest::open<DigitMemorizationWindow>(category, Stage::Memorization); }
    static int key(DigitMemorizationWindow* w, int code)
    {
        int keyCode = code;
        w->Form_KeyDown(keyCode, 0);
        return keyCode;
    }
    static void click(DigitMemorizationWindow* w, int row, int col)
    {
        w->gSoru->ShowCell(row, col);
        const QRect cell = w->gSoru->cellRect(row, col);
        ASSERT_FALSE(cell.isEmpty()) << row << ',' << col;
        QTest::mouseClick(w->gSoru->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString memTime(CategoryId category) const
    {
        return QString::fromUtf8(app().competitionDoc->category(category).attribute("mem_time").value());
    }
};

TEST_F(DigitMemorizationTest, LayoutAtTheUsualSize)
{
    const struct {
        CategoryId category;
        const char* set01;
        const char* set02;
        const char* set03;
        QRect grid;
        int colWidth;
        bool bandColumn;
    } cases[] = {
        {Category::NumbersMarathon, "2", "1", "1", {26, 90, 1229, 626}, 417, false},
        {Category::NumbersMarathon, "4", "1", "2", {26, 90, 1229, 626}, 402, true},
        {Category::BinaryDigits, "3", "1", "1", {26, 90, 1229, 626}, 556, false},
        {Category::BinaryDigits, "3", "1", "2", {20, 90, 1239, 626}, 541, true},
        // No header row: 26 rows of 347 twips, 601.47 pixels from 102.77.
        {Category::BinaryDigits, "4", "2", "2", {26, 103, 1229, 601}, 556, false},
    };
    for (const auto& c : cases) {
        set(c.category, "set01", c.set01);
        set(c.category, "set02", c.set02);
        set(c.category, "set03", c.set03);
        DigitMemorizationWindow* w = open(c.category);
        const std::string where = w->objectName().toStdString() + ' ' + c.set01 + 'x' + c.set03;
        EXPECT_EQ(w->size(), QSize(1280, 743)) << where;
        EXPECT_EQ(w->picTime->geometry(), QRect(659, 0, 162, 81)) << where;
        EXPECT_EQ(w->gSoru->geometry(), c.grid) << where;
        EXPECT_EQ(w->gSoru->ColWidth(3), c.colWidth) << where;
        EXPECT_EQ(w->gSoru->ColHidden(1), !c.bandColumn) << where;
        EXPECT_EQ(w->btnFinish->geometry(), QRect(c.grid.right() + 1 - 140, c.grid.y() - 60, 140, 50)) << where;
        EXPECT_EQ(w->btnBack->geometry(), QRect(170, c.grid.y() - 60, 140, 50)) << where;
        EXPECT_EQ(w->attentionNotice()->x(), 290) << where;
        EXPECT_EQ(w->btnCevabaGec->x(), 390) << where;
    }
}

TEST_F(DigitMemorizationTest, KeysMoveTheGroupAndClicksGoBackWithinReach)
{
    DigitMemorizationWindow* w = open(Category::NumbersMarathon); // 2 x 1: twenty groups a line
    EXPECT_EQ(w->currentGroup, 1);
    EXPECT_EQ(key(w, VbKey::Left), int(VbKey::Left)) << "at group 1 Left still reaches the grid";
    EXPECT_EQ(w->currentGroup, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(key(w, i % 2 ? VbKey::Right : VbKey::Return), 0);
    EXPECT_EQ(w->currentGroup, 9);
    EXPECT_EQ(w->furthestGroup, 9);
    for (int i = 0; i < 6; ++i)
        key(w, VbKey::Left);
    EXPECT_EQ(w->currentGroup, 3);
    EXPECT_EQ(w->furthestGroup, 9);
    click(w, 2, 3 + 2 * 8); // group 9: digits 17-18 of line 1
    EXPECT_EQ(w->currentGroup, 9);
    click(w, 2, 3 + 2 * 9); // group 10: not reached yet
    EXPECT_EQ(w->currentGroup, 9);
    click(w, 1, 10); // the page row: no group
    EXPECT_EQ(w->currentGroup, 9);
    EXPECT_GE(w->gSoru->Row(), 1);
    EXPECT_GE(w->gSoru->Col(), 3);
    // The last group: Right is spent and nothing moves.
    const int last = static_cast<int>(w->sheet.layout.groups.size());
    w->UnhighlightGroup();
    w->currentGroup = last;
    w->HighlightGroup();
    EXPECT_EQ(key(w, VbKey::Right), 0);
    EXPECT_EQ(w->currentGroup, last);
}

TEST_F(DigitMemorizationTest, AClickOnAContinuationSelectsItsGroup)
{
    set(Category::NumbersMarathon, "set01", "3");
    set(Category::NumbersMarathon, "set02", "2");
    set(Category::NumbersMarathon, "set09", "3");
    DigitMemorizationWindow* w = open(Category::NumbersMarathon);
    for (int i = 0; i < 14; ++i)
        key(w, VbKey::Right);
    key(w, VbKey::Left);
    key(w, VbKey::Left);
    EXPECT_EQ(w->currentGroup, 13);
    click(w, 2, 3); // line 2, digit 1: the end of group 14
    EXPECT_EQ(w->currentGroup, 14);
}

TEST_F(DigitMemorizationTest, ScrollingByAPageOfLinesStaysOnThePages)
{
    DigitMemorizationWindow* w = open(Category::BinaryDigits);
    w->gSoru->setTopRow(1);
    w->gSoru->setTopRow(26);
    EXPECT_EQ(w->gSoru->TopRow(), 27) << "25 rows down: one more";
    w->gSoru->setTopRow(2);
    EXPECT_EQ(w->gSoru->TopRow(), 1) << "25 rows up: one more";
    w->gSoru->setTopRow(4);
    EXPECT_EQ(w->gSoru->TopRow(), 4) << "other scrolls stay as they are";
}

TEST_F(DigitMemorizationTest, EarlyFinishShowsTheNoticeThenRecallKeepsTheTime)
{
    DigitMemorizationWindow* w = open(Category::BinaryDigits);
    tickAt(w, 83.956); // 83.456 s used
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    w->btnFinish_Click();
    EXPECT_EQ(memTime(Category::BinaryDigits), QStringLiteral("83.46"));
    EXPECT_FALSE(w->gSoru->isVisible());
    EXPECT_FALSE(w->btnFinish->isVisible());
    EXPECT_TRUE(w->attentionNotice()->isVisible());
    EXPECT_TRUE(w->btnCevabaGec->isVisible());
    EXPECT_TRUE(visits.empty());
    clickButton(w->btnCevabaGec);
    const std::vector<std::pair<int, int>> recall{{Category::BinaryDigits, Stage::RecallOrCompetition}};
    EXPECT_EQ(visits, recall);
    EXPECT_EQ(memTime(Category::BinaryDigits), QStringLiteral("83.46"));
}

TEST_F(DigitMemorizationTest, TimeUpAndLateYesHandOverOnceWithTheLimit)
{
    const std::vector<std::pair<int, int>> recall{{Category::NumbersMarathon, Stage::RecallOrCompetition}};
    set(Category::NumbersMarathon, "set07", "1");
    DigitMemorizationWindow* w = open(Category::NumbersMarathon);
    EXPECT_EQ(w->clock().timeLimit, 60);
    tickAt(w, 60.5);
    EXPECT_EQ(visits, recall);
    EXPECT_EQ(memTime(Category::NumbersMarathon), QStringLiteral("60"));

    // FINISH asked with 3.6 s left, answered Yes after the limit.
    w = open(Category::NumbersMarathon);
    tickAt(w, 56.9);
    whenBoxShows([this, w](QMessageBox* box) {
        runTo(w, 61);
        press(box, QMessageBox::Yes);
    });
    w->btnFinish_Click();
    EXPECT_EQ(visits, recall);
    EXPECT_EQ(memTime(Category::NumbersMarathon), QStringLiteral("60"));
}

TEST_F(DigitMemorizationTest, AFinishConfirmedAtOnceRecordsNoNegativeTime)
{
    DigitMemorizationWindow* w = open(Category::NumbersMarathon);
    tickAt(w, 0.1); // -0.4 s on the clock
    w->finishNow();
    EXPECT_EQ(memTime(Category::NumbersMarathon), QStringLiteral("0"));
}

} // namespace

#include "GridFixture.h"

using namespace talvendo;
using talvendo::testing::GridFixture;

namespace {

using MoveTest = GridFixture;

TEST_F(MoveTest, EveryCauseOfAMoveCanBeRefused)
{
    grid->Select(2, 1);
    // Column 2 is out of bounds for the cursor.
    QObject::connect(grid.get(), &FlexGrid::BeforeRowColChange,
                     [](int, int, int, int newCol, bool& cancel) { cancel = newCol == 2; });
    int afters = 0;
    QObject::connect(grid.get(), &FlexGrid::AfterRowColChange, [&](int, int, int, int) { ++afters; });

    const struct {
        const char* cause;
        std::function<void()> move;
    } causes[] = {
        {"key", [&] { type(Qt::Key_Right); }},
        {"mouse", [&] { click(2, 2); }},
        {"Col", [&] { grid->setCol(2); }},
        {"Select", [&] { grid->Select(2, 2); }},
    };
    for (const auto& c : causes) {
        c.move();
        EXPECT_EQ(grid->Row(), 2) << c.cause;
        EXPECT_EQ(grid->Col(), 1) << c.cause;
    }
    EXPECT_EQ(afters, 0);
    type(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(afters, 1);
}

TEST_F(MoveTest, AMoveFromInsideAfterRowColChangeCompletesFirst)
{
    logMoves();
    // Row 1 is never a resting place: the handler moves on to row 2.
    QObject::connect(grid.get(), &FlexGrid::AfterRowColChange, [this](int, int, int newRow, int) {
        if (newRow == 1)
            grid->setRow(2);
        log << QStringLiteral("done %1 at %2").arg(newRow).arg(grid->Row());
    });
    grid->setRow(1);
    EXPECT_EQ(log, (QStringList{"before 0,0>1,0", "after 0,0>1,0", "before 1,0>2,0", "after 1,0>2,0", "done 2 at 2",
                                "done 1 at 2"}));
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(MoveTest, SelectingTheCurrentCellIsNoMove)
{
    logMoves();
    grid->Select(3, 3);
    log.clear();
    grid->Select(3, 3);
    grid->setRow(3);
    grid->setCol(3);
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
}

TEST_F(MoveTest, TheProgramMayPutTheCursorOnAFixedRow)
{
    grid->setFixedRows(1);
    grid->Select(3, 2);
    logMoves();
    grid->setRow(0);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(log, (QStringList{"before 3,2>0,2", "after 3,2>0,2"}));
    // The competitor cannot: a click on the fixed row leaves the cursor.
    grid->Select(3, 2);
    click(0, 3);
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(MoveTest, KeyDownSeesTheKeyFirstAndMayConsumeIt)
{
    grid->Select(1, 1);
    bool consume = true;
    QObject::connect(grid.get(), &FlexGrid::KeyDown, [&](int& keyCode, int) {
        log << QStringLiteral("key %1 at %2").arg(keyCode).arg(grid->Row());
        if (consume)
            keyCode = 0;
    });
    type(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
    consume = false;
    type(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(log, (QStringList{"key 40 at 1", "key 40 at 1"}));
}

TEST_F(MoveTest, ScrollingReportsOldAndNewPositionsAndMayBeCorrected)
{
    grid->setRows(100);
    QList<QList<int>> scrolls;
    QObject::connect(grid.get(), &FlexGrid::AfterScroll, [&](int oldTop, int oldLeft, int newTop, int newLeft) {
        scrolls << QList<int>{oldTop, oldLeft, newTop, newLeft};
        // A scroll of exactly 25 rows becomes 26, as the digit sheets do.
        if (newTop - oldTop == 25)
            grid->setTopRow(grid->TopRow() + 1);
    });
    grid->setTopRow(25);
    EXPECT_EQ(grid->TopRow(), 26);
    EXPECT_EQ(scrolls, (QList<QList<int>>{{0, 0, 25, 0}, {25, 0, 26, 0}}));
    grid->setTopRow(1000);
    EXPECT_LT(grid->TopRow(), 100) << "the last row stays in view";
    // ShowCell scrolls just enough.
    grid->setTopRow(0);
    grid->ShowCell(30, 0);
    const int top = grid->TopRow();
    EXPECT_GT(top, 0);
    EXPECT_GE(grid->rowTopPixels(30), 0);
    EXPECT_LE(grid->rowTopPixels(31), grid->viewport()->height());
    grid->ShowCell(30, 0);
    EXPECT_EQ(grid->TopRow(), top);
}

TEST_F(MoveTest, TabMovesBetweenCellsOnlyWhenAsked)
{
    grid->Select(1, 5);
    grid->setTabBehavior(FlexTab::Cells);
    type(Qt::Key_Tab);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 0);
    type(Qt::Key_Backtab);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 5);
}

} // namespace

/*
 * Tests the parts of the card flight animation that involve no widgets. flightSteps splits a move
 * into steps of about fifteen pixels. FlightPlan gives each step's frame, its due time within 0.2
 * s, and the shrinking size of the list card. HeldInput queues input that arrives during a flight
 * and replays it after the landing.
 */
#include "categories/cards/CardFlight.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace talvendo::cards;

namespace {

// A 300-pixel move takes 20 steps. On one axis, 22 pixels give 1 step and 23 give 2, and exact
// halves go to even: 22.5 gives 2 and 37.5 gives 2. A move that would round to no steps, such as
// 7.5 pixels or none at all, still takes one.
TEST(CardFlightTest, StepsOfAboutFifteenPixels)
{
    const struct {
        double dx, dy;
        int steps;
    } cases[] = {
        {300, 40, 20}, {-300, 40, 20}, {40, -300, 20}, {22, 0, 1},  {23, 0, 2}, {0, 38, 3},
        {22.5, 0, 2},  {37.5, 0, 2},   {7, 3, 1},      {0, 0, 1},   {7.5, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flightSteps(c.dx, c.dy), c.steps) << c.dx << " x " << c.dy;
}

TEST(CardFlightTest, FramesMoveEvenlyToTheTargetWithinTwoTenthsOfASecond)
{
    // From (1000,300) to (700,260) over 20 steps, each step moves 15 left and 2 up, so frame 10
    // sits at (850,280). Step k is due at 0.2 × k / steps seconds, giving 0.01 s for the first
    // step here.
    const FlightPlan plan(QRectF(1000, 300, 97, 45), QPointF(700, 260), true);
    ASSERT_EQ(plan.steps(), 20);
    EXPECT_EQ(plan.frame(1), QRectF(985, 298, 97, 45));
    EXPECT_EQ(plan.frame(10), QRectF(850, 280, 97, 45));
    EXPECT_EQ(plan.frame(20).topLeft(), QPointF(700, 260));
    EXPECT_DOUBLE_EQ(plan.dueAt(1), 0.01);
    EXPECT_DOUBLE_EQ(plan.dueAt(20), 0.2);
    // The list card shrinks by a twentieth each step, to nothing.
    EXPECT_DOUBLE_EQ(plan.listCardSize(1).width(), 97 - 97 / 20.0);
    // At step 10 of 20 the list card has lost half its size, and 45 / 2 = 22.5.
    EXPECT_DOUBLE_EQ(plan.listCardSize(10).height(), 22.5);
    EXPECT_NEAR(plan.listCardSize(20).width(), 0.0, 1e-9);
    EXPECT_GE(plan.listCardSize(20).width(), 0.0);
}

TEST(CardFlightTest, TheEmptyMarkerFliesWithoutShrinkingAndAZeroWayStillLands)
{
    // Passing false keeps the list card at full size. The rectangle is the empty button of the
    // deck list at the usual size, 330 pixels from its target across.
    const FlightPlan marker(QRectF(1057, 37, 97, 45), QPointF(727, 87), false);
    EXPECT_EQ(marker.steps(), 22); // 330 / 15
    EXPECT_EQ(marker.listCardSize(11), QSizeF(97, 45));
    // A flight with no distance still takes one step, and that step is due at the full 0.2 s.
    const FlightPlan still(QRectF(10, 10, 97, 45), QPointF(10, 10), true);
    EXPECT_EQ(still.steps(), 1);
    EXPECT_EQ(still.frame(1).topLeft(), QPointF(10, 10));
    EXPECT_DOUBLE_EQ(still.dueAt(1), 0.2);
}

TEST(CardFlightTest, InputDuringAFlightWaitsAndRunsInOrderAfterItLands)
{
    // Inputs handled while flying are held in order. Each landing replays them until one of them
    // takes off again, and whatever follows stays held until the next landing.
    HeldInput input;
    std::vector<std::string> log;
    // Each placement takes off; plain inputs only log.
    auto placement = [&](const char* name) {
        return [&, name] {
            log.emplace_back(name);
            input.takeOff();
        };
    };
    auto plain = [&](const char* name) { return [&, name] { log.emplace_back(name); }; };

    input.handle(placement("click A"));
    EXPECT_TRUE(input.flying());
    input.handle(plain("slot click"));
    input.handle(placement("drop B"));
    input.handle(plain("empty click"));
    EXPECT_EQ(log, std::vector<std::string>{"click A"});
    EXPECT_EQ(input.held(), 3u);

    // Landing runs the held inputs up to the next take-off, no further.
    input.landed();
    EXPECT_EQ(log, (std::vector<std::string>{"click A", "slot click", "drop B"}));
    EXPECT_TRUE(input.flying());
    EXPECT_EQ(input.held(), 1u);

    input.landed();
    EXPECT_EQ(log, (std::vector<std::string>{"click A", "slot click", "drop B", "empty click"}));
    EXPECT_FALSE(input.flying());
    input.handle(plain("later"));
    EXPECT_EQ(log.back(), "later");
}

} // namespace

#include "platform/Rounding.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    const RoundCase cases[] = {
        {0.5, 0, 0.0},     {1.5, 0, 2.0},     {2.5, 0, 2.0},     {3.5, 0, 4.0},    {-0.5, 0, -0.0},
        {-1.5, 0, -2.0},   {-2.5, 0, -2.0},   {2.4999, 0, 2.0},  {2.5001, 0, 3.0}, {0.125, 2, 0.12},
        {0.375, 2, 0.38},  {-0.125, 2, -0.12}, {-0.375, 2, -0.38}, {1.25, 1, 1.2},  {1.35, 1, 1.4},
        // 2.675 and 1.005 lie just below the tie in binary: they round down.
        {2.675, 2, 2.67},  {1.005, 2, 1.0},   {12.3456, 2, 12.35}, {0.0, 2, 0.0},  {59.995, 0, 60.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals << " decimals";
}

TEST(RoundHalfEven, SingleValuesRoundByTheirExactValue)
{
    // 0.125f is exact: a true tie. 62.49999f (the Flash Anzan points of level 7
    // before rounding) lies just below 62.5 and gives 62.5 at two decimals.
    EXPECT_EQ(roundHalfEven(0.125f, 2), 0.12f);
    EXPECT_EQ(roundHalfEven(0.375f, 2), 0.38f);
    EXPECT_EQ(roundHalfEven(62.4999981f, 2), 62.5f);
    // 12.345f is 12.34500027 in binary, 12.355f is 12.35499954: neither is a tie.
    EXPECT_EQ(roundHalfEven(12.345f, 2), 12.35f);
    EXPECT_EQ(roundHalfEven(12.355f, 2), 12.35f);
    EXPECT_EQ(roundHalfEven(8.125f, 2), 8.12f);
}

TEST(RoundHalfEven, ToWholeNumbers)
{
    const std::pair<double, long long> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {4.51, 5}, {60.49, 60}, {59.5, 60},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundToWhole(value), expected) << value;
}

} // namespace

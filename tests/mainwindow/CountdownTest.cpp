#include "core/StageTime.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

TEST(Countdown, ShowsWholeSecondsAndEndsAtZero)
{
    const struct {
        float length;
        float start;
        float now;
        const char* text;
        bool ended;
    } cases[] = {
        {5, 100, 100, "05", false},          {60, 100, 100, "60", false},       {60, 100, 100.5f, "60", false},
        {60, 100, 101.5f, "58", false},      {60, 100, 100.49f, "60", false},   {60, 100, 159.5f, "00", false},
        {60, 100, 160, "00", true},          {60, 100, 170, "00", true},        {15, 100, 101, "14", false},
        // Across midnight: started ten seconds before it.
        {60, 86390, 5, "45", false},         {60, 86390, 50, "00", true},
    };
    for (const auto& c : cases) {
        const CountdownReading r = countdownReading(c.length, c.start, c.now, 0.5f);
        EXPECT_EQ(r.text.toStdString(), c.text) << c.length << " from " << c.start << " at " << c.now;
        EXPECT_EQ(r.ended, c.ended) << c.length << " from " << c.start << " at " << c.now;
    }
}

TEST(StageTime, MidnightIsTakenIntoAccount)
{
    EXPECT_FLOAT_EQ(elapsedSince(100, 130, 0.5f), 30);
    EXPECT_NEAR(elapsedSince(100, 99.6f, 0.5f), -0.4f, 1e-4) << "within half a second: no midnight";
    EXPECT_FLOAT_EQ(elapsedSince(86399, 1, 0.5f), 2);
}

} // namespace

#include "platform/TimeOfDayClock.h"

#include <QTime>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

TEST(FakeClock, WrapsAtMidnight)
{
    const struct {
        double start;
        double advance;
        float expected;
    } cases[] = {
        {100.0, 0.25, 100.25f}, {86399.5, 1.0, 0.5f}, {86399.99, 0.01, 0.0f},
        {0.0, -1.0, 86399.0f},  {0.0, 86400.0, 0.0f}, {43200.0, 3 * 86400.0 + 1.5, 43201.5f},
    };
    for (const auto& c : cases) {
        FakeTimeOfDayClock clock(c.start);
        clock.advance(c.advance);
        EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), c.expected) << c.start << " + " << c.advance;
    }
}

// The monotonic reading follows the fake clock across midnight and keeps
// the precision single-precision seconds lose late in the day.
TEST(FakeClock, MonotonicReadingRunsOnAcrossMidnight)
{
    FakeTimeOfDayClock clock(86399.0);
    const double start = clock.monotonicSeconds();
    clock.advance(0.5);
    clock.set(0.75); // midnight passed
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds() - start, 1.75);
    clock.set(80000.0); // a jump forward within the day
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds() - start, 1.0 + 80000.0);
    clock.set(86399.9995);
    const double late = clock.monotonicSeconds();
    clock.advance(0.001);
    EXPECT_NEAR(clock.monotonicSeconds() - late, 0.001, 1e-9) << "a millisecond is kept whole";
}

TEST(FakeClock, InstalledForOneScopeOnly)
{
    {
        ScopedFakeClock fake(5000.0);
        EXPECT_EQ(timeOfDay(), 5000.0f);
        fake.clock().advance(0.5);
        EXPECT_EQ(timeOfDay(), 5000.5f);
    }
    // The system clock is back: it reads the wall clock's time of day.
    const double wall = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const double now = timeOfDay();
    const double gap = std::abs(now - wall);
    EXPECT_TRUE(gap < 2.0 || gap > 86398.0) << now << " vs " << wall;
}

TEST(SystemClock, NeverRunsBackwards)
{
    SystemTimeOfDayClock clock;
    float previous = clock.secondsSinceMidnight();
    for (int i = 0; i < 1000; ++i) {
        const float now = clock.secondsSinceMidnight();
        // Only the midnight wrap may take it back.
        EXPECT_TRUE(now >= previous || previous - now > 86000.0f) << previous << " -> " << now;
        previous = now;
    }
    EXPECT_GE(previous, 0.0f);
    EXPECT_LT(previous, 86400.0f);
}

} // namespace

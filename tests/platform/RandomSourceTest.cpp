#include "platform/RandomSource.h"

#include <gtest/gtest.h>
#include <vector>

using namespace talvendo;

namespace {

std::vector<double> draw(RandomSource& source, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(source.next());
    return values;
}

TEST(RandomSource, FixedSeedRepeatsEveryGeneration)
{
    RandomSource source;
    source.fixSeed(42);
    source.reseed();
    const auto first = draw(source, 50);
    source.reseed();
    EXPECT_EQ(draw(source, 50), first);
}

TEST(RandomSource, ClockSeedsDifferBetweenGenerations)
{
    RandomSource source;
    source.reseed();
    const auto first = draw(source, 8);
    source.reseed();
    EXPECT_NE(draw(source, 8), first);
}

TEST(RandomSource, StaysInRangeAndCoversIt)
{
    RandomSource source;
    source.fixSeed(7);
    std::vector<int> buckets(10, 0);
    for (int i = 0; i < 10000; ++i) {
        const double v = source.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        const int b = source.below(10);
        ASSERT_GE(b, 0);
        ASSERT_LT(b, 10);
        ++buckets[static_cast<std::size_t>(b)];
    }
    for (const int count : buckets)
        EXPECT_GT(count, 800); // about 1000 each
}

} // namespace

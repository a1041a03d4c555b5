#include "categories/namesfaces/FaceTimes.h"

#include <gtest/gtest.h>

using namespace talvendo::namesfaces;

namespace {

// Only the settings page's choices are taken; anything else is 15 minutes.
TEST(FaceTimes, LimitsComeFromTheOfferedMinutesOnly)
{
    const struct {
        int stored;
        int memorization;
        int recall;
    } cases[] = {
        {1, 60, 120},    {5, 300, 600},   {10, 600, 1200}, {15, 900, 1800},
        {0, 900, 1800},  {-5, 900, 1800}, {2, 900, 1800},  {600, 900, 1800},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(memorizationTimeLimit(c.stored), c.memorization) << c.stored;
        EXPECT_EQ(recallTimeLimit(c.stored), c.recall) << c.stored;
    }
}

// The kept time: two decimals with halves to even, never past the limit
// and never below zero; written as the number's text.
TEST(FaceTimes, KeptTimesAreRoundedAndBounded)
{
    const struct {
        float used;
        int limit;
        const char* text;
    } cases[] = {
        {7.125f, 60, "7.12"},
        {7.135f, 60, "7.14"},
        {0.3f, 60, "0.3"},      // a finish within a second keeps its time
        {-0.4f, 60, "0"},       // the clock starts half a second ahead
        {60.004f, 60, "60"},
        {75.5f, 60, "60"},
        {1800.0f, 1800, "1800"},
        {1912.37f, 1800, "1800"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stageTimeText(keptStageTime(c.used, c.limit), QStringLiteral(".")), QString::fromLatin1(c.text))
            << c.used << " of " << c.limit;
    EXPECT_EQ(stageTimeText(keptStageTime(7.125f, 60), QStringLiteral(",")), QStringLiteral("7,12"));
    EXPECT_EQ(stageTimeText(static_cast<float>(memorizationTimeLimit(1)), QStringLiteral(".")), QStringLiteral("60"));
}

TEST(FaceTimes, ResultTimesShowTwoDecimals)
{
    const struct {
        const char* stored;
        const char* separator;
        const char* shown;
    } cases[] = {
        {"7.12", ".", "7.12"}, {"60", ".", "60.00"},  {"1800", ".", "1800.00"}, {"0.3", ".", "0.30"},
        {"7,12", ",", "7,12"}, {"", ".", ""},          {"abc", ".", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultTimeText(QString::fromLatin1(c.stored), QString::fromLatin1(c.separator)),
                  QString::fromLatin1(c.shown))
            << "'" << c.stored << "'";
}

} // namespace

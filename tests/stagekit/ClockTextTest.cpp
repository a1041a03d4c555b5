#include "stagekit/ClockText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

struct RunningCase {
    float seconds;
    ClockFormat format;
    const char* text;
};

TEST(ClockText, RunningFaceRoundsToTheEvenSecond)
{
    constexpr auto MS = ClockFormat::MinutesSeconds;
    constexpr auto HMS = ClockFormat::HoursMinutesSeconds;
    const RunningCase cases[] = {
        {-0.5f, MS, "00:00"},  {0.0f, MS, "00:00"},    {0.5f, MS, "00:00"},   {0.51f, MS, "00:01"},
        {1.5f, MS, "00:02"},   {2.5f, MS, "00:02"},    {59.49f, MS, "00:59"}, {59.5f, MS, "01:00"},
        {89.7f, MS, "01:30"},  {3599.4f, MS, "59:59"}, {3600.0f, MS, "60:00"},
        // Minutes keep their last two digits: a clock without limit wraps at 100 minutes.
        {6000.0f, MS, "00:00"}, {6061.0f, MS, "01:01"},
        // A time left that has run below zero shows as zero.
        {-0.6f, MS, "00:00"},  {-61.0f, MS, "00:00"},
        {-0.5f, HMS, "0:00:00"}, {59.5f, HMS, "0:01:00"}, {3599.4f, HMS, "0:59:59"}, {3599.5f, HMS, "1:00:00"},
        {7199.6f, HMS, "2:00:00"},
    };
    for (const RunningCase& c : cases)
        EXPECT_EQ(clockRunningText(c.seconds, c.format), QLatin1String(c.text)) << "at " << c.seconds << " s";
}

struct LimitCase {
    int limit;
    LimitTextKind kind;
    const char* text;
};

TEST(ClockText, LimitFacePerKind)
{
    constexpr auto Pad = LimitTextKind::PaddedMinutes;
    constexpr auto Plain = LimitTextKind::PlainMinutes;
    constexpr auto HMS = LimitTextKind::HoursMinutesSeconds;
    constexpr auto MS = LimitTextKind::MinutesSeconds;
    const LimitCase cases[] = {
        {60, Pad, "01:00"},   {300, Pad, "05:00"},    {1800, Pad, "30:00"},   {3600, Pad, "60:00"}, {0, Pad, "00:00"},
        {60, Plain, "1:00"},  {600, Plain, "10:00"},  {3600, Plain, "60:00"}, {0, Plain, "0:00"},
        {120, HMS, "0:02:00"}, {180, HMS, "0:03:00"}, {7200, HMS, "2:00:00"}, {0, HMS, "0:00:00"},
        {60, MS, "01:00"},    {150, MS, "02:30"},     {510, MS, "08:30"},     {1410, MS, "23:30"},  {0, MS, "00:00"},
    };
    for (const LimitCase& c : cases)
        EXPECT_EQ(clockLimitText(c.limit, c.kind), QLatin1String(c.text))
            << c.limit << " s, kind " << static_cast<int>(c.kind);
}

TEST(ClockText, UsedTimeKeepsTwoDecimalsAndCrossesMidnight)
{
    // Started half a second late on purpose: startTime is the activation plus half.
    EXPECT_FLOAT_EQ(measureUsedTime(0.5f, 7.625f, 0.5f, nullptr), 7.12f); // an exact tie goes to the even digit
    EXPECT_FLOAT_EQ(measureUsedTime(10.5f, 10.0f, 0.5f, nullptr), -0.5f); // exactly -half is no midnight

    // Activated 0.2 s before midnight: the start lies 0.3 s past 86400.
    const float start = 86399.8f + 0.5f;
    int reads = 0;
    const auto again = [&reads](float value) {
        return [&reads, value] {
            ++reads;
            return value;
        };
    };
    EXPECT_NEAR(measureUsedTime(start, 0.2f, 0.5f, again(0.2f)), -0.1f, 0.006f);
    EXPECT_EQ(reads, 1);
    // The second reading is the one that counts.
    EXPECT_NEAR(measureUsedTime(start, 9.0f, 0.5f, again(10.0f)), 9.7f, 0.006f);
}

TEST(ClockText, ConfirmationWaitsForTheSecondsLeftAtMostFive)
{
    const struct {
        float left;
        int ticks;
    } cases[] = {
        {62.3f, 5}, {12.0f, 5}, {4.6f, 5}, {4.5f, 4}, {4.4f, 4}, {3.6f, 4}, {3.5f, 4}, {3.4f, 3},
        {2.5f, 2},  {1.2f, 1},  // half a second or less still answers, after one second
        {0.5f, 1},  {0.3f, 1},  {0.0f, 1}, {-0.4f, 1}, {-3.0f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(confirmationTimeout(100, 100.0f - c.left), c.ticks) << c.left << " s left";
}

} // namespace

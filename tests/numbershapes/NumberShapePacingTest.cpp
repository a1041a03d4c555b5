/*
 * Tests the timing rules of the Number-Shape stages: when each item or question falls due, which
 * one is on screen, when the beep sounds, and how stage times are clamped, rounded and written on
 * the category. Steps follow an absolute schedule from the first one, so a late tick does not
 * shift later steps. The last test runs a whole memorization stage through late ticks on a fake
 * clock.
 */
#include "categories/numbershapes/NumberShapePacing.h"

#include "NumberShapeFixture.h"

using namespace talvendo;
using namespace talvendo::numbershapes;

namespace {

TEST(NumberShapePacing, StepsFallDueOnAnAbsoluteScheduleFromTheFirstActivation)
{
    const struct {
        int seconds;
        int step;
        float due;
    } deadlines[] = {
        {itemSeconds, 1, 0.0f},     {itemSeconds, 2, 2.0f},       {itemSeconds, 151, 300.0f},
        {itemSeconds, 300, 598.0f}, {questionSeconds, 1, 0.0f},   {questionSeconds, 2, 4.0f},
        {questionSeconds, 76, 300.0f}, {questionSeconds, 300, 1196.0f},
    };
    // Step n is due at (n − 1) × its seconds: item 151 at 150 × 2 = 300 s, and question 76 at 75 ×
    // 4 = 300 s.
    for (const auto& d : deadlines)
        EXPECT_EQ(stepDueSeconds(d.step, d.seconds), d.due) << d.seconds << " s, step " << d.step;

    const struct {
        float elapsed;
        int step;
        int seconds;
        bool due;
    } cases[] = {
        {0.0f, 1, itemSeconds, true},
        {1.99f, 2, itemSeconds, false},
        {1.996f, 2, itemSeconds, true}, // the clock counts in hundredths
        {2.0f, 2, itemSeconds, true},
        {2.01f, 2, itemSeconds, true},
        {597.99f, 300, itemSeconds, false},
        {598.0f, 300, itemSeconds, true},
        {600.0f, 301, itemSeconds, false}, // nothing after the last item
        {3.99f, 2, questionSeconds, false},
        {4.0f, 2, questionSeconds, true},
        {1196.0f, 300, questionSeconds, true},
        {1200.0f, 301, questionSeconds, false}, // nothing after the last question
        {1300.0f, 302, questionSeconds, false},
    };
    // Elapsed time is taken to the hundredth first, so 1.996 s counts as 2.00 and item 2 is due;
    // steps past 300 are not due however late it gets.
    for (const auto& c : cases)
        EXPECT_EQ(stepIsDue(c.elapsed, c.step, c.seconds), c.due)
            << "elapsed " << c.elapsed << ", step " << c.step << ", every " << c.seconds << " s";
}

TEST(NumberShapePacing, ALateTickDelaysOneStepAndNotTheOnesAfterIt)
{
    // Item 2 shown 0.4 s late: item 3 is still due at 4 s, not at 4.4 s.
    EXPECT_TRUE(stepIsDue(4.0f, 3, itemSeconds));
    const struct {
        float elapsed;
        int seconds;
        int onScreen;
    } cases[] = {
        {-0.3f, itemSeconds, 1},  {0.0f, itemSeconds, 1},     {1.99f, itemSeconds, 1},
        {2.0f, itemSeconds, 2},   {2.4f, itemSeconds, 2},     {4.0f, itemSeconds, 3},
        {598.0f, itemSeconds, 300}, {600.4f, itemSeconds, 300}, {0.0f, questionSeconds, 1},
        {4.0f, questionSeconds, 2}, {1195.99f, questionSeconds, 299}, {1196.0f, questionSeconds, 300},
        {1200.49f, questionSeconds, 300},
    };
    // The step on screen is the last one due, held at 1 before the clock reaches zero and at 300
    // after the end.
    for (const auto& c : cases)
        EXPECT_EQ(stepOnScreen(c.elapsed, c.seconds), c.onScreen) << "elapsed " << c.elapsed << ", every " << c.seconds;
}

TEST(NumberShapePacing, TheBeepComesWithEveryItemButTheFirstWhenAskedFor)
{
    const struct {
        int item;
        bool playBeep;
        bool beeps;
    } cases[] = {
        {1, true, false}, {2, true, true}, {300, true, true}, {301, true, false},
        {1, false, false}, {2, false, false}, {300, false, false},
    };
    // Only items 2 to 300 beep, and only when the beep is asked for; item 1 opens the stage
    // silently.
    for (const auto& c : cases)
        EXPECT_EQ(itemStepBeeps(c.item, c.playBeep), c.beeps) << "item " << c.item << ", beep " << c.playBeep;
}

TEST(NumberShapeStageTimes, MemorizationTimeOfAnEarlyFinish)
{
    const struct {
        float used;
        const char* dot;
        const char* comma;
    } cases[] = {
        {123.456f, "123.46", "123,46"}, // two decimals
        {123.4f, "123.4", "123,4"},
        {0.125f, "0.12", "0,12"},       // a tie goes to the even hundredth
        {599.994f, "599.99", "599,99"},
        {600.0f, "600", "600"},
        {600.3f, "600", "600"},         // confirmed after the limit fell due
        {-0.3f, "0", "0"},              // the clock's half second before the first item
    };
    // An early finish keeps the time between 0 and the 600 s limit. The text has at most two
    // decimals and drops trailing zeros, and a tie like 0.125 goes to the even 0.12.
    for (const auto& c : cases) {
        const float kept = memorizationTimeOnFinish(c.used);
        EXPECT_EQ(stageTimeText(kept, QStringLiteral(".")), QString::fromLatin1(c.dot)) << c.used;
        EXPECT_EQ(stageTimeText(kept, QStringLiteral(",")), QString::fromLatin1(c.comma)) << c.used;
    }
    EXPECT_EQ(stageTimeText(static_cast<float>(memorizationTimeLimit), QStringLiteral(".")), QStringLiteral("600"));
}

TEST(NumberShapeStageTimes, RecallTimeStaysBetweenOneSecondAndTheLimit)
{
    const struct {
        float used;
        const char* text;
    } cases[] = {
        {-0.4f, "1"}, {0.0f, "1"}, {0.99f, "1"}, {0.996f, "1"}, {1.004f, "1"},
        {1.005f, "1"}, {1.01f, "1.01"}, {523.456f, "523.46"}, {1199.99f, "1199.99"},
        {1200.0f, "1200"}, {1200.49f, "1200"}, {1500.0f, "1200"},
    };
    // Recall time is held between 1 s and 1200 s, so a negative or near-zero time shows as 1 and
    // anything past the limit shows as 1200.
    for (const auto& c : cases)
        EXPECT_EQ(stageTimeText(recallTime(c.used), QStringLiteral(".")), QString::fromLatin1(c.text)) << c.used;
}

class NumberShapeStageTimeRecord : public talvendo::testing::NumberShapeFixture {};

TEST_F(NumberShapeStageTimeRecord, TimesAreWrittenOnTheCategoryAndReplaceAnEarlierRun)
{
    // Each time goes on the category under its own attribute; writing mem_time again replaces
    // "123,46" with "600".
    recordStageTime(doc, "mem_time", 123.46f, QStringLiteral(","));
    recordStageTime(doc, "rec_time", 1200.0f, QStringLiteral(","));
    EXPECT_EQ(attr(category(), "mem_time"), "123,46");
    EXPECT_EQ(attr(category(), "rec_time"), "1200");
    recordStageTime(doc, "mem_time", 600.0f, QStringLiteral(","));
    EXPECT_EQ(attr(category(), "mem_time"), "600");
}

} // namespace

namespace {

TEST(NumberShapePacingTimeline, EveryItemComesOnItsOwnDeadlineThroughTenMinutesOfLateTicks)
{
    for (const bool playBeep : {true, false}) {
        SCOPED_TRACE(playBeep);
        ScopedFakeClock fake(36000.0);
        std::vector<int> shown;
        int beeps = 0;
        // The callback sees each item as it is shown, with its elapsed time; each must land no
        // earlier than its deadline and no more than 0.27 s after it.
        talvendo::testing::runPacedStage(fake.clock(), itemSeconds, memorizationTimeLimit, [&](int item, float elapsed) {
            // Each item within one late tick of its deadline: lateness never adds up.
            EXPECT_GE(elapsed, stepDueSeconds(item, itemSeconds)) << item;
            EXPECT_LE(elapsed, stepDueSeconds(item, itemSeconds) + 0.27f) << item;
            shown.push_back(item);
            beeps += itemStepBeeps(item, playBeep) ? 1 : 0;
        });
        // Exactly 300 items, first to last, with 299 beeps when the beep is asked for, since item
        // 1 is silent.
        ASSERT_EQ(shown.size(), 300u); // all 300, and nothing after the last
        EXPECT_EQ(shown.front(), 1);
        EXPECT_EQ(shown.back(), 300);
        EXPECT_EQ(beeps, playBeep ? 299 : 0);
    }
}

} // namespace

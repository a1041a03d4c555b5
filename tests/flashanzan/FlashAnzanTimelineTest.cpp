/*
 * Checks a level's timeline: a 5 s preparation, then each number for one interval, then an answer
 * phase, worked out as pure arithmetic on milliseconds. Tests ask the timeline which phase and
 * number hold at a given time, when the next change comes, and how wide the shrinking bars are,
 * including halves rounded to even. Other tests simulate uneven timer ticks and sum every level's
 * length to get the stage's total.
 */
#include "categories/flashanzan/FlashAnzanTimeline.h"

#include "categories/flashanzan/FlashAnzanLevels.h"
#include "core/CompetitionDocument.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace talvendo::flashanzan {
void PrintTo(const PhaseMoment& m, std::ostream* os)
{
    // The names are indexed by the enum's value, so their order must follow Phase's enumerators.
    static const char* names[] = {"Preparing", "Flashing", "Answering", "Over"};
    *os << names[static_cast<int>(m.phase)] << " number " << m.number << " +" << m.phaseElapsedMs << " ms";
}
} // namespace talvendo::flashanzan

using namespace talvendo;
using namespace talvendo::flashanzan;

namespace {

LevelTimeline timelineOf(int level)
{
    CompetitionDocument doc{QStringLiteral(".")};
    // The plan is dereferenced without a check, so the level must exist in a freshly made
    // document.
    return LevelTimeline(*levelPlan(doc, level, QStringLiteral(".")));
}

TEST(FlashAnzanTimeline, PhasesAndNumbersFollowTheLevelsDeadlines)
{
    // Level 1 is 5000 ms of preparation plus 10 × 500 = 5000 ms of numbers, so the answer opens at
    // 10000 and the level ends at 15000. phaseElapsedMs counts from the start of the current
    // phase.
    const LevelTimeline level1 = timelineOf(1);   // 10 numbers, 0.5 s, 5-s answer
    const LevelTimeline level13 = timelineOf(13); // 15 numbers, 0.3 s, 5-s answer
    const LevelTimeline level91 = timelineOf(91); // 10 six-digit numbers, 0.6 s, 15-s answer
    const struct {
        const char* name;
        const LevelTimeline& timeline;
        std::int64_t ms;
        PhaseMoment expected;
    } cases[] = {
        {"level 1 starts preparing", level1, 0, {Phase::Preparing, 0, 0}},
        {"level 1 still preparing", level1, 4999, {Phase::Preparing, 0, 4999}},
        {"level 1: number 1 as the preparation ends", level1, 5000, {Phase::Flashing, 1, 0}},
        {"level 1: number 1 for one interval", level1, 5499, {Phase::Flashing, 1, 499}},
        {"level 1: number 2", level1, 5500, {Phase::Flashing, 2, 500}},
        {"level 1: the last number", level1, 9500, {Phase::Flashing, 10, 4500}},
        {"level 1: the last number for a full interval", level1, 9999, {Phase::Flashing, 10, 4999}},
        {"level 1: the answer one interval after the last number", level1, 10000, {Phase::Answering, 0, 0}},
        {"level 1: the answer phase runs its full 5 s", level1, 14999, {Phase::Answering, 0, 4999}},
        {"level 1 over", level1, 15000, {Phase::Over, 0, 0}},
        {"level 13: number 15", level13, 5000 + 14 * 300, {Phase::Flashing, 15, 4200}},
        {"level 13: the answer", level13, 9500, {Phase::Answering, 0, 0}},
        {"level 13 over", level13, 14500, {Phase::Over, 0, 0}},
        {"level 91: number 4", level91, 6800, {Phase::Flashing, 4, 1800}},
        {"level 91: the answer", level91, 11000, {Phase::Answering, 0, 0}},
        {"level 91: answering after 14.99 s", level91, 25990, {Phase::Answering, 0, 14990}},
        {"level 91 over", level91, 26000, {Phase::Over, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.timeline.at(c.ms), c.expected) << c.name << " (" << c.ms << " ms)";
}

TEST(FlashAnzanTimeline, NextChangeIsTheNextDeadline)
{
    const LevelTimeline t = timelineOf(1);
    const struct {
        std::int64_t ms;
        std::optional<std::int64_t> next;
    } cases[] = {{0, 5000}, {4999, 5000}, {5000, 5500}, {5499, 5500}, {9500, 10000},
                 {10000, 15000}, {14999, 15000}, {15000, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(t.nextChangeMs(c.ms), c.next) << c.ms << " ms";
}

TEST(FlashAnzanTimeline, BarsShrinkFromFullToEmpty)
{
    const LevelTimeline level1 = timelineOf(1);  // answer 5 s from 10 s
    const LevelTimeline level20 = timelineOf(20); // two digits: answer 7 s
    const std::int64_t answer20 = level20.answerStartMs();
    const struct {
        const char* name;
        int width;
        int expected;
    } cases[] = {
        {"preparation at its start", level1.preparationBarWidth(0, 300), 300},
        {"preparation after 0.01 s", level1.preparationBarWidth(10, 300), 299},
        {"preparation half way", level1.preparationBarWidth(2500, 300), 150},
        {"preparation 1.23 s in", level1.preparationBarWidth(1230, 300), 226},
        {"preparation 0.01 s before its end", level1.preparationBarWidth(4990, 300), 1},
        {"preparation at its end", level1.preparationBarWidth(5000, 300), 0},
        {"answer bar full as the answer opens", level1.answerBarWidth(10000, 300), 300},
        {"answer bar not yet shrinking while flashing", level1.answerBarWidth(9000, 300), 300},
        {"answer bar 2.5 s in", level1.answerBarWidth(12500, 300), 150},
        {"answer bar at the end", level1.answerBarWidth(15000, 300), 0},
        {"7-s answer bar 0.35 s in", level20.answerBarWidth(answer20 + 350, 300), 285},
        {"7-s answer bar 6.3 s in", level20.answerBarWidth(answer20 + 6300, 300), 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.width, c.expected) << c.name;
}

TEST(FlashAnzanTimeline, ABarWidthThatEndsInAHalfGoesToTheEvenPixel)
{
    const struct {
        int outer;
        std::int64_t elapsed;
        std::int64_t length;
        int expected;
    } cases[] = {
        {300, 4975, 5000, 2}, // 1.5
        {300, 4925, 5000, 4}, // 4.5
        {300, 4958, 5000, 3}, // 2.52
        {3, 2500, 5000, 2},   // 1.5
        {5, 2500, 5000, 2},   // 2.5
        {0, 0, 5000, 0},
        {300, 100, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shrinkingBarWidth(c.outer, c.elapsed, c.length), c.expected)
            << c.outer << " x (" << c.length << " - " << c.elapsed << ") / " << c.length;
}

// Ticks that come 10 to 19 ms apart never push a number back: each number
// comes on the first tick at or after its own deadline, none is skipped or
// shown twice, and the last is as punctual as the first.
TEST(FlashAnzanTimeline, LateTicksDoNotDriftTheFastestLevel)
{
    const LevelTimeline t = timelineOf(13);
    ASSERT_EQ(t.intervalMs(), 300);
    ASSERT_EQ(t.numberCount(), 15);
    // Indexed by number 1 to 15; slot 0 stays unused.
    std::vector<std::int64_t> firstShown(16, -1);
    std::int64_t answerShown = -1;
    int onScreen = 0;
    std::int64_t now = 3;
    // The comma operator increments i before the step is computed, so steps of 10 + (i × 7) % 10
    // run through 10 to 19 ms in a varying order. The loop runs 50 ms past the end.
    for (int i = 0; now < t.endMs() + 50; ++i, now += 10 + (i * 7) % 10) {
        const PhaseMoment m = t.at(now);
        if (m.phase == Phase::Flashing && m.number != onScreen) {
            // A change of number must be to the next one only, so a skipped or repeated number
            // fails here.
            ASSERT_EQ(m.number, onScreen + 1) << "at " << now << " ms";
            onScreen = m.number;
            firstShown[static_cast<std::size_t>(onScreen)] = now;
        }
        if (m.phase == Phase::Answering && answerShown < 0)
            answerShown = now;
    }
    ASSERT_EQ(onScreen, 15);
    for (int j = 1; j <= 15; ++j) {
        // Each number's lateness is measured against its own deadline, not the previous number's
        // display time, so late ticks cannot add up.
        const std::int64_t late = firstShown[static_cast<std::size_t>(j)] - t.numberDeadlineMs(j);
        EXPECT_GE(late, 0) << "number " << j;
        EXPECT_LT(late, 20) << "number " << j;
    }
    // Level 13's answer opens at 5000 + 15 × 300 = 9500 ms.
    EXPECT_GE(answerShown - 9500, 0);
    EXPECT_LT(answerShown - 9500, 20);
}

TEST(FlashAnzanTimeline, AnUninterruptedStageLastsAbout1874Seconds)
{
    // 91 preparations of 5 s, every number's interval and every full answer
    // phase of 2 x digits + 3 s.
    EXPECT_EQ(uninterruptedStageMs(), 1874100);

    std::int64_t sum = 0;
    CompetitionDocument doc{QStringLiteral(",")};
    // Each level's end time read from the document's plan with a comma separator must add up to
    // the same total.
    for (int n = 1; n <= flashAnzanLevelCount; ++n)
        sum += LevelTimeline(*levelPlan(doc, n, QStringLiteral(","))).endMs();
    EXPECT_EQ(sum, 1874100) << "the same from the document's texts";
}

} // namespace

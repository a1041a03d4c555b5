/*
 * Turns a level's number count, pace and answer time into a timeline in milliseconds from the
 * level's start: a fixed preparation span, one interval per number, then the answer span. at()
 * names the phase and the number for any moment. nextChangeMs gives the moment that result next
 * changes, and the two bar widths shrink across the preparation and answer spans. Everything is
 * computed from the time passed in; the class keeps no clock.
 */
#include "categories/flashanzan/FlashAnzanTimeline.h"

#include "categories/flashanzan/FlashAnzanLevels.h"
#include "core/CompetitionDocument.h"

#include <QString>

namespace talvendo::flashanzan {

// Negative inputs count as 0; the answer time widens to 64 bits before it is multiplied by 1000.
LevelTimeline::LevelTimeline(int numberCount, int intervalMs, int answerSeconds)
    : numberCount_(numberCount > 0 ? numberCount : 0)
    , intervalMs_(intervalMs > 0 ? intervalMs : 0)
    , answerMs_(answerSeconds > 0 ? std::int64_t{answerSeconds} * 1000 : 0)
{
}

LevelTimeline::LevelTimeline(const LevelPlan& plan)
    : LevelTimeline(plan.numberCount, plan.intervalMs, plan.traits.answerSeconds)
{
}

std::int64_t LevelTimeline::numberDeadlineMs(int j) const
{
    // The moment number j (from 1) appears: preparationMs for the first, one interval later for
    // each after it.
    return preparationMs + std::int64_t{j - 1} * intervalMs_;
}

std::int64_t LevelTimeline::answerStartMs() const
{
    return preparationMs + std::int64_t{numberCount_} * intervalMs_;
}

std::int64_t LevelTimeline::endMs() const
{
    return answerStartMs() + answerMs_;
}

PhaseMoment LevelTimeline::at(std::int64_t msSinceStart) const
{
    const std::int64_t t = msSinceStart < 0 ? 0 : msSinceStart;
    if (t < preparationMs)
        return {Phase::Preparing, 0, t};
    // With no numbers or a zero interval, answerStartMs equals preparationMs, so this branch and
    // its division are never reached.
    if (t < answerStartMs()) {
        const std::int64_t intoFlash = t - preparationMs;
        // At 650 ms into the flash with a 300 ms interval, this gives 650 / 300 + 1 = 3.
        return {Phase::Flashing, static_cast<int>(intoFlash / intervalMs_) + 1, intoFlash};
    }
    if (t < endMs())
        return {Phase::Answering, 0, t - answerStartMs()};
    return {Phase::Over, 0, t - endMs()};
}

std::optional<std::int64_t> LevelTimeline::nextChangeMs(std::int64_t msSinceStart) const
{
    const PhaseMoment m = at(msSinceStart);
    switch (m.phase) {
    case Phase::Preparing: return preparationMs;
    // After the last number, the next change is the start of the answer span.
    case Phase::Flashing: return m.number < numberCount_ ? numberDeadlineMs(m.number + 1) : answerStartMs();
    case Phase::Answering: return endMs();
    case Phase::Over: break;
    }
    return std::nullopt;
}

int LevelTimeline::preparationBarWidth(std::int64_t msSinceStart, int outerWidth) const
{
    return shrinkingBarWidth(outerWidth, msSinceStart, preparationMs);
}

int LevelTimeline::answerBarWidth(std::int64_t msSinceStart, int outerWidth) const
{
    // Before the answer span starts, the elapsed time is negative, so the bar stays full.
    return shrinkingBarWidth(outerWidth, msSinceStart - answerStartMs(), answerMs_);
}

int shrinkingBarWidth(int outerWidth, std::int64_t elapsedMs, std::int64_t lengthMs)
{
    if (outerWidth <= 0 || lengthMs <= 0 || elapsedMs >= lengthMs)
        return 0;
    if (elapsedMs <= 0)
        return outerWidth;
    // Whole numbers throughout, so a tie is a true tie.
    const std::int64_t numerator = std::int64_t{outerWidth} * (lengthMs - elapsedMs);
    std::int64_t q = numerator / lengthMs;
    const std::int64_t twiceRest = 2 * (numerator % lengthMs);
    // Rounds half to even. Width 3, length 2 and 1 ms elapsed give 3 / 2: q is 1, which is odd, so
    // the width becomes 2. Width 5 gives q 2, which is even, so it stays 2.
    if (twiceRest > lengthMs || (twiceRest == lengthMs && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}

std::int64_t uninterruptedStageMs()
{
    std::int64_t total = 0;
    for (int n = 1; n <= flashAnzanLevelCount; ++n) {
        const FlashAnzanLevel level = flashAnzanLevel(n);
        // The result is dereferenced at once, so every table level's `hane` must be 1 to 6; the
        // table's values are used, not the document's.
        const HaneTraits traits = *haneTraits(QString::number(level.hane));
        total += LevelTimeline(level.islem, flashIntervalMs(level.hiz), traits.answerSeconds).endMs();
    }
    return total;
}

} // namespace talvendo::flashanzan

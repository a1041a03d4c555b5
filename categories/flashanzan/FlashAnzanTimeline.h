#pragma once

#include <cstdint>
#include <optional>

namespace talvendo::flashanzan {

struct LevelPlan;

// The phases of one level, in order.
enum class Phase {
    Preparing, // the level's data and the shrinking 5-s bar
    Flashing,  // one number at a time
    Answering, // the answer box and its shrinking bar
    Over,      // the answer is taken; the next level starts
};

// Where a level stands at a moment.
struct PhaseMoment {
    Phase phase = Phase::Preparing;
    int number = 0;                  // while flashing: j of the number on screen (Islem_j), else 0
    std::int64_t phaseElapsedMs = 0; // since the phase began
    friend bool operator==(const PhaseMoment&, const PhaseMoment&) = default;
};

// The course of a level as a function of the milliseconds since it started.
// Every moment is an absolute deadline from the start, so a late tick never
// pushes the later numbers back: number j is due at 5 s + (j - 1) x interval
// (number 1 on the moment the preparation ends), the answer phase one
// interval after the last number, and the answer phase always runs its full
// length. A phase is entered on its deadline itself (a moment at 5000 ms is
// already flashing).
class LevelTimeline {
public:
    static constexpr std::int64_t preparationMs = 5000;

    LevelTimeline(int numberCount, int intervalMs, int answerSeconds);
    explicit LevelTimeline(const LevelPlan& plan);

    int numberCount() const { return numberCount_; }
    int intervalMs() const { return intervalMs_; }
    std::int64_t answerMs() const { return answerMs_; }

    // When number j (1 .. numberCount) comes on screen.
    std::int64_t numberDeadlineMs(int j) const;
    // When the answer phase opens, and when it ends (the level is over).
    std::int64_t answerStartMs() const;
    std::int64_t endMs() const;

    PhaseMoment at(std::int64_t msSinceStart) const;

    // The next moment after `msSinceStart` at which the screen changes phase
    // or number; nothing once the level is over.
    std::optional<std::int64_t> nextChangeMs(std::int64_t msSinceStart) const;

    // The widths of the two shrinking bars inside their outer boxes.
    int preparationBarWidth(std::int64_t msSinceStart, int outerWidth) const;
    int answerBarWidth(std::int64_t msSinceStart, int outerWidth) const;

private:
    int numberCount_;
    int intervalMs_;
    std::int64_t answerMs_;
};

// A bar that shrinks from the outer width to nothing over `lengthMs`:
// outer x (length - elapsed) / length, rounded half to even; full before the
// start, empty at and after the end.
int shrinkingBarWidth(int outerWidth, std::int64_t elapsedMs, std::int64_t lengthMs);

// How long the stage lasts when nobody interrupts it: every level of the
// level table with its preparation, its numbers and its full answer phase.
std::int64_t uninterruptedStageMs();

} // namespace talvendo::flashanzan

#pragma once

#include "core/StageTime.h"

#include <QString>

namespace talvendo {

// How a running stage clock writes the time used.
enum class ClockFormat {
    MinutesSeconds,      // "00:00" up; minutes keep their last two digits
    HoursMinutesSeconds, // "0:00:00" up
};

// How a stopped clock writes its limit.
enum class LimitTextKind {
    PaddedMinutes,       // 300 s -> "05:00"
    PlainMinutes,        // 300 s -> "5:00"
    HoursMinutesSeconds, // 300 s -> "0:05:00"
    MinutesSeconds,      // 150 s -> "02:30"
};

// The face of a running clock for a time in seconds: the seconds are
// rounded to the whole second (a tie to the even neighbour) and a negative
// time shows as zero.
QString clockRunningText(float seconds, ClockFormat format);

// The face of a clock stopped on its limit (whole seconds).
QString clockLimitText(int timeLimit, LimitTextKind kind);

// The seconds a stage confirmation waits before it answers No by itself:
// the whole seconds left on the stage clock, at most 5. With half a second
// or less left (or the clock already past its limit) the box still answers
// after one second, so it can never stay open for good.
int confirmationTimeout(int timeLimit, float usedTime);

} // namespace talvendo

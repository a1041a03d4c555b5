#pragma once

#include <QString>
#include <functional>

namespace talvendo {

// The one midnight rule: seconds from a start time to now, both times of
// day; an elapsed time below -half means that midnight has passed, and the
// day is added.
float elapsedSince(float start, float now, float half);

// A stage time since `startTime`, to two decimals. When midnight has passed
// the clock is read again (readAgain, when given) and that reading counts.
float measureUsedTime(float startTime, float now, float half, const std::function<float()>& readAgain);

// The stage time a window records: rounded to two decimals, never above the
// limit (when there is one, limit > 0) nor below the floor.
float keptStageTime(float measured, int limit, float floor);

// The concentration countdown at a moment: its two-digit text ("60" ...
// "00") and whether it has run out.
struct CountdownReading {
    QString text;
    bool ended = false;
};
CountdownReading countdownReading(float length, float start, float now, float half);

} // namespace talvendo

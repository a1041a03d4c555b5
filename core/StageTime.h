#pragma once

#include <QString>

namespace talvendo {

// Seconds from a start time to now, both times of day: an elapsed time
// below -half means that midnight has passed, and the day is added.
float elapsedSince(float start, float now, float half);

// The concentration countdown at a moment: its two-digit text ("60" ...
// "00") and whether it has run out.
struct CountdownReading {
    QString text;
    bool ended = false;
};
CountdownReading countdownReading(float length, float start, float now, float half);

} // namespace talvendo

/*
 * Turns times of day in seconds into elapsed stage times. A difference below -half is treated as a
 * pass through midnight, and a day of 86400 seconds is added. Results are rounded to two decimals,
 * then either capped and floored for recording or turned into the two-digit countdown text.
 */
#include "core/StageTime.h"

#include "platform/Rounding.h"

#include <algorithm>

namespace talvendo {

float elapsedSince(float start, float now, float half)
{
    float elapsed = now - start;
    // Example: start 86390 and now 5 give 86400 - 86390 + 5 = 15. A small negative difference, no
    // lower than -half, is returned unchanged.
    if (elapsed < -half)
        elapsed = 86400.0f - start + now;
    return elapsed;
}

float measureUsedTime(float startTime, float now, float half, const std::function<float()>& readAgain)
{
    const float used = roundHalfEven(now - startTime, 2);
    if (used >= -half)
        return used;
    // Without readAgain, the first reading is used again.
    const float later = readAgain ? readAgain() : now;
    return static_cast<float>(roundHalfEven(static_cast<double>(elapsedSince(startTime, later, half)), 2));
}

float keptStageTime(float measured, int limit, float floor)
{
    float kept = roundHalfEven(measured, 2);
    if (limit > 0)
        kept = std::min(kept, static_cast<float>(limit));
    // The floor is applied after the limit, so the floor wins when it is above the limit.
    return std::max(kept, floor);
}

CountdownReading countdownReading(float length, float start, float now, float half)
{
    const float remaining = roundHalfEven(length - elapsedSince(start, now, half), 2);
    if (remaining <= 0.0f)
        return {QStringLiteral("00"), true};
    // A value k shows while the remaining time lies between k - 0.5 and k + 0.5.
    const QString digits = QStringLiteral("0") + QString::number(roundToWhole(remaining));
    // Prefixing "0" and keeping the last two characters turns 7 into "07" and leaves 45 as "45". A
    // remaining time above 0 that rounds to 0 whole shows "00" without ending.
    return {digits.right(2), false};
}

} // namespace talvendo

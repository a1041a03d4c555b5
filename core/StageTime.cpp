#include "core/StageTime.h"

#include "platform/Rounding.h"

namespace talvendo {

float elapsedSince(float start, float now, float half)
{
    float elapsed = now - start;
    if (elapsed < -half)
        elapsed = 86400.0f - start + now;
    return elapsed;
}

CountdownReading countdownReading(float length, float start, float now, float half)
{
    const float remaining = roundHalfEven(length - elapsedSince(start, now, half), 2);
    if (remaining <= 0.0f)
        return {QStringLiteral("00"), true};
    // A value k shows while the remaining time lies between k - 0.5 and k + 0.5.
    const QString digits = QStringLiteral("0") + QString::number(roundToWhole(remaining));
    return {digits.right(2), false};
}

} // namespace talvendo

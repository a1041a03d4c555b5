#include "categories/namesfaces/FaceTimes.h"

#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace talvendo::namesfaces {

int memorizationMinutes(int storedMinutes)
{
    switch (storedMinutes) {
    case 1:
    case 5:
    case 10:
    case 15: return storedMinutes;
    default: return defaultMemorizationMinutes;
    }
}

int memorizationTimeLimit(int storedMinutes)
{
    return memorizationMinutes(storedMinutes) * 60;
}

int recallTimeLimit(int storedMinutes)
{
    return 2 * memorizationTimeLimit(storedMinutes);
}

float keptStageTime(float usedTime, int timeLimit)
{
    float kept = roundHalfEven(usedTime, 2);
    if (kept > static_cast<float>(timeLimit))
        kept = static_cast<float>(timeLimit);
    if (kept < 0.0f)
        kept = 0.0f;
    return kept;
}

QString stageTimeText(float seconds, const QString& decimalSeparator)
{
    return singleText(seconds, decimalSeparator);
}

QString resultTimeText(const QString& stored, const QString& decimalSeparator)
{
    const std::optional<double> value = parseNumberText(stored, decimalSeparator);
    if (!value)
        return {};
    return fixed2Text(*value, decimalSeparator);
}

} // namespace talvendo::namesfaces

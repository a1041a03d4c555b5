#include "stagekit/ClockText.h"

#include "platform/Rounding.h"

namespace talvendo {

namespace {

QString twoDigits(long long value)
{
    if (value < 0)
        value = 0;
    return (QStringLiteral("0") + QString::number(value)).right(2);
}

} // namespace

QString clockRunningText(float seconds, ClockFormat format)
{
    const long long whole = roundToWhole(seconds);
    const long long r = whole < 0 ? 0 : whole;
    if (format == ClockFormat::HoursMinutesSeconds)
        return QString::number(r / 3600) + QLatin1Char(':') + twoDigits((r / 60) % 60) + QLatin1Char(':')
            + twoDigits(r % 60);
    return twoDigits(r / 60) + QLatin1Char(':') + twoDigits(r % 60);
}

QString clockLimitText(int timeLimit, LimitTextKind kind)
{
    switch (kind) {
    case LimitTextKind::PaddedMinutes: return twoDigits(timeLimit / 60) + QStringLiteral(":00");
    case LimitTextKind::PlainMinutes: return QString::number(timeLimit / 60) + QStringLiteral(":00");
    case LimitTextKind::HoursMinutesSeconds:
        return clockRunningText(static_cast<float>(timeLimit), ClockFormat::HoursMinutesSeconds);
    case LimitTextKind::MinutesSeconds:
        return clockRunningText(static_cast<float>(timeLimit), ClockFormat::MinutesSeconds);
    }
    return {};
}

int confirmationTimeout(int timeLimit, float usedTime)
{
    const float left = static_cast<float>(timeLimit) - usedTime;
    const long long n = roundToWhole(left);
    if (n <= 0)
        return 1;
    return n < 5 ? static_cast<int>(n) : 5;
}

} // namespace talvendo

#include "platform/TimeOfDayClock.h"

#include <QTime>
#include <cmath>

namespace talvendo {

namespace {
constexpr double secondsPerDay = 86400.0;
constexpr qint64 msecsPerDay = 86400000;

double wrapDay(double seconds)
{
    double wrapped = std::fmod(seconds, secondsPerDay);
    if (wrapped < 0)
        wrapped += secondsPerDay;
    return wrapped;
}

std::shared_ptr<TimeOfDayClock>& installedClock()
{
    static std::shared_ptr<TimeOfDayClock> clock = std::make_shared<SystemTimeOfDayClock>();
    return clock;
}
} // namespace

SystemTimeOfDayClock::SystemTimeOfDayClock()
    : anchorMsecs_(QTime::currentTime().msecsSinceStartOfDay())
{
    sinceAnchor_.start();
}

float SystemTimeOfDayClock::secondsSinceMidnight() const
{
    const qint64 msecs = (anchorMsecs_ + sinceAnchor_.elapsed()) % msecsPerDay;
    return static_cast<float>(static_cast<double>(msecs) / 1000.0);
}

float FakeTimeOfDayClock::secondsSinceMidnight() const
{
    return static_cast<float>(seconds_);
}

void FakeTimeOfDayClock::set(double seconds)
{
    seconds_ = wrapDay(seconds);
}

void FakeTimeOfDayClock::advance(double seconds)
{
    set(seconds_ + seconds);
}

float timeOfDay()
{
    return installedClock()->secondsSinceMidnight();
}

TimeOfDayClock& timeOfDayClock()
{
    return *installedClock();
}

std::shared_ptr<TimeOfDayClock> installTimeOfDayClock(std::shared_ptr<TimeOfDayClock> clock)
{
    auto previous = installedClock();
    installedClock() = std::move(clock);
    return previous;
}

ScopedFakeClock::ScopedFakeClock(double seconds)
    : fake_(std::make_shared<FakeTimeOfDayClock>(seconds))
    , previous_(installTimeOfDayClock(fake_))
{
}

ScopedFakeClock::~ScopedFakeClock()
{
    installTimeOfDayClock(previous_);
}

} // namespace talvendo

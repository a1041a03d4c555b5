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

double SystemTimeOfDayClock::monotonicSeconds() const
{
    return static_cast<double>(sinceAnchor_.nsecsElapsed()) / 1e9;
}

FakeTimeOfDayClock::FakeTimeOfDayClock(double seconds)
    : seconds_(wrapDay(seconds))
    , monotonic_(seconds_)
{
}

float FakeTimeOfDayClock::secondsSinceMidnight() const
{
    return static_cast<float>(seconds_);
}

void FakeTimeOfDayClock::set(double seconds)
{
    const double next = wrapDay(seconds);
    double step = next - seconds_;
    if (step < -secondsPerDay / 2)
        step += secondsPerDay;
    monotonic_ += step;
    seconds_ = next;
}

void FakeTimeOfDayClock::advance(double seconds)
{
    monotonic_ += seconds;
    seconds_ = wrapDay(seconds_ + seconds);
}

float timeOfDay()
{
    return installedClock()->secondsSinceMidnight();
}

double monotonicNow()
{
    return installedClock()->monotonicSeconds();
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

#pragma once

#include <QElapsedTimer>
#include <memory>

namespace talvendo {

// Seconds since midnight in single precision: the clock every stage time,
// countdown and reseed reads. Wraps from 86400 back to 0 at midnight.
class TimeOfDayClock {
public:
    virtual ~TimeOfDayClock() = default;
    virtual float secondsSinceMidnight() const = 0;
};

// Reads the wall clock once, then advances from a monotonic clock, so that a
// clock adjustment or a daylight-saving step is never taken for midnight.
class SystemTimeOfDayClock final : public TimeOfDayClock {
public:
    SystemTimeOfDayClock();
    float secondsSinceMidnight() const override;

private:
    qint64 anchorMsecs_ = 0;
    QElapsedTimer sinceAnchor_;
};

// A clock that tests and benchmarks drive by hand.
class FakeTimeOfDayClock final : public TimeOfDayClock {
public:
    explicit FakeTimeOfDayClock(double seconds = 0.0) { set(seconds); }
    float secondsSinceMidnight() const override;
    void set(double seconds);
    void advance(double seconds);
    double exact() const { return seconds_; }

private:
    double seconds_ = 0.0;
};

// The clock the whole program reads.
float timeOfDay();
TimeOfDayClock& timeOfDayClock();

// Replaces the program's clock (for tests); the previous one is returned.
std::shared_ptr<TimeOfDayClock> installTimeOfDayClock(std::shared_ptr<TimeOfDayClock> clock);

// Keeps a fake clock installed for one scope and puts the old one back.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(double seconds = 0.0);
    ~ScopedFakeClock();
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
    FakeTimeOfDayClock& clock() { return *fake_; }

private:
    std::shared_ptr<FakeTimeOfDayClock> fake_;
    std::shared_ptr<TimeOfDayClock> previous_;
};

} // namespace talvendo

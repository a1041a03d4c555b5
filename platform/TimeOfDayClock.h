#pragma once

#include <QElapsedTimer>
#include <memory>

namespace talvendo {

// Seconds since midnight in single precision: the clock every stage time,
// countdown and reseed reads. Wraps from 86400 back to 0 at midnight.
//
// Beside it, the same clock read as a monotonic count of seconds in double
// precision: elapsed times and the deadlines of paced steps are measured on
// it, so they neither lose precision late in the day nor jump at midnight.
class TimeOfDayClock {
public:
    virtual ~TimeOfDayClock() = default;
    virtual float secondsSinceMidnight() const = 0;
    // Seconds from an origin of the clock's own; never goes back.
    virtual double monotonicSeconds() const = 0;
};

// Reads the wall clock once, then advances from a monotonic clock, so that a
// clock adjustment or a daylight-saving step is never taken for midnight.
class SystemTimeOfDayClock final : public TimeOfDayClock {
public:
    SystemTimeOfDayClock();
    float secondsSinceMidnight() const override;
    double monotonicSeconds() const override;

private:
    qint64 anchorMsecs_ = 0;
    QElapsedTimer sinceAnchor_;
};

// A clock that tests and benchmarks drive by hand.
class FakeTimeOfDayClock final : public TimeOfDayClock {
public:
    explicit FakeTimeOfDayClock(double seconds = 0.0);
    float secondsSinceMidnight() const override;
    // Follows every set() and advance(); a set() that goes back by more than
    // half a day is taken as midnight passing.
    double monotonicSeconds() const override { return monotonic_; }
    void set(double seconds);
    void advance(double seconds);
    double exact() const { return seconds_; }

private:
    double seconds_ = 0.0;
    double monotonic_ = 0.0;
};

// The clock the whole program reads.
float timeOfDay();
double monotonicNow();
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

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <deque>
#include <functional>

namespace talvendo::cards {

// The flight of a card (or of the empty marker) from the deck list to its
// slot: steps of about 15 pixels, all of them within 0.2 seconds, so a
// longer way is flown faster. A card left behind in the list shrinks
// towards its top-left corner as the flight goes on.
inline constexpr double flightSeconds = 0.2;
inline constexpr double flightStepPixels = 15.0;

// The larger of the two distances over 15, rounded half to even, and at
// least one step, so a source on its target still lands.
int flightSteps(double dx, double dy);

class FlightPlan {
public:
    // `source` is the flying picture's start (the list card or the
    // empty-card button), `target` the top-left corner of the slot's card
    // area, both in window pixels.
    FlightPlan(const QRectF& source, const QPointF& target, bool shrinksListCard);

    int steps() const { return steps_; }
    // Where the flying picture stands after step i (1 to steps()); its size
    // stays the source's.
    QRectF frame(int step) const;
    // The size of the list card left behind after step i: smaller by one
    // step's share each time, never below 0; the source size when nothing
    // shrinks.
    QSizeF listCardSize(int step) const;
    // Seconds from the start at which step i is due, on a monotonic clock.
    double dueAt(int step) const { return flightSeconds * step / steps_; }

private:
    QRectF source_;
    QPointF target_;
    bool shrinks_;
    int steps_;
};

// Input that arrives while a card flies is held and handled after it
// lands, in the order it came; an input that starts a new flight holds the
// rest again. So a second placement can never start mid-flight.
class HeldInput {
public:
    bool flying() const { return flying_; }
    void takeOff() { flying_ = true; }
    // Runs `input` at once unless a flight is under way, else keeps it.
    void handle(std::function<void()> input);
    // The flight has landed: runs what was held until one of the inputs
    // starts another flight.
    void landed();
    std::size_t held() const { return held_.size(); }

private:
    bool flying_ = false;
    std::deque<std::function<void()>> held_;
};

} // namespace talvendo::cards

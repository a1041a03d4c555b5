/*
 * Plans a card's straight flight from a source rectangle to a target point in equal steps. It can
 * also shrink a list card to nothing over those steps. HeldInput queues input while a card is
 * flying and replays it in order once landed() is called.
 */
#include "categories/cards/CardFlight.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace talvendo::cards {

int flightSteps(double dx, double dy)
{
    const double way = std::max(std::abs(dx), std::abs(dy));
    // The step count never falls below 1, so the divisions by steps_ in frame and listCardSize
    // never divide by zero.
    return static_cast<int>(std::max<long long>(1, roundToWhole(way / flightStepPixels)));
}

FlightPlan::FlightPlan(const QRectF& source, const QPointF& target, bool shrinksListCard)
    : source_(source)
    , target_(target)
    , shrinks_(shrinksListCard)
    , steps_(flightSteps(source.x() - target.x(), source.y() - target.y()))
{
}

QRectF FlightPlan::frame(int step) const
{
    const double stepX = (target_.x() - source_.x()) / steps_;
    const double stepY = (target_.y() - source_.y()) / steps_;
    // Only the position moves: frame(0) is the source and frame(steps_) sits at the target, with
    // the size kept.
    return {source_.x() + stepX * step, source_.y() + stepY * step, source_.width(), source_.height()};
}

QSizeF FlightPlan::listCardSize(int step) const
{
    if (!shrinks_)
        return source_.size();
    // Width and height fall linearly to 0 at step steps_; the max keeps a step past the end from
    // going negative.
    const double w = source_.width() - source_.width() / steps_ * step;
    const double h = source_.height() - source_.height() / steps_ * step;
    return {std::max(0.0, w), std::max(0.0, h)};
}

void HeldInput::handle(std::function<void()> input)
{
    if (flying_) {
        held_.push_back(std::move(input));
        return;
    }
    input();
}

void HeldInput::landed()
{
    flying_ = false;
    // flying_ is checked before each replay, so if a replayed input sets it again, the remaining
    // inputs stay held until the next landed().
    while (!flying_ && !held_.empty()) {
        std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        next();
    }
}

} // namespace talvendo::cards

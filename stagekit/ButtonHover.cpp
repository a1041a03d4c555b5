#include "stagekit/ButtonHover.h"

namespace talvendo {

namespace {
constexpr int leftButtonOnly = 1;
constexpr int arrowPointer = 1;
constexpr int handPointer = 99;
} // namespace

QString lookState(HoverLook look)
{
    switch (look) {
    case HoverLook::Normal: return QStringLiteral("N");
    case HoverLook::MouseOver: return QStringLiteral("H");
    case HoverLook::Pressed: return QStringLiteral("P");
    case HoverLook::Passive: return QStringLiteral("Pas");
    case HoverLook::None: break;
    }
    return QString();
}

HoverLook lookFromState(const QString& state)
{
    for (HoverLook look : {HoverLook::Normal, HoverLook::MouseOver, HoverLook::Pressed, HoverLook::Passive}) {
        if (state == lookState(look))
            return look;
    }
    return HoverLook::None;
}

bool isRetainedLook(HoverLook look)
{
    return look == HoverLook::Normal || look == HoverLook::Passive;
}

bool ButtonHover::inside(double x, double y, double width, double height)
{
    return x > 0 && x <= width && y > 0 && y <= height;
}

HoverStep ButtonHover::mouseMove(int button, double x, double y, double width, double height, bool holdsCapture)
{
    HoverStep step;
    if (passive_)
        return step;
    if (!inside(x, y, width, height)) {
        // Only a button that still holds the capture has seen the pointer
        // leave; it paints itself back before letting the capture go.
        if (holdsCapture) {
            if (hover_)
                step.look = HoverLook::Normal;
            step.capture = CaptureStep::Release;
            hover_ = false;
        }
    } else if (!hover_) {
        // Entering with the left button alone held shows the button already
        // pressed: the press began elsewhere and may end here.
        step.look = button == leftButtonOnly ? HoverLook::Pressed : HoverLook::MouseOver;
        step.capture = CaptureStep::Take;
        hover_ = true;
    }
    step.pointer = hover_ ? handPointer : arrowPointer;
    return step;
}

HoverStep ButtonHover::mouseDown()
{
    HoverStep step;
    if (hover_)
        step.look = HoverLook::Pressed;
    return step;
}

HoverStep ButtonHover::click()
{
    HoverStep step;
    if (!hover_)
        return step;
    step.capture = CaptureStep::Release;
    step.look = HoverLook::Normal;
    step.acts = true;
    hover_ = false;
    return step;
}

HoverStep ButtonHover::captureLost()
{
    HoverStep step;
    if (!hover_)
        return step;
    step.look = restingLook();
    step.capture = CaptureStep::Release;
    step.pointer = arrowPointer;
    hover_ = false;
    return step;
}

HoverStep ButtonHover::resize()
{
    HoverStep step;
    step.look = restingLook();
    return step;
}

HoverStep ButtonHover::setPassive(bool passive, bool holdsCapture)
{
    HoverStep step;
    passive_ = passive;
    step.look = restingLook();
    if (passive) {
        if (holdsCapture || hover_)
            step.capture = CaptureStep::Release;
        step.pointer = arrowPointer;
        hover_ = false;
    }
    return step;
}

} // namespace talvendo

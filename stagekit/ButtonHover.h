#pragma once

#include <QString>

namespace talvendo {

// The looks a stage button or page arrow can show. The normal and passive
// looks go into the button's retained picture; the mouse-over and pressed
// looks are painted over it on screen only, so any redraw from the retained
// picture brings the normal look back.
enum class HoverLook { None, Normal, MouseOver, Pressed, Passive };

// The state text the painters take: "N", "H", "P", "Pas" ("" for None).
QString lookState(HoverLook look);
// The look a state text names; None for anything but those four, which
// are compared exactly.
HoverLook lookFromState(const QString& state);
// Whether a look is painted into the retained picture.
bool isRetainedLook(HoverLook look);

enum class CaptureStep { Keep, Take, Release };

// What one event asks of the button, to be carried out in this order: paint
// the look, take or release the mouse capture, set the pointer, and if the
// click acts, run the button's action last.
struct HoverStep {
    HoverLook look = HoverLook::None;
    CaptureStep capture = CaptureStep::Keep;
    int pointer = 0; // 0 unchanged, 1 the arrow, 99 the hand
    bool acts = false;

    bool operator==(const HoverStep&) const = default;
};

// The hover, press and click behaviour of one stage button or page arrow,
// apart from any widget.
//
// The flag is set when the pointer enters the button, which then takes the
// mouse capture so that it sees the pointer leave; it is cleared on leaving,
// on a click and whenever the capture is lost some other way. A click acts
// only while the flag is set, so a press that started elsewhere, or a hover
// whose capture was taken away, never fires the button.
//
// A passive page arrow (the first page's PREVIOUS, the last page's NEXT)
// ignores the pointer altogether.
class ButtonHover {
public:
    // Mouse buttons held (1 left, 2 right, 4 middle), the position in the
    // button's pixels, its current size, and whether it holds the capture.
    HoverStep mouseMove(int button, double x, double y, double width, double height, bool holdsCapture);
    HoverStep mouseDown();
    HoverStep click();
    // The capture went elsewhere, or the button's window was hidden or
    // deactivated: a stale hover must not let a later click through.
    HoverStep captureLost();
    HoverStep resize();
    // Page arrows only: the page changed. Turning passive gives up the
    // capture and the hover, since no move will come to release them.
    HoverStep setPassive(bool passive, bool holdsCapture);

    int hover() const { return hover_ ? 1 : 0; }
    bool passive() const { return passive_; }

    // Inside is strict at the top-left edge and inclusive at the far edges.
    static bool inside(double x, double y, double width, double height);

private:
    HoverLook restingLook() const { return passive_ ? HoverLook::Passive : HoverLook::Normal; }

    bool hover_ = false;
    bool passive_ = false;
};

} // namespace talvendo

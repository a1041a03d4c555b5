#include "stagekit/ButtonHover.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace talvendo {

void PrintTo(const HoverStep& step, std::ostream* os)
{
    const char* capture = step.capture == CaptureStep::Take ? "take" : step.capture == CaptureStep::Release ? "release"
                                                                                                            : "keep";
    *os << "{look \"" << lookState(step.look).toStdString() << "\", capture " << capture << ", pointer "
        << step.pointer << (step.acts ? ", acts}" : "}");
}

} // namespace talvendo

using namespace talvendo;

namespace {

// A 140 x 50 button throughout.
constexpr double W = 140;
constexpr double H = 50;

struct Input {
    enum Kind { Move, Down, Click, Lost, Resize, Passive, Active } kind;
    int button = 0;
    double x = 0;
    double y = 0;
    bool holds = false; // the button holds the mouse capture
};

Input move(int button, double x, double y, bool holds = false) { return {Input::Move, button, x, y, holds}; }
const Input enter = move(0, 70, 25);
const Input enterLeft = move(1, 70, 25);
const Input down{Input::Down};
const Input click{Input::Click};
const Input lost{Input::Lost};
const Input resize{Input::Resize};
Input passive(bool holds) { return {Input::Passive, 0, 0, 0, holds}; }
const Input active{Input::Active};

HoverStep feed(ButtonHover& machine, const Input& in)
{
    switch (in.kind) {
    case Input::Move: return machine.mouseMove(in.button, in.x, in.y, W, H, in.holds);
    case Input::Down: return machine.mouseDown();
    case Input::Click: return machine.click();
    case Input::Lost: return machine.captureLost();
    case Input::Resize: return machine.resize();
    case Input::Passive: return machine.setPassive(true, in.holds);
    case Input::Active: return machine.setPassive(false, in.holds);
    }
    return {};
}

constexpr auto N = HoverLook::Normal;
constexpr auto Hov = HoverLook::MouseOver;
constexpr auto P = HoverLook::Pressed;
constexpr auto Pas = HoverLook::Passive;
constexpr auto None = HoverLook::None;
constexpr auto Keep = CaptureStep::Keep;
constexpr auto Take = CaptureStep::Take;
constexpr auto Release = CaptureStep::Release;

TEST(ButtonHover, AnswersEachEventByItsState)
{
    const struct {
        const char* name;
        std::vector<Input> before;
        Input event;
        HoverStep expected;
        int hoverAfter;
    } cases[] = {
        // Idle.
        {"idle: enter with the left button alone", {}, enterLeft, {P, Take, 99}, 1},
        {"idle: enter with no button", {}, enter, {Hov, Take, 99}, 1},
        {"idle: enter with the right button", {}, move(2, 70, 25), {Hov, Take, 99}, 1},
        {"idle: enter with the middle button", {}, move(4, 70, 25), {Hov, Take, 99}, 1},
        {"idle: enter with left and right", {}, move(3, 70, 25), {Hov, Take, 99}, 1},
        {"idle: X = 0 is outside", {}, move(0, 0, 25), {None, Keep, 1}, 0},
        {"idle: Y = 0 is outside", {}, move(0, 70, 0), {None, Keep, 1}, 0},
        {"idle: the far corner is inside", {}, move(0, W, H), {Hov, Take, 99}, 1},
        {"idle: outside while holding the capture", {}, move(0, 200, 25, true), {None, Release, 1}, 0},
        {"idle: press", {}, down, {}, 0},
        {"idle: click", {}, click, {}, 0},
        {"idle: resize", {}, resize, {N}, 0},
        {"idle: capture lost", {}, lost, {}, 0},
        // Hovered.
        {"hovered: move inside", {enter}, move(1, 70, 25, true), {None, Keep, 99}, 1},
        {"hovered: X = width does not leave", {enter}, move(0, W, 25, true), {None, Keep, 99}, 1},
        {"hovered: Y = height does not leave", {enter}, move(0, 70, H, true), {None, Keep, 99}, 1},
        {"hovered: leave holding the capture", {enter}, move(0, W + 1, 25, true), {N, Release, 1}, 0},
        {"hovered: X = 0 leaves", {enter}, move(0, 0, 25, true), {N, Release, 1}, 0},
        {"hovered: outside without the capture", {enter}, move(0, W + 1, 25, false), {None, Keep, 99}, 1},
        {"hovered: press", {enter}, down, {P}, 1},
        {"hovered: click acts", {enter}, click, {N, Release, 0, true}, 0},
        {"hovered: resize keeps the hover", {enter}, resize, {N}, 1},
        {"hovered: capture lost", {enter}, lost, {N, Release, 1}, 0},
        // Sequences.
        {"press, drag out, come back with the left held", {enterLeft, move(1, 200, 25, true)}, move(1, 70, 25),
         {P, Take, 99}, 1},
        {"a lost capture lets no click through", {enter, lost}, click, {}, 0},
        {"a press right after a click", {enter, click}, down, {}, 0},
        {"the first move after a click enters again", {enter, click}, move(0, 70, 25, false), {Hov, Take, 99}, 1},
        {"moves inside after a resize paint nothing", {enter, resize}, move(0, 70, 25, true), {None, Keep, 99}, 1},
        // Page arrows.
        {"passive: enter", {passive(false)}, enterLeft, {}, 0},
        {"passive: outside holding the capture", {passive(false)}, move(0, 200, 25, true), {}, 0},
        {"passive: press", {passive(false)}, down, {}, 0},
        {"passive: click", {passive(false)}, click, {}, 0},
        {"passive: resize", {passive(false)}, resize, {Pas}, 0},
        {"idle arrow turns passive", {}, passive(false), {Pas, Keep, 1}, 0},
        {"hovered arrow turns passive", {enter}, passive(true), {Pas, Release, 1}, 0},
        {"hovered arrow turns active again", {enter}, active, {N}, 1},
        {"active again: enter", {passive(false), active}, enter, {Hov, Take, 99}, 1},
    };
    for (const auto& c : cases) {
        ButtonHover machine;
        for (const Input& in : c.before)
            feed(machine, in);
        EXPECT_EQ(feed(machine, c.event), c.expected) << c.name;
        EXPECT_EQ(machine.hover(), c.hoverAfter) << c.name;
    }
}

} // namespace

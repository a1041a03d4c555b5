#pragma once

#include "categories/numbershapes/NumberShapeQuestions.h"

#include <optional>

namespace talvendo::numbershapes {

// The choices of one recall stage. The window shows what this says and
// hands it the steps and the clicks; the document is written only here:
// a question's cevapno when it leaves the screen, and the one on screen
// when the stage ends. The index must outlive it.
class RecallChoices {
public:
    explicit RecallChoices(const QuestionIndex& index);

    // The step to the question with hatirlamapos `itemIndex`: the question
    // leaving the screen gets its choice recorded, the choice is cleared and
    // the new question is returned to be shown. Past the last question (or
    // for one the document lacks) nothing changes: the question on screen
    // stays, with its choice, answerable until the stage ends.
    const RecallQuestion* showQuestion(int itemIndex);

    // A click on box 0 to 5: chooses its shape, or takes the choice back
    // when that box is the one chosen. Ignored with no question on screen
    // and once the stage has ended.
    void click(int box);

    // The chosen box, -1 when none: the frame is shown around it.
    int currentChoice() const { return currentChoice_; }
    const RecallQuestion* onScreen() const { return onScreen_ ? &*onScreen_ : nullptr; }

    // The end of the stage (FINISH confirmed or the time limit): records the
    // question on screen. Later calls, steps and clicks change nothing.
    void finish();
    bool finished() const { return finished_; }

private:
    void recordOnScreen();

    const QuestionIndex& index_;
    std::optional<RecallQuestion> onScreen_;
    int currentChoice_ = -1;
    bool finished_ = false;
};

// Turns the mouse events of the shape boxes into clicks as the competitor
// means them: a press and a release over the same box make one click, and a
// double click makes one click only, since its second press is no click.
// The window passes the double click's second press (Qt's double-click
// event) as such, not as a press.
class ShapeBoxClicks {
public:
    void press(int box);
    void secondPressOfDoubleClick(int box);
    // The clicked box, if the release completes a click.
    std::optional<int> release(int box);

private:
    std::optional<int> pressed_;
};

} // namespace talvendo::numbershapes

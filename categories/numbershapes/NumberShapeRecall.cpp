/*
 * Keeps the recall stage's answer state and writes answers into the document, plus a press/release
 * matcher for the shape boxes. RecallChoices writes cevapno only when a question leaves the screen
 * or at finish, so clicks in between change only currentChoice_.
 */
#include "categories/numbershapes/NumberShapeRecall.h"

#include "platform/Xml.h"

namespace talvendo::numbershapes {

RecallChoices::RecallChoices(const QuestionIndex& index)
    : index_(index)
{
}

void RecallChoices::recordOnScreen()
{
    if (!onScreen_)
        return;
    // Empty cevapno is written when no box is chosen or the chosen box holds no shape.
    const int shape = currentChoice_ < 0 ? -1 : onScreen_->boxShapes[static_cast<std::size_t>(currentChoice_)];
    xml::setAttribute(onScreen_->node, "cevapno", shape < 0 ? QString() : QString::number(shape));
}

const RecallQuestion* RecallChoices::showQuestion(int itemIndex)
{
    if (finished_)
        return nullptr;
    std::optional<RecallQuestion> next = recallQuestion(index_, itemIndex);
    if (!next)
        return nullptr;
    // The leaving question is recorded before it is replaced, so its choice is not lost.
    recordOnScreen();
    onScreen_ = std::move(next);
    currentChoice_ = -1;
    return &*onScreen_;
}

void RecallChoices::click(int box)
{
    if (finished_ || !onScreen_ || box < 0 || box >= choiceCount)
        return;
    currentChoice_ = box == currentChoice_ ? -1 : box;
}

void RecallChoices::finish()
{
    if (finished_)
        return;
    recordOnScreen();
    finished_ = true;
}

void ShapeBoxClicks::press(int box)
{
    pressed_ = box;
}

void ShapeBoxClicks::secondPressOfDoubleClick(int)
{
    pressed_.reset();
}

std::optional<int> ShapeBoxClicks::release(int box)
{
    const std::optional<int> pressed = pressed_;
    pressed_.reset();
    // A release over another box, or one without a press, yields no click; either way the press is
    // forgotten.
    if (pressed && *pressed == box)
        return box;
    return std::nullopt;
}

} // namespace talvendo::numbershapes

/*
 * Turns key codes into calendar actions, maps weekdays to button positions and questions to cells
 * of the five-band overview grid, and keeps one competition's answers and its current question.
 * CalendarCompetition holds one slot per question; submit stores an answer for the current
 * question and uses nextQuestion to choose what shows next, while moveTo serves clicks and arrows.
 * WriteCompetitionAnswers copies the answers into the document's cevap attributes at the end.
 */
#include "categories/calendar/CalendarCompetition.h"

#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

namespace talvendo {

namespace {
constexpr int keyEnter = 13;
constexpr int keyLeft = 37;
constexpr int keyUp = 38;
constexpr int keyRight = 39;
constexpr int keyDown = 40;
constexpr int keyDigit0 = 48;
constexpr int keypadDigit0 = 96;
} // namespace

// Arrows and Enter map straight to actions. Any other code becomes a digit from either key row,
// and a code outside both rows gives -1 and so the empty command. Example: keyZeroDay 5 and key 51
// (digit 3) give (5 + 3) % 7 = 1.
CalendarKeyCommand calendarKeyCommand(int keyCode, WeekdayCode keyZeroDay)
{
    switch (keyCode) {
    case keyLeft:
    case keyUp:
        return {CalendarKeyAction::Previous, 0};
    case keyRight:
    case keyDown:
        return {CalendarKeyAction::Next, 0};
    case keyEnter:
        return {CalendarKeyAction::Skip, 0};
    default:
        break;
    }
    int digit = -1;
    if (keyCode >= keyDigit0 && keyCode <= keyDigit0 + 9)
        digit = keyCode - keyDigit0;
    else if (keyCode >= keypadDigit0 && keyCode <= keypadDigit0 + 9)
        digit = keyCode - keypadDigit0;
    if (digit < 0 || digit > 7)
        return {};
    // 7 is the same day as 0, a week later.
    return {CalendarKeyAction::Answer, static_cast<WeekdayCode>((keyZeroDay + digit) % weekdayCount)};
}

WeekdayCode weekdayAtButtonPosition(WeekdayCode firstButtonDay, int position)
{
    return static_cast<WeekdayCode>((firstButtonDay + position) % weekdayCount);
}

int buttonPositionOfWeekday(WeekdayCode day, WeekdayCode firstButtonDay)
{
    // Adding weekdayCount keeps the left side non-negative before %. Day 1 with firstButtonDay 5
    // gives (1 - 5 + 7) % 7 = 3, and weekdayAtButtonPosition(5, 3) gives 1 back.
    return (day - firstButtonDay + weekdayCount) % weekdayCount;
}

CalendarCompetition::CalendarCompetition(int questionCount)
    : answers_(static_cast<std::size_t>(questionCount > 0 ? questionCount : 0))
{
}

std::optional<int> CalendarCompetition::answer(int question) const
{
    // A question out of range and one not yet answered both give an empty result.
    if (question < 1 || question > questionCount())
        return std::nullopt;
    return answers_[static_cast<std::size_t>(question - 1)];
}

QString CalendarCompetition::answerText(int question) const
{
    const std::optional<int> a = answer(question);
    return a ? QString::number(*a) : QString();
}

std::optional<int> CalendarCompetition::nextQuestion() const
{
    std::optional<int> skipped;
    // An unanswered question wins over any skipped one, even a lower one: with 3 skipped and 7
    // unanswered the result is 7.
    for (int n = 1; n <= questionCount(); ++n) {
        const std::optional<int>& a = answers_[static_cast<std::size_t>(n - 1)];
        if (!a)
            return n;
        if (*a == skipAnswer && !skipped)
            skipped = n;
    }
    return skipped;
}

CalendarCompetition::Step CalendarCompetition::submit(int answer)
{
    // A rejected call changes nothing and reports answered 0, with the current question still
    // shown.
    if (current_ < 1 || current_ > questionCount() || answer < skipAnswer || answer >= weekdayCount)
        return {0, current_, false};
    Step step;
    step.answered = current_;
    answers_[static_cast<std::size_t>(current_ - 1)] = answer;
    if (const std::optional<int> next = nextQuestion()) {
        current_ = *next;
    } else {
        // Once no question is left without a weekday, the view wraps to question 1.
        current_ = 1;
        step.askFinish = true;
    }
    step.shown = current_;
    return step;
}

bool CalendarCompetition::moveTo(int question)
{
    if (question < 1 || question > questionCount())
        return false;
    current_ = question;
    return true;
}

AnswerGridCell answerGridCell(int question)
{
    // Example: question 30 is in band 1, so it sits in row 4 and columns 3, 4 and 5.
    const int band = (question - 1) / answerGridRows;
    const int first = answerGridBandCols * band;
    return {(question - 1) % answerGridRows, first, first + 1, first + 2};
}

std::optional<int> questionAtAnswerGridCell(int row, int column)
{
    if (row < 0 || row >= answerGridRows || column < 0 || column >= answerGridCols)
        return std::nullopt;
    // The inverse of answerGridCell: row 4, column 5 gives 4 + 1 + 25 * 1 = 30. Five bands of 25
    // rows cover questions 1 to 125.
    return row + 1 + answerGridRows * (column / answerGridBandCols);
}

int answerGridLeftColumnFor(int question, int leftColumn)
{
    // Example: question 90 with the view at column 0 moves the view to 3; with the view at 5 it
    // stays. A number outside 1 .. 125 leaves the view as it is.
    if (question >= 1 && question <= 75)
        return leftColumn > 0 ? 0 : leftColumn;
    if (question >= 76 && question <= 100)
        return leftColumn < 3 ? 3 : leftColumn;
    if (question >= 101 && question <= 125)
        return leftColumn < 6 ? 6 : leftColumn;
    return leftColumn;
}

std::optional<int> snappedAnswerGridLeftColumn(int newLeftColumn)
{
    if (newLeftColumn < 0 || newLeftColumn >= answerGridCols)
        return std::nullopt;
    // Example: a scroll to column 7 snaps to 6.
    return answerGridBandCols * (newLeftColumn / answerGridBandCols);
}

void WriteCompetitionAnswers(CompetitionDocument& document, const CalendarCompetition& competition)
{
    for (int n = 1; n <= competition.questionCount(); ++n) {
        pugi::xml_node slot = document.slot(Category::CalendarDates, n);
        // Writing stops at the first question that has no slot.
        if (!slot)
            break;
        // A skip is no answer: it is recorded as empty, like a question
        // never reached.
        const std::optional<int> a = competition.answer(n);
        xml::setAttribute(slot, "cevap", a && *a != skipAnswer ? QString::number(*a) : QString());
    }
}

} // namespace talvendo

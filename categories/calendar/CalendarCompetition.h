#pragma once

#include "categories/calendar/CalendarDates.h"

#include <QString>
#include <optional>
#include <vector>

namespace talvendo {

class CompetitionDocument;

// The competition window's answer given by SKIP and Enter.
inline constexpr int skipAnswer = -1;

// ---- Keys -----------------------------------------------------------------

// What a key does in the competition window. Every key is swallowed, the
// ones without an action included.
enum class CalendarKeyAction {
    None,
    Previous, // Left, Up
    Next,     // Right, Down
    Skip,     // Enter
    Answer,   // the digits 0 .. 7 of the main keys and the keypad
};
struct CalendarKeyCommand {
    CalendarKeyAction action = CalendarKeyAction::None;
    WeekdayCode answer = 0; // for Answer
    friend bool operator==(const CalendarKeyCommand&, const CalendarKeyCommand&) = default;
};

// A key by its key code (13 Enter, 37-40 arrows, 48-57 digits, 96-105
// keypad digits): 0 and 7 give `keyZeroDay`, k = 1 .. 6 the k-th day after
// it; 8 and 9 do nothing.
CalendarKeyCommand calendarKeyCommand(int keyCode, WeekdayCode keyZeroDay);

// ---- Weekday buttons ------------------------------------------------------

// The weekday of the button at position 0 (leftmost) .. 6: the row starts
// at `firstButtonDay` and wraps from Sunday to Monday.
WeekdayCode weekdayAtButtonPosition(WeekdayCode firstButtonDay, int position);
// The position of a weekday's button in that row.
int buttonPositionOfWeekday(WeekdayCode day, WeekdayCode firstButtonDay);

// ---- Answering and moving ---------------------------------------------------

// The answers of one competition and the question on show. An answer is
// empty (not yet answered), `skipAnswer` or a weekday 0 .. 6; a new answer
// replaces the one before.
class CalendarCompetition {
public:
    explicit CalendarCompetition(int questionCount = calendarQuestionCount);

    int questionCount() const { return static_cast<int>(answers_.size()); }
    // 1 .. questionCount; 0 before the first question is shown.
    int currentQuestion() const { return current_; }
    // The first activation shows question 1.
    void start() { current_ = 1; }

    std::optional<int> answer(int question) const;
    // As the overview grid holds it: "", "-1" or "0" .. "6".
    QString answerText(int question) const;

    // The lowest unanswered question, else the lowest skipped one; none
    // once every question has a weekday.
    std::optional<int> nextQuestion() const;

    // The outcome of an answer: the question that got it, the question now
    // on show and whether the competitor is to be asked to finish (every
    // question had a weekday, so question 1 is shown). After a No the stage
    // goes on, and every further answer that leaves no question without a
    // weekday asks again.
    struct Step {
        int answered = 0;
        int shown = 0;
        bool askFinish = false;
        friend bool operator==(const Step&, const Step&) = default;
    };
    // Stores a weekday or `skipAnswer` for the current question and moves
    // on. Before the first question is shown there is nothing to answer:
    // nothing changes and `answered` is 0.
    Step submit(int answer);

    // Makes a question current when it is 1 .. questionCount (the arrow
    // keys do not wrap); returns whether it did.
    bool moveTo(int question);
    bool movePrevious() { return moveTo(current_ - 1); }
    bool moveNext() { return moveTo(current_ + 1); }

private:
    std::vector<std::optional<int>> answers_;
    int current_ = 0;
};

// ---- The overview grid gCevaplar ----------------------------------------------

inline constexpr int answerGridRows = 25;
inline constexpr int answerGridCols = 15;
inline constexpr int answerGridBandCols = 3; // number, date, answer

// Question n stands in row (n - 1) mod 25 of band (n - 1) / 25.
struct AnswerGridCell {
    int row = 0;
    int numberColumn = 0;
    int dateColumn = 0;
    int answerColumn = 0;
    friend bool operator==(const AnswerGridCell&, const AnswerGridCell&) = default;
};
AnswerGridCell answerGridCell(int question);

// The question of a clicked cell (any of its band's three columns). Every
// date cell is filled by the draw, so a cell inside the grid always names
// one; outside the grid there is none.
std::optional<int> questionAtAnswerGridCell(int row, int column);

// The first visible column that brings a question's band into view: three
// bands show at a time, so questions 1-75 need it at 0, 76-100 at 3 or
// more, 101-125 at 6. A view that already shows the band stays.
int answerGridLeftColumnFor(int question, int leftColumn);

// A scroll of the overview grid is snapped back to the start of a band;
// empty when the new first column is outside the grid.
std::optional<int> snappedAnswerGridLeftColumn(int newLeftColumn);

// ---- The end of the stage ------------------------------------------------------

// FinishCompetition's record of the answers: `cevap` of every slot, a
// weekday, or empty for a question skipped or never answered. The stage
// time is the kit's to record.
void WriteCompetitionAnswers(CompetitionDocument& document, const CalendarCompetition& competition);

} // namespace talvendo

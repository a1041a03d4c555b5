#pragma once

#include "categories/calendar/CalendarDates.h"

#include <QString>
#include <optional>
#include <vector>

namespace talvendo {

class CompetitionDocument;

// One question as the competition left it: the date shown, the right
// weekday ("0" .. "6") and the competitor's ("0" .. "6", or "" for a
// question skipped or never answered).
struct CalendarQuestionRecord {
    QString date;  // soru
    QString right; // dogrucevap
    QString given; // cevap
};

struct CalendarScore {
    int score = 0;        // right answers before the second answer that is not right
    int correctCount = 0; // right answers over all questions
    friend bool operator==(const CalendarScore&, const CalendarScore&) = default;
};

// Whether an answer is right: equal to the right weekday. An empty answer
// is never right.
bool isRightAnswer(const CalendarQuestionRecord& question);

// Counts in question order: a wrong or empty answer is a miss, and the
// score stops growing at the second miss while the count goes on.
CalendarScore scoreCalendarAnswers(const std::vector<CalendarQuestionRecord>& questions);

// The 125 slots of the CalendarDates element in question order.
std::vector<CalendarQuestionRecord> readCalendarQuestions(const CompetitionDocument& document);

// What the results window shows.
struct CalendarResults {
    float usedTime = 0.0f; // used_time; 0 when it is no number
    CalendarScore score;
    std::vector<CalendarQuestionRecord> questions;
};
// ScoreAnswers: reads the competition's record and scores it; writes
// nothing back.
CalendarResults ScoreAnswers(const CompetitionDocument& document, const QString& decimalSeparator);

// The answer cell of a question in the results grid: the tick picture and
// no text for a right answer, "-" for an empty one, else the abbreviation
// of the day given.
enum class ResultMark {
    Right,
    Empty,
    Wrong,
};
struct ResultAnswerCell {
    ResultMark mark = ResultMark::Empty;
    QString text;
    friend bool operator==(const ResultAnswerCell&, const ResultAnswerCell&) = default;
};
ResultAnswerCell resultAnswerCell(const CalendarQuestionRecord& question, const WeekdayCaptions& captions);

// ---- The results grid gSonuclar -----------------------------------------------

// A header row, then 25 rows of five bands of four columns: number, date,
// right weekday, answer.
inline constexpr int resultsGridRows = 26;
inline constexpr int resultsGridCols = 20;
inline constexpr int resultsGridBandCols = 4;

struct ResultsGridCell {
    int row = 0;       // 1 .. 25
    int bandStart = 0; // 0, 4, 8, 12, 16
    friend bool operator==(const ResultsGridCell&, const ResultsGridCell&) = default;
};
ResultsGridCell resultsGridCell(int question);

// A scroll of the results grid is snapped back to the start of a band;
// empty when the new first column is outside the grid.
std::optional<int> snappedResultsGridLeftColumn(int newLeftColumn);

} // namespace talvendo

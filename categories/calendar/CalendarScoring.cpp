/*
 * Reads the 125 CalendarDates slots into records in question order and scores them. It also maps a
 * record to its mark and a question number to its cell in the results grid. The score grows only
 * while fewer than two misses have come before; correctCount counts every right answer. Nothing is
 * written back to the document.
 */
#include "categories/calendar/CalendarScoring.h"

#include "core/CompetitionDocument.h"
#include "platform/NumberText.h"
#include "platform/Xml.h"

namespace talvendo {

bool isRightAnswer(const CalendarQuestionRecord& question)
{
    return !question.given.isEmpty() && question.given == question.right;
}

CalendarScore scoreCalendarAnswers(const std::vector<CalendarQuestionRecord>& questions)
{
    CalendarScore s;
    int misses = 0;
    for (const CalendarQuestionRecord& q : questions) {
        if (isRightAnswer(q)) {
            ++s.correctCount;
            // Example: right, wrong, right, wrong, right gives correctCount 3 but score 2, because
            // the last right answer comes after the second miss.
            if (misses < 2)
                ++s.score;
        } else {
            ++misses;
        }
    }
    return s;
}

std::vector<CalendarQuestionRecord> readCalendarQuestions(const CompetitionDocument& document)
{
    std::vector<CalendarQuestionRecord> questions;
    questions.reserve(calendarQuestionCount);
    for (int n = 1; n <= calendarQuestionCount; ++n) {
        // Slots are read from 1 to 125 in order, so element i − 1 is question i.
        const pugi::xml_node slot = document.slot(Category::CalendarDates, n);
        questions.push_back({xml::getAttribute(slot, "soru"), xml::getAttribute(slot, "dogrucevap"),
                             xml::getAttribute(slot, "cevap")});
    }
    return questions;
}

CalendarResults ScoreAnswers(const CompetitionDocument& document, const QString& decimalSeparator)
{
    CalendarResults r;
    const QString usedTime = xml::getAttribute(document.category(Category::CalendarDates), "used_time");
    // A used_time that does not parse with the given decimal separator reads as 0.
    r.usedTime = static_cast<float>(parseNumberText(usedTime, decimalSeparator).value_or(0.0));
    r.questions = readCalendarQuestions(document);
    r.score = scoreCalendarAnswers(r.questions);
    return r;
}

ResultAnswerCell resultAnswerCell(const CalendarQuestionRecord& question, const WeekdayCaptions& captions)
{
    // Empty is tested first, so a skipped question gets "-" whatever its right weekday is.
    if (question.given.isEmpty())
        return {ResultMark::Empty, QStringLiteral("-")};
    if (isRightAnswer(question))
        return {ResultMark::Right, QString()};
    return {ResultMark::Wrong, weekdayCellText(question.given, captions)};
}

ResultsGridCell resultsGridCell(int question)
{
    // Question 27 gives row (26 % 25) + 1 = 2 and band start 4 × (26 / 25) = 4; question 125 gives
    // row 25 and band start 16.
    return {(question - 1) % 25 + 1, resultsGridBandCols * ((question - 1) / 25)};
}

std::optional<int> snappedResultsGridLeftColumn(int newLeftColumn)
{
    if (newLeftColumn < 0 || newLeftColumn >= resultsGridCols)
        return std::nullopt;
    // For example, 6 becomes 4 and 0 stays 0, while 20 or −1 give no value.
    return newLeftColumn - newLeftColumn % resultsGridBandCols;
}

} // namespace talvendo

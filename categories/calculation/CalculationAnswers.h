#pragma once

#include "categories/calculation/CalculationParams.h"

#include <QString>

namespace talvendo {

class AnswerRow;
class CompetitionDocument;

// The answers of a competition live only in `cevap` of each question: the
// row stores itself after every change and is drawn again from there.

// `cevap` of question 1 to 10.
QString storedAnswer(const CalculationParams& params, const CompetitionDocument& doc, int question);

// SaveAnswer: writes the row's answer as `cevap` of the question.
void SaveAnswer(const CalculationParams& params, CompetitionDocument& doc, int question, const AnswerRow& row);

// Whether every question has an answer: none still holds the category's
// unanswered text ("" in MM, MA and MD, the untouched mask in SR). An MA
// answer erased back to blanks still counts as given.
bool AllAnswered(const CalculationParams& params, const CompetitionDocument& doc);

} // namespace talvendo

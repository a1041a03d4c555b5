/*
 * Reads and writes the `cevap` attribute of each question slot, picked by category and question
 * number. AllAnswered scans questions 1 to 10 for the category's unanswered text.
 */
#include "categories/calculation/CalculationAnswers.h"

#include "categories/calculation/AnswerRow.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

namespace talvendo {

QString storedAnswer(const CalculationParams& params, const CompetitionDocument& doc, int question)
{
    return xml::getAttribute(doc.slot(params.category, question), "cevap");
}

void SaveAnswer(const CalculationParams& params, CompetitionDocument& doc, int question, const AnswerRow& row)
{
    xml::setAttribute(doc.slot(params.category, question), "cevap", row.cevap());
}

bool AllAnswered(const CalculationParams& params, const CompetitionDocument& doc)
{
    // Converted once, outside the loop, so each of the ten comparisons uses the same QString.
    const QString unanswered = QString::fromLatin1(params.unansweredText);
    for (int n = 1; n <= 10; ++n)
        if (storedAnswer(params, doc, n) == unanswered)
            return false;
    return true;
}

} // namespace talvendo

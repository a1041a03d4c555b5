#include "categories/calculation/CalculationAnswers.h"

#include "categories/calculation/AnswerRow.h"
#include "core/CompetitionDocument.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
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
    const QString unanswered = QString::fromLatin1(params.unansweredText);
    for (int n = 1; n <= 10; ++n)
        if (storedAnswer(params, doc, n) == unanswered)
            return false;
    return true;
}

float usedTimeToRecord(float usedTime, int timeLimit)
{
    const float t = roundHalfEven(usedTime, 2);
    return t > static_cast<float>(timeLimit) ? static_cast<float>(timeLimit) : t;
}

void RecordUsedTime(const CalculationParams& params, CompetitionDocument& doc, float usedTime,
    const QString& decimalSeparator)
{
    xml::setAttribute(doc.category(params.category), "used_time",
        singleText(usedTimeToRecord(usedTime, params.timeLimit), decimalSeparator));
}

} // namespace talvendo

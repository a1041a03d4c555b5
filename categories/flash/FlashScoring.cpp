/*
 * Scores a recall of the flash-digit categories and turns the stored digits, answers and stage
 * times into what the results window shows. ScoreAnswers walks the Soru_ slots in order, counting
 * every right answer and, separately, the right answers before the first miss, then writes both
 * totals on the category element. resultCell and resultCellOf classify one position by its digit
 * and answer. recordedTime reads back a stage time, and scoreTableTexts lays out the 2 by 3 score
 * table from the score and the two times.
 */
#include "categories/flash/FlashScoring.h"

#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/NumberText.h"
#include "platform/Xml.h"

namespace talvendo {

namespace {

// An empty answer is a miss even against an empty digit.
bool isRight(const QString& soru, const QString& cevap)
{
    return !cevap.isEmpty() && cevap == soru;
}

} // namespace

FlashScore ScoreAnswers(const FlashCategoryParams& params, CompetitionDocument& document)
{
    FlashScore score;
    // Once the first miss sets this, later right answers still add to toplamdogru but no longer to
    // toplampuan; for example, right, right, wrong, right gives toplamdogru 3 and toplampuan 2.
    bool missSeen = false;
    // Slots are numbered from 1, so the loop runs from 1 to digitCount inclusive.
    for (int i = 1; i <= FlashCategoryParams::digitCount; ++i) {
        const pugi::xml_node slot = document.slot(params.category, i);
        if (isRight(xml::getAttribute(slot, "soru"), xml::getAttribute(slot, "cevap"))) {
            ++score.toplamdogru;
            if (!missSeen)
                ++score.toplampuan;
        } else {
            missSeen = true;
        }
    }
    const pugi::xml_node node = document.category(params.category);
    xml::setAttribute(node, "toplamdogru", QString::number(score.toplamdogru));
    xml::setAttribute(node, "toplampuan", QString::number(score.toplampuan));
    return score;
}

ResultCell resultCell(const QString& soru, const QString& cevap)
{
    if (isRight(soru, cevap))
        return {ResultKind::Right, soru, rightCellColour};
    // Reached only when the answer is not right; an empty answer is kept apart from a wrong one so
    // its cell shows " - " in place of the answer.
    if (cevap.isEmpty())
        return {ResultKind::Empty, soru + QLatin1String("/ - "), emptyCellColour};
    return {ResultKind::Wrong, soru + QLatin1Char('/') + cevap, wrongCellColour};
}

ResultCell resultCellOf(const FlashCategoryParams& params, const CompetitionDocument& document, int digitNumber)
{
    const pugi::xml_node slot = document.slot(params.category, digitNumber);
    return resultCell(xml::getAttribute(slot, "soru"), xml::getAttribute(slot, "cevap"));
}

std::optional<float> recordedTime(const FlashCategoryParams& params, const CompetitionDocument& document,
                                  const char* attribute, const QString& decimalSeparator)
{
    const pugi::xml_node node = document.category(params.category);
    const std::optional<double> value = parseNumberText(xml::getAttribute(node, attribute), decimalSeparator);
    // A missing attribute, or text that does not parse under this separator, gives no time rather
    // than zero.
    if (!value)
        return std::nullopt;
    return static_cast<float>(*value);
}

ScoreTableTexts scoreTableTexts(int score, std::optional<float> memTime, std::optional<float> recTime,
                                const QString& decimalSeparator)
{
    const auto time = [&decimalSeparator](std::optional<float> seconds) {
        return seconds ? fixed2Text(*seconds, decimalSeparator) : QString();
    };
    ScoreTableTexts t;
    t.texts[0][0] = caption("ResultTitle0");
    t.texts[1][0] = QString::number(score);
    t.texts[0][1] = caption("ResultTitle1") + QLatin1String(" : ");
    t.texts[0][2] = time(memTime);
    t.texts[1][1] = caption("ResultTitle2") + QLatin1String(" : ");
    t.texts[1][2] = time(recTime);
    return t;
}

} // namespace talvendo

/*
 * Turns the Speed Cards part of the competition document into a score, and into the texts and grid
 * entries the results window shows. ScoreAnswers reads the two times and compares each slot's soru
 * and cevap attributes, then computes the score in integer hundredths. scoreText and
 * resultTimeText format numbers with the caller's separator. resultEntry maps one deck position to
 * its grid place and mark. None of these functions write to the document.
 */
#include "categories/cards/CardScoring.h"

#include "categories/cards/CardModel.h"
#include "core/CompetitionDocument.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

#include <cstring>
#include <optional>

namespace talvendo::cards {

namespace {

std::optional<double> readTime(const pugi::xml_node& node, const char* name, const QString& separator)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    // A missing attribute gives no value, and the caller then falls back to the stage limit.
    if (!attribute)
        return std::nullopt;
    return parseNumberText(QString::fromUtf8(attribute.value()), separator);
}

// num / den rounded to the nearest whole number, a tie to the even one;
// both positive.
std::int64_t divideHalfEven(std::int64_t num, std::int64_t den)
{
    // Example: 7 / 2 gives q 3 and twiceRest 2, a tie with odd q, so the result is 4; 5 / 2 gives
    // 2.
    const std::int64_t q = num / den;
    const std::int64_t twiceRest = 2 * (num % den);
    if (twiceRest > den || (twiceRest == den && q % 2 != 0))
        return q + 1;
    return q;
}

} // namespace

SpeedCardsScore ScoreAnswers(const CompetitionDocument& doc, const QString& decimalSeparator)
{
    SpeedCardsScore s;
    const pugi::xml_node node = doc.category(Category::SpeedCards);
    const double mem = readTime(node, "mem_time", decimalSeparator).value_or(stageTimeLimit);
    const double rec = readTime(node, "rec_time", decimalSeparator).value_or(stageTimeLimit);
    s.memTime = static_cast<float>(mem);
    s.recTime = static_cast<float>(rec);

    bool mismatch = false;
    // Every slot is compared, but correctBeforeError stops growing at the first mismatch. Slots 1
    // to 10 right, 11 wrong and the rest right gives 10, with allRight false.
    for (int n = 1; n <= deckSize; ++n) {
        const pugi::xml_node slot = doc.slot(Category::SpeedCards, n);
        const bool same = std::strcmp(slot.attribute("soru").value(), slot.attribute("cevap").value()) == 0;
        if (!same)
            mismatch = true;
        else if (!mismatch)
            ++s.correctBeforeError;
    }
    s.allRight = !mismatch;

    // Only a perfect recall is paid by its memorization time; any other by
    // the whole limit. The score (1000 / (t / 30)) x (right / 52) in
    // hundredths, with t in hundredths T, is 3e8 x right / (52 T).
    std::int64_t hundredthsOfTime = std::int64_t{stageTimeLimit} * 100;
    if (s.allRight) {
        hundredthsOfTime = roundToWhole(mem * 100.0);
        // A finish confirmed within the clock's first half second must
        // not divide by zero or give a negative score.
        if (hundredthsOfTime < 1)
            hundredthsOfTime = 1;
    }
    // The factors are 64-bit because 3e8 x 52 exceeds 32 bits. With 10 right against the
    // 30000-hundredths limit: 3e9 / 1,560,000 = 1923.08, stored as 1923. A perfect run at 83.46 s:
    // 1.56e10 / 433,992 gives 35945.
    s.scoreHundredths = divideHalfEven(std::int64_t{300'000'000} * s.correctBeforeError, 52 * hundredthsOfTime);
    return s;
}

QString scoreText(std::int64_t hundredths, const QString& decimalSeparator)
{
    const bool negative = hundredths < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the most negative int64, whose
    // plain negation would overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths)
                                             : static_cast<std::uint64_t>(hundredths);
    QString text = QString::number(magnitude / 100);
    const std::uint64_t cents = magnitude % 100;
    // Examples: 1250 gives 12, the separator, then 5 with the zero dropped; 9808 gives 98, the
    // separator, then 08; 5000 gives 50.
    if (cents != 0) {
        text += decimalSeparator;
        text += QString::number(cents / 10);
        if (cents % 10 != 0)
            text += QString::number(cents % 10);
    }
    return negative ? QLatin1Char('-') + text : text;
}

QString resultTimeText(float seconds, const QString& decimalSeparator)
{
    return fixed2Text(static_cast<double>(seconds), decimalSeparator);
}

ResultEntry resultEntry(const CompetitionDocument& doc, int position)
{
    ResultEntry e;
    // An out-of-range position returns the default entry, with position 0 and row 0.
    if (position < 1 || position > deckSize)
        return e;
    e.position = position;
    // Example: position 14 is index 13, giving row 1 and first column 5, the second band.
    e.row = (position - 1) % ranksPerSuit + 1;
    e.firstColumn = 5 * ((position - 1) / ranksPerSuit);
    const pugi::xml_node slot = doc.slot(Category::SpeedCards, position);
    const QString question = QString::fromUtf8(slot.attribute("soru").value());
    const QString answer = QString::fromUtf8(slot.attribute("cevap").value());
    e.questionCard = cardFromText(question);
    // Equality is tested first, so only a differing answer can be Empty or Wrong. answerCard is
    // filled only for Wrong.
    if (answer == question)
        e.mark = AnswerMark::Right;
    else if (answer.isEmpty())
        e.mark = AnswerMark::Empty;
    else {
        e.mark = AnswerMark::Wrong;
        e.answerCard = cardFromText(answer);
    }
    return e;
}

double resultsHeaderFontSize(int languageIndex)
{
    // 15.75 matches the font size fillResultsGrid gives the whole results grid.
    return languageIndex == 6 || languageIndex == 7 ? 15.75 : 10.0;
}

} // namespace talvendo::cards

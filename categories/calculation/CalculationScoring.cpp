/*
 * Scores the four calculation categories against the competition document and formats the results
 * for display. Multiplications, Additions and Division go through scoreExactAnswers: each `cevap`
 * is cleaned and written back, then compared as text with `dogrucevap`. Square Roots compares the
 * typed digits with the exact root in units of 10^-9 and credits its correct leading digits with
 * triangular points. Every score is kept as whole thousandths, and a perfect run earns the time
 * bonus from timeBonusThousandths. Scoring changes the document, so the results windows call it
 * before they read the slots back.
 */
#include "categories/calculation/CalculationScoring.h"

#include "categories/calculation/SquareRootMath.h"
#include "core/CompetitionDocument.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Xml.h"

#include <algorithm>

namespace talvendo {

namespace {

// A missing or unreadable `used_time` becomes 0, which timeBonusThousandths treats as no usable
// time.
float readUsedTime(const CompetitionDocument& doc, CategoryId category, const QString& separator)
{
    const auto value = parseNumberText(xml::getAttribute(doc.category(category), "used_time"), separator);
    return value ? static_cast<float>(*value) : 0.0f;
}

// The exact-answer categories differ only in the cleaning and the stage
// time of the bonus.
CalculationScore scoreExactAnswers(CategoryId category, int bonusSeconds, CompetitionDocument& doc,
    const QString& separator)
{
    CalculationScore score;
    score.usedTime = readUsedTime(doc, category, separator);
    for (int n = 1; n <= 10; ++n) {
        pugi::xml_node slot = doc.slot(category, n);
        QuestionResult& result = score.questions[static_cast<std::size_t>(n - 1)];
        result.answer = cleanedAnswer(category, xml::getAttribute(slot, "cevap"));
        xml::setAttribute(slot, "cevap", result.answer);
        // The comparison is between strings, so the cleaned answer must match the stored digits
        // exactly. For example, " 0 123" in Multiplications cleans to "123".
        result.right = result.answer == xml::getAttribute(slot, "dogrucevap");
        score.total += result.right ? 1 : 0;
    }
    // Only ten right answers earn the bonus. Otherwise the score is the count in thousandths, e.g.
    // 7 right gives 7000, shown as "7".
    score.timeBonus = score.total == 10;
    score.thousandths = score.timeBonus ? timeBonusThousandths(bonusSeconds, 10, score.usedTime)
                                        : std::int64_t{score.total} * 1000;
    return score;
}

// Here n is at most 11, so 10^n fits easily in 64 bits.
constexpr std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Half a unit of the k-th significant digit of a root below 1000, in
// units of 10^-9.
constexpr std::int64_t halfUnit(int k)
{
    // A root of a 6-digit radicand lies from 316 to 999, with three integer digits, so digit 1 is
    // the hundreds (10^11 units). For example, halfUnit(8) = 5000, which is half of 10^-5.
    return 5 * pow10(11 - k);
}

// Eight correct digits earn 36 points; ten perfect answers make 360.
int triangular(int c)
{
    return c * (c + 1) / 2;
}

} // namespace

// Blanks are removed first, then the leading zeros are counted and cut off. "0 042" becomes "42"
// in Multiplications but stays "0042" in Additions.
QString cleanedAnswer(CategoryId category, const QString& typed)
{
    QString a = typed;
    a.remove(QLatin1Char(' '));
    if (category == Category::MentalAddition)
        return a;
    qsizetype zeros = 0;
    while (zeros < a.size() && a[zeros] == QLatin1Char('0'))
        ++zeros;
    return a.mid(zeros);
}

CalculationScore ScoreMultiplications(CompetitionDocument& doc, const QString& decimalSeparator)
{
    return scoreExactAnswers(Category::MentalMultiplication, 900, doc, decimalSeparator);
}

CalculationScore ScoreAdditions(CompetitionDocument& doc, const QString& decimalSeparator)
{
    return scoreExactAnswers(Category::MentalAddition, 600, doc, decimalSeparator);
}

CalculationScore ScoreDivisions(CompetitionDocument& doc, const QString& decimalSeparator)
{
    // A missing `etapSuresi` reads as 0; timeBonusThousandths then gives a perfect run just 10000.
    const int stageSeconds = doc.category(Category::MentalDivision).attribute("etapSuresi").as_int(0);
    return scoreExactAnswers(Category::MentalDivision, stageSeconds, doc, decimalSeparator);
}

// A radicand outside 1 to 999999 earns no credit. The root is scaled by 10^9, so 100000 gives
// 316227766017.
SquareRootCredit squareRootCredit(int radicand, const QString& answer)
{
    if (radicand <= 0 || radicand > 999999)
        return {};
    const auto root = static_cast<std::int64_t>(scaledSquareRoot(static_cast<std::uint32_t>(radicand), 9));

    // Only the digits before the first gap count.
    const qsizetype gap = answer.indexOf(QLatin1Char('_'));
    QString typed;
    int t = 0;
    if (gap < 0) {
        typed = answer;
        t = 8;
    } else if (gap > 0) {
        typed = answer.left(gap);
        t = static_cast<int>(typed.contains(QLatin1Char('.')) ? gap - 1 : gap);
    }
    typed.remove(QLatin1Char('.'));
    // Anything but a digit, or more digits than the answer row has, cannot
    // come from the answer row.
    if (typed.size() > 8 || std::any_of(typed.begin(), typed.end(), [](QChar ch) { return !ch.isDigit(); }))
        return {};
    // Missing digits are padded with zeros, and the eight digits are read as units of 10^-5, then
    // scaled by 10000 to units of 10^-9. For 100000, "316.22777" gives 316227770000, a distance of
    // 3983 from the root, within halfUnit(8).
    const QString padded = typed.leftJustified(8, QLatin1Char('0'));
    const std::int64_t value = padded.toLongLong() * 10000; // in units of 10^-9
    const std::int64_t distance = value > root ? value - root : root - value;

    // halfUnit grows as k falls, so the first k that fits, counting down from 8, is the most
    // digits the value is right to.
    int c = 0;
    for (int k = 8; k >= 1; --k)
        if (distance <= halfUnit(k)) {
            c = k;
            break;
        }
    // For example, typing "316" and then a gap gives t = 3. The distance 227766017 fits
    // halfUnit(3) but not halfUnit(4), so c = 3 and the answer earns 6 points.
    c = std::min(c, t);

    // Near 1000 the root rounded to k digits needs a fourth integer digit;
    // k typed nines are then right to k digits.
    int runLimit = 0;
    // runLimit is the largest k at which the root rounds up to 1000. For 999999 the root is
    // 999999500000, which reaches 10^12 − halfUnit(6), so runLimit = 6.
    for (int k = 7; k >= 1; --k)
        if (root >= 1000 * pow10(9) - halfUnit(k)) {
            runLimit = k;
            break;
        }
    for (int j = runLimit; j >= 1; --j)
        if (c < j && padded.left(j) == QString(j, QLatin1Char('9'))) {
            c = j;
            break;
        }
    return {c, triangular(c)};
}

// Unlike the exact categories, `cevap` is neither cleaned nor written back. A `soru` that does not
// read as a number gives zero credit, which is still written out.
CalculationScore ScoreSquareRoots(CompetitionDocument& doc, const QString& decimalSeparator)
{
    CalculationScore score;
    score.usedTime = readUsedTime(doc, Category::MentalSquareRoot, decimalSeparator);
    for (int n = 1; n <= 10; ++n) {
        pugi::xml_node slot = doc.slot(Category::MentalSquareRoot, n);
        QuestionResult& result = score.questions[static_cast<std::size_t>(n - 1)];
        result.answer = xml::getAttribute(slot, "cevap");
        bool radicandRead = false;
        const int radicand = xml::getAttribute(slot, "soru").toInt(&radicandRead);
        const SquareRootCredit credit = radicandRead ? squareRootCredit(radicand, result.answer) : SquareRootCredit{};
        result.digits = credit.digits;
        result.points = credit.points;
        // An answer counts as right only with all eight digits correct.
        result.right = credit.digits == 8;
        xml::setAttribute(slot, "hanesayisi", QString::number(credit.digits));
        xml::setAttribute(slot, "puan", QString::number(credit.points));
        score.total += credit.points;
    }
    score.timeBonus = score.total == 360;
    score.thousandths = score.timeBonus ? timeBonusThousandths(900, 360, score.usedTime)
                                        : std::int64_t{score.total} * 1000;
    return score;
}

CalculationScore ScoreAnswers(CategoryId category, CompetitionDocument& doc, const QString& decimalSeparator)
{
    switch (category) {
    case Category::MentalAddition: return ScoreAdditions(doc, decimalSeparator);
    case Category::MentalSquareRoot: return ScoreSquareRoots(doc, decimalSeparator);
    case Category::MentalDivision: return ScoreDivisions(doc, decimalSeparator);
    // Every other category, Multiplications included, is scored as Multiplications.
    default: return ScoreMultiplications(doc, decimalSeparator);
    }
}

// For example, 900 seconds, 10 points and a used time of 700.00 give 70000 hundredths and a
// numerator of 900000000. The quotient is 12857 with remainder 10000, whose double is below 70000,
// so the result is 12857.
std::int64_t timeBonusThousandths(int seconds, int points, float usedTime)
{
    // The time was recorded to the hundredth; the quotient is then a
    // fraction of whole numbers, rounded exactly.
    const std::int64_t hundredths = roundToWhole(static_cast<double>(usedTime) * 100.0);
    if (hundredths <= 0 || seconds <= 0)
        return std::int64_t{points} * 1000;
    const std::int64_t numerator = std::int64_t{seconds} * points * 100 * 1000;
    std::int64_t q = numerator / hundredths;
    const std::int64_t twice = 2 * (numerator % hundredths);
    // The rounding is half to even: an exact half rounds up only when q is odd.
    if (twice > hundredths || (twice == hundredths && q % 2 != 0))
        ++q;
    return q;
}

QString scoreText(std::int64_t thousandths, const QString& decimalSeparator)
{
    // The sign is handled apart so that / and % work on a non-negative value.
    const bool negative = thousandths < 0;
    const std::int64_t magnitude = negative ? -thousandths : thousandths;
    QString text = QString::number(magnitude / 1000);
    QString decimals = QString::number(magnitude % 1000).rightJustified(3, QLatin1Char('0'));
    // 12500 shows as "12.5" and 20000 as "20", because trailing zeros and an empty decimal part
    // are dropped.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += decimalSeparator + decimals;
    return negative ? QLatin1Char('-') + text : text;
}

QString usedTimeText(float usedTime, const QString& decimalSeparator)
{
    return fixed2Text(static_cast<double>(usedTime), decimalSeparator);
}

ResultAnswerCell resultAnswerCell(CategoryId category, const QuestionResult& result)
{
    if (result.right)
        return {true, QStringLiteral(" ")};
    if (result.answer.isEmpty())
        return {false, category == Category::MentalAddition ? QString() : QStringLiteral(" ")};
    return {false, result.answer};
}

} // namespace talvendo

#pragma once

#include "core/Ids.h"

#include <QString>
#include <array>
#include <cstdint>

namespace talvendo {

class CompetitionDocument;

// One question as the results window shows it.
struct QuestionResult {
    QString answer;     // the cleaned answer written back (SR: `cevap` as stored)
    bool right = false; // MM, MA, MD: equal to `dogrucevap`; SR: all eight digits
    int digits = 0;     // SR: correct digits (`hanesayisi`)
    int points = 0;     // SR: the question's points (`puan`)
};

// The score of a finished run. The score is exact: thousandths of a point
// in a whole number, never floating point.
struct CalculationScore {
    float usedTime = 0.0f;     // `used_time` as read
    int total = 0;             // right answers (SR: the sum of the points)
    bool timeBonus = false;    // a perfect run: the score follows the time
    std::int64_t thousandths = 0;
    std::array<QuestionResult, 10> questions;
};

// The scorers, one per category. Each reads `used_time` in the locale's
// number form, cleans every `cevap` and writes it back, counts the exact
// answers, and for a perfect run (all ten right) scores
// stage seconds / used time x 10, rounded half to even to three decimals:
//   Multiplications: blanks anywhere and then leading zeros removed; 900 s.
//   Additions: blanks removed only (a leading zero stays and is wrong); 600 s.
//   Division: as Multiplications; the stage time read from `etapSuresi`.
CalculationScore ScoreMultiplications(CompetitionDocument& doc, const QString& decimalSeparator);
CalculationScore ScoreAdditions(CompetitionDocument& doc, const QString& decimalSeparator);
CalculationScore ScoreDivisions(CompetitionDocument& doc, const QString& decimalSeparator);

// Square Roots: each question earns points for its correct leading digits
// (squareRootCredit) and gets `hanesayisi` and `puan` written as whole
// numbers; `cevap` is left as typed. A total of exactly 360 (ten perfect
// answers) scores 900 / used time x 360, three decimals.
CalculationScore ScoreSquareRoots(CompetitionDocument& doc, const QString& decimalSeparator);

// The scorer of category 6, 7, 8 or 12.
CalculationScore ScoreAnswers(CategoryId category, CompetitionDocument& doc, const QString& decimalSeparator);

// The cleaning of a typed answer: every blank removed, and for
// Multiplications and Division the leading zeros too ("000" becomes "").
QString cleanedAnswer(CategoryId category, const QString& typed);

// The credit of a Square Roots answer (the nine-character mask) for a
// radicand. The typed digits count up to the first gap; the answer is
// right to c digits when it lies within half a unit of the c-th significant
// digit of the root (to nine decimals), but no more digits than were typed;
// the points are c(c + 1) / 2. A typed run of k nines is worth k digits
// where the root rounded to k digits would be 1000. Exact to the last unit.
struct SquareRootCredit {
    int digits = 0;
    int points = 0;
    friend bool operator==(const SquareRootCredit&, const SquareRootCredit&) = default;
};
SquareRootCredit squareRootCredit(int radicand, const QString& answer);

// seconds / usedTime x points, rounded half to even to three decimals, in
// thousandths; the used time is taken to the hundredth it was recorded
// with. Without a usable time (zero or less) or stage time there is no bonus
// and the result is points x 1000.
std::int64_t timeBonusThousandths(int seconds, int points, float usedTime);

// The score as the score cell shows it: up to three decimals, no trailing
// zeros, the locale's separator ("20", "12.857", "529,092").
QString scoreText(std::int64_t thousandths, const QString& decimalSeparator);

// The used time as the score table shows it, "###0.00" ("75.00", "0.50").
QString usedTimeText(float usedTime, const QString& decimalSeparator);

// What a results cell shows for an answer: the tick for a right one,
// otherwise the cleaned answer as its digits (never a converted number);
// an empty answer a single blank (Additions: nothing).
struct ResultAnswerCell {
    bool tick = false;
    QString text;
    friend bool operator==(const ResultAnswerCell&, const ResultAnswerCell&) = default;
};
ResultAnswerCell resultAnswerCell(CategoryId category, const QuestionResult& result);

} // namespace talvendo

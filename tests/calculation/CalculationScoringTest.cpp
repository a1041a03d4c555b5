/*
 * Checks how calculation answers are scored. ScoreAnswers, ScoreAdditions and ScoreSquareRoots
 * read each slot's "dogrucevap" and "cevap" and the category's "used_time" (and "etapSuresi" for
 * division). They return a CalculationScore with per-question results, a total, a time-bonus flag
 * and a score in thousandths. The fixture's setUp writes ten expected and ten typed answers and
 * replaces used_time, so each row starts from a known document. Further tests cover the
 * result-grid cell, square-root digit credit, and the text formatting and bonus arithmetic, with
 * the decimal separator passed in as a string.
 */
#include "categories/calculation/CalculationScoring.h"
#include "core/CompetitionDocument.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace talvendo;

namespace {

// Holds one document that successive table rows overwrite through setUp.
class CalculationScoringTest : public ::testing::Test {
protected:
    // Ten questions with the given correct answers, all answered right
    // except where `typed` says otherwise.
    void setUp(CategoryId category, const std::vector<std::string>& correct, const std::vector<std::string>& typed,
        const char* usedTime)
    {
        // "dogrucevap" takes the expected text and "cevap" the typed text for all ten slots.
        for (int n = 1; n <= 10; ++n) {
            pugi::xml_node slot = doc.slot(category, n);
            slot.attribute("dogrucevap").set_value(correct[static_cast<std::size_t>(n - 1)].c_str());
            slot.attribute("cevap").set_value(typed[static_cast<std::size_t>(n - 1)].c_str());
        }
        // Removed first because pugixml's append_attribute adds a duplicate rather than replacing,
        // which later rows would otherwise pile up.
        doc.category(category).remove_attribute("used_time");
        doc.category(category).append_attribute("used_time") = usedTime;
    }
    // Reads "cevap" back after scoring, to see what cleaning wrote into the document.
    std::string cevap(CategoryId category, int n) const { return doc.slot(category, n).attribute("cevap").as_string(); }

    CompetitionDocument doc{QStringLiteral(".")};
};

// Expected answers of 16, 11 and 5 digits for MM, MA and MD.
const std::vector<std::string> products(10, "1082152022374638");
const std::vector<std::string> sums(10, "54321098765");
const std::vector<std::string> quotients(10, "12345");

// A copy of all with only question 1 replaced, the single odd answer a row needs.
std::vector<std::string> withQuestion1(const std::vector<std::string>& all, const std::string& first)
{
    std::vector<std::string> v = all;
    v[0] = first;
    return v;
}

} // namespace

TEST_F(CalculationScoringTest, PerfectRunsScoreByTheTimeAndOthersByTheCount)
{
    struct Case {
        const char* name;
        CategoryId category;
        const char* etapSuresi;
        bool allRight;
        const char* usedTime;
        std::int64_t thousandths;
        const char* text;
    };
    // With all ten right, the score is a time bonus; otherwise it is the count, 9 → 9000. MM rows
    // fit 900 / used × 10 (700 s → 12.857). MA rows fit 600 / used × 10 (123.45 s → 48.6026… →
    // 48.603, and 599.99 s → 10.0002 → 10). MD rows fit etapSuresi / used × 10 (108 of 360 →
    // 33.333).
    const Case cases[] = {
        {"MM 450 s", Category::MentalMultiplication, "", true, "450", 20000, "20"},
        {"MM 900 s", Category::MentalMultiplication, "", true, "900", 10000, "10"},
        {"MM 600 s", Category::MentalMultiplication, "", true, "600", 15000, "15"},
        {"MM 700 s", Category::MentalMultiplication, "", true, "700", 12857, "12.857"},
        {"MM nine right", Category::MentalMultiplication, "", false, "100", 9000, "9"},
        {"MA 300 s", Category::MentalAddition, "", true, "300", 20000, "20"},
        {"MA 450 s", Category::MentalAddition, "", true, "450", 13333, "13.333"},
        {"MA 123.45 s", Category::MentalAddition, "", true, "123.45", 48603, "48.603"},
        {"MA 599.99 s", Category::MentalAddition, "", true, "599.99", 10000, "10"},
        {"MA 600 s", Category::MentalAddition, "", true, "600", 10000, "10"},
        {"MA nine right", Category::MentalAddition, "", false, "300", 9000, "9"},
        {"MD 75 of 150 s", Category::MentalDivision, "150", true, "75", 20000, "20"},
        {"MD 108 of 360 s", Category::MentalDivision, "360", true, "108", 33333, "33.333"},
        {"MD at the limit", Category::MentalDivision, "360", true, "360", 10000, "10"},
        {"MD nine right", Category::MentalDivision, "360", false, "1", 9000, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& correct = c.category == Category::MentalMultiplication ? products
            : c.category == Category::MentalAddition                       ? sums
                                                                           : quotients;
        // A not-all-right row changes only question 1 to "1", leaving nine right.
        setUp(c.category, correct, c.allRight ? correct : withQuestion1(correct, "1"), c.usedTime);
        // Replaced on every row; MM and MA rows set it empty.
        doc.category(c.category).remove_attribute("etapSuresi");
        doc.category(c.category).append_attribute("etapSuresi") = c.etapSuresi;
        const CalculationScore score = ScoreAnswers(c.category, doc, QStringLiteral("."));
        // timeBonus holds exactly when all ten are right, so the nine-right MD row at 1 s still
        // scores just 9.
        EXPECT_EQ(score.total, c.allRight ? 10 : 9);
        EXPECT_EQ(score.timeBonus, c.allRight);
        EXPECT_EQ(score.thousandths, c.thousandths);
        EXPECT_EQ(scoreText(score.thousandths, QStringLiteral(".")), QString::fromLatin1(c.text));
    }
}

TEST_F(CalculationScoringTest, AnswersAreCleanedWrittenBackAndComparedExactly)
{
    struct Case {
        const char* name;
        CategoryId category;
        const char* correct;
        const char* typed;
        const char* cleaned;
        bool right;
    };
    // MM and MD drop blanks and leading zeros before comparing, so "00123" matches "123". MA keeps
    // them: a blank shortens the answer, and a leading zero stays and fails. Answers of only
    // blanks or only zeros clean to "" and are never right.
    const Case cases[] = {
        {"MM blanks between groups", Category::MentalMultiplication, "1082152022374638", "1082 1520 2237 4638",
            "1082152022374638", true},
        {"MM leading zeros", Category::MentalMultiplication, "123", "00123", "123", true},
        {"MM only blanks", Category::MentalMultiplication, "123", "   ", "", false},
        {"MM only zeros", Category::MentalMultiplication, "123", "000", "", false},
        {"MA a gap makes it short", Category::MentalAddition, "54321098765", "54321 09876", "5432109876", false},
        {"MA a leading zero stays", Category::MentalAddition, "54321098765", "05432109876", "05432109876", false},
        {"MA blanks only", Category::MentalAddition, "54321098765", "           ", "", false},
        {"MA right", Category::MentalAddition, "54321098765", "54321098765", "54321098765", true},
        {"MD leading zeros", Category::MentalDivision, "12345", "0012345", "12345", true},
        {"MD blanks", Category::MentalDivision, "12345", " 123 45", "12345", true},
        {"MD zeros", Category::MentalDivision, "12345", "000", "", false},
        {"MD never answered", Category::MentalDivision, "12345", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Question 1 gets the typed text; the other nine stay empty and so are wrong, making the
        // total 1 or 0.
        setUp(c.category, std::vector<std::string>(10, c.correct), withQuestion1(std::vector<std::string>(10, ""), c.typed),
            "600");
        const CalculationScore score = ScoreAnswers(c.category, doc, QStringLiteral("."));
        // The cleaned text is written back to "cevap" and also returned in questions[0].answer.
        EXPECT_EQ(cevap(c.category, 1), c.cleaned);
        EXPECT_EQ(score.questions[0].answer, QString::fromLatin1(c.cleaned));
        EXPECT_EQ(score.questions[0].right, c.right);
        EXPECT_EQ(score.total, c.right ? 1 : 0);
    }
}

TEST(CalculationResultCellTest, ARightAnswerShowsATickAndOthersTheirDigits)
{
    // Sixteen digits, more than a double holds exactly.
    const QString product = QStringLiteral("9999999800000001");
    // A right answer shows the tick with a single blank. An empty wrong answer shows " " for MM
    // and MD but "" for MA, and MA's leading zero is kept.
    EXPECT_EQ(resultAnswerCell(Category::MentalMultiplication, {product, true}), (ResultAnswerCell{true, " "}));
    EXPECT_EQ(resultAnswerCell(Category::MentalMultiplication, {product, false}), (ResultAnswerCell{false, product}))
        << "shown as digits, never through a number";
    EXPECT_EQ(resultAnswerCell(Category::MentalMultiplication, {QString(), false}), (ResultAnswerCell{false, " "}));
    EXPECT_EQ(resultAnswerCell(Category::MentalDivision, {QString(), false}), (ResultAnswerCell{false, " "}));
    EXPECT_EQ(resultAnswerCell(Category::MentalAddition, {QString(), false}), (ResultAnswerCell{false, ""}));
    EXPECT_EQ(resultAnswerCell(Category::MentalAddition, {QStringLiteral("05432109876"), false}),
        (ResultAnswerCell{false, "05432109876"}));
}

TEST(SquareRootCreditTest, DigitsAreCreditedByClosenessUpToTheFirstGap)
{
    struct Case {
        int radicand;
        const char* answer;
        SquareRootCredit credit;
    };
    // For 100000 (root 316.227766…), "32_" earns 2 but "31_" only 1, and the cut "316.22776" earns
    // 7 of 8. A typed prefix counts as far as it agrees with the root rounded at that length, and
    // nothing after the first '_' counts. Points for n digits are 1 + 2 + … + n, e.g. 8 → 36, 4 →
    // 10.
    const Case cases[] = {
        {100000, "316.22777", {8, 36}},
        {100000, "316.22776", {7, 28}}, // cut, not rounded
        {100000, "316.2____", {4, 10}},
        {100000, "32_._____", {2, 3}},
        {100000, "31_._____", {1, 1}},
        {100000, "31_._2___", {1, 1}}, // a digit after a gap is ignored
        {100000, "___._____", {0, 0}},
        {100000, "316._____", {3, 6}},
        {100000, "999.99999", {0, 0}},
        {999001, "999._____", {3, 6}}, // a run of nines: 1000 needs four integer cells
        {999001, "999.5____", {4, 10}},
        {999001, "999.9____", {3, 6}},
        {999001, "99_._____", {2, 3}},
        {999001, "999.50038", {8, 36}},
        {123201, "351.00000", {8, 36}},
        {123201, "350.99999", {7, 28}},
        {100000, "", {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(squareRootCredit(c.radicand, QString::fromLatin1(c.answer)), c.credit)
            << c.radicand << " " << c.answer;
}

// Ten questions at 36 points each make 360. Only a full 360 brings the bonus 900 / used × 360,
// e.g. 612.37 s → 529.0918… → 529092. A total of 352 scores its points as 352000.
TEST_F(CalculationScoringTest, SquareRootsWriteDigitsAndPointsAndEarnTheBonusOnlyAt360)
{
    struct Case {
        const char* usedTime;
        const char* lastAnswer;
        int total;
        std::int64_t thousandths;
    };
    const Case cases[] = {
        {"900", "316.22777", 360, 360000},
        {"450", "316.22777", 360, 720000},
        {"612.37", "316.22777", 360, 529092},
        {"437.25", "316.22777", 360, 740995},
        {"100", "316.22776", 352, 352000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedTime);
        for (int n = 1; n <= 10; ++n) {
            pugi::xml_node slot = doc.slot(Category::MentalSquareRoot, n);
            slot.attribute("soru").set_value("100000");
            slot.attribute("dogrucevap").set_value("316.22777");
            slot.attribute("cevap").set_value(n == 10 ? c.lastAnswer : "316.22777");
        }
        doc.category(Category::MentalSquareRoot).remove_attribute("used_time");
        doc.category(Category::MentalSquareRoot).append_attribute("used_time") = c.usedTime;
        const CalculationScore score = ScoreSquareRoots(doc, QStringLiteral("."));
        EXPECT_EQ(score.total, c.total);
        EXPECT_EQ(score.thousandths, c.thousandths);
        const pugi::xml_node last = doc.slot(Category::MentalSquareRoot, 10);
        // Question 10's "hanesayisi" and "puan" receive its digit count and points.
        EXPECT_STREQ(last.attribute("hanesayisi").as_string(), c.total == 360 ? "8" : "7");
        EXPECT_STREQ(last.attribute("puan").as_string(), c.total == 360 ? "36" : "28");
        EXPECT_STREQ(last.attribute("cevap").as_string(), c.lastAnswer) << "left as typed";
    }
}

TEST_F(CalculationScoringTest, TheUsedTimeIsReadInTheLocalesForm)
{
    CompetitionDocument comma{QStringLiteral(",")};
    for (int n = 1; n <= 10; ++n) {
        comma.slot(Category::MentalAddition, n).attribute("dogrucevap").set_value("54321098765");
        comma.slot(Category::MentalAddition, n).attribute("cevap").set_value("54321098765");
    }
    // The time is written with a comma, so it must be parsed with the "," separator: 600 / 123.45
    // × 10 = 48.603, shown as "48,603".
    comma.category(Category::MentalAddition).append_attribute("used_time") = "123,45";
    const CalculationScore score = ScoreAdditions(comma, QStringLiteral(","));
    // A float comparison, since usedTime is held as a float.
    EXPECT_FLOAT_EQ(score.usedTime, 123.45f);
    EXPECT_EQ(scoreText(score.thousandths, QStringLiteral(",")), QStringLiteral("48,603"));
    EXPECT_EQ(usedTimeText(score.usedTime, QStringLiteral(",")), QStringLiteral("123,45"));
}

TEST(CalculationScoreTextTest, ScoresDropTrailingZerosAndTimesKeepTwoDecimals)
{
    // The integer part comes first, then up to three decimals with trailing zeros dropped, e.g.
    // 10500 → 10.5 and 40 → 0.04.
    const std::pair<std::int64_t, const char*> scores[] = {
        {7000, "7"}, {0, "0"}, {10500, "10.5"}, {12857, "12.857"}, {529092, "529.092"}, {360000, "360"}, {40, "0.04"}};
    for (const auto& [thousandths, text] : scores)
        EXPECT_EQ(scoreText(thousandths, QStringLiteral(".")), QString::fromLatin1(text)) << thousandths;
    // Times always keep two decimals, e.g. 0.5 → 0.50.
    const std::pair<float, const char*> times[] = {{75.0f, "75.00"}, {0.5f, "0.50"}, {123.4f, "123.40"}, {900.0f, "900.00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(usedTimeText(seconds, QStringLiteral(".")), QString::fromLatin1(text)) << seconds;
}

TEST(CalculationScoreTextTest, TheBonusIsExactAtTiesAndNeverDividesByZero)
{
    // 900 / 230.40 x 10 = 39.0625 exactly: the tie goes to the even 39.062.
    EXPECT_EQ(timeBonusThousandths(900, 10, 230.4f), 39062);
    // 900 / 76.80 x 10 = 117.1875: the tie goes up to the even 117.188.
    EXPECT_EQ(timeBonusThousandths(900, 10, 76.8f), 117188);
    // A zero used time, or a zero limit, falls back to count × 1000 instead of dividing.
    EXPECT_EQ(timeBonusThousandths(900, 10, 0.0f), 10000);
    EXPECT_EQ(timeBonusThousandths(0, 10, 100.0f), 10000);
}

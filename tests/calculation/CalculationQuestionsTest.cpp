/*
 * Checks the question generators for multiplication, square roots, addition and division, and the
 * answer helpers they rely on. Fixture tests fix the shared random source to a seed, run a
 * Generate function on a CompetitionDocument, then read each of the ten slots' attributes back,
 * checking digit counts and recomputing the answer independently. TearDown releases the seed so a
 * fixed sequence does not carry into later tests. The other tests call multiplicationAnswer,
 * additionAnswer, squareRootText and acceptedDividend directly on tabled inputs, and one builds
 * the document with "," to check the root's point under another locale.
 */
#include "categories/calculation/CalculationAnswers.h"
#include "categories/calculation/CalculationQuestions.h"
#include "core/CompetitionDocument.h"
#include "core/DigitStrings.h"
#include "platform/RandomSource.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

using namespace talvendo;

namespace {

// Reads an attribute as std::string; a missing attribute reads as "", pugixml's default for
// as_string.
std::string attr(const pugi::xml_node& node, const char* name)
{
    return node.attribute(name).as_string();
}

// True only for a non-empty run of ASCII digits, so an empty attribute fails.
bool isDigits(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Drops leading zeros, e.g. "0042" → "42". An all-zero or empty string gives "" rather than "0".
std::string stripZeros(const std::string& s)
{
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Gives each test a document built with "." and restores the random source afterwards.
class CalculationQuestionsTest : public ::testing::Test {
protected:
    // Releases any seed a test fixed, so the next test draws freely again.
    void TearDown() override { randomSource().unfixSeed(); }

    CompetitionDocument doc{QStringLiteral(".")};
};

} // namespace

TEST(CalculationAnswerTest, ProductsAndSumsAreExactToTheLastDigit)
{
    // 99999999² = 9999999800000001 is past 2^53, beyond what a double holds exactly, so these rows
    // demand digit-exact arithmetic. 10000000² has only 15 digits.
    EXPECT_EQ(multiplicationAnswer("99999999", "99999999"), "9999999800000001");
    EXPECT_EQ(multiplicationAnswer("10000000", "10000000"), "100000000000000");
    EXPECT_EQ(multiplicationAnswer("12345678", "87654321"), "1082152022374638");
    // Ten 10-digit addends reach at most 10 × 9999999999 = 99999999990, which still fits in 11
    // digits.
    EXPECT_EQ(additionAnswer(std::vector<std::string>(10, "1000000000")), "10000000000");
    EXPECT_EQ(additionAnswer(std::vector<std::string>(10, "9999999999")), "99999999990");
}

TEST(CalculationAnswerTest, SquareRootTextIsTheRootRoundedToFiveDecimals)
{
    const std::pair<int, const char*> table[] = {
        {100000, "316.22777"}, // 316.227766...
        {123201, "351.00000"}, // 351 squared
        {999001, "999.50038"}, // 999.500375...
        {999999, "999.99950"}, // 999.99949999987...
        {250000, "500.00000"},
        {100489, "317.00000"},
    };
    for (const auto& [radicand, root] : table)
        EXPECT_EQ(squareRootText(radicand), QString::fromLatin1(root)) << radicand;
}

TEST(CalculationAnswerTest, SquareRootTextAgreesWithTheFloatingRootAwayFromRoundingEdges)
{
    // An independent reading of the same rule, wherever double precision is
    // far enough from a rounding edge to be trusted.
    for (int radicand = 100000; radicand <= 999999; radicand += 7) {
        // Scaling by 1e5 moves the fifth decimal to the units place, e.g. 316.227766… becomes
        // 31622776.6…, which rounds to 31622777.
        const double scaled = std::sqrt(static_cast<double>(radicand)) * 1e5;
        // Skips scaled values within 1e-6 of a half, where double error could tip the rounding the
        // other way.
        if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6)
            continue;
        char expected[32];
        // nearbyint rounds in the current mode, to nearest by default, and %.5f prints the five
        // decimals.
        std::snprintf(expected, sizeof expected, "%.5f", std::nearbyint(scaled) / 1e5);
        ASSERT_EQ(squareRootText(radicand), QString::fromLatin1(expected)) << radicand;
    }
}

TEST_F(CalculationQuestionsTest, MultiplicationFactorsHaveEightDigitsAndTheirExactProduct)
{
    // Twenty seeds. Question 4's "cevap" is filled before each run, so the generator must be seen
    // to clear it.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        randomSource().fixSeed(seed);
        doc.slot(Category::MentalMultiplication, 4).attribute("cevap").set_value("123");
        GenerateMultiplications(doc);
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " question " << n);
            const pugi::xml_node slot = doc.slot(Category::MentalMultiplication, n);
            const std::string a = attr(slot, "sayi_1");
            const std::string b = attr(slot, "sayi_2");
            for (const std::string& factor : {a, b}) {
                // Eight digits with no leading zero put each factor in 10^7..10^8 − 1, so the
                // product has 15 or 16 digits.
                EXPECT_EQ(factor.size(), 8u);
                EXPECT_TRUE(isDigits(factor));
                EXPECT_NE(factor[0], '0');
            }
            const std::string product = attr(slot, "dogrucevap");
            // The stored product must equal an independent digit-string product with any leading
            // zeros removed.
            EXPECT_EQ(product, stripZeros(MultiplyDigitStrings(a, b)));
            EXPECT_TRUE(product.size() == 15 || product.size() == 16);
            EXPECT_EQ(attr(slot, "cevap"), "");
        }
    }
}

TEST_F(CalculationQuestionsTest, AFixedSeedDrawsTheSameQuestions)
{
    // The seed is fixed only once, yet the second run must repeat question 10's product, so a
    // fixed seed governs each generation afresh rather than continuing one sequence.
    randomSource().fixSeed(7);
    GenerateMultiplications(doc);
    const std::string first = attr(doc.slot(Category::MentalMultiplication, 10), "dogrucevap");
    GenerateMultiplications(doc);
    EXPECT_EQ(attr(doc.slot(Category::MentalMultiplication, 10), "dogrucevap"), first);
}

TEST_F(CalculationQuestionsTest, SquareRootQuestionsNeverEndInZeroAndResetEveryResult)
{
    // Stale results in every slot, which each generation must clear.
    for (int n = 1; n <= 10; ++n) {
        pugi::xml_node slot = doc.slot(Category::MentalSquareRoot, n);
        slot.attribute("cevap").set_value("316.2____");
        slot.attribute("hanesayisi").set_value("4");
        slot.attribute("puan").set_value("10");
    }
    // 200 seeds give many chances for a perfect square or a root ending in 0 to slip through.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        randomSource().fixSeed(seed);
        GenerateSquareRoots(doc);
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " question " << n);
            const pugi::xml_node slot = doc.slot(Category::MentalSquareRoot, n);
            const std::string radicand = attr(slot, "soru");
            ASSERT_EQ(radicand.size(), 6u);
            ASSERT_TRUE(isDigits(radicand));
            ASSERT_NE(radicand[0], '0');
            const std::string root = attr(slot, "dogrucevap");
            // Nine characters: three integer digits, the point at index 3 and five decimals. A
            // 6-digit radicand has a root between 316.2… and 999.9….
            ASSERT_EQ(root.size(), 9u);
            ASSERT_EQ(root[3], '.');
            ASSERT_NE(root.back(), '0');
            // The stored text must match squareRootText for the same radicand.
            ASSERT_EQ(QString::fromStdString(root), squareRootText(std::stoi(radicand)));
            // lround finds the nearest whole root; if its square is the radicand, the radicand was
            // a perfect square, whose root text would end in zeros.
            const int whole = static_cast<int>(std::lround(std::sqrt(std::stod(radicand))));
            ASSERT_NE(whole * whole, std::stoi(radicand)) << "a perfect square was kept";
            // The typed answer resets to the empty mask, and the two result attributes become
            // empty.
            ASSERT_EQ(attr(slot, "cevap"), "___._____");
            ASSERT_EQ(attr(slot, "hanesayisi"), "");
            ASSERT_EQ(attr(slot, "puan"), "");
        }
    }
}

TEST_F(CalculationQuestionsTest, AdditionAddendsHaveTenDigitsAndTheSumIsExact)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        randomSource().fixSeed(seed);
        GenerateAdditions(doc);
        for (int q = 1; q <= 10; ++q) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " question " << q);
            const pugi::xml_node slot = doc.slot(Category::MentalAddition, q);
            // Column addition of digit strings, independent of the generator.
            std::string sum(11, '0');
            for (int n = 1; n <= 10; ++n) {
                const std::string addend = attr(slot, ("sayi_" + std::to_string(n)).c_str());
                ASSERT_EQ(addend.size(), 10u);
                ASSERT_TRUE(isDigits(addend));
                ASSERT_NE(addend[0], '0');
                int carry = 0;
                // Index i of sum lines up with addend digit i − 1, so sum[0] takes only carries.
                // The carry out of sum[0] is always 0 because the total stays below 10^11.
                for (int i = 10; i >= 0; --i) {
                    const int digit = (sum[static_cast<std::size_t>(i)] - '0') + carry
                        + (i >= 1 ? addend[static_cast<std::size_t>(i - 1)] - '0' : 0);
                    sum[static_cast<std::size_t>(i)] = static_cast<char>('0' + digit % 10);
                    carry = digit / 10;
                }
            }
            EXPECT_EQ(attr(slot, "dogrucevap"), sum);
            // Each addend is at least 10^9, so ten of them reach at least 10^10, an 11-digit sum.
            EXPECT_NE(sum[0], '0');
            EXPECT_EQ(attr(slot, "cevap"), "");
        }
    }
}

TEST(CalculationDivisionTest, APairIsKeptOnlyWithAFullLengthDividendNotEndingInDoubleZero)
{
    struct Case {
        const char* quotient;
        const char* divisor;
        int L;
        std::optional<std::string> dividend;
    };
    // 50 × 21 = 1050 has 2L = 4 digits and is kept. 25 × 40 = 1000 ends in "00", 12 × 34 = 408 has
    // only 3 digits, and 10 × 10 = 100 is short. At L 10, 1000000001 × 9999999999 =
    // 10000000008999999999 has 20 digits, but 10^9 × 10^9 has 19.
    const Case cases[] = {
        {"50", "21", 2, "1050"},
        {"25", "40", 2, std::nullopt}, // 1000 ends in "00"
        {"12", "34", 2, std::nullopt}, // 408 has 3 digits
        {"99", "99", 2, "9801"},
        {"10", "10", 2, std::nullopt},
        {"9999999999", "9999999999", 10, "99999999980000000001"},
        {"1000000001", "9999999999", 10, "10000000008999999999"},
        {"1000000000", "1000000000", 10, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acceptedDividend(c.quotient, c.divisor, c.L), c.dividend) << c.quotient << " x " << c.divisor;
}

TEST_F(CalculationQuestionsTest, DivisionsAreExactForEveryFactorLength)
{
    // Settings 0 to 8 give L = setting + 2, from 2 to 10, as in the params tests.
    for (int setting = 0; setting <= 8; ++setting) {
        CalculationSettings s;
        s.digitSetting = setting;
        const CalculationParams p = calculationParams(Category::MentalDivision, s);
        const int L = setting + 2;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            // The seed mixes in the setting, so each length draws different pairs.
            randomSource().fixSeed(seed * 31 + static_cast<std::uint64_t>(setting));
            // 100 + setting is passed as the stage time and must come back as the category's
            // etapSuresi.
            GenerateDivisions(p, 100 + setting, doc);
            EXPECT_EQ(attr(doc.category(Category::MentalDivision), "etapSuresi"), std::to_string(100 + setting));
            for (int q = 1; q <= 10; ++q) {
                SCOPED_TRACE(testing::Message() << "L " << L << " seed " << seed << " question " << q);
                const pugi::xml_node slot = doc.slot(Category::MentalDivision, q);
                const std::string dividend = attr(slot, "sayi_1");
                const std::string divisor = attr(slot, "sayi_2");
                const std::string quotient = attr(slot, "dogrucevap");
                // The dividend has exactly 2L digits and the divisor and quotient L each, the same
                // rule acceptedDividend applies.
                ASSERT_EQ(static_cast<int>(dividend.size()), 2 * L);
                ASSERT_EQ(static_cast<int>(divisor.size()), L);
                ASSERT_EQ(static_cast<int>(quotient.size()), L);
                ASSERT_NE(divisor[0], '0');
                ASSERT_NE(quotient[0], '0');
                ASSERT_NE(dividend.substr(dividend.size() - 2), "00");
                // Exactness: divisor × quotient, without leading zeros, reproduces the dividend.
                ASSERT_EQ(stripZeros(MultiplyDigitStrings(divisor, quotient)), dividend);
                ASSERT_EQ(attr(slot, "cevap"), "");
            }
        }
    }
}

TEST(CalculationQuestionsLocaleTest, TheRootIsWrittenWithAPointWhateverTheLocale)
{
    // A document built with ","; the root must still carry '.' at index 3.
    CompetitionDocument doc{QStringLiteral(",")};
    randomSource().fixSeed(3);
    GenerateSquareRoots(doc);
    // Released by hand, because this test has no fixture TearDown.
    randomSource().unfixSeed();
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(attr(doc.slot(Category::MentalSquareRoot, n), "dogrucevap")[3], '.');
}

/*
 * Fills the competition document's ten question slots for a calculation category with random
 * questions, their correct answers and empty answers. Each generator reseeds the shared random
 * source, draws numbers digit by digit with drawNumber, and writes attributes to slots 1 to 10.
 * Square Roots and Division redraw a question until it meets a condition. GenerateQuestions picks
 * the generator by category, and any other category gets Multiplications.
 */
#include "categories/calculation/CalculationQuestions.h"

#include "categories/calculation/SquareRootMath.h"
#include "core/CompetitionDocument.h"
#include "core/DigitStrings.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"

#include <cstdint>
#include <string>

namespace talvendo {

namespace {

// A number of `digits` digits, the first 1 to 9, the others 0 to 9, drawn
// from the left.
std::string drawNumber(int digits)
{
    RandomSource& random = randomSource();
    std::string text;
    text.reserve(static_cast<std::size_t>(digits));
    text.push_back(static_cast<char>('1' + random.below(9)));
    for (int k = 1; k < digits; ++k)
        text.push_back(static_cast<char>('0' + random.below(10)));
    return text;
}

void set(pugi::xml_node node, const char* name, std::string_view value)
{
    xml::setAttribute(node, name, value);
}

std::string stripLeadingZeros(std::string s)
{
    // For example, "0075" gives "75"; an all-zero or empty string gives an empty one.
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
}

} // namespace

std::string multiplicationAnswer(const std::string& factor1, const std::string& factor2)
{
    // Two factors below 10^9 multiply to below 10^18, exact in 64 bits.
    return std::to_string(std::stoull(factor1) * std::stoull(factor2));
}

std::string additionAnswer(const std::vector<std::string>& addends)
{
    // Ten addends below 10^10 sum to below 10^11, well inside 64 bits.
    std::uint64_t sum = 0;
    for (const std::string& addend : addends)
        sum += std::stoull(addend);
    return std::to_string(sum);
}

void GenerateMultiplications(CompetitionDocument& doc)
{
    // The random source is reseeded before each set is drawn.
    randomSource().reseed();
    for (int n = 1; n <= 10; ++n) {
        pugi::xml_node slot = doc.slot(Category::MentalMultiplication, n);
        // Two 8-digit factors give a product of at most 16 digits, the span of the 16 answer
        // columns.
        const std::string factor1 = drawNumber(8);
        const std::string factor2 = drawNumber(8);
        set(slot, "sayi_1", factor1);
        set(slot, "sayi_2", factor2);
        set(slot, "dogrucevap", multiplicationAnswer(factor1, factor2));
        set(slot, "cevap", "");
    }
}

QString squareRootText(int radicand)
{
    const std::uint64_t scaled = scaledSquareRoot(static_cast<std::uint32_t>(radicand), 5);
    std::string decimals = std::to_string(scaled % 100000);
    decimals.insert(0, 5 - decimals.size(), '0');
    return QString::fromStdString(std::to_string(scaled / 100000) + "." + decimals);
}

void GenerateSquareRoots(CompetitionDocument& doc)
{
    randomSource().reseed();
    for (int n = 1; n <= 10; ++n) {
        std::string radicand;
        QString root;
        // A root whose fifth decimal is 0 (perfect squares among them) would
        // leave a digit without meaning to type; draw again.
        do {
            radicand = drawNumber(6);
            root = squareRootText(std::stoi(radicand));
        } while (root.size() < 9 || root.endsWith(QLatin1Char('0')));
        pugi::xml_node slot = doc.slot(Category::MentalSquareRoot, n);
        set(slot, "soru", radicand);
        xml::setAttribute(slot, "dogrucevap", root);
        set(slot, "cevap", "___._____");
        set(slot, "hanesayisi", "");
        set(slot, "puan", "");
    }
}

void GenerateAdditions(CompetitionDocument& doc)
{
    randomSource().reseed();
    for (int q = 1; q <= 10; ++q) {
        pugi::xml_node slot = doc.slot(Category::MentalAddition, q);
        std::vector<std::string> addends;
        for (int n = 1; n <= 10; ++n) {
            // Each question has ten 10-digit addends, stored as sayi_1 to sayi_10.
            addends.push_back(drawNumber(10));
            set(slot, ("sayi_" + std::to_string(n)).c_str(), addends.back());
        }
        set(slot, "dogrucevap", additionAnswer(addends));
        set(slot, "cevap", "");
    }
}

std::optional<std::string> acceptedDividend(const std::string& quotient, const std::string& divisor, int factorDigits)
{
    // The product has its leading zeros removed before its length is checked. With L 2: 12 × 34 =
    // 408 has 3 digits and is rejected, 50 × 40 = 2000 ends in "00" and is rejected, and 45 × 67 =
    // 3015 is accepted.
    const std::string product =
        stripLeadingZeros(MultiplyDigitStrings(stripLeadingZeros(MultiplyDigitStrings("1", quotient)), divisor));
    if (static_cast<int>(product.size()) != 2 * factorDigits || product.ends_with("00"))
        return std::nullopt;
    return product;
}

void GenerateDivisions(const CalculationParams& params, int stageSeconds, CompetitionDocument& doc)
{
    randomSource().reseed();
    const int L = params.factorDigits;
    // The stage time is written on the Division category element, not on each slot.
    xml::setAttribute(doc.category(Category::MentalDivision), "etapSuresi", std::to_string(stageSeconds));
    for (int q = 1; q <= 10; ++q) {
        std::string quotient;
        std::string divisor;
        std::optional<std::string> dividend;
        // Both factors are drawn again until their product has 2L digits
        // and does not end in "00".
        do {
            quotient = drawNumber(L);
            divisor = drawNumber(L);
            dividend = acceptedDividend(quotient, divisor, L);
        } while (!dividend);
        pugi::xml_node slot = doc.slot(Category::MentalDivision, q);
        set(slot, "sayi_1", *dividend);
        set(slot, "sayi_2", divisor);
        set(slot, "dogrucevap", quotient);
        set(slot, "cevap", "");
    }
}

void GenerateQuestions(const CalculationParams& params, int stageSeconds, CompetitionDocument& doc)
{
    switch (params.category) {
    case Category::MentalAddition: GenerateAdditions(doc); break;
    case Category::MentalSquareRoot: GenerateSquareRoots(doc); break;
    case Category::MentalDivision: GenerateDivisions(params, stageSeconds, doc); break;
    default: GenerateMultiplications(doc); break;
    }
}

} // namespace talvendo

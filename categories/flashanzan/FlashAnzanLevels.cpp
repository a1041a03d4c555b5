/*
 * Fills the Flash Anzan levels of a competition document with drawn numbers and their sums, and
 * reads a level back as a LevelPlan for the competition window. GenerateQuestions writes each
 * level's numbers, its `soru` and an emptied `cevap`. levelPlan and levelInfoRows turn the stored
 * `hane`, `islem` and `hiz` texts into pace, answer time, font size and info rows. recordAnswer
 * writes the typed text back into the same level node for scoring.
 */
#include "categories/flashanzan/FlashAnzanLevels.h"

#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "core/Languages.h"
#include "platform/NumberText.h"
#include "platform/RandomSource.h"
#include "platform/Rounding.h"
#include "platform/Xml.h"

#include <string>

namespace talvendo::flashanzan {

namespace {

// Multiplies up from 1, so exponent 0 gives 1; the exponents used here are at most 9, well inside
// 64 bits.
std::int64_t powerOfTen(int exponent)
{
    std::int64_t p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

} // namespace

std::vector<std::int64_t> drawLevelNumbers(int digits, int count)
{
    // Below one digit there would be a single number to draw, and a second
    // draw could never differ from the first.
    if (digits < 1 || digits > 9)
        return {};
    // For 3 digits: low 100, high 999, span 900, so x runs 100 to 999; for 9 digits the span of
    // 900000000 still fits an int.
    const std::int64_t low = powerOfTen(digits - 1);
    const std::int64_t high = powerOfTen(digits) - 1;
    const int span = static_cast<int>(high - low + 1);
    RandomSource& random = randomSource();
    std::vector<std::int64_t> numbers;
    numbers.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    // Starts at 0, which lies below every low bound, so the first draw is never rejected; a count
    // of zero or less returns an empty vector.
    std::int64_t previous = 0;
    for (int j = 1; j <= count; ++j) {
        std::int64_t x = 0;
        do
            x = low + random.below(span);
        while (x == previous);
        numbers.push_back(x);
        previous = x;
    }
    return numbers;
}

void GenerateQuestions(CompetitionDocument& doc)
{
    // Reseeded once before all levels; drawLevelNumbers itself never reseeds.
    randomSource().reseed();
    for (int n = 1; n <= flashAnzanLevelCount; ++n) {
        pugi::xml_node level = doc.slot(Category::FlashAnzan, n);
        // Stops at the first missing level, so any levels after a gap keep what they had.
        if (!level)
            break;
        const int digits = level.attribute("hane").as_int();
        const int count = level.attribute("islem").as_int();
        // Sums stay far inside 64 bits (at most 60 numbers of at most six
        // digits), so the sum is exact.
        std::int64_t sum = 0;
        // A `hane` outside 1 to 9 draws nothing, so no numbers are written and `soru` becomes "0".
        const std::vector<std::int64_t> numbers = drawLevelNumbers(digits, count);
        for (int j = 1; j <= static_cast<int>(numbers.size()); ++j) {
            const std::int64_t x = numbers[static_cast<std::size_t>(j - 1)];
            doc.operation(n, j).text().set(std::to_string(x).c_str());
            sum += x;
        }
        xml::setAttribute(level, "soru", std::to_string(sum));
        // Clears any earlier answer, so the level reads as unanswered until recordAnswer writes
        // one.
        xml::setAttribute(level, "cevap", std::string_view());
    }
}

std::optional<HaneTraits> haneTraits(const QString& haneText)
{
    // The text must match exactly, so " 1" or "01" give nothing; the answer seconds follow 2 x
    // hane + 3 (hane 4 gives 11).
    if (haneText == QLatin1String("1"))
        return HaneTraits{5, 320};
    if (haneText == QLatin1String("2"))
        return HaneTraits{7, 320};
    if (haneText == QLatin1String("3"))
        return HaneTraits{9, 320};
    if (haneText == QLatin1String("4"))
        return HaneTraits{11, 320};
    if (haneText == QLatin1String("5"))
        return HaneTraits{13, 270};
    if (haneText == QLatin1String("6"))
        return HaneTraits{15, 220};
    return std::nullopt;
}

std::optional<int> flashIntervalMs(const QString& hizText, const QString& decimalSeparator)
{
    const std::optional<double> hiz = parseNumberText(hizText, decimalSeparator);
    if (!hiz)
        return std::nullopt;
    // The double is narrowed to float first: "0.3" becomes 0.300000011920929, which times 1000 is
    // about 300.0000119 and rounds to 300.
    return flashIntervalMs(static_cast<float>(*hiz));
}

int flashIntervalMs(float hiz)
{
    return static_cast<int>(roundToWhole(static_cast<double>(hiz) * 1000.0));
}

std::optional<LevelPlan> levelPlan(const CompetitionDocument& doc, int level, const QString& decimalSeparator,
                                   const HaneTraits& carried)
{
    const pugi::xml_node node = doc.slot(Category::FlashAnzan, level);
    if (!node)
        return std::nullopt;
    LevelPlan plan;
    plan.level = level;
    plan.haneText = xml::getAttribute(node, "hane");
    plan.islemText = xml::getAttribute(node, "islem");
    plan.hizText = xml::getAttribute(node, "hiz");
    plan.numberCount = node.attribute("islem").as_int();
    // value_or evaluates the table's pace even when the text reads. numberCount comes from as_int
    // on `islem`, while islemText keeps the text as stored.
    plan.intervalMs = flashIntervalMs(plan.hizText, decimalSeparator).value_or(flashIntervalMs(flashAnzanLevel(level).hiz));
    plan.traits = haneTraits(plan.haneText).value_or(carried);
    return plan;
}

LevelInfoCaptions LevelInfoCaptions::current()
{
    // The braces fill the fields in declaration order, so caption 60 goes to digits and caption 59
    // to numbers.
    return {caption("SettingsCaption57"), caption("SettingsCaption60"), caption("SettingsCaption59"),
            caption("SettingsCaption58")};
}

std::array<QString, 7> levelInfoRows(const LevelPlan& plan, const LevelInfoCaptions& captions)
{
    const QString colon = QStringLiteral(" : ");
    std::array<QString, 7> rows;
    rows[0] = captions.questionNumber + colon + QString::number(plan.level);
    rows[2] = captions.digits + colon + plan.haneText;
    rows[4] = captions.numbers + colon + plan.islemText;
    rows[6] = captions.duration + colon + plan.hizText;
    return rows;
}

void recordAnswer(CompetitionDocument& doc, int level, const QString& typed)
{
    const pugi::xml_node node = doc.slot(Category::FlashAnzan, level);
    // A level that does not exist is left alone and nothing is recorded.
    if (node)
        xml::setAttribute(node, "cevap", typed);
}

} // namespace talvendo::flashanzan

#include "categories/digits/DigitCategory.h"

#include "core/AppState.h"
#include "stagekit/StageWindowTable.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

struct SettingsCase {
    const char* name;
    CategoryId category;
    std::vector<std::pair<const char*, const char*>> attributes;
    int width;
    int height;
    int limit;
    std::vector<int> runs;
};

TEST(DigitSettings, ReadWithTheCategoryDefaultsForWhatThePageNeverOffers)
{
    const CategoryId NM = Category::NumbersMarathon, BD = Category::BinaryDigits;
    const SettingsCase cases[] = {
        {"defaults", NM, {{"set01", "2"}, {"set03", "1"}, {"set07", "60"}, {"set09", "2"}}, 2, 1, 3600, {2}},
        {"a split the page offers", BD, {{"set01", "10"}, {"set03", "2"}, {"set07", "1"}, {"set09", "3-3-4"}}, 10, 2, 60,
         {3, 3, 4}},
        {"blank split: one run", NM, {{"set01", "4"}, {"set09", "  "}, {"set07", "5"}}, 4, 1, 300, {4}},
        {"split of another width", NM, {{"set01", "4"}, {"set09", "1-2"}, {"set07", "10"}}, 4, 1, 600, {4}},
        {"width 0", NM, {{"set01", "0"}, {"set07", "60"}}, 2, 1, 3600, {2}},
        {"width beyond the offer", NM, {{"set01", "7"}}, 2, 1, 3600, {2}},
        {"width in Binary Digits", BD, {{"set01", "12"}, {"set07", "30"}}, 12, 1, 1800, {12}},
        {"not a number", BD, {{"set01", "abc"}, {"set03", "x"}, {"set07", ""}}, 3, 1, 1800, {3}},
        {"fractions", NM, {{"set01", "2.5"}, {"set03", "1.5"}, {"set07", "0.5"}}, 2, 1, 3600, {2}},
        {"height beyond the offer", NM, {{"set01", "3"}, {"set03", "5"}, {"set09", "1-1-1"}}, 3, 1, 3600, {1, 1, 1}},
        {"minutes not offered", NM, {{"set07", "7"}}, 2, 1, 3600, {2}},
        {"minutes past 16 bits", BD, {{"set07", "1000"}}, 3, 1, 1800, {3}},
        {"leading zero is a number", NM, {{"set01", "03"}, {"set07", "015"}}, 3, 1, 900, {3}},
    };
    for (const SettingsCase& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node node = doc.append_child("Element");
        for (const auto& [name, value] : c.attributes)
            node.append_attribute(name).set_value(value);
        const DigitSettings s = readDigitSettings(digitParams(c.category), node);
        EXPECT_EQ(s.blockWidth, c.width) << c.name;
        EXPECT_EQ(s.blockHeight, c.height) << c.name;
        const StageWindowFacts* memorization = stageWindowFacts(c.category, Stage::Memorization);
        EXPECT_EQ(memorization->timeLimit(c.category, node), c.limit) << c.name;
        EXPECT_EQ(s.runWidths, c.runs) << c.name;
    }
}

TEST(DigitSettings, GenerationFillsEveryDigitAndEmptiesEveryAnswer)
{
    CompetitionDocument doc(QStringLiteral("."));
    doc.cell(Category::BinaryDigits, 7, 3).attribute("cevap").set_value("1");
    randomSource().fixSeed(11);
    GenerateDigits(binaryDigitsParams(), doc);
    int ones = 0;
    for (int x = 1; x <= 175; ++x)
        for (int j = 1; j <= 30; ++j) {
            const pugi::xml_node cell = doc.cell(Category::BinaryDigits, x, j);
            const std::string digit = cell.attribute("soru").value();
            ASSERT_TRUE(digit == "0" || digit == "1") << x << ',' << j;
            ASSERT_STREQ(cell.attribute("cevap").value(), "");
            ones += digit == "1";
        }
    EXPECT_NEAR(ones, 5250 / 2, 200);
    GenerateDigits(numbersMarathonParams(), doc);
    std::array<int, 10> counts{};
    for (int x = 1; x <= 125; ++x)
        for (int j = 1; j <= 40; ++j)
            ++counts[static_cast<std::size_t>(doc.cell(Category::NumbersMarathon, x, j).attribute("soru").value()[0] - '0')];
    for (int d = 0; d < 10; ++d)
        EXPECT_NEAR(counts[static_cast<std::size_t>(d)], 500, 100) << d;
    randomSource().unfixSeed();
}

} // namespace

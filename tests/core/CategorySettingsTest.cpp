#include "core/CategorySettings.h"

#include "core/AppState.h"

#include <gtest/gtest.h>
#include <optional>

using namespace talvendo;

namespace {

// A setting stored as given (null: the attribute is missing) and the value
// the program reads from it.
struct StoredSetting {
    CategoryId category;
    const char* attribute;
    const char* stored;
    int value;
};

// A setting as the program reads it from an element holding only that
// attribute, stored as given (none when null).
int validatedFrom(CategoryId category, const char* attribute, const char* stored)
{
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child(categoryName(category));
    if (stored)
        element.append_attribute(attribute).set_value(stored);
    return validatedSetting(category, element, attribute);
}

// One reading of a setting's text, whoever reads it.
TEST(CategorySettings, OneRuleReadsASettingAsANumber)
{
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"60", 60.0},      {" 60", 60.0},   {"60 ", 60.0},    {"\t7\n", 7.0}, {"07", 7.0},
        {"-5", -5.0},      {"+5", 5.0},     {"2.5", 2.5},     {".5", 0.5},    {"5.", 5.0},
        {"", std::nullopt}, {" ", std::nullopt}, {"abc", std::nullopt}, {"60abc", std::nullopt},
        {"1e9", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"-", std::nullopt},
        {"6 0", std::nullopt}, {"2147483647", 2147483647.0}, {"2147483648", std::nullopt},
        {"-2147483648", std::nullopt}, {"1000000000000000000000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingNumber(std::string_view(c.text)), c.number) << '"' << c.text << '"';
}

// A value the page would never offer reads as the category's default.
TEST(CategorySettings, ValidatedSettingsFallBackToTheCategoryDefault)
{
    const StoredSetting cases[] = {
        {Category::NumbersMarathon, "set07", "30", 30},
        {Category::NumbersMarathon, "set07", " 15 ", 15},
        {Category::NumbersMarathon, "set07", "7", 60},
        {Category::NumbersMarathon, "set07", "abc", 60},
        {Category::NumbersMarathon, "set07", "1e9", 60},
        {Category::NumbersMarathon, "set07", "-5", 60},
        {Category::NumbersMarathon, "set07", "", 60},
        {Category::NumbersMarathon, "set07", nullptr, 60},
        {Category::BinaryDigits, "set07", "60", 30},
        {Category::BinaryDigits, "set01", "12", 12},
        {Category::BinaryDigits, "set01", "2.5", 3},
        {Category::SpeedCards, "set04", "45", 45},
        {Category::SpeedCards, "set04", "44", 60},
        {Category::MentalDivision, "set02", "0", 0},
        {Category::MentalDivision, "set02", "9", 3},
        {Category::NamesFaces, "set02", "0", 15},
        {Category::CalendarDates, "set05", "9", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validatedFrom(c.category, c.attribute, c.stored), c.value)
            << categoryName(c.category) << ' ' << c.attribute << "=\"" << (c.stored ? c.stored : "(missing)") << '"';
}

TEST(CategorySettings, YesIsTheNumberOneHoweverWritten)
{
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("FlashNumbers");
    for (const auto& [text, yes] : {std::pair{"1", true}, {" 1", true}, {"01", true}, {"1.0", true}, {"2", false},
                                    {"", false}, {"abc", false}, {"1e0", false}}) {
        element.remove_attribute("set02");
        element.append_attribute("set02").set_value(text);
        EXPECT_EQ(settingIs(element, "set02", 1), yes) << '"' << text << '"';
    }
}

// The choices the program reads as "the first only when 1" read anything
// else as the second, not as the default; the typing direction of Additions
// and Multiplications counts only the plain text "1".
TEST(CategorySettings, TwoWayChoicesReadAnythingButOneAsTheSecond)
{
    const StoredSetting cases[] = {
        {Category::SpeedCards, "set03", "1", 1},          {Category::SpeedCards, "set03", "1.0", 1},
        {Category::SpeedCards, "set03", " 01", 1},        {Category::SpeedCards, "set03", "2", 2},
        {Category::SpeedCards, "set03", "3", 2},          {Category::SpeedCards, "set03", "abc", 2},
        {Category::SpeedCards, "set03", "-2147483648", 2}, {Category::SpeedCards, "set03", nullptr, 2},
        {Category::SpeedCards, "set02", "0", 2},          {Category::NumbersMarathon, "set02", "x", 2},
        {Category::MentalDivision, "set01", "01", 1},     {Category::MentalDivision, "set01", "5", 2},
        {Category::MentalAddition, "set01", "1", 1},      {Category::MentalAddition, "set01", "01", 2},
        {Category::MentalAddition, "set01", " 1", 2},     {Category::MentalAddition, "set01", "1.0", 2},
        {Category::MentalMultiplication, "set01", "2", 2}, {Category::MentalMultiplication, "set01", "x", 2},
        // Choices that read as their default.
        {Category::NumbersMarathon, "set05", "3", 1},     {Category::NumbersMarathon, "set05", "2.0", 2},
        {Category::SpokenNumbers, "set01", "3", 1},       {Category::CalendarDates, "set01", "0", 1},
        {Category::MentalMultiplication, "set02", "3", 1}, {Category::MentalMultiplication, "set02", "01", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validatedFrom(c.category, c.attribute, c.stored), c.value)
            << categoryName(c.category) << ' ' << c.attribute << "=\"" << (c.stored ? c.stored : "(missing)") << '"';
}

TEST(CategorySettings, AGroupingPatternMustFitTheWidth)
{
    const struct {
        CategoryId category;
        const char* width;
        const char* pattern; // null: the attribute is missing
        const char* read;
    } cases[] = {
        {Category::NumbersMarathon, "3", "1-2", "1-2"},   {Category::NumbersMarathon, "3", " 2-1 ", "2-1"},
        {Category::NumbersMarathon, "3", "3", "3"},       {Category::NumbersMarathon, "3", "3-3-4", "3"},
        {Category::NumbersMarathon, "3", "1-1", "3"},     {Category::NumbersMarathon, "3", "", "3"},
        {Category::NumbersMarathon, "3", nullptr, "3"},   {Category::NumbersMarathon, "1", "1", "1"},
        {Category::NumbersMarathon, "1", "1-1", "1"},     {Category::NumbersMarathon, "7", "3-3-4", "2"},
        {Category::BinaryDigits, "10", "3-3-4", "3-3-4"}, {Category::BinaryDigits, "13", "3-3-4", "3"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node element = doc.append_child(categoryName(c.category));
        element.append_attribute("set01").set_value(c.width);
        if (c.pattern)
            element.append_attribute("set09").set_value(c.pattern);
        EXPECT_EQ(validatedGroupingPattern(c.category, element), QString::fromLatin1(c.read))
            << categoryName(c.category) << " width \"" << c.width << "\" pattern \"" << (c.pattern ? c.pattern : "(missing)")
            << '"';
    }
}

TEST(CategorySettings, TheDateFormatIsOneTheLanguageOffers)
{
    const struct {
        const char* stored;
        LanguageId language;
        int format;
    } cases[] = {
        {"8", Language::English, 8},           {"5", Language::French, 5},
        {"9", Language::English, 1},           {"x", Language::German, 1},
        {"4", Language::ChineseTraditional, 4}, {"5", Language::ChineseTraditional, 1},
        {"8", Language::ChineseSimplified, 1},  {"-2147483648", Language::Turkish, 1},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node element = doc.append_child("CalendarDates");
        element.append_attribute("set05").set_value(c.stored);
        EXPECT_EQ(validatedDateFormat(element, c.language), c.format) << '"' << c.stored << "\" in language " << c.language;
    }
}

} // namespace

#include "core/CategorySettings.h"

#include "core/AppState.h"

#include <gtest/gtest.h>
#include <optional>

using namespace talvendo;

namespace {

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
    const struct {
        CategoryId category;
        const char* attribute;
        const char* stored; // null: the attribute is missing
        int value;
    } cases[] = {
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
    for (const auto& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node element = doc.append_child(categoryName(c.category));
        if (c.stored)
            element.append_attribute(c.attribute).set_value(c.stored);
        EXPECT_EQ(validatedSetting(c.category, element, c.attribute), c.value)
            << categoryName(c.category) << ' ' << c.attribute << "=\"" << (c.stored ? c.stored : "(missing)") << '"';
    }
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

} // namespace

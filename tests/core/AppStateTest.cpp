#include "core/AppState.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

TEST(AppState, StartsAtTheMainMenuWithNothingLoaded)
{
    resetAppState();
    const AppState& s = app();
    EXPECT_EQ(s.currentCategory, 0);
    EXPECT_EQ(s.stageCode, 0);
    EXPECT_EQ(s.languageIndex, 0);
    EXPECT_FALSE(s.settingsDoc);
    EXPECT_FALSE(s.competitionDoc);
    EXPECT_FALSE(s.msgBoxWindow);
    EXPECT_EQ(s.msgBoxRequest.tickCount, 0);
    EXPECT_EQ(&app(), &s) << "one instance for every subsystem";
}

TEST(AppState, SharedValuesOfStartUp)
{
    resetAppState();
    initSharedState(QStringLiteral(","));
    const AppState& s = app();
    EXPECT_EQ(s.decimalSeparator, QStringLiteral(","));
    EXPECT_EQ(s.half, 0.5f);
    for (std::size_t i = 0; i < s.rowColors.size(); ++i)
        EXPECT_EQ(s.rowColors[i], i % 2 == 0 ? (Colour{229, 249, 148}) : (Colour{182, 204, 90})) << i;
    EXPECT_EQ(s.rowColors[0].value(), 0x94F9E5u);
    EXPECT_EQ(s.rowColors[9].value(), 0x5ACCB6u);
    resetAppState();
}

TEST(CategoryIds, NamesAndKinds)
{
    const struct {
        int id;
        const char* name;
        bool memory;
        bool calculation;
    } cases[] = {
        {0, nullptr, false, false},
        {1, "SpeedCards", true, false},
        {2, "NumbersMarathon", true, false},
        {3, "BinaryDigits", true, false},
        {4, "NamesFaces", true, false},
        {5, "FlashNumbers", true, false},
        {6, "MentalAddition", false, true},
        {7, "MentalMultiplication", false, true},
        {8, "MentalSquareRoot", false, true},
        {9, "CalendarDates", false, true},
        {10, "FlashAnzan", false, true},
        {11, "SpokenNumbers", true, false},
        {12, "MentalDivision", false, true},
        {13, "NumbersAndShapes", true, false},
        {14, nullptr, false, false},
        {-1, nullptr, false, false},
    };
    for (const auto& c : cases) {
        if (c.name)
            EXPECT_STREQ(categoryName(c.id), c.name) << c.id;
        else
            EXPECT_EQ(categoryName(c.id), nullptr) << c.id;
        EXPECT_EQ(isMemoryCategory(c.id), c.memory) << c.id;
        EXPECT_EQ(isCalculationCategory(c.id), c.calculation) << c.id;
    }
}

} // namespace

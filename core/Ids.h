#pragma once

#include <cstdint>

namespace talvendo {

// The screen protocol's two codes and the interface language are 16-bit
// numbers; the names below are their values.
using CategoryId = std::int16_t;
using StageId = std::int16_t;
using LanguageId = std::int16_t;

namespace Category {
enum : CategoryId {
    MainMenu = 0,
    SpeedCards = 1,
    NumbersMarathon = 2,
    BinaryDigits = 3,
    NamesFaces = 4,
    FlashNumbers = 5,
    MentalAddition = 6,
    MentalMultiplication = 7,
    MentalSquareRoot = 8,
    CalendarDates = 9,
    FlashAnzan = 10,
    SpokenNumbers = 11,
    MentalDivision = 12,
    NumbersAndShapes = 13,
    SpeedOneDigitAddition = 14, // a main-menu button only
};
inline constexpr CategoryId first = SpeedCards;
inline constexpr CategoryId last = NumbersAndShapes; // the last one with screens
} // namespace Category

namespace Stage {
enum : StageId {
    MenuOrNotice = 0,
    SettingsScreen = 1,
    Concentration = 2,
    Memorization = 3,
    RecallOrCompetition = 4,
    Results = 5,
};
} // namespace Stage

namespace Language {
enum : LanguageId {
    English = 1,
    German = 2,
    Spanish = 3,
    French = 4,
    Turkish = 5,
    ChineseTraditional = 6,
    ChineseSimplified = 7,
};
inline constexpr LanguageId count = 7;
} // namespace Language

// The value name of a category with screens ("SpeedCards" ... "NumbersAndShapes"),
// which also names its element in the settings and competition documents;
// nullptr for 0, 14 and anything else.
const char* categoryName(int category);

// Categories 1 to 5, 11 and 13 memorize and recall; 6 to 10 and 12 calculate.
bool isMemoryCategory(int category);
bool isCalculationCategory(int category);

} // namespace talvendo

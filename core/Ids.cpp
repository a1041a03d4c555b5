#include "core/Ids.h"

#include <array>

namespace talvendo {

const char* categoryName(int category)
{
    static constexpr std::array<const char*, 14> names{
        nullptr,           "SpeedCards",     "NumbersMarathon", "BinaryDigits",     "NamesFaces",
        "FlashNumbers",    "MentalAddition", "MentalMultiplication", "MentalSquareRoot", "CalendarDates",
        "FlashAnzan",      "SpokenNumbers",  "MentalDivision",  "NumbersAndShapes",
    };
    if (category < 0 || category >= static_cast<int>(names.size()))
        return nullptr;
    return names[static_cast<std::size_t>(category)];
}

bool isMemoryCategory(int category)
{
    return (category >= Category::SpeedCards && category <= Category::FlashNumbers)
        || category == Category::SpokenNumbers || category == Category::NumbersAndShapes;
}

bool isCalculationCategory(int category)
{
    return (category >= Category::MentalAddition && category <= Category::FlashAnzan)
        || category == Category::MentalDivision;
}

} // namespace talvendo

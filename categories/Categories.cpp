#include "categories/Categories.h"

#include "categories/calculation/CalculationWindows.h"
#include "categories/digits/DigitWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
    registerCalculationStageWindows();
}

} // namespace talvendo

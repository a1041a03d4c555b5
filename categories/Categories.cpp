#include "categories/Categories.h"

#include "categories/digits/DigitWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
}

} // namespace talvendo

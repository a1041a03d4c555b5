#include "categories/Categories.h"

#include "categories/digits/DigitWindows.h"
#include "categories/numbershapes/NumberShapeWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
    registerNumberShapeStageWindows();
}

} // namespace talvendo

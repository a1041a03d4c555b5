#include "categories/Categories.h"

#include "categories/digits/DigitWindows.h"
#include "categories/namesfaces/FaceWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
    registerNamesFacesStageWindows();
}

} // namespace talvendo

#include "categories/Categories.h"

#include "categories/digits/DigitWindows.h"
#include "categories/flash/FlashWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
    registerFlashStageWindows();
}

} // namespace talvendo

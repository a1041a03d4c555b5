#include "categories/Categories.h"

#include "categories/digits/DigitWindows.h"
#include "categories/flashanzan/FlashAnzanWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
    registerFlashAnzanStageWindows();
}

} // namespace talvendo

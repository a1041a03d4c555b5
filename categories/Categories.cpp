#include "categories/Categories.h"

#include "categories/cards/CardWindows.h"
#include "categories/digits/DigitWindows.h"

namespace talvendo {

void registerCategories()
{
    cards::registerCardStageWindows();
    registerDigitStageWindows();
}

} // namespace talvendo

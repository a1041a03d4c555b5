#include "categories/Categories.h"

#include "categories/calendar/CalendarWindows.h"
#include "categories/calculation/CalculationWindows.h"
#include "categories/digits/DigitWindows.h"
#include "categories/namesfaces/FaceWindows.h"
#include "categories/flash/FlashWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
    registerCalendarStageWindows();
    registerNamesFacesStageWindows();
    registerCalculationStageWindows();
    registerFlashStageWindows();
}

} // namespace talvendo

#include "categories/Categories.h"

#include "categories/calendar/CalendarWindows.h"
#include "categories/digits/DigitWindows.h"

namespace talvendo {

void registerCategories()
{
    registerDigitStageWindows();
    registerCalendarStageWindows();
}

} // namespace talvendo

/*
 * Calls each category's registration of its stage windows in a fixed order, with the card category
 * reached through its own namespace. Nothing is returned and no state is kept here.
 */
#include "categories/Categories.h"

#include "categories/calendar/CalendarWindows.h"
#include "categories/calculation/CalculationWindows.h"
#include "categories/cards/CardWindows.h"
#include "categories/digits/DigitWindows.h"
#include "categories/namesfaces/FaceWindows.h"
#include "categories/flash/FlashWindows.h"
#include "categories/flashanzan/FlashAnzanWindows.h"
#include "categories/numbershapes/NumberShapeWindows.h"

namespace talvendo {

void registerCategories()
{
    cards::registerCardStageWindows();
    registerDigitStageWindows();
    registerCalendarStageWindows();
    registerNamesFacesStageWindows();
    registerCalculationStageWindows();
    registerFlashStageWindows();
    registerFlashAnzanStageWindows();
    registerNumberShapeStageWindows();
}

} // namespace talvendo

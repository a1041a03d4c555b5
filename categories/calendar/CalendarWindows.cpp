/*
 * Ties the form names frmCalendarDates_Main and frmCalendarDates_Fin to the competition and
 * results window classes in the stage registry.
 */
#include "categories/calendar/CalendarWindows.h"

#include "categories/calendar/CalendarCompetitionWindow.h"
#include "categories/calendar/CalendarResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerCalendarStageWindows()
{
    registerStageWindow<CalendarCompetitionWindow>("frmCalendarDates_Main");
    registerStageWindow<CalendarResultsWindow>("frmCalendarDates_Fin");
}

} // namespace talvendo

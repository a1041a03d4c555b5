/*
 * Registers the three Speed Cards stage windows (memorization, recall and results), each under its
 * form name.
 */
#include "categories/cards/CardWindows.h"

#include "categories/cards/CardMemorizationWindow.h"
#include "categories/cards/CardRecallWindow.h"
#include "categories/cards/CardResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo::cards {

void registerCardStageWindows()
{
    registerStageWindow<CardMemorizationWindow>("frmSpeedCards_Mem");
    registerStageWindow<CardRecallWindow>("frmSpeedCards_Rec");
    registerStageWindow<CardResultsWindow>("frmSpeedCards_Fin");
}

} // namespace talvendo::cards

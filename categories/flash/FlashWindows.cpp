/*
 * Ties each stage-window name to the class that builds it; Flash Numbers and Spoken Numbers share
 * one class for each of their three stages.
 */
#include "categories/flash/FlashWindows.h"

#include "categories/flash/FlashMemorizationWindow.h"
#include "categories/flash/FlashRecallWindow.h"
#include "categories/flash/FlashResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerFlashStageWindows()
{
    registerStageWindow<FlashMemorizationWindow>("frmFlashNumbers_Mem");
    registerStageWindow<FlashMemorizationWindow>("frmSpokenNumbers_Mem");
    registerStageWindow<FlashRecallWindow>("frmFlashNumbers_Rec");
    registerStageWindow<FlashRecallWindow>("frmSpokenNumbers_Rec");
    registerStageWindow<FlashResultsWindow>("frmFlashNumbers_Fin");
    registerStageWindow<FlashResultsWindow>("frmSpokenNumbers_Fin");
}

} // namespace talvendo

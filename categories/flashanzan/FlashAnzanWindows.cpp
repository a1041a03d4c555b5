/*
 * Registers the Flash Anzan competition and results window classes with the stage kit's registry,
 * each under its own form name.
 */
#include "categories/flashanzan/FlashAnzanWindows.h"

#include "categories/flashanzan/FlashAnzanCompetitionWindow.h"
#include "categories/flashanzan/FlashAnzanResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerFlashAnzanStageWindows()
{
    registerStageWindow<FlashAnzanCompetitionWindow>("frmFlashAnzan_Main");
    registerStageWindow<FlashAnzanResultsWindow>("frmFlashAnzan_Fin");
}

} // namespace talvendo

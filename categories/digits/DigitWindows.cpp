#include "categories/digits/DigitWindows.h"

#include "categories/digits/DigitMemorizationWindow.h"
#include "categories/digits/DigitRecallWindow.h"
#include "categories/digits/DigitResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerDigitStageWindows()
{
    registerStageWindow<DigitMemorizationWindow>("frmNumberMrth_Mem");
    registerStageWindow<DigitMemorizationWindow>("frmBinary_Mem");
    registerStageWindow<DigitRecallWindow>("frmNumberMrth_Rec");
    registerStageWindow<DigitRecallWindow>("frmBinary_Rec");
    registerStageWindow<DigitResultsWindow>("frmNumberMrth_Fin");
    registerStageWindow<DigitResultsWindow>("frmBinary_Fin");
}

} // namespace talvendo

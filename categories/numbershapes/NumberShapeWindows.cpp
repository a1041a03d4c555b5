#include "categories/numbershapes/NumberShapeWindows.h"

#include "categories/numbershapes/NumberShapeMemorizationWindow.h"
#include "categories/numbershapes/NumberShapeRecallWindow.h"
#include "categories/numbershapes/NumberShapeResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerNumberShapeStageWindows()
{
    registerStageWindow<NumberShapeMemorizationWindow>("frmNumbersAndShapes_Mem");
    registerStageWindow<NumberShapeRecallWindow>("frmNumbersAndShapes_Rec");
    registerStageWindow<NumberShapeResultsWindow>("frmNumbersAndShapes_Fin");
}

} // namespace talvendo

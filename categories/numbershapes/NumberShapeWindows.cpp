#include "categories/numbershapes/NumberShapeWindows.h"

#include "categories/numbershapes/NumberShapeMemorizationWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerNumberShapeStageWindows()
{
    registerStageWindow<NumberShapeMemorizationWindow>("frmNumbersAndShapes_Mem");
}

} // namespace talvendo

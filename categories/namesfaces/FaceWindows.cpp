#include "categories/namesfaces/FaceWindows.h"

#include "categories/namesfaces/FaceMemorizationWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerNamesFacesStageWindows()
{
    registerStageWindow<namesfaces::FaceMemorizationWindow>("frmNamesFaces_Mem");
}

} // namespace talvendo

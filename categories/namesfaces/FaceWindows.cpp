#include "categories/namesfaces/FaceWindows.h"

#include "categories/namesfaces/FaceMemorizationWindow.h"
#include "categories/namesfaces/FaceRecallWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerNamesFacesStageWindows()
{
    registerStageWindow<namesfaces::FaceMemorizationWindow>("frmNamesFaces_Mem");
    registerStageWindow<namesfaces::FaceRecallWindow>("frmNamesFaces_Rec");
}

} // namespace talvendo

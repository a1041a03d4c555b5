/*
 * Binds each of the three Names and Faces stage windows (memorization, recall and results) to its
 * window name through registerStageWindow, and does nothing else.
 */
#include "categories/namesfaces/FaceWindows.h"

#include "categories/namesfaces/FaceMemorizationWindow.h"
#include "categories/namesfaces/FaceRecallWindow.h"
#include "categories/namesfaces/FaceResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerNamesFacesStageWindows()
{
    registerStageWindow<namesfaces::FaceMemorizationWindow>("frmNamesFaces_Mem");
    registerStageWindow<namesfaces::FaceRecallWindow>("frmNamesFaces_Rec");
    registerStageWindow<namesfaces::FaceResultsWindow>("frmNamesFaces_Fin");
}

} // namespace talvendo

/*
 * Gives stage windows their skin template and hand cursor, taken from the installed host when
 * there is one, else built in.
 */
#include "stagekit/StageTemplate.h"

#include "stagekit/StageHost.h"
#include "platform/gui/SkinDrawing.h"
#include "platform/gui/TemplateMap.h"

#include <QPixmap>

namespace talvendo {

const QImage& stageTemplate()
{
    if (StageHost* host = stageHost(); host && !host->skinTemplate().isNull())
        return host->skinTemplate();
    // Loaded once on first use and kept for the program's life; a host template that is null falls
    // back to it.
    static const QImage builtIn = loadSkinPicture("pSablon");
    return builtIn;
}

QCursor stageHandCursor()
{
    if (StageHost* host = stageHost())
        return host->handCursor();
    return QCursor(QPixmap(skin::picturePath("handCursor")), skin::cursorHotSpot.x(), skin::cursorHotSpot.y());
}

} // namespace talvendo

#include "stagekit/StageTemplate.h"

#include "mainwindow/FrmMain.h"
#include "platform/gui/TemplateMap.h"

#include <QPixmap>

namespace talvendo {

const QImage& stageTemplate()
{
    if (FrmMain* main = frmMain(); main && !main->pSablon.isNull())
        return main->pSablon;
    static const QImage builtIn(skin::picturePath("pSablon"));
    return builtIn;
}

QCursor stageHandCursor()
{
    if (FrmMain* main = frmMain(); main && !main->handCursor.isNull())
        return QCursor(main->handCursor, skin::cursorHotSpot.x(), skin::cursorHotSpot.y());
    return QCursor(QPixmap(skin::picturePath("handCursor")), skin::cursorHotSpot.x(), skin::cursorHotSpot.y());
}

} // namespace talvendo

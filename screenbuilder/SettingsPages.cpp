// The settings pages of the thirteen categories.
#include "screenbuilder/ScreenBuilder.h"

#include "core/Languages.h"
#include "mainwindow/FrmMain.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"

namespace talvendo {

void BuildSettingsPage(FrmMain& main, ScreenBuild& build)
{
    main.btnCaption1 = caption("ButtonCaption1");
    main.btnCaption2 = caption("ButtonCaption2");
    main.btnCaption3 = caption("ButtonCaption10");
    main.btnControl01->show();
    main.btnControl02->show();
    main.btnControl03->show();
    build.buttonRowTop = main.height() - 100;
    build.paintButtonRow = true;
}

} // namespace talvendo

#pragma once

#include "core/Ids.h"

#include <QColor>
#include <pugixml.hpp>

namespace talvendo {

class FrmMain;

// The working values of one run of the screen builder, handed to the page
// that is being built.
struct ScreenBuild {
    pugi::xml_node categoryElement;
    int buttonRowTop = 0;
    bool paintButtonRow = false;
    bool prepareClock = false;
    QColor cellBorderColour;
    QColor valueCellColour{255, 255, 255};
};

// ekranObjeleriAyarla: builds the main window's screen for the current pair
// (currentCategory, stageCode): the main menu, a settings page, the
// Names-and-Faces notice, the countdown screen, or the category's stage
// window laid over the main window; then places and paints the button row.
void ekranObjeleriAyarla(FrmMain& main);

// The Names-and-Faces notice page in gAciklama, with CONTINUE below it.
void BuildNoticePage(FrmMain& main, ScreenBuild& build);

// A category's settings page in gSettings.
void BuildSettingsPage(FrmMain& main, ScreenBuild& build);

} // namespace talvendo

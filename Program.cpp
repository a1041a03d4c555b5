#include "Program.h"

#include "categories/Categories.h"
#include "core/AppState.h"
#include "core/FrmZFon.h"
#include "mainwindow/FrmMain.h"
#include "platform/NumberText.h"
#include "screenbuilder/ScreenBuilder.h"
#include "stagekit/StageHost.h"

namespace talvendo {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows()
{
    // The main window goes first: its stage windows still know the backdrop.
    main.reset();
    backdrop.reset();
}

void setUpProgram(ProgramWindows& windows)
{
    registerCategories();
    windows.backdrop = std::make_unique<FrmZFon>();
    windows.backdrop->Form_Load();
    windows.main = std::make_unique<FrmMain>(windows.backdrop.get());
    FrmMain* mainWindow = windows.main.get();
    mainWindow->setScreenBuilder([](FrmMain& main) { ekranObjeleriAyarla(main); });
    windows.backdrop->setFocusHandler([mainWindow] { mainWindow->passFocusFromBackdrop(); });
    installStageHost(mainWindow);
}

bool startProgram(ProgramWindows& windows)
{
    initSharedState(userDecimalSeparator());
    setUpProgram(windows);
    if (!windows.main->Form_Load())
        return false;
    windows.main->show();
    return true;
}

} // namespace talvendo

#include "categories/digits/DigitWindows.h"
#include "core/AppState.h"
#include "core/FrmZFon.h"
#include "mainwindow/FrmMain.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/SoundPlayer.h"
#include "screenbuilder/ScreenBuilder.h"
#include "stagekit/KitWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

using namespace talvendo;

namespace {

void showMessageBox(const QString& text, const QString& title, MessageIcon icon)
{
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Stop ? QMessageBox::Critical
        : icon == MessageIcon::Information                     ? QMessageBox::Information
                                                               : QMessageBox::NoIcon;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok);
    box.exec();
}

struct Windows {
    std::unique_ptr<FrmZFon> backdrop;
    std::unique_ptr<FrmMain> main;
};

// Start-up: the shared state that needs no window, then the backdrop
// (loaded, not shown) and the main window, whose loading builds the
// documents and the first screen. False when the program must end.
bool Main(Windows& windows)
{
    initSharedState(userDecimalSeparator());
    registerKitStageWindows();
    registerDigitStageWindows();
    windows.backdrop = std::make_unique<FrmZFon>();
    windows.backdrop->Form_Load();
    windows.main = std::make_unique<FrmMain>(windows.backdrop.get());
    FrmMain* mainWindow = windows.main.get();
    mainWindow->setScreenBuilder([](FrmMain& main) { ekranObjeleriAyarla(main); });
    windows.backdrop->setFocusHandler([mainWindow] { mainWindow->passFocusFromBackdrop(); });
    if (!mainWindow->Form_Load())
        return false;
    mainWindow->show();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Sizes are given in pixels and fonts in points at 96 dots per inch,
    // whatever the desktop's scaling says.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvendo"));
    registerProgramFonts();
    installMessageHandler(showMessageBox);
    auto silent = installSoundPlayer(std::make_shared<QtSoundPlayer>());

    int result = 0;
    {
        Windows windows;
        if (Main(windows))
            result = QApplication::exec();
    }
    installSoundPlayer(silent);
    return result;
}

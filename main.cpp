#include "Program.h"
#include "platform/Messages.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/SoundPlayer.h"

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
        ProgramWindows windows;
        if (startProgram(windows))
            result = QApplication::exec();
    }
    installSoundPlayer(silent);
    return result;
}

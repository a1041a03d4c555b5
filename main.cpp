#include "core/AppState.h"
#include "core/FrmZFon.h"
#include "mainwindow/FrmMain.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"

#include <QApplication>
#include <QMessageBox>

using namespace talvendo;

namespace {

// Start-up: the shared state that needs no window, then the backdrop
// (loaded, not shown) and the main window, whose loading builds the
// documents and the first screen.
bool Main()
{
    installMessageHandler([](const QString& text, const QString& title, MessageIcon icon) {
        QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical
                            : icon == MessageIcon::Information ? QMessageBox::Information
                                                               : QMessageBox::NoIcon,
                        title, text, QMessageBox::Ok);
        box.exec();
    });
    initSharedState(userDecimalSeparator());
    auto* backdrop = new FrmZFon;
    Q_UNUSED(backdrop);
    auto* mainWindow = new FrmMain;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->Form_Load();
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
    if (!Main())
        return 0;
    return QApplication::exec();
}

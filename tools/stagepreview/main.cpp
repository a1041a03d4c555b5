// talvendo_stagepreview WINDOW [--early]
//
// Starts the program as usual and opens the stage window named WINDOW
// (frmNumberMrth_Mem, frmCalendarDates_Main, ...) at once, with the
// settings beside the program. --early confirms FINISH straight away, to
// show a memorization window's notice.
#include "Program.h"
#include "core/AppState.h"
#include "mainwindow/FrmMain.h"
#include "platform/gui/Fonts.h"
#include "stagekit/StageWindow.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

using namespace talvendo;

int main(int argc, char* argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    const StageWindowFacts* facts = args.size() > 1 ? stageWindowFacts(args[1]) : nullptr;
    if (!facts) {
        std::fprintf(stderr, "usage: talvendo_stagepreview WINDOW [--early]\nwindows:");
        for (const StageWindowFacts& f : stageWindowTable())
            std::fprintf(stderr, " %s", f.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    registerProgramFonts();
    ProgramWindows windows;
    if (!startProgram(windows))
        return 1;
    FrmMain& main = *windows.main;
    app().currentCategory = facts->category;
    app().stageCode = facts->stage;
    main.showCurrentScreen();
    if (args.contains(QStringLiteral("--early")))
        QTimer::singleShot(300, [&main] {
            if (auto* stage = qobject_cast<StageWindow*>(main.openStageWindow()))
                stage->finishNow();
        });
    return QApplication::exec();
}

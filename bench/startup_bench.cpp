// Start-up benchmark: how long the program takes from process start until
// the shared state and the competition document are built, and until the
// main menu is painted and usable (shape sheets loaded).
#include "Program.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/FrmZFon.h"
#include "mainwindow/FrmMain.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberText.h"
#include "platform/gui/Fonts.h"
#include "screenbuilder/ScreenBuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using namespace talvendo;

namespace {

// Seconds since the process started, from the kernel's start time in clock
// ticks (10 ms resolution).
double secondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray line = stat.readAll();
    const auto fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ms(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The shape sheets and settings.xml lie where the build puts the program.
    setApplicationFolder(QStringLiteral(TALVENDO_PROGRAM_DIR));
    registerProgramFonts();

    initSharedState(userDecimalSeparator());
    QElapsedTimer build;
    build.start();
    CreateCompetitionDocument();
    const double buildMs = ms(build);

    constexpr int rounds = 50;
    QElapsedTimer repeated;
    repeated.start();
    for (int i = 0; i < rounds; ++i)
        CreateCompetitionDocument();
    const double averageMs = ms(repeated) / rounds;
    const double beforeWindows = ms(sinceMain) - ms(repeated);

    QElapsedTimer windows;
    windows.start();
    ProgramWindows program;
    setUpProgram(program);
    FrmMain& mainWindow = *program.main;
    if (!mainWindow.Form_Load())
        return 1;
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return 1;
    QApplication::processEvents();
    const double menuMs = ms(windows);

    std::printf("competition document, first build:   %8.2f ms\n", buildMs);
    std::printf("competition document, average of %d: %8.2f ms\n", rounds, averageMs);
    std::printf("main() to documents built:           %8.2f ms\n", beforeWindows);
    std::printf("windows loaded to main menu shown:   %8.2f ms\n", menuMs);
    std::printf("main() to main menu shown:           %8.2f ms\n", beforeWindows + menuMs);
    std::printf("process start to now (10 ms ticks):  %8.0f ms\n", secondsSinceProcessStart() * 1000.0);
    return 0;
}

// Start-up benchmark: how long the program takes from process start until
// the shared state and the competition document are built.
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/NumberText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QCoreApplication application(argc, argv);

    initSharedState(userDecimalSeparator());
    QElapsedTimer build;
    build.start();
    CreateCompetitionDocument();
    const double buildMs = static_cast<double>(build.nsecsElapsed()) / 1e6;

    constexpr int rounds = 50;
    QElapsedTimer repeated;
    repeated.start();
    for (int i = 0; i < rounds; ++i)
        CreateCompetitionDocument();
    const double averageMs = static_cast<double>(repeated.nsecsElapsed()) / 1e6 / rounds;

    std::printf("competition document, first build:   %8.2f ms\n", buildMs);
    std::printf("competition document, average of %d: %8.2f ms\n", rounds, averageMs);
    std::printf("main() to documents built:           %8.2f ms\n",
                static_cast<double>(sinceMain.nsecsElapsed()) / 1e6 - averageMs * rounds);
    std::printf("process start to now (10 ms ticks):  %8.0f ms\n", secondsSinceProcessStart() * 1000.0);
    return 0;
}

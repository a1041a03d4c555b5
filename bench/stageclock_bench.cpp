// Stage clock benchmark, on the real clock:
//  1. the cost of an idle stage window whose 10-ms clock runs (20 s), as a
//     share of one core;
//  2. the pacing of the Number-Shape items (every 2 s) and the Flash Numbers
//     digits (every second) over 120 s: how late each step comes after its
//     deadline, and whether the lateness grows.
#include "core/AppState.h"
#include "core/SettingsFile.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberText.h"
#include "platform/gui/Fonts.h"
#include "stagekit/KitWindows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace talvendo;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QElapsedTimer wall;

// A kit window that notes when each paced step happens.
class TimedWindow : public KitStageWindow {
public:
    using KitStageWindow::KitStageWindow;
    std::vector<double> steps; // seconds on the wall clock
    double activated = -1;

protected:
    void note()
    {
        const double now = wall.nsecsElapsed() / 1e9;
        if (activated < 0)
            activated = now;
        steps.push_back(now);
    }
    void pacedStep(int) override { note(); }
};

// TALVENDO_BENCH_SCALE shortens the runs for a quick look.
double seconds(double full)
{
    const double scale = qEnvironmentVariableIsSet("TALVENDO_BENCH_SCALE")
        ? qEnvironmentVariable("TALVENDO_BENCH_SCALE").toDouble()
        : 1.0;
    return full * scale;
}

void runFor(double seconds)
{
    // A loop of its own: quitting the application would close the windows.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Lateness of each step after the first (the activation's own step), with
// step k due `period` x k after the activation (`skipFirst` steps repeat the
// activation's, as the first tick of the digit clock does).
void report(const char* what, const TimedWindow& w, double period, int skipFirst)
{
    double worst = 0, sumFirst = 0, sumLast = 0;
    const int n = static_cast<int>(w.steps.size()) - 1 - skipFirst;
    const int tenth = std::max(1, n / 10);
    for (int k = 1; k <= n; ++k) {
        const double late = w.steps[static_cast<std::size_t>(k + skipFirst)] - (w.activated + period * k);
        worst = std::max(worst, std::abs(late));
        if (k <= tenth)
            sumFirst += late;
        if (k > n - tenth)
            sumLast += late;
    }
    std::printf("%s: %d steps, worst %.1f ms off the deadline, mean lateness first tenth %.1f ms, last tenth %.1f "
                "ms\n",
                what, n, worst * 1000, sumFirst / tenth * 1000, sumLast / tenth * 1000);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerProgramFonts();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The default settings, kept in a folder of their own.
    QTemporaryDir folder;
    setApplicationFolder(folder.path());
    initSharedState(userDecimalSeparator());
    CreateDefaultSettings();
    wall.start();

    // Windows delete themselves when their stage ends; none does here.
    auto* idle = new KitStageWindow(*stageWindowFacts(QStringLiteral("frmNumberMrth_Rec")), nullptr);
    idle->resize(1280, 743);
    idle->show();
    runFor(1); // settle
    const double cpu0 = cpuSeconds();
    const qint64 wall0 = wall.nsecsElapsed();
    runFor(seconds(20));
    const double share = (cpuSeconds() - cpu0) / ((wall.nsecsElapsed() - wall0) / 1e9);
    std::printf("idle stage window with its clock running: %.2f %% of one core over 20 s (clock at %s)\n",
                share * 100, qPrintable(idle->clock().clockText));
    delete idle;

    auto* shapes = new TimedWindow(*stageWindowFacts(QStringLiteral("frmNumbersAndShapes_Mem")), nullptr);
    auto* digits = new TimedWindow(*stageWindowFacts(QStringLiteral("frmFlashNumbers_Mem")), nullptr);
    for (TimedWindow* w : {shapes, digits}) {
        w->resize(1280, 743);
        w->show();
    }
    runFor(seconds(121));
    report("Number-Shape items every 2 s", *shapes, 2.0, 0);
    report("Flash digits every second", *digits, 1.0, 1);
    delete shapes;
    delete digits;
    return 0;
}

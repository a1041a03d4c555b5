// Speed Cards benchmark, on the program as it runs (real clock):
// - the memorization and recall windows' first showing, from the screen
//   builder's call until the window is painted (the first run decodes the
//   card sheet, later runs find it kept);
// - turning a memorization page: the big cards and the small cards of both
//   pages drawn and the changes painted;
// - placing cards in recall: when each frame of a flight is painted against
//   the step it belongs to, the frames never painted, and the flight's length.
#include "Program.h"
#include "categories/cards/CardFlight.h"
#include "categories/cards/CardImage.h"
#include "categories/cards/CardMemorizationWindow.h"
#include "categories/cards/CardRecallWindow.h"
#include "categories/cards/CardSheets.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "mainwindow/FrmMain.h"
#include "platform/ApplicationFolder.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/Fonts.h"
#include "stagekit/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace talvendo;
using namespace talvendo::cards;

namespace {

double ms(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double worst(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// Processor time of this thread, in milliseconds: what the work itself
// costs, whatever else the machine is running.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// How late a plain 3-ms precise timer fires on this machine now: the floor
// under every flight's frame timing.
std::vector<double> timerLateness()
{
    std::vector<double> late;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    double due = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { late.push_back((monotonicNow() - due) * 1000.0); });
    for (int i = 0; i < 300; ++i) {
        due = monotonicNow() + 0.003;
        timer.start(3);
        while (timer.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return late;
}

// Paints what is waiting to be painted, now.
void paintPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

// Opens the window of a Speed Cards stage through the screen builder, as a
// hand-over does, and returns the time until it is activated and painted.
template <typename Window>
Window* openTimed(FrmMain& main, StageId stage, double& msTaken, double& cpuTaken)
{
    while (QWidget* open = main.openStageWindow())
        open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app().currentCategory = Category::SpeedCards;
    app().stageCode = stage;
    QElapsedTimer t;
    t.start();
    const double cpu0 = threadCpuMs();
    main.showCurrentScreen();
    QCoreApplication::processEvents(); // the first activation
    auto* w = qobject_cast<Window*>(main.openStageWindow());
    if (w)
        w->repaint();
    msTaken = ms(t);
    cpuTaken = threadCpuMs() - cpu0;
    return w;
}

// Records when the flying picture is painted, and which step it shows.
class FramePaints : public QObject {
public:
    FramePaints(CardRecallWindow* w) : w_(w) { w->imgAnim->installEventFilter(this); }
    struct Paint {
        double at;
        int step;
    };
    std::vector<Paint> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && w_->flight())
            paints.push_back({monotonicNow(), w_->flightStep()});
        return false;
    }

private:
    CardRecallWindow* w_;
};

struct FlightFigures {
    int steps = 0;
    int painted = 0;        // steps whose frame was painted
    int lateBeyondStep = 0; // frames painted more than one step after their step began
    double cpuMs = 0;       // processor time of the whole flight
    double worstLateMs = 0; // the latest a frame was painted after its step began
    double stepMs = 0;
    double lengthMs = 0;    // from the click to the landing
};

FlightFigures timeFlight(CardRecallWindow* w, const std::function<void()>& start)
{
    FramePaints paints(w);
    const double t0 = monotonicNow();
    const double cpu0 = threadCpuMs();
    start();
    FlightFigures f;
    if (!w->flight())
        return f;
    const FlightPlan plan = *w->flight();
    const double began = monotonicNow();
    while (w->flight())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    f.lengthMs = (monotonicNow() - t0) * 1000.0;
    f.cpuMs = threadCpuMs() - cpu0;
    f.steps = plan.steps();
    f.stepMs = plan.dueAt(1) * 1000.0;
    std::vector<bool> seen(static_cast<std::size_t>(f.steps) + 1, false);
    for (const auto& p : paints.paints) {
        if (p.step < 1 || p.step > f.steps || seen[static_cast<std::size_t>(p.step)])
            continue;
        seen[static_cast<std::size_t>(p.step)] = true;
        ++f.painted;
        // Step k's frame is due from the end of step k - 1.
        const double late = (p.at - began - plan.dueAt(p.step - 1)) * 1000.0;
        f.worstLateMs = std::max(f.worstLateMs, late);
        if (late > f.stepMs)
            ++f.lateBeyondStep;
    }
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    setApplicationFolder(folder.path());
    registerProgramFonts();
    ProgramWindows program;
    if (!startProgram(program))
        return 1;
    FrmMain& main = *program.main;
    if (!QTest::qWaitForWindowExposed(&main))
        std::printf("(the main window was never shown: repaints cost nothing)\n");
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    if (qEnvironmentVariableIsSet("TALVENDO_BENCH_DECODE_FIRST")) {
        QElapsedTimer t;
        t.start();
        const double cpu0 = threadCpuMs();
        cardSheet(1);
        std::printf("card sheet decoded alone: %.1f ms (processor %.1f ms)\n", ms(t), threadCpuMs() - cpu0);
    }

    // Memorization: the first showing, then page turns, for 1, 2 and 3 cards.
    for (const char* n : {"1", "2", "3"}) {
        categorySettings(Category::SpeedCards).attribute("set01").set_value(n);
        std::vector<double> shows, turns;
        double first = 0, firstCpu = 0;
        for (int run = 0; run < 8; ++run) {
            double taken = 0, cpu = 0;
            auto* w = openTimed<CardMemorizationWindow>(main, Stage::Memorization, taken, cpu);
            if (!w)
                return 1;
            if (run == 0) {
                first = taken;
                firstCpu = cpu;
            } else {
                shows.push_back(taken);
            }
            while (w->paging.nextVisible()) {
                QElapsedTimer t;
                t.start();
                w->NextPage();
                paintPending();
                turns.push_back(ms(t));
            }
            while (w->paging.previousVisible()) {
                QElapsedTimer t;
                t.start();
                w->PrevPage();
                paintPending();
                turns.push_back(ms(t));
            }
        }
        std::printf("memorization, %s a page: first showing %.1f ms (processor %.1f ms)%s, later showings median "
                    "%.1f ms, worst %.1f ms; page turn with its painting: median %.2f ms, 95th percentile %.2f ms, "
                    "worst %.2f ms (%zu turns)\n",
                    n, first, firstCpu, n[0] == '1' ? " with the card sheet's decoding" : "", median(shows),
                    worst(shows), median(turns), percentile(turns, 0.95), worst(turns), turns.size());
    }

    // Recall: the first showing, then placements with their flights.
    std::vector<double> shows;
    std::vector<FlightFigures> flights;
    for (int run = 0; run < 5; ++run) {
        double taken = 0, cpu = 0;
        auto* w = openTimed<CardRecallWindow>(main, Stage::RecallOrCompetition, taken, cpu);
        if (!w)
            return 1;
        shows.push_back(taken);
        // Far and near cards by click, a drop, and the empty marker.
        for (int i : {51, 38, 12, 0, 25, 26})
            flights.push_back(timeFlight(w, [w, i] { w->imgListe_Click(i); }));
        flights.push_back(timeFlight(w, [w] { w->imgCevap_DragDrop(51, 40); }));
        flights.push_back(timeFlight(w, [w] { w->imgBos_Click(); }));
    }
    std::printf("recall: showing median %.1f ms, worst %.1f ms\n", median(shows), worst(shows));
    int frames = 0, painted = 0, late = 0;
    double worstLate = 0;
    std::vector<double> lengths, frameCpu;
    for (const FlightFigures& f : flights) {
        frameCpu.push_back(f.cpuMs / std::max(1, f.steps));
        frames += f.steps;
        painted += f.painted;
        late += f.lateBeyondStep;
        worstLate = std::max(worstLate, f.worstLateMs);
        lengths.push_back(f.lengthMs);
    }
    std::printf("recall flights: %zu placements, %d frames due, %d painted, %d painted later than one step after "
                "their step began; latest frame %.2f ms after its step began; flight length median %.1f ms, "
                "worst %.1f ms\n",
                flights.size(), frames, painted, late, worstLate, median(lengths), worst(lengths));
    std::printf("processor time per frame: median %.2f ms, worst flight %.2f ms a frame\n", median(frameCpu),
                worst(frameCpu));
    const std::vector<double> timer = timerLateness();
    std::printf("a plain 3-ms precise timer fires late by: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n",
                median(timer), percentile(timer, 0.99), worst(timer));
    for (std::size_t i = 0; i < 8 && i < flights.size(); ++i)
        std::printf("  %d steps of %.2f ms: %d painted, latest %.2f ms into its step, %.1f ms in all\n",
                    flights[i].steps, flights[i].stepMs, flights[i].painted, flights[i].worstLateMs,
                    flights[i].lengthMs);
    return 0;
}

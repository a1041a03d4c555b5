// Stage clock benchmark, on the real clock:
//  - an idle stage window with its 10-ms clock: the share of one core it uses;
//  - Number-Shape items every 2 s and Flash digits every second over a whole
//    stage, both windows at once: how late each step's picture is painted
//    after its deadline (measured when the paint of the drawn box returns),
//    with the time of day starting at 23:50, where single-precision seconds
//    step by 7.8 ms, so the run also crosses midnight.
// TALVENDO_BENCH_SCALE shortens the runs for a quick look (0.1: a tenth).
#include "core/AppState.h"
#include "core/SettingsFile.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberText.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/KitWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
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

// The real monotonic clock, with the time of day set to a chosen start.
class LateEveningClock final : public TimeOfDayClock {
public:
    explicit LateEveningClock(double start) : start_(start) { since_.start(); }
    float secondsSinceMidnight() const override
    {
        return static_cast<float>(std::fmod(start_ + monotonicSeconds(), 86400.0));
    }
    double monotonicSeconds() const override { return static_cast<double>(since_.nsecsElapsed()) / 1e9; }

private:
    double start_;
    QElapsedTimer since_;
};

// A kit window whose steps draw into a box, noting when each paint returns.
class TimedWindow : public KitStageWindow {
public:
    TimedWindow(const StageWindowFacts& facts, QWidget* parent) : KitStageWindow(facts, parent)
    {
        box = new PictureBox(this);
        box->setGeometry(240, 120, 800, 500);
        box->installEventFilter(this);
    }
    PictureBox* box;
    std::vector<double> painted; // monotonic seconds, one per step
    std::vector<double> entered; // when each step began

protected:
    void pacedStep(int index) override
    {
        entered.push_back(monotonicNow());
        pending_ = true;
        box->paintStored([index](QPainter& p) {
            p.fillRect(0, 0, 800, 500, QColor(192, 192, 255));
            p.setFont(makeFont(QStringLiteral("Arial"), 200, QFont::Bold));
            p.drawText(QRect(0, 0, 800, 500), Qt::AlignCenter, QString::number(index % 10));
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box && event->type() == QEvent::Paint && pending_) {
            box->removeEventFilter(this);
            QApplication::sendEvent(box, event);
            box->installEventFilter(this);
            painted.push_back(monotonicNow());
            pending_ = false;
            return true;
        }
        return KitStageWindow::eventFilter(watched, event);
    }

private:
    bool pending_ = false;
};

double scaled(double full)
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

// Lateness of each step's paint after its deadline: step k (k from 1 after
// the activation's own) due period x k after the clock started; `repeat`
// steps repeat the activation's (the first tick of the seconds clock does).
void report(const char* what, const TimedWindow& w, double period, int repeat)
{
    std::vector<double> late;
    double enteredLate = 0;
    for (std::size_t i = 1 + static_cast<std::size_t>(repeat); i < w.painted.size(); ++i) {
        const double k = static_cast<double>(i - static_cast<std::size_t>(repeat));
        late.push_back((w.painted[i] - (w.startedAt() + period * k)) * 1000.0);
        enteredLate += (w.entered[i] - (w.startedAt() + period * k)) * 1000.0;
    }
    std::printf("  (steps began %.2f ms after their deadlines on average)\n", enteredLate / std::max<std::size_t>(1, late.size()));
    if (late.empty())
        return;
    const std::size_t tenth = std::max<std::size_t>(1, late.size() / 10);
    double sum = 0, first = 0, last = 0;
    for (std::size_t i = 0; i < late.size(); ++i) {
        sum += late[i];
        if (i < tenth)
            first += late[i];
        if (i >= late.size() - tenth)
            last += late[i];
    }
    std::vector<double> sorted = late;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%s: %zu steps, paint after the deadline: mean %.2f ms, median %.2f, p99 %.2f, max %.2f, min %.2f; "
                "first tenth %.2f, last tenth %.2f\n",
                what, late.size(), sum / late.size(), sorted[sorted.size() / 2],
                sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)], sorted.back(), sorted.front(),
                first / tenth, last / tenth);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerProgramFonts();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir folder;
    setApplicationFolder(folder.path());
    installTimeOfDayClock(std::make_shared<LateEveningClock>(23 * 3600 + 50 * 60));
    initSharedState(userDecimalSeparator());
    CreateDefaultSettings();

    // Windows delete themselves when their stage ends; none does here.
    auto* idle = new KitStageWindow(*stageWindowFacts(QStringLiteral("frmNumberMrth_Rec")), nullptr);
    idle->resize(1280, 743);
    idle->show();
    runFor(1); // settle
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(scaled(20));
    const double share = (cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9);
    std::printf("idle stage window with its clock running: %.2f %% of one core (clock at %s)\n", share * 100,
                qPrintable(idle->clock().clockText));
    delete idle;

    auto* shapes = new TimedWindow(*stageWindowFacts(QStringLiteral("frmNumbersAndShapes_Mem")), nullptr);
    auto* digits = new TimedWindow(*stageWindowFacts(QStringLiteral("frmFlashNumbers_Mem")), nullptr);
    for (TimedWindow* w : {shapes, digits}) {
        w->resize(1280, 743);
        w->show();
    }
    runFor(scaled(599.6));
    report("Number-Shape items every 2 s", *shapes, 2.0, 0);
    report("Flash digits every second  ", *digits, 1.0, 1);
    delete shapes;
    delete digits;
    return 0;
}

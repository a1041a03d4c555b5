// Flash Anzan timing benchmark, on the real clock: the competition window
// runs levels of the fastest pace (15 numbers every 0.3 s) and notes when
// the flash area paints each new number, against the number's deadline
// (the end of the preparation + (j - 1) intervals). Reported: how late the
// first paint of each number comes (mean and worst), and the drift within
// a level (the last number's lateness minus the first's). Beside it, how
// late the timer event came that led to the paint, to tell the waking from
// the work and the painting.
//
// The beep plays with every number through the program's own player, as
// in a run with the default settings. TALVENDO_BENCH_LEVELS sets how many
// levels run (4 by default, about 15 s each).
#include "categories/flashanzan/FlashAnzanCompetitionWindow.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/SettingsFile.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberText.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/SoundPlayer.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace talvendo;

namespace {

struct Paint {
    int level;
    int number;
    double lateMs;
    double wokenLateMs; // the timer event that led to the paint
};

// Notes the first paint of every number the window flashes.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(FlashAnzanCompetitionWindow* window) : window_(window) {}
    std::vector<Paint> paints;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && watched != window_->pZemin) {
            lastTimerEvent_ = monotonicNow();
            return false;
        }
        if (event->type() != QEvent::Paint)
            return false;
        const int j = window_->numberOnScreen();
        if (j == 0 || (j == lastNumber_ && window_->currentQuestion == lastLevel_))
            return false;
        const double now = monotonicNow();
        const double due = window_->levelStart() + window_->timeline().numberDeadlineMs(j) / 1000.0;
        paints.push_back({window_->currentQuestion, j, (now - due) * 1000.0, (lastTimerEvent_ - due) * 1000.0});
        lastNumber_ = j;
        lastLevel_ = window_->currentQuestion;
        return false;
    }

private:
    FlashAnzanCompetitionWindow* window_;
    int lastNumber_ = 0;
    int lastLevel_ = 0;
    double lastTimerEvent_ = 0.0;
};

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The first level from `from` on that flashes its numbers every 0.3 s.
int fastestLevelFrom(int from)
{
    for (int n = from; n <= flashAnzanLevelCount; ++n)
        if (flashAnzanLevel(n).hiz < 0.35f)
            return n;
    return 0;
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
    initSharedState(userDecimalSeparator());
    CreateDefaultSettings();
    CreateCompetitionDocument();
    auto silent = installSoundPlayer(std::make_shared<QtSoundPlayer>());
    const int levels = qEnvironmentVariableIsSet("TALVENDO_BENCH_LEVELS")
        ? qEnvironmentVariableIntValue("TALVENDO_BENCH_LEVELS")
        : 4;

    auto* window = new FlashAnzanCompetitionWindow(*stageWindowFacts(QStringLiteral("frmFlashAnzan_Main")), nullptr);
    window->resize(1280, 743);
    window->show();
    runFor(0.2); // the first activation starts level 1
    PaintWatch watch(window);
    window->pZemin->installEventFilter(&watch);
    window->tmrSoru->installEventFilter(&watch);
    window->tmrHazirlik->installEventFilter(&watch);

    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    int level = 0;
    for (int run = 0; run < levels; ++run) {
        level = fastestLevelFrom(level + 1);
        if (level == 0)
            break;
        const FlashAnzanLevel table = flashAnzanLevel(level);
        window->currentQuestion = level;
        window->StartQuestion();
        // The preparation, the numbers and a little more; the answer phase
        // is cut short by the next level.
        runFor(5.0 + table.islem * table.hiz + 0.2);

        std::vector<double> late;
        for (const Paint& p : watch.paints)
            if (p.level == level)
                late.push_back(p.lateMs);
        if (late.empty())
            continue;
        double sum = 0, worst = 0;
        for (double l : late) {
            sum += l;
            worst = std::max(worst, std::abs(l));
        }
        std::printf("level %d (%d numbers of %d digits every %.1f s): %zu painted, first paint after its deadline: "
                    "mean %.2f ms, worst %.2f ms, first %.2f ms, last %.2f ms (drift %.2f ms)\n",
                    level, table.islem, table.hane, static_cast<double>(table.hiz), late.size(), sum / late.size(),
                    worst, late.front(), late.back(), late.back() - late.front());
    }

    double sum = 0, worst = 0, wokenSum = 0, wokenWorst = 0;
    std::size_t within5 = 0;
    for (const Paint& p : watch.paints) {
        sum += p.lateMs;
        worst = std::max(worst, std::abs(p.lateMs));
        within5 += std::abs(p.lateMs) <= 5.0;
        wokenSum += p.wokenLateMs;
        wokenWorst = std::max(wokenWorst, std::abs(p.wokenLateMs));
    }
    if (!watch.paints.empty())
        std::printf("all: %zu numbers, first paint mean %.2f ms, worst %.2f ms, %zu within 5 ms; the timer woke "
                    "mean %.2f ms, worst %.2f ms after the deadline\n",
                    watch.paints.size(), sum / watch.paints.size(), worst, within5, wokenSum / watch.paints.size(),
                    wokenWorst);
    window->pZemin->removeEventFilter(&watch);
    window->tmrSoru->removeEventFilter(&watch);
    window->tmrHazirlik->removeEventFilter(&watch);
    delete window;
    installSoundPlayer(silent);
    return 0;
}

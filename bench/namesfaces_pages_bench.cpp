// Names-and-Faces page benchmark: turning a page of each of the three
// windows (ten framed photos composed, their names and cell data written,
// the label and arrows changed, the first face highlighted) and repainting
// the window, at 1280 x 743 as over the main window.
#include "categories/namesfaces/FaceMemorizationWindow.h"
#include "categories/namesfaces/FaceRecallWindow.h"
#include "categories/namesfaces/FaceResultsWindow.h"
#include "categories/namesfaces/FacePages.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/NumberText.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <memory>
#include <vector>

using namespace talvendo;
using namespace talvendo::namesfaces;

namespace {

// The processor time this thread has used, which a busy machine does not
// inflate as it does the elapsed time.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The value below which a share of the samples lies (0.5 the median).
double percentile(std::vector<double> v, double share)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(share * static_cast<double>(v.size() - 1))];
}

// Pages forward to 11 and back to 1, twenty times over after one round to
// warm the caches: the time of each turn on its own and with the window
// repainted.
void measure(const char* name, FaceWindow& w)
{
    std::vector<double> turns, painted, cpu;
    for (int round = 0; round <= 20; ++round)
        for (int i = 0; i < 2 * (pageCount - 1); ++i) {
            int keyCode = i < pageCount - 1 ? key::PageDown : key::PageUp;
            const double cpuStart = threadCpuMs();
            QElapsedTimer t;
            t.start();
            w.Form_KeyDown(keyCode, 0);
            const double turned = t.nsecsElapsed() / 1e6;
            w.repaint();
            if (round > 0) {
                turns.push_back(turned);
                painted.push_back(t.nsecsElapsed() / 1e6);
                cpu.push_back(threadCpuMs() - cpuStart);
            }
        }
    std::printf("%-13s page turn: median %.2f ms, 95%% %.2f ms; with the repaint: median %.2f ms, 95%% %.2f ms, "
                "worst %.2f ms; processor time with the repaint: median %.2f ms, 95%% %.2f ms, worst %.2f ms\n",
                name, percentile(turns, 0.5), percentile(turns, 0.95), percentile(painted, 0.5),
                percentile(painted, 0.95), percentile(painted, 1.0), percentile(cpu, 0.5), percentile(cpu, 0.95),
                percentile(cpu, 1.0));
}

template <typename Window>
std::unique_ptr<Window> shown(const char* name, QWidget& ground)
{
    auto w = std::make_unique<Window>(*stageWindowFacts(QLatin1String(name)), &ground);
    w->setGeometry(0, 25, 1280, 743);
    w->show();
    QCoreApplication::processEvents(); // the first activation
    return w;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerProgramFonts();
    initSharedState(userDecimalSeparator());
    LoadLanguage(Language::English);
    app().competitionDoc = std::make_unique<CompetitionDocument>(app().decimalSeparator);

    QWidget ground;
    ground.resize(1280, 768);
    ground.show();
    if (!QTest::qWaitForWindowExposed(&ground))
        std::printf("(the window was never shown: repaints cost nothing)\n");
    {
        auto w = shown<FaceMemorizationWindow>("frmNamesFaces_Mem", ground);
        measure("memorization", *w);
    }
    {
        auto w = shown<FaceRecallWindow>("frmNamesFaces_Rec", ground);
        measure("recall", *w);
    }
    {
        auto w = shown<FaceResultsWindow>("frmNamesFaces_Fin", ground);
        measure("results", *w);
    }
    return 0;
}

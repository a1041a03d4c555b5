// Number-Shape Recognition benchmark, on the real clock with the shape
// sheets the build draws beside the program:
//  1. what the two sheets cost: start-up with their decoding, their size
//     decoded, and the program's resident memory with them;
//  2. how long after its deadline (2 s apart from the first showing) each
//     memorization item is on screen: when the kit's step comes, and when
//     the window has copied the item drawn ahead onto both boxes and
//     painted them;
//  3. drawing an item from the document (the number and the 400-pixel
//     shape), apart from the schedule.
// TALVENDO_BENCH_ITEMS sets how many items the paced run waits for (60, two
// minutes, unless told). Run it on the offscreen platform or under X.
#include "Program.h"
#include "categories/numbershapes/NumberShapeDrawing.h"
#include "categories/numbershapes/NumberShapeLayout.h"
#include "categories/numbershapes/NumberShapeMemorizationWindow.h"
#include "core/AppState.h"
#include "mainwindow/FrmMain.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberText.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace talvendo;

namespace {

QElapsedTimer wall;

double nowMs()
{
    return static_cast<double>(wall.nsecsElapsed()) / 1e6;
}

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

struct Figures {
    double median = 0, p99 = 0, worst = 0;
};

Figures figures(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

// The memorization window with a stopwatch on its steps.
class TimedMemorizationWindow : public NumberShapeMemorizationWindow {
public:
    TimedMemorizationWindow(const StageWindowFacts& facts, QWidget* parent)
        : NumberShapeMemorizationWindow(facts, parent)
    {
        instance = this;
    }
    static inline TimedMemorizationWindow* instance = nullptr;
    std::vector<double> stepCalled, stepDone; // ms on the wall clock, by item - 1
    double firstShowing = -1;

protected:
    void pacedStep(int index) override
    {
        stepCalled.push_back(nowMs());
        NumberShapeMemorizationWindow::pacedStep(index);
        stepDone.push_back(nowMs());
        if (index == 1)
            firstShowing = stepDone.back(); // the kit takes the schedule's origin right after
    }
};

} // namespace

int main(int argc, char* argv[])
{
    wall.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setApplicationFolder(QStringLiteral(TALVENDO_PROGRAM_DIR));
    registerProgramFonts();
    initSharedState(userDecimalSeparator());
    const double rssBefore = statusMegabytes("VmRSS:");

    ProgramWindows program;
    setUpProgram(program);
    registerStageWindow<TimedMemorizationWindow>("frmNumbersAndShapes_Mem");
    FrmMain& mainWindow = *program.main;
    QElapsedTimer load;
    load.start();
    if (!mainWindow.Form_Load())
        return 1;
    const double loadMs = static_cast<double>(load.nsecsElapsed()) / 1e6;
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return 1;
    const double menuMb = statusMegabytes("VmRSS:");
    // The sheets are decoded when the category's countdown starts.
    QElapsedTimer decode;
    decode.start();
    mainWindow.prepareStagePictures(Category::NumbersAndShapes);
    const QImage& small = mainWindow.picture("pNumbersShapes150");
    const QImage& large = mainWindow.picture("pNumbersShapes400");
    const double decodeMs = static_cast<double>(decode.nsecsElapsed()) / 1e6;
    const double sheetsMb = static_cast<double>(small.sizeInBytes() + large.sizeInBytes()) / (1024.0 * 1024.0);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("main window loaded (settings, documents, sheets checked): %.0f ms\n", loadMs);
    std::printf("sheets decoded in %.0f ms: 150 px %dx%d, 400 px %dx%d, %.1f MB together\n", decodeMs, small.width(),
                small.height(), large.width(), large.height(), sheetsMb);
    std::printf("resident memory: %.0f MB before the windows, %.0f MB with the main menu shown, %.0f MB with the "
                "sheets decoded (peak %.0f MB)\n",
                rssBefore, menuMb, statusMegabytes("VmRSS:"), statusMegabytes("VmHWM:"));

    app().currentCategory = Category::NumbersAndShapes;
    app().stageCode = Stage::Memorization;
    mainWindow.showCurrentScreen();
    TimedMemorizationWindow* w = TimedMemorizationWindow::instance;
    if (!w)
        return 1;

    const int items = std::clamp(qEnvironmentVariableIsSet("TALVENDO_BENCH_ITEMS")
                                     ? qEnvironmentVariable("TALVENDO_BENCH_ITEMS").toInt()
                                     : 60,
                                 2, 300);
    QEventLoop loop;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (static_cast<int>(w->stepDone.size()) >= items)
            loop.quit();
    });
    watch.start();
    loop.exec();

    std::vector<double> late, shown, own;
    int over5 = 0;
    for (int k = 2; k <= items; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const double deadline = w->firstShowing + 2000.0 * (k - 1);
        late.push_back(w->stepCalled[i] - deadline);
        shown.push_back(w->stepDone[i] - deadline);
        own.push_back(w->stepDone[i] - w->stepCalled[i]);
        over5 += w->stepDone[i] - deadline > 5.0 ? 1 : 0;
    }
    const Figures l = figures(late), s = figures(shown), o = figures(own);
    std::printf("%d items on the kit's schedule, ms after the deadline (median / p99 / worst):\n", items);
    std::printf("  the kit's step comes          %6.2f / %6.2f / %6.2f\n", l.median, l.p99, l.worst);
    std::printf("  the item is on screen         %6.2f / %6.2f / %6.2f   (%d of %d later than 5 ms)\n", s.median,
                s.p99, s.worst, over5, items - 1);
    std::printf("  of which the window's own part %5.2f / %6.2f / %6.2f\n", o.median, o.p99, o.worst);

    // Drawing items from the document, as the window does ahead of their
    // time: the number and the shape apart.
    std::vector<double> number, shape;
    const QFont numberFont = makeFont(QStringLiteral("Arial"), 120, QFont::Bold);
    for (int k = 1; k <= 300; ++k) {
        const double t0 = nowMs();
        numbershapes::showShadowedNumber(*w->pSoru, w->numberGround, QString::number(100 + k), numberFont);
        const double t1 = nowMs();
        numbershapes::showShapeTile(*w->pSekil, w->shapeGround, k, numbershapes::largeTileSize,
                                    numbershapes::itemTileOffset);
        number.push_back(t1 - t0);
        shape.push_back(nowMs() - t1);
    }
    const Figures n = figures(number), t = figures(shape);
    std::printf("drawing an item ahead (300 items): the number %.2f / %.2f / %.2f ms, the shape %.2f / %.2f / %.2f ms\n",
                n.median, n.p99, n.worst, t.median, t.p99, t.worst);
    std::printf("resident memory after the run: %.0f MB (peak %.0f MB)\n", statusMegabytes("VmRSS:"),
                statusMegabytes("VmHWM:"));
    return 0;
}

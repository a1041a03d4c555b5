// Recall keystroke benchmark: digits typed into the Numbers Marathon recall
// sheet, each timed from the key press until the sheet's repaint has been
// drawn (store, cursor move, highlight and paint), with the number of paint
// events and the area they cover.
//   talvendo_recallkeys_bench [keys]   (default 1000)
#include "Program.h"
#include "categories/digits/DigitRecallWindow.h"
#include "core/AppState.h"
#include "core/SettingsFile.h"
#include "mainwindow/FrmMain.h"
#include "platform/ApplicationFolder.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace talvendo;

namespace {

// Counts the paint events of a widget and the pixels they cover.
class PaintCount : public QObject {
public:
    int events = 0;
    long long pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int keys = argc > 1 ? std::max(10, atoi(argv[1])) : 1000;
    registerProgramFonts();
    QTemporaryDir folder;
    setApplicationFolder(folder.path());
    ProgramWindows program;
    initSharedState(QStringLiteral("."));
    setUpProgram(program);
    FrmMain& mainWindow = *program.main;
    if (!mainWindow.Form_Load())
        return 1;
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return 1;
    app().currentCategory = Category::NumbersMarathon;
    app().stageCode = Stage::RecallOrCompetition;
    mainWindow.showCurrentScreen();
    QApplication::processEvents();
    auto* window = qobject_cast<DigitRecallWindow*>(mainWindow.openStageWindow());
    if (!window)
        return 1;
    FlexGrid* grid = window->gCevap;
    PaintCount count;
    grid->viewport()->installEventFilter(&count);
    QApplication::processEvents();

    std::vector<double> times;
    count.events = 0;
    count.pixels = 0;
    for (int k = 0; k < keys; ++k) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(grid, static_cast<char>('0' + k % 10));
        // The repaint the key asked for, drawn now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        QApplication::processEvents();
    }
    std::printf("%d digits typed into the recall sheet (%dx%d px):\n", keys, grid->viewport()->width(),
                grid->viewport()->height());
    std::printf("  store + repaint: median %.3f ms, p95 %.3f, max %.3f\n", percentile(times, 0.5),
                percentile(times, 0.95), *std::max_element(times.begin(), times.end()));
    std::printf("  paint events per key %.2f, pixels repainted per key %.0f (the sheet is %d)\n",
                static_cast<double>(count.events) / keys, static_cast<double>(count.pixels) / keys,
                grid->viewport()->width() * grid->viewport()->height());
    return 0;
}

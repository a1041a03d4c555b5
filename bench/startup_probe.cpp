// One start of the program, or of a bare frameless Qt window of the same
// size, reporting the moment its first paint has been drawn (on the
// monotonic clock, for the bench that started it) and its memory:
//   talvendo_startup_probe [--bare]
// prints "painted <ns> peak_kb <n> now_kb <n>" and ends.
#include "Program.h"
#include "core/AppState.h"
#include "mainwindow/FrmMain.h"
#include "platform/ApplicationFolder.h"
#include "platform/gui/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

using namespace talvendo;

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Reports once, right after the watched window's first paint.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            auto* widget = static_cast<QWidget*>(watched);
            // The paint itself first, then the moment after it.
            widget->removeEventFilter(this);
            QApplication::sendEvent(widget, event);
            const long long at = monotonicNs();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("painted %lld peak_kb %ld now_kb %ld\n", at, usage.ru_maxrss, residentKb());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QApplication::quit);
            return true;
        }
        return false;
    }

private:
    bool done_ = false;
};

class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { resize(1280, 768); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(197, 214, 237)); }
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    FirstPaint watch;
    if (QApplication::arguments().contains(QStringLiteral("--bare"))) {
        BareWindow window;
        window.installEventFilter(&watch);
        window.show();
        return QApplication::exec();
    }
    // As the program starts, beside the sheets the build made.
    setApplicationFolder(QStringLiteral(TALVENDO_PROGRAM_DIR));
    registerProgramFonts();
    ProgramWindows windows;
    initSharedState(QStringLiteral("."));
    setUpProgram(windows);
    windows.main->installEventFilter(&watch);
    if (!windows.main->Form_Load())
        return 1;
    windows.main->show();
    return QApplication::exec();
}

// How long loading the two shape sheets takes at start-up and how much
// memory they hold:
//   talvendo_asset_load [folder]
// loads 150x150-All.tvd and 400x400-All.tvd from the folder (the program's
// build folder by default) as start-up does and prints the time and the
// resident memory before, after and at the peak.
#include "platform/ApplicationFolder.h"
#include "platform/gui/PictureAsset.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    talvendo::setApplicationFolder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TALVENDO_BUILD_DIR));

    const double before = statusMiB("VmRSS");
    std::printf("resident before loading:      %7.1f MiB\n", before);
    QElapsedTimer total;
    total.start();
    QImage sheets[2];
    const char* names[] = {"150x150-All", "400x400-All"};
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer one;
        one.start();
        sheets[i] = talvendo::LoadPictureAsset(QString::fromLatin1(names[i]));
        std::printf("%s: %5d x %5d, %6.1f MiB held, %6.0f ms\n", names[i], sheets[i].width(), sheets[i].height(),
                    static_cast<double>(sheets[i].sizeInBytes()) / (1024.0 * 1024.0), static_cast<double>(one.nsecsElapsed()) / 1e6);
    }
    std::printf("both sheets:                  %7.0f ms\n", static_cast<double>(total.nsecsElapsed()) / 1e6);
    std::printf("resident after loading:       %7.1f MiB (+%.1f)\n", statusMiB("VmRSS"), statusMiB("VmRSS") - before);
    std::printf("resident at the peak:         %7.1f MiB\n", statusMiB("VmHWM"));
    return sheets[0].isNull() || sheets[1].isNull() ? 1 : 0;
}

// Shape-sheet decoding benchmark, with the sheets the build draws beside the
// program: for each sheet, the loader's whole decode (the file read, checked,
// restored, decoded and made sixteen bits a pixel) against Qt's JPEG reader
// doing the same from the restored bytes. Medians and extremes of
// TALVENDO_BENCH_RUNS runs (7 unless told).
#include "platform/ApplicationFolder.h"
#include "platform/gui/PictureAsset.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace talvendo;

namespace {

struct Figures {
    double median = 0, best = 0, worst = 0;
};

// Times `run` the given number of times, in milliseconds; false from `run`
// spoils the figures.
Figures timed(int runs, const std::function<bool()>& run, bool& ok)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        ok = run() && ok;
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

// The sheet decoded by Qt's reader from its restored bytes and made sixteen
// bits a pixel, as the loader did before it had a decoder of its own.
QImage decodedByQt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = restorePictureAsset(file.readAll());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAllocationLimit(pictureAssetMemoryLimitMiB);
    QImage image = reader.read();
    image.convertTo(QImage::Format_RGB16);
    return image;
}

void print(const char* what, const Figures& f)
{
    std::printf("  %-34s %8.1f ms median (best %.1f, worst %.1f)\n", what, f.median, f.best, f.worst);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    setApplicationFolder(QStringLiteral(TALVENDO_PROGRAM_DIR));
    const int runs = std::clamp(qEnvironmentVariableIsSet("TALVENDO_BENCH_RUNS")
                                    ? qEnvironmentVariable("TALVENDO_BENCH_RUNS").toInt()
                                    : 7,
                                1, 100);
    bool ok = true;
    for (const QString& name : {QStringLiteral("150x150-All"), QStringLiteral("400x400-All")}) {
        const QString path = pictureAssetPath(name);
        const QSize size = shapeSheetSize(name);
        std::printf("%s (%lld bytes, %dx%d), %d runs:\n", qPrintable(name), QFile(path).size(), size.width(),
                    size.height(), runs);
        print("the loader", timed(runs, [&] { return decodePictureAssetFile(path, size).image.size() == size; }, ok));
        print("Qt's reader, from the bytes", timed(runs, [&] { return decodedByQt(path).size() == size; }, ok));
    }
    if (!ok)
        std::printf("a decode went wrong: the figures are not to be trusted\n");
    return ok ? 0 : 1;
}

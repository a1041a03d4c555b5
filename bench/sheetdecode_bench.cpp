// Shape-sheet decoding benchmark, with the sheets the build draws beside the
// program: for each sheet, the loader's whole decode (the file read, checked,
// restored, decoded and made sixteen bits a pixel) against Qt's JPEG reader
// doing the same from the restored bytes; and how long the loader takes to
// refuse a small sheet at its size cap whose last scan is repeated to fill
// it, which Qt's reader decoded scan after scan. Medians and extremes of
// TALVENDO_BENCH_RUNS runs (7 unless told).
#include "platform/ApplicationFolder.h"
#include "platform/gui/PictureAsset.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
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

// A progressive sheet of the small sheet's size, white but for a flat tile
// here and there, whose last scan is repeated until the file is as large as a
// file for that sheet may be: the less detail, the shorter the scan and the
// more of them.
QByteArray scansRepeatedToTheCap(int& scans)
{
    const QSize size = shapeSheetSize(QStringLiteral("150x150-All"));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int y = 0; y < size.height(); y += 150)
        for (int x = 0; x < size.width(); x += 150)
            if ((x + y) / 150 % 7 == 0)
                painter.fillRect(x, y, 150, 150, QColor::fromHsv(y / 150 * 13 % 360, 200, 220));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    buffer.close();
    const QByteArray last = jpeg.mid(jpeg.lastIndexOf("\xFF\xDA")).chopped(2);
    const qint64 cap = qint64{size.width()} * size.height() * 3;
    const qsizetype repeats = (cap - jpeg.size()) / last.size();
    scans = static_cast<int>(jpeg.count("\xFF\xDA") + repeats);
    return jpeg.chopped(2) + last.repeated(repeats) + QByteArray("\xFF\xD9", 2);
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
    QTemporaryDir folder;
    const QString hostile = folder.filePath(QStringLiteral("150x150-All.tvd"));
    int scans = 0;
    {
        QFile file(hostile);
        ok = file.open(QIODevice::WriteOnly) && file.write(protectPictureAsset(scansRepeatedToTheCap(scans))) > 0 && ok;
    }
    const QSize small = shapeSheetSize(QStringLiteral("150x150-All"));
    std::printf("a small sheet of %d scans (%lld bytes), %d runs:\n", scans, QFile(hostile).size(), runs);
    print("the loader refuses it", timed(runs, [&] {
        return decodePictureAssetFile(hostile, small).problem == PictureAssetProblem::Damaged;
    }, ok));
    // Seconds, or minutes for shorter scans: only when asked for, once.
    if (qEnvironmentVariableIsSet("TALVENDO_BENCH_QT_SCANS"))
        print("Qt's reader decodes it", timed(1, [&] { return !decodedByQt(hostile).isNull(); }, ok));
    if (!ok)
        std::printf("a decode went wrong: the figures are not to be trusted\n");
    return ok ? 0 : 1;
}

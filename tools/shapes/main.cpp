// Draws the two Number-Shape Recognition sheets, 5 tiles a row and 63 rows,
// at 150 and 400 pixels a tile, and saves them as JPEG pictures:
//   talvendo_make_shapes --assets <folder>   150x150-All.tvd and 400x400-All.tvd,
//                                            the program's picture assets
//   talvendo_make_shapes --jpeg <folder>     the same pictures as plain .jpg
// The default build runs the first into the program's folder.
#include "ShapeArt.h"

#include "platform/gui/PictureAsset.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

using namespace talvendo::shapes;

namespace {

QImage sheet(int side)
{
    const int rows = (shapeCount + tilesPerRow - 1) / tilesPerRow;
    QImage image(tilesPerRow * side, rows * side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int n = 0; n < shapeCount; ++n) {
        painter.save();
        painter.translate((n % tilesPerRow) * side, (n / tilesPerRow) * side);
        paintShape(painter, n, side);
        painter.restore();
    }
    return image;
}

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(88);
    writer.setOptimizedWrite(true);
    return writer.write(image) ? bytes : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool assets = argc == 3 && std::strcmp(argv[1], "--assets") == 0;
    const bool plain = argc == 3 && std::strcmp(argv[1], "--jpeg") == 0;
    if (!assets && !plain) {
        std::fprintf(stderr, "usage: talvendo_make_shapes --assets|--jpeg <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    out.mkpath(QStringLiteral("."));
    for (int side : {150, 400}) {
        const QString name = QStringLiteral("%1x%1-All").arg(side);
        const QByteArray bytes = jpeg(sheet(side));
        const QString path = out.filePath(name + (assets ? QStringLiteral(".tvd") : QStringLiteral(".jpg")));
        if (!write(path, assets ? talvendo::protectPictureAsset(bytes) : bytes))
            return 1;
    }
    return 0;
}

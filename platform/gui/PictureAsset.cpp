#include "platform/gui/PictureAsset.h"

#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

namespace talvendo {

namespace {

// Each protected byte is XORed with the next byte of a fixed pseudo-random
// stream, so the same pass both scrambles and restores.
QByteArray applyStream(QByteArray bytes)
{
    std::uint32_t state = 0x54564431u; // "TVD1"
    const auto n = std::min<qsizetype>(bytes.size(), pictureAssetProtectedBytes);
    char* data = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        data[i] = static_cast<char>(static_cast<std::uint8_t>(data[i]) ^ static_cast<std::uint8_t>(state >> 24));
    }
    return bytes;
}

void reportAsset(const QString& path, const char* problem)
{
    showMessage(path + QString::fromUtf8(problem), QStringLiteral("Talvendo"), MessageIcon::Stop);
}

} // namespace

QByteArray protectPictureAsset(QByteArray jpeg)
{
    return applyStream(std::move(jpeg));
}

QByteArray restorePictureAsset(QByteArray asset)
{
    return applyStream(std::move(asset));
}

QString pictureAssetPath(const QString& assetName)
{
    return applicationFile(assetName + QStringLiteral(".tvd"));
}

QSize shapeSheetSize(const QString& assetName)
{
    constexpr int tilesPerRow = 5;
    constexpr int rows = 63;
    if (assetName == QLatin1String("150x150-All"))
        return {tilesPerRow * 150, rows * 150};
    if (assetName == QLatin1String("400x400-All"))
        return {tilesPerRow * 400, rows * 400};
    return {};
}

namespace {

// The largest file an asset may be, looked at before anything is read, so
// that a file grown by accident or on purpose is refused at once instead of
// being read whole. A JPEG larger than its pixels at three bytes each (no
// compression at all) is no picture of ours: for the shape sheets that is
// 21 MB and 151 MB, against 1.2 and 4.7 MB for the real ones, room enough for
// any quality. Of a picture of unknown size, no more than it could decode to.
qint64 largestAssetFile(QSize expected)
{
    if (expected.isValid())
        return qint64{expected.width()} * expected.height() * 3;
    return qint64{pictureAssetMemoryLimitMiB} * 1024 * 1024;
}

// Reads the file and undoes the transform; the bytes stay empty when the
// file is missing, too large, unreadable or not a whole JPEG.
QByteArray restoredBytes(PictureAssetResult& result, QSize expected)
{
    if (!QFileInfo(result.path).isFile()) {
        result.problem = PictureAssetProblem::Missing;
        return {};
    }
    QFile file(result.path);
    if (file.size() > largestAssetFile(expected) || !file.open(QIODevice::ReadOnly)) {
        result.problem = PictureAssetProblem::Damaged;
        return {};
    }
    QByteArray bytes = restorePictureAsset(file.readAll());
    // The decoder makes a grey picture out of a file cut short, so a whole
    // JPEG is checked for by its start and end markers first.
    const bool whole = bytes.startsWith("\xFF\xD8") && bytes.lastIndexOf("\xFF\xD9") >= bytes.size() - 16;
    if (!whole) {
        result.problem = PictureAssetProblem::Damaged;
        return {};
    }
    return bytes;
}

// The header's size against the expected one; no size expected, any goes.
bool headerFits(QImageReader& reader, QSize expected)
{
    const QSize declared = reader.size();
    return declared.isValid() && (!expected.isValid() || declared == expected);
}

} // namespace

namespace {

// Reads the file and its picture's header; with `decode`, the picture too.
PictureAssetResult readPictureAsset(const QString& path, QSize expected, bool decode)
{
    PictureAssetResult result;
    result.path = path;
    QByteArray bytes = restoredBytes(result, expected);
    if (result.problem != PictureAssetProblem::None)
        return result;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAllocationLimit(pictureAssetMemoryLimitMiB);
    if (!headerFits(reader, expected)) {
        result.problem = PictureAssetProblem::Damaged;
        return result;
    }
    if (!decode)
        return result;
    QImage image = reader.read();
    buffer.close();
    bytes.clear();
    if (image.isNull()) {
        result.problem = PictureAssetProblem::Damaged;
        return result;
    }
    // The large sheet is 50 million pixels: sixteen bits a pixel keep it at
    // half the size of the decoder's output, and the flat colours of the
    // shapes lose nothing visible.
    image.convertTo(QImage::Format_RGB16);
    result.image = std::move(image);
    return result;
}

} // namespace

PictureAssetResult decodePictureAssetFile(const QString& path, QSize expected)
{
    return readPictureAsset(path, expected, true);
}

PictureAssetResult inspectPictureAssetFile(const QString& path, QSize expected)
{
    return readPictureAsset(path, expected, false);
}

QImage reportPictureAsset(PictureAssetResult result)
{
    switch (result.problem) {
    case PictureAssetProblem::Missing: reportAsset(result.path, " dosyası bulunamadı!"); break;
    case PictureAssetProblem::Damaged: reportAsset(result.path, " dosyası okunamadı!"); break;
    case PictureAssetProblem::None: break;
    }
    return std::move(result.image);
}

QImage loadPictureAssetFile(const QString& path, QSize expected)
{
    return reportPictureAsset(decodePictureAssetFile(path, expected));
}

QImage LoadPictureAsset(const QString& assetName)
{
    return loadPictureAssetFile(pictureAssetPath(assetName), shapeSheetSize(assetName));
}

} // namespace talvendo

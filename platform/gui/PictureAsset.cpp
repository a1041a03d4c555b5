#include "platform/gui/PictureAsset.h"

#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"
#include "platform/PlainFile.h"
#include "platform/gui/JpegDecoding.h"

#include <QFile>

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

// An asset file, restored, read a piece at a time: its scrambled start at
// once, the rest only where asked. Checking a sheet reads a few hundred
// bytes of it; only the decoding reads it all.
class AssetFile {
public:
    // Opens the file without reading it: only a plain file opens.
    PlainFileOpening open(const QString& path)
    {
        const PlainFileOpening opening = openPlainFile(file_, path);
        if (opening == PlainFileOpening::Opened)
            size_ = file_.size();
        return opening;
    }

    bool readHead()
    {
        const qint64 scrambled = std::min<qint64>(size_, pictureAssetProtectedBytes);
        head_ = restorePictureAsset(file_.read(scrambled));
        return head_.size() == scrambled;
    }

    qint64 size() const { return size_; }

    // Up to `count` bytes from `offset`, fewer at the end of the file.
    QByteArray read(qint64 offset, qint64 count)
    {
        QByteArray bytes = head_.mid(offset, count);
        const qint64 from = offset + bytes.size();
        if (bytes.size() < count && file_.seek(from))
            bytes += file_.read(count - bytes.size());
        return bytes;
    }

    // The whole file, for the decoding; empty when it cannot be read.
    QByteArray readAll()
    {
        QByteArray bytes(size_, Qt::Uninitialized);
        std::copy(head_.cbegin(), head_.cend(), bytes.begin());
        const qint64 rest = size_ - head_.size();
        if (!file_.seek(head_.size()) || file_.read(bytes.data() + head_.size(), rest) != rest)
            return {};
        return bytes;
    }

private:
    QFile file_;
    qint64 size_ = 0;
    QByteArray head_;
};

int bigEndian16(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

// The fewest bytes of coded data a JPEG of this size can hold. Its fullest
// component (the only one, or the luminance) has a block for every 8 x 8
// pixels, and every block takes a Huffman code for its DC coefficient, in
// the one scan of a baseline picture as in the first DC scan of a
// progressive one; no Huffman code is shorter than one bit. An all-white
// picture takes two or three bits a block; the real sheets take 89 and 47.
qint64 leastCodedBytes(QSize picture)
{
    const qint64 blocks = qint64{(picture.width() + 7) / 8} * ((picture.height() + 7) / 8);
    return blocks / 8;
}

// Whether the file is plausibly a whole JPEG of the expected size (of any
// size when none is expected), judged by its structure without decoding it:
// the decoder makes a grey picture, and no more than a warning, of a file
// cut short or of a header that claims pixels the file does not hold. From
// the start marker the segments are walked by their lengths, reading their
// headers only, up to the first scan: a Huffman-coded frame header of the
// size, the tables and the scan header must lie there, inside the file. The
// end marker must close the file, and the coded data from the first scan to
// it must be long enough for the frame's size.
bool isWholeJpeg(AssetFile& file, QSize expected)
{
    const qint64 size = file.size();
    // Some writers leave a few bytes of padding after the end marker.
    const QByteArray tail = file.read(std::max<qint64>(0, size - 16), 16);
    const qsizetype endInTail = tail.lastIndexOf("\xFF\xD9");
    if (endInTail < 0 || file.read(0, 2) != "\xFF\xD8")
        return false;
    const qint64 end = size - tail.size() + endInTail;

    QSize frame;
    bool quantisationTables = false;
    bool huffmanTables = false;
    qint64 at = 2;
    // A real file has about ten segments before its first scan; the bound
    // only stops a file of endless tiny ones.
    for (int step = 0; step < 1000; ++step) {
        const QByteArray marker = file.read(at, 4);
        if (marker.size() < 2 || static_cast<std::uint8_t>(marker[0]) != 0xFF)
            return false;
        const int code = static_cast<std::uint8_t>(marker[1]);
        if (code == 0xFF) { // a fill byte before the marker
            ++at;
            continue;
        }
        if (code == 0x01) { // a marker without a segment
            at += 2;
            continue;
        }
        // A restart, a second start or the end before any scan; not a marker.
        if (marker.size() < 4 || code == 0x00 || (code >= 0xD0 && code <= 0xD9))
            return false;
        const int length = bigEndian16(marker, 2);
        const qint64 next = at + 2 + length;
        if (length < 2 || next > end)
            return false;
        switch (code) {
        case 0xC0: // baseline
        case 0xC1: // extended, Huffman-coded
        case 0xC2: { // progressive, Huffman-coded
            // Precision, height, width and the number of components.
            const QByteArray header = file.read(at + 4, 6);
            if (frame.isValid() || header.size() < 6)
                return false;
            const int components = static_cast<std::uint8_t>(header[5]);
            frame = QSize(bigEndian16(header, 3), bigEndian16(header, 1));
            if (components < 1 || components > 4 || length != 8 + 3 * components || frame.isEmpty()
                || (expected.isValid() && frame != expected))
                return false;
            break;
        }
        // Lossless, hierarchical and arithmetic-coded frames: such a picture
        // can hold less than a bit a block, and no tool of ours makes one.
        case 0xC3: case 0xC5: case 0xC6: case 0xC7: case 0xC9: case 0xCA: case 0xCB: case 0xCD: case 0xCE:
        case 0xCF:
            return false;
        case 0xC4: huffmanTables = true; break;
        case 0xDB: quantisationTables = true; break;
        case 0xDA: { // the first scan
            const QByteArray components = file.read(at + 4, 1);
            if (!frame.isValid() || !quantisationTables || !huffmanTables || components.size() < 1)
                return false;
            const int count = static_cast<std::uint8_t>(components[0]);
            return count >= 1 && count <= 4 && length == 6 + 2 * count && end - next >= leastCodedBytes(frame);
        }
        default: break;
        }
        at = next;
    }
    return false;
}

// Checks the file; with `decode`, reads it whole and decodes the picture.
PictureAssetResult readPictureAsset(const QString& path, QSize expected, bool decode)
{
    PictureAssetResult result;
    result.path = path;
    // What is not a plain file (a folder, a pipe) is no asset to be found.
    // The file opened is what is judged, so that a pipe put in its place is
    // never waited on.
    AssetFile file;
    const PlainFileOpening opening = file.open(path);
    if (opening == PlainFileOpening::Missing || opening == PlainFileOpening::NotPlain) {
        result.problem = PictureAssetProblem::Missing;
        return result;
    }
    if (opening == PlainFileOpening::Failed || file.size() > largestAssetFile(expected) || !file.readHead()
        || !isWholeJpeg(file, expected)) {
        result.problem = PictureAssetProblem::Damaged;
        return result;
    }
    if (!decode)
        return result;
    // A file that passed the check can still be damaged inside its coded
    // data, which only the decoding reads: that is refused as well.
    QImage image = decodeJpeg(file.readAll(), expected, qint64{pictureAssetMemoryLimitMiB} * 1024 * 1024);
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

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace talvendo {

// The shape sheets lie beside the program as picture assets: JPEG files
// whose first bytes are scrambled by a transform of our own, so that they
// are not taken for ordinary pictures. The tool that prepares them and the
// loader share these two functions.
inline constexpr int pictureAssetProtectedBytes = 1000;
QByteArray protectPictureAsset(QByteArray jpeg);
QByteArray restorePictureAsset(QByteArray asset);

// The asset file of a name such as "150x150-All" in the application folder.
QString pictureAssetPath(const QString& assetName);

// Reads an asset file, undoes the transform and decodes the picture from
// memory. A missing file is reported with its path followed by
// " dosyası bulunamadı!", a damaged one with " dosyası okunamadı!", both
// under the title "Talvendo"; either way an empty image comes back and the
// caller goes on without the picture.
QImage loadPictureAssetFile(const QString& path, QSize expected = QSize());

// The size of a shape sheet's picture by its asset name ("150x150-All",
// "400x400-All": five tiles a row, 63 rows); invalid for any other name.
QSize shapeSheetSize(const QString& assetName);

// No asset is decoded into more memory than this, whatever its file claims.
inline constexpr int pictureAssetMemoryLimitMiB = 256;

// The same in two steps, so that the decoding can run on another thread
// while the program starts: the decoding, which reports nothing, and the
// report of its outcome, on the window thread. A file too large for its
// picture, not a whole JPEG by its structure, or with an expected size, of
// another size (a crafted or a swapped file), is damaged and is never read
// whole; `inspect` makes these checks only, reading a few segment headers.
// Only the decoding reads the coded data: a file whose data the decoder finds
// anything wrong with (cut short, corrupt) is damaged as well, and so is a
// picture of four components (CMYK), which no tool of ours makes.
enum class PictureAssetProblem { None, Missing, Damaged };
struct PictureAssetResult {
    QString path;
    QImage image;
    PictureAssetProblem problem = PictureAssetProblem::None;
};
PictureAssetResult decodePictureAssetFile(const QString& path, QSize expected = QSize());
PictureAssetResult inspectPictureAssetFile(const QString& path, QSize expected);
QImage reportPictureAsset(PictureAssetResult result);

// The same for an asset of the application folder, by name; a shape sheet's
// size is checked.
QImage LoadPictureAsset(const QString& assetName);

} // namespace talvendo

#pragma once

#include "platform/gui/PictureAsset.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace talvendo::testing {

// A picture as the bytes of a JPEG file, written the smallest way.
inline QByteArray jpegBytes(const QImage& image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A whole, tiny JPEG whose frame header claims the small shape sheet's size:
// the coded data of 8 x 8 pixels where 750 x 9450 are promised.
inline QByteArray lyingSmallSheet()
{
    QImage image(8, 8, QImage::Format_Grayscale8);
    image.fill(Qt::gray);
    QByteArray bytes = jpegBytes(image);
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    const QSize claimed = shapeSheetSize(QStringLiteral("150x150-All"));
    bytes[frame + 5] = static_cast<char>(claimed.height() >> 8);
    bytes[frame + 6] = static_cast<char>(claimed.height() & 0xff);
    bytes[frame + 7] = static_cast<char>(claimed.width() >> 8);
    bytes[frame + 8] = static_cast<char>(claimed.width() & 0xff);
    return bytes;
}

} // namespace talvendo::testing

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace talvendo {

// Decodes a whole JPEG from memory, strictly: whatever the decoder finds
// wrong, even what it would only warn about and make a grey or garbled
// picture of, gives a null image, and the decoding stops there. A colour
// picture comes as QImage::Format_RGB32, a grey one as Format_Grayscale8,
// pixel for pixel as Qt's own JPEG reader makes them; a picture of any other
// kind (four components, as CMYK) is refused. So is a picture of another
// size than `expected`, when one is given, or one that would take more than
// `largestPictureBytes` at four bytes a pixel: both are known from the
// header, before anything is decoded.
QImage decodeJpeg(const QByteArray& jpeg, QSize expected, qint64 largestPictureBytes);

} // namespace talvendo

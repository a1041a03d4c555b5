#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace talvendo {

// The most scans a picture may have. An encoder writes one scan for a
// baseline picture (one a component at most, when they are kept apart), and
// libjpeg's standard progressive script 10 for colour and 6 for grey; a file
// of more is made to keep the decoder busy: each scan is gone through over
// the whole picture, so a scan repeated tens of thousands of times takes
// minutes. The bound leaves room for any script a tool might choose.
inline constexpr int jpegScanLimit = 100;

// Decodes a whole JPEG from memory, strictly: whatever the decoder finds
// wrong, even what it would only warn about and make a grey or garbled
// picture of, gives a null image, and the decoding stops there. A colour
// picture comes as QImage::Format_RGB32, a grey one as Format_Grayscale8,
// pixel for pixel as Qt's own JPEG reader makes them; a picture of any other
// kind (four components, as CMYK) is refused. So is a picture of another
// size than `expected`, when one is given, or one that would take more than
// `largestPictureBytes` at four bytes a pixel: both are known from the
// header, before anything is decoded. A picture of more than jpegScanLimit
// scans is refused before its header is read.
QImage decodeJpeg(const QByteArray& jpeg, QSize expected, qint64 largestPictureBytes);

} // namespace talvendo

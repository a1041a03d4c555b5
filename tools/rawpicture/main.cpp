// talvendo_raw_picture IN.png OUT.raw
//
// Writes a picture as its 32-bit pixels under a small header ("TVRAW1",
// two bytes of zero, the width and the height as 32-bit little-endian
// numbers), for a picture the program needs at once when it starts: built
// into the program uncompressed, it is used where it lies, with nothing to
// decode.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: talvendo_raw_picture IN.png OUT.raw\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    QByteArray head("TVRAW1\0\0", 8);
    const auto number = [&head](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        head.append(reinterpret_cast<const char*>(&little), 4);
    };
    number(static_cast<quint32>(picture.width()));
    number(static_cast<quint32>(picture.height()));
    out.write(head);
    for (int y = 0; y < picture.height(); ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}

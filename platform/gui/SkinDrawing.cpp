#include "platform/gui/SkinDrawing.h"

#include "platform/gui/Fonts.h"

#include <QFontMetrics>
#include <QResource>
#include <QtEndian>
#include <cstring>
#include <cmath>

namespace talvendo {

QImage loadSkinPicture(const char* name)
{
    const QResource raw(QStringLiteral(":/skin/%1.raw").arg(QLatin1String(name)));
    constexpr qint64 head = 16;
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && raw.size() > head
        && std::memcmp(raw.data(), "TVRAW1\0\0", 8) == 0) {
        const uchar* data = raw.data();
        const int width = static_cast<int>(qFromLittleEndian<quint32>(data + 8));
        const int height = static_cast<int>(qFromLittleEndian<quint32>(data + 12));
        if (width > 0 && height > 0 && raw.size() == head + qint64(width) * height * 4)
            return QImage(data + head, width, height, width * 4, QImage::Format_RGB32);
    }
    return QImage(skin::picturePath(name));
}

void copyPiece(QPainter& painter, const QImage& source, const QRect& piece, const QPoint& to)
{
    const auto mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source, piece);
    painter.setCompositionMode(mode);
}

void tilePiece(QPainter& painter, const QImage& source, const QRect& piece, QPoint from, int count, bool alongX)
{
    for (int i = 0; i < count; ++i) {
        copyPiece(painter, source, piece, from);
        if (alongX)
            from.rx() += piece.width();
        else
            from.ry() += piece.height();
    }
}

void paintButtonStrip(QPainter& painter, const QImage& templ, const QRect& target, skin::ButtonLook look)
{
    painter.save();
    painter.setClipRect(target);
    const int tiles = (target.width() + 9) / 10;
    tilePiece(painter, templ, skin::buttonMiddleTile(look), target.topLeft(), tiles, true);
    copyPiece(painter, templ, skin::buttonLeftCap(look), target.topLeft());
    copyPiece(painter, templ, skin::buttonRightCap(look), QPoint(target.right() + 1 - 20, target.top()));
    painter.restore();
}

void drawCentredCaption(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                        const QColor& colour)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void drawShadowedText(QPainter& painter, const QRect& whiteRect, const QRect& colourRect, int flags,
                      const QString& text, const QFont& font, const QColor& colour)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(whiteRect, flags, text);
    painter.setPen(colour);
    painter.drawText(colourRect, flags, text);
    painter.restore();
}

double fittedPointSize(const QString& family, int weight, const QString& text, int maxWidth, double startPoints,
                       double floorPoints)
{
    double points = startPoints;
    while (points > floorPoints && QFontMetrics(makeFont(family, points, weight)).horizontalAdvance(text) > maxWidth)
        points -= 1.0;
    return std::max(points, floorPoints);
}

} // namespace talvendo

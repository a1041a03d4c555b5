#include "stagekit/Frames.h"

#include "platform/Rounding.h"
#include "platform/gui/TemplateMap.h"

#include <QPainter>

namespace talvendo {

namespace {

struct PieceSet {
    QRect top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight;
};

PieceSet piecesOf(FramePieces pieces)
{
    if (pieces == FramePieces::Plain) {
        // Every piece from the flat block, each at its own size.
        const QRect tile(skin::plainBlock.topLeft(), QSize(4, 4));
        const QRect corner(skin::plainBlock.topLeft(), QSize(10, 10));
        return {tile, tile, tile, tile, corner, corner, corner, corner};
    }
    return {skin::frameTileTop,          skin::frameTileBottom,         skin::frameTileLeft,
            skin::frameTileRight,        skin::frameCornerTopLeft,      skin::frameCornerTopRight,
            skin::frameCornerBottomLeft, skin::frameCornerBottomRight};
}

int pixel(double position)
{
    return static_cast<int>(roundToWhole(position));
}

void copy(QPainter& painter, const QImage& templ, const QRect& piece, double x, double y)
{
    painter.drawImage(QPoint(pixel(x), pixel(y)), templ, piece);
}

// Tiles along a side: as many as it takes to reach its length, none for an
// empty side.
int tilesFor(double length)
{
    int n = 0;
    while (n < length / 4.0)
        ++n;
    return n;
}

} // namespace

void paintOutsideFrame(QPainter& painter, const QImage& templ, const QRectF& control, FramePieces pieces)
{
    const PieceSet set = piecesOf(pieces);
    const double L = control.x();
    const double T = control.y();
    const double W = control.width();
    const double H = control.height();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int across = tilesFor(W);
    for (int i = 0; i < across; ++i)
        copy(painter, templ, set.top, L - 4 + 4.0 * i, T - 4);
    for (int i = 0; i < across; ++i)
        copy(painter, templ, set.bottom, L - 4 + 4.0 * i, T + H);
    const int down = tilesFor(H);
    for (int i = 0; i < down; ++i)
        copy(painter, templ, set.left, L - 4, T - 4 + 4.0 * i);
    for (int i = 0; i < down; ++i)
        copy(painter, templ, set.right, L + W, T - 4 + 4.0 * i);
    copy(painter, templ, set.topLeft, L - 4, T - 4);
    copy(painter, templ, set.topRight, L + W - 6, T - 4);
    copy(painter, templ, set.bottomLeft, L - 4, T + H - 6);
    copy(painter, templ, set.bottomRight, L + W - 6, T + H - 6);
    painter.restore();
}

void paintInsideFrame(QPainter& painter, const QImage& templ, const QSizeF& inner)
{
    const PieceSet set = piecesOf(FramePieces::Skin);
    const double SW = inner.width();
    const double SH = inner.height();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < tilesFor(SW); ++i) {
        copy(painter, templ, set.top, 4.0 * i, 0);
        copy(painter, templ, set.bottom, 4.0 * i, SH - 4);
    }
    for (int i = 0; i < tilesFor(SH); ++i) {
        copy(painter, templ, set.left, 0, 4.0 * i);
        copy(painter, templ, set.right, SW - 4, 4.0 * i);
    }
    copy(painter, templ, set.topLeft, 0, 0);
    copy(painter, templ, set.topRight, SW - 10, 0);
    copy(painter, templ, set.bottomLeft, 0, SH - 10);
    copy(painter, templ, set.bottomRight, SW - 10, SH - 10);
    painter.restore();
}

} // namespace talvendo

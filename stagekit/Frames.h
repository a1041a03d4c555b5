#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace talvendo {

// Which pieces a frame is drawn with: the sunken skin frame of the
// template's sample, or the flat block in the window's ground colour that
// paints a skin frame away again.
enum class FramePieces { Skin, Plain };

// The 4-pixel frame around a control, drawn just outside its rectangle
// (given in the painter's coordinates, fractions allowed): edge tiles every
// 4 pixels from the near corner, then the four 10 by 10 corners over their
// ends. Every position is worked out exactly and rounded to the pixel at the
// end, a tie to the even neighbour. Nothing is cleared first.
void paintOutsideFrame(QPainter& painter, const QImage& templ, const QRectF& control, FramePieces pieces);

// The same skin frame drawn inside a box of the given inner size, flush with
// its edges (the photo frame of Names and Faces).
void paintInsideFrame(QPainter& painter, const QImage& templ, const QSizeF& inner);

} // namespace talvendo

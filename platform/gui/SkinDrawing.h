#pragma once

#include "platform/gui/TemplateMap.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace talvendo {

// A skin picture by its name ("pSablon"): its raw pixels where the program
// carries them (used where they lie, nothing decoded), else its PNG.
QImage loadSkinPicture(const char* name);

// Copies a piece of a template picture unscaled and opaque.
void copyPiece(QPainter& painter, const QImage& source, const QRect& piece, const QPoint& to);

// Repeats a piece along x from `from` while its index stays below count.
void tilePiece(QPainter& painter, const QImage& source, const QRect& piece, QPoint from, int count, bool alongX);

// A self-painted button strip of the template: middle tiles every 10
// pixels (one more when the width is not a multiple of 10), then the caps.
void paintButtonStrip(QPainter& painter, const QImage& templ, const QRect& target, skin::ButtonLook look);

// A one-line caption centred both ways in a rectangle, without background.
void drawCentredCaption(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                        const QColor& colour);

// A caption drawn twice: first in white in whiteRect, then in its colour
// in colourRect one or two pixels up and left, which leaves a white shadow.
void drawShadowedText(QPainter& painter, const QRect& whiteRect, const QRect& colourRect, int flags,
                      const QString& text, const QFont& font, const QColor& colour);

// The point size, counting down by whole points from startPoints, at which
// the text is at most maxWidth pixels wide; never below floorPoints, so a
// text that cannot fit is clipped rather than shrunk without end.
double fittedPointSize(const QString& family, int weight, const QString& text, int maxWidth, double startPoints,
                       double floorPoints);

} // namespace talvendo

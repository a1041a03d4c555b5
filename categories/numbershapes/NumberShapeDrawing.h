#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;
class QWidget;
class QSize;

namespace talvendo {
class PictureBox;
}

namespace talvendo::numbershapes {

// A picture box on a window, named, with its ground colour.
PictureBox* makeBox(QWidget* parent, const QString& name, const QColor& ground);

// One of the host's two shape sheets, by its tile size (400 or 150): the
// decoded picture itself, shared and never copied; a null image when the
// sheet could not be read (its tiles then show blank).
const QImage& shapeSheet(int tileSize);

// Copies the tile of a shape from a sheet with `tileSize` tiles to `at`. A
// shape the sheet does not hold (-1 among them) leaves the place as it was.
void drawShapeTile(QPainter& painter, const QImage& sheet, int shape, int tileSize, QPoint at);

// Clears a picture box to its colour and shows one tile at `at` (none for
// shape -1), kept in the box's picture so that repaints show it again.
void showShapeTile(PictureBox& box, const QColor& ground, int shape, int tileSize, QPoint at = {});

// Prints a number centred in an area of `size` from (0, 0), first in white
// one pixel right and down, then in black over it: a number with a white
// shadow.
void drawShadowedNumber(QPainter& painter, const QSize& size, const QString& text, const QFont& font);

// Clears a picture box to its colour and prints a shadowed number in it.
void showShadowedNumber(PictureBox& box, const QColor& ground, const QString& text, const QFont& font);

// Clears a picture box to its colour and prints a text centred both ways on
// one line.
void showCentredText(PictureBox& box, const QColor& ground, const QString& text, const QFont& font,
                     const QColor& colour);

} // namespace talvendo::numbershapes

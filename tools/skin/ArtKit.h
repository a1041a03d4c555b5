#pragma once

// Shared means of the skin art: the palette, colour arithmetic, the suit
// shapes and a few drawing helpers. Everything here draws with QPainter in
// the caller's coordinates.

#include "platform/gui/TemplateMap.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace talvendo::skin::art {

// ---- Palette ---------------------------------------------------------------
// One family of steel blues around the window ground, a navy for lines and
// symbols, and a few accents used sparingly.

inline const QColor ground{197, 214, 237};
inline const QColor outline{70, 100, 148}; // the window's outer line
inline const QColor navy{24, 46, 96}; // symbols and strong lines
inline const QColor captionNavy{0, 0, 128};
inline const QColor softLine{150, 174, 210}; // quiet separators
inline const QColor paleHighlight{234, 241, 251};
inline const QColor accentBlue{46, 106, 196};
inline const QColor accentOrange{236, 132, 32};
inline const QColor suitRed{206, 24, 44};
inline const QColor suitBlack{26, 30, 42};
inline const QColor tickGreen{30, 150, 62};
// Where the template holds no piece.
inline const QColor freeArea{233, 237, 243};

// ---- Colour arithmetic -------------------------------------------------------

QColor mix(const QColor& a, const QColor& b, double t); // t = 0 gives a, 1 gives b
QColor shade(const QColor& c, double factor); // < 1 darker, > 1 lighter (towards white)
// Colour of a vertical gradient of stops at a row of [0, rows).
struct Stop {
    double at; // 0 to 1
    QColor colour;
};
QColor gradientAt(std::initializer_list<Stop> stops, double t);

// ---- Suits ---------------------------------------------------------------------

// The suit silhouette filling a 100 by 100 box (symbol centred, upright).
QPainterPath suitPath(Suit suit);
QColor suitColour(Suit suit);
// The symbol centred in a square box, its height the given share of the box.
void drawSuit(QPainter& painter, Suit suit, const QRectF& box, double share = 0.84);

// ---- Text -------------------------------------------------------------------------

// A font through the program's own font helper (96 DPI sizes).
QFont font(const QString& family, double points, bool bold = true);
// Text centred in a box, optionally over a white copy shifted by (1, 1).
void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
    const QColor& colour, bool whiteShadow = false);

// ---- Shapes -----------------------------------------------------------------------

QPainterPath roundedRect(const QRectF& rect, double radius);
// A tick mark filling a box, as a stroke path.
QPainterPath tickStroke(const QRectF& box);
// An arrowhead-shaped triangle pointing right (or left), centred in a box.
QPainterPath triangle(const QRectF& box, bool pointsRight);

} // namespace talvendo::skin::art

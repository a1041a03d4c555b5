#pragma once

#include <QFont>
#include <QString>

namespace talvendo {

// Fonts by the names the program's windows ask for, sized as Windows sizes
// them on a 96 DPI screen whatever this desktop reports, so that every
// caption, clock and grid text takes the room its layout was made for.
//
// The fonts are carried inside the program: "Tahoma" is the Tahoma clone of
// fonts-wine with a truly bold face, "Arial" Liberation Sans (Arial's
// widths), "Verdana" DejaVu Sans; each has the line height (ascent + descent)
// that Windows gives the original, which the layouts were made with. Chinese
// text falls back on WenQuanYi Micro Hei. A family this system lacks resolves
// to the window font, Tahoma.

// The pixel height of the em at a point size on a 96 DPI screen: points ×
// 96 / 72, rounded as Windows rounds it (halves away from zero).
int pixelSizeAt96Dpi(double points);

// The family actually used for a requested family name.
QString resolvedFontFamily(const QString& family);

// A font of the requested family, point size (fractions allowed, as 12.75)
// and weight (QFont's 100 to 900 scale, the same numbers as Windows: 400
// regular, 700 bold), with its size fixed in pixels.
QFont makeFont(const QString& family, double points, int weight = QFont::Normal);

// Registers the fonts carried inside the program. makeFont calls it; calling
// it again is free. Needs a QGuiApplication.
void registerProgramFonts();

} // namespace talvendo

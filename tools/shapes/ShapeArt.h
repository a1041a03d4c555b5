#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace talvendo::shapes {

// The Number-Shape Recognition sheets hold 314 shapes. Each is one of the
// silhouettes below in one colour and one fill; the combinations are chosen
// so that no two shapes share both silhouette and look.
inline constexpr int shapeCount = 314;
inline constexpr int tilesPerRow = 5;

enum class Fill { Solid, Outline, Stripes, Dots };

struct ShapeLook {
    int silhouette;
    int colour;
    Fill fill;
};

int silhouetteCount();
QString silhouetteName(int silhouette);
QColor colourOf(int colour);
int colourCount();

ShapeLook lookOf(int shape);

// The silhouette as a filled area in a 100 by 100 box.
QPainterPath silhouettePath(int silhouette);

// Paints shape n onto a white tile of the given side, at the painter's origin.
void paintShape(QPainter& painter, int shape, int side);

} // namespace talvendo::shapes

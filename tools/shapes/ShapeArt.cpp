#include "ShapeArt.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace talvendo::shapes {

namespace {

constexpr double pi = std::numbers::pi;

QPointF polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * pi / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

// A regular polygon or star around (50, 50); -90 degrees points up.
QPainterPath star(int points, double outer, double inner, double start = -90.0, QPointF c = {50, 50})
{
    QPolygonF poly;
    const int corners = inner > 0 ? points * 2 : points;
    for (int i = 0; i < corners; ++i) {
        const double r = (inner > 0 && i % 2 == 1) ? inner : outer;
        poly << polar(c, r, start + 360.0 * i / corners);
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

QPainterPath rect(double x, double y, double w, double h, double radius = 0)
{
    QPainterPath p;
    if (radius > 0)
        p.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        p.addRect(QRectF(x, y, w, h));
    return p;
}

// A line drawing turned into an area, for handles, stems and the like.
QPainterPath thick(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath line(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    return p;
}

QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath result;
    for (const QPainterPath& part : parts)
        result = result.united(part);
    return result.simplified();
}

struct Silhouette {
    const char* name;
    std::function<QPainterPath()> path;
};

const std::vector<Silhouette>& silhouettes()
{
    static const std::vector<Silhouette> list{
        {"circle", [] { return ellipse({50, 50}, 38, 38); }},
        {"square", [] { return rect(15, 15, 70, 70); }},
        {"triangle", [] { return polygon({{50, 10}, {91, 84}, {9, 84}}); }},
        {"diamond", [] { return polygon({{50, 6}, {84, 50}, {50, 94}, {16, 50}}); }},
        {"pentagon", [] { return star(5, 42, 0, -90, {50, 54}); }},
        {"hexagon", [] { return star(6, 41, 0, 0); }},
        {"pie", [] {
             QPainterPath p;
             p.moveTo(50, 50);
             p.arcTo(QRectF(11, 11, 78, 78), 35, 290);
             p.closeSubpath();
             return p;
         }},
        {"star", [] { return star(5, 45, 18, -90, {50, 54}); }},
        {"six-pointed star", [] { return star(6, 44, 25); }},
        {"burst", [] { return star(12, 44, 28, -90); }},
        {"crescent", [] { return ellipse({50, 50}, 40, 40).subtracted(ellipse({66, 40}, 33, 33)); }},
        {"heart", [] {
             QPainterPath p;
             p.moveTo(50, 88);
             p.cubicTo(10, 60, 4, 38, 16, 24);
             p.cubicTo(28, 10, 46, 16, 50, 30);
             p.cubicTo(54, 16, 72, 10, 84, 24);
             p.cubicTo(96, 38, 90, 60, 50, 88);
             p.closeSubpath();
             return p;
         }},
        {"plus", [] { return unite({rect(37, 10, 26, 80), rect(10, 37, 80, 26)}); }},
        {"cross", [] {
             return unite({thick(line({{18, 18}, {82, 82}}), 22, Qt::FlatCap), thick(line({{82, 18}, {18, 82}}), 22, Qt::FlatCap)});
         }},
        {"arrow", [] { return polygon({{8, 38}, {52, 38}, {52, 16}, {93, 50}, {52, 84}, {52, 62}, {8, 62}}); }},
        {"chevron", [] { return polygon({{14, 12}, {42, 12}, {80, 50}, {42, 88}, {14, 88}, {52, 50}}); }},
        {"ring", [] { return ellipse({50, 50}, 40, 40).subtracted(ellipse({50, 50}, 22, 22)); }},
        {"dome", [] {
             QPainterPath p;
             p.moveTo(8, 72);
             p.arcTo(QRectF(8, 30, 84, 84), 180, -180);
             p.closeSubpath();
             return p;
         }},
        {"trapezoid", [] { return polygon({{30, 22}, {70, 22}, {92, 78}, {8, 78}}); }},
        {"parallelogram", [] { return polygon({{30, 24}, {94, 24}, {70, 76}, {6, 76}}); }},
        {"egg", [] { return ellipse({50, 50}, 44, 26); }},
        {"house", [] { return unite({polygon({{50, 8}, {92, 46}, {80, 46}, {80, 90}, {20, 90}, {20, 46}, {8, 46}}), rect(64, 14, 12, 26)})
                              .subtracted(rect(42, 62, 16, 28)); }},
        {"pine", [] {
             return unite({polygon({{50, 6}, {72, 34}, {28, 34}}), polygon({{50, 22}, {80, 56}, {20, 56}}),
                           polygon({{50, 40}, {88, 80}, {12, 80}}), rect(43, 78, 14, 16)});
         }},
        {"fish", [] {
             QPainterPath body;
             body.moveTo(12, 50);
             body.cubicTo(28, 20, 62, 18, 76, 50);
             body.cubicTo(62, 82, 28, 80, 12, 50);
             body.closeSubpath();
             return unite({body, polygon({{70, 50}, {94, 28}, {94, 72}})}).subtracted(ellipse({30, 44}, 5, 5));
         }},
        {"bell", [] {
             QPainterPath p;
             p.moveTo(50, 12);
             p.cubicTo(74, 12, 74, 40, 76, 56);
             p.cubicTo(78, 68, 90, 72, 90, 78);
             p.lineTo(10, 78);
             p.cubicTo(10, 72, 22, 68, 24, 56);
             p.cubicTo(26, 40, 26, 12, 50, 12);
             p.closeSubpath();
             return unite({p, ellipse({50, 84}, 9, 9), ellipse({50, 10}, 6, 6)});
         }},
        {"key", [] {
             return unite({ellipse({26, 50}, 20, 20), rect(40, 43, 54, 14), rect(74, 55, 8, 16), rect(86, 55, 8, 12)})
                 .subtracted(ellipse({24, 50}, 8, 8));
         }},
        {"umbrella", [] {
             QPainterPath canopy;
             canopy.moveTo(6, 48);
             canopy.arcTo(QRectF(6, 8, 88, 80), 180, -180);
             canopy.quadTo(83, 40, 72, 48);
             canopy.quadTo(61, 40, 50, 48);
             canopy.quadTo(39, 40, 28, 48);
             canopy.quadTo(17, 40, 6, 48);
             canopy.closeSubpath();
             QPainterPath handle;
             handle.moveTo(50, 46);
             handle.lineTo(50, 80);
             handle.arcTo(QRectF(34, 72, 16, 16), 0, -180);
             return unite({canopy, thick(handle, 8)});
         }},
        {"leaf", [] {
             QPainterPath p;
             p.moveTo(14, 86);
             p.cubicTo(8, 40, 40, 10, 88, 12);
             p.cubicTo(90, 60, 60, 92, 14, 86);
             p.closeSubpath();
             return p.subtracted(thick(line({{22, 78}, {72, 28}}), 4));
         }},
        {"cloud", [] {
             return unite({ellipse({30, 60}, 20, 18), ellipse({50, 44}, 24, 24), ellipse({72, 56}, 20, 20), rect(22, 58, 56, 20, 8),
                           ellipse({84, 68}, 10, 10), ellipse({16, 70}, 9, 9)});
         }},
        {"lightning", [] { return polygon({{58, 4}, {20, 56}, {46, 56}, {36, 96}, {82, 38}, {54, 38}, {70, 4}}); }},
        {"drop", [] {
             QPainterPath p;
             p.moveTo(50, 6);
             p.cubicTo(60, 30, 80, 46, 80, 66);
             p.cubicTo(80, 84, 66, 94, 50, 94);
             p.cubicTo(34, 94, 20, 84, 20, 66);
             p.cubicTo(20, 46, 40, 30, 50, 6);
             p.closeSubpath();
             return p;
         }},
        {"flower", [] {
             QPainterPath p;
             for (int i = 0; i < 5; ++i)
                 p = p.united(ellipse(polar({50, 50}, 24, -90 + 72 * i), 17, 17));
             return p.united(ellipse({50, 50}, 16, 16)).subtracted(ellipse({50, 50}, 8, 8)).simplified();
         }},
        {"sun", [] {
             QPainterPath p = ellipse({50, 50}, 24, 24);
             for (int i = 0; i < 8; ++i) {
                 const double a = 45.0 * i;
                 p = p.united(polygon({polar({50, 50}, 46, a), polar({50, 50}, 28, a - 12), polar({50, 50}, 28, a + 12)}));
             }
             return p.simplified();
         }},
        {"mushroom", [] {
             QPainterPath cap;
             cap.moveTo(8, 54);
             cap.cubicTo(8, 14, 92, 14, 92, 54);
             cap.closeSubpath();
             return unite({cap, rect(38, 50, 24, 40, 6)});
         }},
        {"anchor", [] {
             QPainterPath arms;
             arms.moveTo(16, 62);
             arms.cubicTo(20, 84, 40, 90, 50, 90);
             arms.cubicTo(60, 90, 80, 84, 84, 62);
             return unite({thick(line({{50, 26}, {50, 88}}), 10), thick(line({{32, 40}, {68, 40}}), 9), thick(arms, 9),
                           ellipse({50, 18}, 11, 11), polygon({{6, 66}, {26, 66}, {16, 52}}), polygon({{74, 66}, {94, 66}, {84, 52}})})
                 .subtracted(ellipse({50, 18}, 5, 5));
         }},
        {"mug", [] {
             QPainterPath handle;
             handle.addEllipse(QPointF(70, 50), 16, 16);
             return unite({rect(16, 20, 54, 66, 8), handle.subtracted(ellipse({70, 50}, 7, 7))});
         }},
        {"bottle", [] {
             QPainterPath p;
             p.moveTo(42, 8);
             p.lineTo(58, 8);
             p.lineTo(58, 30);
             p.cubicTo(70, 38, 72, 44, 72, 54);
             p.lineTo(72, 90);
             p.lineTo(28, 90);
             p.lineTo(28, 54);
             p.cubicTo(28, 44, 30, 38, 42, 30);
             p.closeSubpath();
             return p;
         }},
        {"hourglass", [] { return unite({polygon({{18, 8}, {82, 8}, {56, 50}, {82, 92}, {18, 92}, {44, 50}}), rect(12, 6, 76, 8), rect(12, 86, 76, 8)}); }},
        {"sailboat", [] {
             return unite({polygon({{46, 6}, {46, 64}, {12, 64}}), polygon({{54, 14}, {84, 64}, {54, 64}}),
                           polygon({{6, 70}, {94, 70}, {78, 90}, {22, 90}})});
         }},
        {"apple", [] {
             QPainterPath p;
             p.moveTo(50, 30);
             p.cubicTo(66, 18, 92, 26, 88, 56);
             p.cubicTo(86, 76, 70, 94, 50, 86);
             p.cubicTo(30, 94, 14, 76, 12, 56);
             p.cubicTo(8, 26, 34, 18, 50, 30);
             p.closeSubpath();
             QPainterPath leaf;
             leaf.moveTo(52, 26);
             leaf.cubicTo(54, 10, 66, 6, 74, 8);
             leaf.cubicTo(72, 20, 62, 26, 52, 26);
             return unite({p, leaf});
         }},
        {"padlock", [] {
             QPainterPath shackle;
             shackle.moveTo(30, 50);
             shackle.lineTo(30, 34);
             shackle.arcTo(QRectF(30, 14, 40, 40), 180, -180);
             shackle.lineTo(70, 50);
             return unite({rect(16, 44, 68, 48, 8), thick(shackle, 10, Qt::FlatCap)}).subtracted(
                 unite({ellipse({50, 62}, 7, 7), rect(47, 62, 6, 16)}));
         }},
        {"gear", [] {
             QPainterPath p = ellipse({50, 50}, 32, 32);
             for (int i = 0; i < 8; ++i) {
                 QPainterPath tooth = rect(-8, -44, 16, 16);
                 QTransform t;
                 t.translate(50, 50);
                 t.rotate(45.0 * i);
                 p = p.united(t.map(tooth));
             }
             return p.subtracted(ellipse({50, 50}, 13, 13)).simplified();
         }},
        {"shield", [] {
             QPainterPath p;
             p.moveTo(50, 6);
             p.cubicTo(64, 14, 76, 16, 88, 16);
             p.cubicTo(88, 56, 76, 80, 50, 94);
             p.cubicTo(24, 80, 12, 56, 12, 16);
             p.cubicTo(24, 16, 36, 14, 50, 6);
             p.closeSubpath();
             return p;
         }},
        {"flag", [] {
             QPainterPath cloth;
             cloth.moveTo(24, 12);
             cloth.cubicTo(44, 4, 60, 22, 90, 12);
             cloth.lineTo(90, 54);
             cloth.cubicTo(60, 64, 44, 46, 24, 54);
             cloth.closeSubpath();
             return unite({cloth, rect(14, 8, 10, 86, 3)});
         }},
        {"crown", [] {
             return unite({polygon({{10, 30}, {30, 56}, {50, 18}, {70, 56}, {90, 30}, {84, 76}, {16, 76}}), rect(16, 78, 68, 10),
                           ellipse({10, 28}, 6, 6), ellipse({50, 16}, 6, 6), ellipse({90, 28}, 6, 6)});
         }},
        {"envelope", [] {
             return rect(8, 22, 84, 56, 4).subtracted(thick(line({{12, 26}, {50, 56}, {88, 26}}), 5));
         }},
        {"speech bubble", [] {
             return unite({rect(8, 12, 84, 56, 18), polygon({{24, 60}, {46, 60}, {18, 92}})});
         }},
        {"note", [] {
             return unite({ellipse({32, 76}, 16, 12), rect(42, 10, 8, 66), polygon({{46, 10}, {80, 26}, {80, 42}, {46, 28}})});
         }},
        {"spade", [] {
             QPainterPath p;
             p.moveTo(50, 6);
             p.cubicTo(62, 26, 92, 40, 88, 60);
             p.cubicTo(84, 78, 62, 76, 54, 66);
             p.lineTo(62, 92);
             p.lineTo(38, 92);
             p.lineTo(46, 66);
             p.cubicTo(38, 76, 16, 78, 12, 60);
             p.cubicTo(8, 40, 38, 26, 50, 6);
             p.closeSubpath();
             return p;
         }},
        {"trefoil", [] {
             return unite({ellipse({50, 28}, 19, 19), ellipse({28, 60}, 19, 19), ellipse({72, 60}, 19, 19), ellipse({50, 52}, 12, 12),
                           polygon({{50, 56}, {62, 92}, {38, 92}})});
         }},
        {"horseshoe", [] {
             QPainterPath arch;
             arch.moveTo(26, 90);
             arch.lineTo(26, 50);
             arch.arcTo(QRectF(26, 26, 48, 48), 180, -180);
             arch.lineTo(74, 90);
             return thick(arch, 20, Qt::FlatCap);
         }},
        {"tee", [] { return unite({rect(10, 12, 80, 24), rect(38, 12, 24, 78)}); }},
        {"spiral", [] {
             QPainterPath p;
             p.moveTo(50, 50);
             for (int i = 1; i <= 120; ++i) {
                 const double t = i / 120.0;
                 p.lineTo(polar({50, 50}, 3 + 40 * t, 720.0 * t));
             }
             return thick(p, 10).simplified();
         }},
        {"moon and star", [] {
             return unite({ellipse({44, 50}, 36, 36).subtracted(ellipse({58, 44}, 30, 30)), star(5, 16, 7, -90, {74, 50})});
         }},
        {"bowtie", [] {
             return unite({polygon({{8, 22}, {46, 42}, {46, 58}, {8, 78}}), polygon({{92, 22}, {54, 42}, {54, 58}, {92, 78}}),
                           rect(40, 38, 20, 24, 5)});
         }},
        {"kite", [] { return polygon({{50, 4}, {82, 36}, {50, 96}, {18, 36}}).subtracted(thick(line({{50, 4}, {50, 96}}), 4)); }},
        {"cup", [] {
             return unite({polygon({{14, 10}, {86, 10}, {60, 56}, {40, 56}}), rect(46, 54, 8, 28), rect(28, 80, 44, 10, 4)});
         }},
        {"arrow up-down", [] {
             return polygon({{50, 4}, {80, 34}, {60, 34}, {60, 66}, {80, 66}, {50, 96}, {20, 66}, {40, 66}, {40, 34}, {20, 34}});
         }},
    };
    return list;
}

// Strong colours that stay apart at a glance. Even and odd places each form
// a ring in which neighbours differ most (red, green, purple, yellow,
// turquoise; blue, orange, black, pink, brown).
constexpr std::array<QRgb, 10> palette{
    0xffd7263d, // red
    0xff1b63c6, // blue
    0xff2e9e44, // green
    0xfff26c18, // orange
    0xff7b2fa8, // purple
    0xff222222, // black
    0xfff2b705, // yellow
    0xffe85fa8, // pink
    0xff18b5c9, // turquoise
    0xff8a5a2b, // brown
};

// Colours that can be taken for each other in a hurry.
bool closeColours(int a, int b)
{
    if (a == b)
        return true;
    static const int pairs[][2] = {{0, 7}, {0, 3}, {3, 9}, {3, 6}, {1, 4}, {1, 8}, {4, 7}, {5, 9}, {2, 8}};
    for (const auto& pair : pairs)
        if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a))
            return true;
    return false;
}

// Silhouettes of much the same outline, which must never share a look.
bool similarSilhouettes(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    static const QStringList groups[] = {
        {"circle", "hexagon", "pentagon", "egg"},
        {"burst", "gear", "sun", "flower"},
        {"ring", "horseshoe", "pie"},
        {"square", "envelope", "speech bubble", "mug"},
        {"triangle", "pine", "sailboat"},
        {"diamond", "kite"},
        {"star", "six-pointed star"},
        {"crescent", "moon and star"},
        {"spade", "heart", "trefoil"},
        {"drop", "apple"},
        {"bell", "mushroom", "dome", "umbrella"},
        {"trapezoid", "parallelogram"},
        {"plus", "cross", "tee"},
        {"arrow", "chevron", "arrow up-down"},
        {"hourglass", "bowtie", "cup"},
        {"shield", "bottle"},
    };
    for (const QStringList& g : groups)
        if (g.contains(a) && g.contains(b))
            return true;
    return false;
}

QColor darker(QColor c, int factor)
{
    return c.darker(factor);
}

// The colour thinned with white, for the ground between stripes.
QColor tint(QColor c, double amount)
{
    return QColor::fromRgbF(static_cast<float>(1.0 - amount * (1.0 - c.redF())), static_cast<float>(1.0 - amount * (1.0 - c.greenF())),
                            static_cast<float>(1.0 - amount * (1.0 - c.blueF())));
}

} // namespace

int silhouetteCount()
{
    return static_cast<int>(silhouettes().size());
}

QString silhouetteName(int silhouette)
{
    return QString::fromLatin1(silhouettes().at(static_cast<std::size_t>(silhouette)).name);
}

QColor colourOf(int colour)
{
    return QColor::fromRgb(palette.at(static_cast<std::size_t>(colour)));
}

int colourCount()
{
    return static_cast<int>(palette.size());
}

ShapeLook lookOf(int shape)
{
    // Shape n takes the silhouettes in turn, so neighbours on the sheet never
    // share one. Its colour and fill start from a simple rotation (the k-th
    // use of a silhouette moves 7 colours and one fill on) and move on to the
    // next free look when a similar silhouette already has one that could be
    // confused with it.
    static const std::vector<ShapeLook> looks = [] {
        const int s = silhouetteCount();
        std::vector<ShapeLook> result;
        // Two uses of one silhouette in the same fill need colours that
        // cannot be mixed up; similar silhouettes need different looks.
        auto clashes = [&](int silhouette, int colour, Fill fill) {
            for (const ShapeLook& other : result) {
                if (other.fill != fill)
                    continue;
                if (other.silhouette == silhouette ? closeColours(other.colour, colour)
                                                   : other.colour == colour
                                                         && similarSilhouettes(silhouetteName(other.silhouette),
                                                                               silhouetteName(silhouette)))
                    return true;
            }
            return false;
        };
        for (int n = 0; n < shapeCount; ++n) {
            const int silhouette = n % s;
            const int k = n / s;
            const int colour0 = (silhouette * 3 + k * 7) % colourCount();
            const int fill0 = (k + silhouette) % 4;
            ShapeLook chosen{silhouette, colour0, static_cast<Fill>(fill0)};
            bool found = false;
            for (int step = 0; step < 40 && !found; ++step) {
                const int colour = (colour0 + (step % 10) * 7) % colourCount();
                const Fill fill = static_cast<Fill>((fill0 + step / 10) % 4);
                if (!clashes(silhouette, colour, fill)) {
                    chosen = {silhouette, colour, fill};
                    found = true;
                }
            }
            if (!found)
                qWarning("shape %d: every look is taken by a similar shape", n);
            result.push_back(chosen);
        }
        return result;
    }();
    return looks.at(static_cast<std::size_t>(shape));
}

QPainterPath silhouettePath(int silhouette)
{
    // Merged into one outline without overlaps, so that outlines and
    // stripes follow the visible edge only, and every outline closed, so
    // that a pen draws no caps at its ends.
    const QPainterPath merged = silhouettes().at(static_cast<std::size_t>(silhouette)).path().simplified();
    QPainterPath closed;
    for (int i = 0; i < merged.elementCount(); ++i) {
        const QPainterPath::Element e = merged.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                closed.closeSubpath();
            closed.moveTo(e);
        } else if (e.isLineTo()) {
            closed.lineTo(e);
        } else if (e.isCurveTo()) {
            closed.cubicTo(e, merged.elementAt(i + 1), merged.elementAt(i + 2));
            i += 2;
        }
    }
    closed.closeSubpath();
    closed.setFillRule(merged.fillRule());
    return closed;
}

void paintShape(QPainter& painter, int shape, int side)
{
    const ShapeLook look = lookOf(shape);
    const QColor colour = colourOf(look.colour);
    const QColor edge = darker(colour, 135);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, side, side), Qt::white);
    painter.scale(side / 100.0, side / 100.0);
    // Leave a little white round every shape so tiles never touch.
    painter.translate(50, 50);
    painter.scale(0.86, 0.86);
    painter.translate(-50, -50);

    const QPainterPath path = silhouettePath(look.silhouette);
    switch (look.fill) {
    case Fill::Solid:
        painter.fillPath(path, colour);
        painter.strokePath(path, QPen(edge, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        break;
    case Fill::Outline:
        painter.fillPath(path, Qt::white);
        painter.strokePath(path, QPen(colour, 6.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        break;
    case Fill::Stripes: {
        painter.save();
        painter.setClipPath(path);
        painter.fillPath(path, tint(colour, 0.28));
        QPen stripe(colour, 5.5);
        painter.setPen(stripe);
        for (int x = -100; x < 200; x += 12)
            painter.drawLine(QPointF(x, 100), QPointF(x + 100, 0));
        painter.restore();
        painter.strokePath(path, QPen(edge, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        break;
    }
    case Fill::Dots: {
        painter.save();
        painter.setClipPath(path);
        painter.fillPath(path, Qt::white);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 12; ++col)
                painter.drawEllipse(QPointF(col * 10.0 + (row % 2) * 5.0, row * 9.0), 3.4, 3.4);
        painter.restore();
        painter.strokePath(path, QPen(colour, 3.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        break;
    }
    }
    painter.restore();
}

} // namespace talvendo::shapes

#include "Portrait.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace talvendo::faces {

namespace {

// What the numbers mean.
// skin: 8 tones, light to dark.
constexpr QRgb skinTones[] = {0xfff6dcc6, 0xffefc9a6, 0xffe2b08a, 0xffc99466, 0xffa8714a, 0xff8d5a36, 0xff6e4329, 0xff523020};
// age: 0 in the twenties, 1 thirties and forties, 2 fifties, 3 past sixty-five.
// faceShape: 0 oval, 1 round, 2 square, 3 long, 4 heart.
// hairStyle, men: 0 bald, 1 buzz cut, 2 side part, 3 swept back, 4 short
// curls, 5 receding, 6 tied back, 7 afro, 8 quiff.
// hairStyle, women: 0 long straight, 1 bob with fringe, 2 bun, 3 ponytail,
// 4 long curls, 5 pixie, 6 two braids, 7 afro, 8 wavy shoulder length,
// 9 headscarf.
constexpr int menStyles = 9, womenStyles = 10;
// hairColour: 0 black, 1 dark brown, 2 brown, 3 auburn, 4 red, 5 blonde,
// 6 grey, 7 white.
constexpr QRgb hairColours[] = {0xff221c1c, 0xff45301f, 0xff79512f, 0xff8a3c22, 0xffc0612c, 0xffdcba72, 0xff9a9a9c, 0xffe4e2de};
// brows: 0 thin, 1 medium, 2 thick, 3 arched.
// eyeShape: 0 round, 1 almond, 2 narrow, 3 large.
// eyeColour: 0 dark brown, 1 brown, 2 hazel, 3 blue, 4 grey-green.
constexpr QRgb eyeColours[] = {0xff2e1d12, 0xff5a3619, 0xff7a6a2a, 0xff3f78b8, 0xff6a8a7a};
// nose: 0 small, 1 long and straight, 2 wide, 3 hooked.
// mouth: 0 calm, 1 smile, 2 broad smile, 3 thin, 4 full.
// facialHair (men only): 0 none, 1 stubble, 2 moustache, 3 goatee, 4 full beard.
// glasses: 0 none, 1 round wire, 2 rectangular, 3 thick dark frames.
// earrings: 0 none, 1 studs, 2 hoops, 3 drops.
// clothColour: 12 colours.
constexpr QRgb clothColours[] = {0xff2b4c8c, 0xffb0303a, 0xff2f7a4a, 0xff55555c, 0xffe0b23a, 0xff7a3f8f,
                                 0xfff0efe8, 0xff1f2a38, 0xffd9774a, 0xff4aa3b8, 0xff8a5a3c, 0xffe07aa0};
// neckline: 0 crew, 1 V-neck, 2 shirt collar, 3 suit and tie, 4 turtleneck, 5 scoop.
// background: 8 plain studio colours.
constexpr QRgb backgrounds[] = {0xffc9d6e3, 0xffd8cfc0, 0xffc4d8c6, 0xffe2d2d8, 0xffd4d4d4, 0xffe6dcc0, 0xffbfcbd8, 0xffd8c8b8};

constexpr double pi = std::numbers::pi;

// A small generator of our own, so the cast is the same with every library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    int below(int n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>((state_ >> 11) % static_cast<std::uint64_t>(n));
    }
    bool chance(int percent) { return below(100) < percent; }
    // Picks an index by weight.
    int weighted(std::initializer_list<int> weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int r = below(total);
        int i = 0;
        for (int w : weights) {
            if (r < w)
                return i;
            r -= w;
            ++i;
        }
        return i - 1;
    }

private:
    std::uint64_t state_;
};

Portrait roll(Dice& d, int sex, int index)
{
    Portrait p;
    p.sex = sex;
    p.skin = d.weighted({16, 16, 14, 13, 12, 11, 10, 8});
    p.age = d.weighted({30, 30, 22, 18});
    p.faceShape = d.below(5);
    // Every style comes round in turn, so the sheet shows all of them.
    p.hairStyle = sex == 0 ? (index + d.below(2) * 4) % menStyles : (index + d.below(2) * 5) % womenStyles;
    if (sex == 0 && p.hairStyle == 0 && p.age == 0)
        p.age = 2;
    if (p.age == 3)
        p.hairColour = d.chance(75) ? 6 + d.below(2) : d.below(3);
    else if (p.age == 2 && d.chance(40))
        p.hairColour = 6;
    else if (p.skin >= 4)
        p.hairColour = d.weighted({60, 30, 10, 0, 0, 0, 0, 0});
    else
        p.hairColour = d.weighted({14, 20, 22, 14, 10, 20, 0, 0});
    p.brows = d.below(4);
    p.eyeShape = d.below(4);
    p.eyeColour = p.skin >= 4 ? d.below(2) : d.below(5);
    p.nose = d.below(4);
    p.mouth = d.below(5);
    p.facialHair = sex == 0 ? d.weighted({40, 12, 16, 14, 18}) : 0;
    p.glasses = d.weighted({60, 14, 14, 12});
    p.earrings = sex == 1 ? d.weighted({35, 25, 22, 18}) : (d.chance(8) ? 1 : 0);
    if (sex == 1 && p.hairStyle == 9)
        p.earrings = 0;
    p.clothColour = d.below(12);
    p.neckline = sex == 0 ? d.weighted({18, 16, 24, 26, 16, 0}) : d.weighted({18, 18, 16, 8, 14, 26});
    p.background = d.below(8);
    return p;
}

int shared(const Portrait& a, const Portrait& b)
{
    const Features fa = featuresOf(a), fb = featuresOf(b);
    int same = 0;
    for (int i = 1; i < featureCount; ++i) // the sex is given by the row
        same += fa[static_cast<std::size_t>(i)] == fb[static_cast<std::size_t>(i)];
    return same;
}

// The look seen first: skin, hair, glasses and beard.
bool sameFirstLook(const Portrait& a, const Portrait& b)
{
    return a.skin == b.skin && a.hairStyle == b.hairStyle && a.hairColour == b.hairColour && a.glasses == b.glasses
        && a.facialHair == b.facialHair;
}

QColor shade(QColor c, int percent)
{
    return c.darker(percent);
}

// Geometry of the head shared by the painters below.
struct Head {
    double cx = 60, cy = 62;
    double rw = 23, rh = 30; // half width and half height
    double jaw = 0.85;       // jaw width as a share of the face's width
    double chin = 0.35;      // width of the chin
    double eyeY() const { return cy + 1; }
    double browY() const { return cy - 7; }
    double mouthY() const { return cy + rh * 0.58; }
    double hairline() const { return cy - rh * 0.55; }
};

Head headOf(const Portrait& p)
{
    Head h;
    switch (p.faceShape) {
    case 0: h.rw = 22.5; h.rh = 29; h.jaw = 0.84; h.chin = 0.34; break;
    case 1: h.rw = 25; h.rh = 27.5; h.jaw = 0.94; h.chin = 0.48; break;
    case 2: h.rw = 24; h.rh = 29; h.jaw = 1.0; h.chin = 0.56; break;
    case 3: h.rw = 21; h.rh = 32; h.jaw = 0.86; h.chin = 0.36; break;
    default: h.rw = 24; h.rh = 29; h.jaw = 0.7; h.chin = 0.2; break;
    }
    if (p.sex == 1) {
        h.rw -= 1.0;
        h.jaw -= 0.05;
    }
    return h;
}

QPainterPath facePath(const Head& h)
{
    const double cx = h.cx, cy = h.cy, rw = h.rw, rh = h.rh;
    QPainterPath f;
    f.moveTo(cx, cy - rh);
    f.cubicTo(cx + rw * 0.6, cy - rh, cx + rw, cy - rh * 0.62, cx + rw, cy - rh * 0.12);
    f.cubicTo(cx + rw, cy + rh * 0.28, cx + rw * h.jaw, cy + rh * 0.5, cx + rw * h.jaw * 0.86, cy + rh * 0.7);
    f.cubicTo(cx + rw * h.chin * 1.2, cy + rh * 0.96, cx + rw * h.chin * 0.6, cy + rh, cx, cy + rh);
    f.cubicTo(cx - rw * h.chin * 0.6, cy + rh, cx - rw * h.chin * 1.2, cy + rh * 0.96, cx - rw * h.jaw * 0.86, cy + rh * 0.7);
    f.cubicTo(cx - rw * h.jaw, cy + rh * 0.5, cx - rw, cy + rh * 0.28, cx - rw, cy - rh * 0.12);
    f.cubicTo(cx - rw, cy - rh * 0.62, cx - rw * 0.6, cy - rh, cx, cy - rh);
    f.closeSubpath();
    return f;
}

// The top of the head covered by hair down to a hairline, with some volume.
QPainterPath hairCap(const Head& h, double volume, double hairlineDrop, double sideDrop)
{
    const double cx = h.cx, cy = h.cy, rw = h.rw + 2, rh = h.rh;
    const double top = cy - rh - volume;
    const double line = h.hairline() + hairlineDrop;
    QPainterPath c;
    c.moveTo(cx - rw - 0.5, cy + sideDrop);
    c.cubicTo(cx - rw - 2, cy - rh * 0.7, cx - rw * 0.7, top, cx, top);
    c.cubicTo(cx + rw * 0.7, top, cx + rw + 2, cy - rh * 0.7, cx + rw + 0.5, cy + sideDrop);
    c.lineTo(cx + rw - 3, cy + sideDrop);
    c.cubicTo(cx + rw - 3, line, cx + rw * 0.4, line - 2, cx, line);
    c.cubicTo(cx - rw * 0.4, line - 2, cx - rw + 3, line, cx - rw + 3, cy + sideDrop);
    c.closeSubpath();
    return c;
}

void fillHair(QPainter& g, const QPainterPath& path, QColor colour)
{
    QLinearGradient grad(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    grad.setColorAt(0, colour.lighter(118));
    grad.setColorAt(1, colour.darker(118));
    g.setPen(QPen(colour.darker(150), 0.6));
    g.setBrush(grad);
    g.drawPath(path);
}

// A few fine strands so hair does not look like a flat shape.
void strands(QPainter& g, const QPainterPath& clip, QColor colour, QPointF from, double spread, double length, int count, double bend)
{
    g.save();
    g.setClipPath(clip, Qt::IntersectClip);
    g.setPen(QPen(colour.darker(135), 0.5));
    g.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double x = from.x() - spread / 2 + spread * i / std::max(1, count - 1);
        QPainterPath s;
        s.moveTo(x, from.y());
        s.quadTo(x + bend, from.y() + length / 2, x + bend * 0.4, from.y() + length);
        g.drawPath(s);
    }
    g.restore();
}

QPainterPath circles(const std::vector<QPointF>& centres, double r)
{
    QPainterPath p;
    for (const QPointF& c : centres) {
        QPainterPath one;
        one.addEllipse(c, r, r);
        p = p.united(one);
    }
    return p;
}

// A round mass of tight curls: an ellipse with a bumpy edge.
QPainterPath afroPath(QPointF c, double rx, double ry)
{
    std::vector<QPointF> bumps;
    for (int i = 0; i < 22; ++i) {
        const double a = 2 * pi * i / 22;
        bumps.push_back({c.x() + rx * std::cos(a), c.y() + ry * std::sin(a)});
    }
    QPainterPath core;
    core.addEllipse(c, rx, ry);
    return core.united(circles(bumps, 5.5)).simplified();
}

// Hair that lies behind the head and the shoulders.
void paintBackHair(QPainter& g, const Portrait& p, const Head& h, QColor hair)
{
    const double cx = h.cx, cy = h.cy, rw = h.rw, rh = h.rh;
    if (p.sex == 0) {
        if (p.hairStyle == 7) {
            fillHair(g, afroPath(QPointF(cx, cy - 8), rw + 11, rh + 6), hair);
        } else if (p.hairStyle == 6) {
            QPainterPath tail;
            tail.addEllipse(QPointF(cx + rw + 1, cy - rh * 0.35), 6, 7);
            fillHair(g, tail, hair);
        }
        return;
    }
    QPainterPath back;
    switch (p.hairStyle) {
    case 0: // long straight
        back.moveTo(cx - rw - 4, cy - 10);
        back.cubicTo(cx - rw - 8, cy + 20, cx - rw - 9, cy + 40, cx - rw - 6, cy + 56);
        back.lineTo(cx + rw + 6, cy + 56);
        back.cubicTo(cx + rw + 9, cy + 40, cx + rw + 8, cy + 20, cx + rw + 4, cy - 10);
        back.closeSubpath();
        break;
    case 1: // bob
        back.moveTo(cx - rw - 5, cy - 10);
        back.cubicTo(cx - rw - 8, cy + 10, cx - rw - 6, cy + 22, cx - rw + 2, cy + 26);
        back.lineTo(cx + rw - 2, cy + 26);
        back.cubicTo(cx + rw + 6, cy + 22, cx + rw + 8, cy + 10, cx + rw + 5, cy - 10);
        back.closeSubpath();
        break;
    case 2: { // bun on top
        back.addEllipse(QPointF(cx, cy - rh - 7), 11, 9);
        break;
    }
    case 3: { // ponytail falling behind one shoulder
        back.moveTo(cx + rw - 2, cy - rh * 0.5);
        back.cubicTo(cx + rw + 14, cy - 6, cx + rw + 12, cy + 30, cx + rw + 4, cy + 44);
        back.cubicTo(cx + rw, cy + 30, cx + rw + 2, cy, cx + rw - 6, cy - 8);
        back.closeSubpath();
        break;
    }
    case 4: { // long curls
        std::vector<QPointF> c;
        for (int i = 0; i < 7; ++i) {
            const double y = cy - 16 + i * 11;
            c.push_back({cx - rw - 5 + (i % 2) * 2, y});
            c.push_back({cx + rw + 5 - (i % 2) * 2, y});
        }
        c.push_back({cx, cy - rh - 4});
        c.push_back({cx - rw + 2, cy - rh + 4});
        c.push_back({cx + rw - 2, cy - rh + 4});
        back = circles(c, 9);
        break;
    }
    case 7: // afro
        back = afroPath(QPointF(cx, cy - 6), rw + 14, rh + 8);
        break;
    case 8: // wavy, to the shoulders
        back.moveTo(cx - rw - 4, cy - 12);
        back.cubicTo(cx - rw - 12, cy + 8, cx - rw - 2, cy + 22, cx - rw - 10, cy + 40);
        back.quadTo(cx - rw + 2, cy + 46, cx, cy + 40);
        back.quadTo(cx + rw - 2, cy + 46, cx + rw + 10, cy + 40);
        back.cubicTo(cx + rw + 2, cy + 22, cx + rw + 12, cy + 8, cx + rw + 4, cy - 12);
        back.closeSubpath();
        break;
    default:
        return;
    }
    fillHair(g, back, hair);
    if (p.hairStyle == 0 || p.hairStyle == 8)
        strands(g, back, hair, QPointF(cx, cy - 4), 2 * rw + 12, 56, 9, 3);
}

// Hair on the head and over the forehead.
void paintFrontHair(QPainter& g, const Portrait& p, const Head& h, QColor hair)
{
    const double cx = h.cx, cy = h.cy, rw = h.rw, rh = h.rh;
    QPainterPath cap;
    if (p.sex == 0) {
        switch (p.hairStyle) {
        case 0: { // bald: a low fringe round the sides only
            for (double s : {-1.0, 1.0}) {
                QPainterPath side;
                side.moveTo(cx + s * (rw + 1), cy - rh * 0.4);
                side.quadTo(cx + s * (rw + 3.5), cy - 4, cx + s * (rw + 1), cy + 5);
                side.lineTo(cx + s * (rw - 2), cy + 3);
                side.quadTo(cx + s * (rw - 0.5), cy - 5, cx + s * (rw - 2), cy - rh * 0.32);
                side.closeSubpath();
                fillHair(g, side, hair);
            }
            // The shine of the scalp.
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(255, 255, 255, 55));
            g.drawEllipse(QPointF(cx - 6, cy - rh + 8), 8, 4);
            return;
        }
        case 1: cap = hairCap(h, 1.5, 0, -6); break;
        case 2: {
            cap = hairCap(h, 5, 0, -4);
            fillHair(g, cap, hair);
            g.setPen(QPen(hair.darker(170), 0.8));
            g.drawLine(QPointF(cx - 8, cy - rh - 4), QPointF(cx - 10, h.hairline() - 1));
            strands(g, cap, hair, QPointF(cx + 4, cy - rh - 4), 24, 14, 6, 6);
            return;
        }
        case 3: cap = hairCap(h, 7, -2, -4); break;
        case 4: {
            std::vector<QPointF> c;
            for (int i = 0; i <= 8; ++i) {
                const double a = pi + pi * i / 8;
                c.push_back({cx + (rw + 1) * std::cos(a), cy - 6 + (rh - 1) * std::sin(a)});
            }
            c.push_back({cx - 8, cy - rh + 2});
            c.push_back({cx + 8, cy - rh + 2});
            cap = circles(c, 6);
            fillHair(g, cap, hair);
            return;
        }
        case 5: { // receding: the hairline draws back at the temples
            cap = hairCap(h, 3, -5, -4);
            QPainterPath temples;
            temples.addEllipse(QPointF(cx - 11, h.hairline() - 2), 8, 6);
            temples.addEllipse(QPointF(cx + 11, h.hairline() - 2), 8, 6);
            cap = cap.subtracted(temples);
            break;
        }
        case 6: cap = hairCap(h, 3, -1, -6); break;
        case 7: cap = hairCap(h, 0, 1, -6); break;
        default: { // quiff
            cap = hairCap(h, 4, 0, -6);
            QPainterPath tuft;
            tuft.moveTo(cx - 14, cy - rh);
            tuft.cubicTo(cx - 10, cy - rh - 16, cx + 12, cy - rh - 14, cx + 16, cy - rh - 2);
            tuft.closeSubpath();
            cap = cap.united(tuft);
            break;
        }
        }
        fillHair(g, cap, hair);
        if (p.hairStyle == 3 || p.hairStyle == 6 || p.hairStyle == 8)
            strands(g, cap, hair, QPointF(cx, h.hairline()), 2 * rw - 6, -22, 7, -3);
        if (p.hairStyle == 1) {
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0, 0, 0, 30));
            g.drawPath(cap);
        }
        return;
    }
    switch (p.hairStyle) {
    case 1: { // bob with a straight fringe
        cap = hairCap(h, 4, 0, 8);
        QPainterPath fringe;
        fringe.addRoundedRect(QRectF(cx - rw, cy - rh - 2, 2 * rw, rh * 0.62), 8, 8);
        cap = cap.united(fringe);
        break;
    }
    case 2: cap = hairCap(h, 2, 0, -4); break;
    case 3: cap = hairCap(h, 2, -1, -4); break;
    case 5: { // pixie with a side-swept fringe
        cap = hairCap(h, 4, -1, -6);
        QPainterPath fringe;
        fringe.moveTo(cx - rw - 1, cy - rh * 0.2);
        fringe.cubicTo(cx - rw + 1, cy - rh * 0.95, cx + 4, cy - rh * 1.0, cx + rw * 0.95, cy - rh * 0.5);
        fringe.cubicTo(cx + 6, cy - rh * 0.48, cx - 8, cy - rh * 0.3, cx - rw + 3, cy - rh * 0.02);
        fringe.closeSubpath();
        cap = cap.united(fringe);
        fillHair(g, cap, hair);
        strands(g, fringe, hair, QPointF(cx - 6, cy - rh * 0.9), 20, 14, 5, 7);
        return;
    }
    case 6: { // braids down the front
        cap = hairCap(h, 2, 0, 4);
        fillHair(g, cap, hair);
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 6; ++i) {
                QPainterPath link;
                link.addEllipse(QPointF(cx + side * (rw + 3), cy + 6 + i * 8), 4.5, 5);
                fillHair(g, link, hair);
            }
        }
        g.setPen(Qt::NoPen);
        g.setBrush(QColor::fromRgb(clothColours[(p.clothColour + 5) % 12]));
        g.drawEllipse(QPointF(cx - rw - 3, cy + 52), 3, 2);
        g.drawEllipse(QPointF(cx + rw + 3, cy + 52), 3, 2);
        return;
    }
    case 7: cap = hairCap(h, 0, 1, -2); break;
    case 9: return; // the headscarf is drawn over everything
    default: // long hair parted in the middle
        cap = hairCap(h, 3, 1, 10);
        break;
    }
    fillHair(g, cap, hair);
    if (p.hairStyle == 0 || p.hairStyle == 4 || p.hairStyle == 8) {
        g.setPen(QPen(hair.darker(160), 0.8));
        g.drawLine(QPointF(cx + 2, cy - rh - 2), QPointF(cx + 1, h.hairline()));
    }
}

void paintHeadscarf(QPainter& g, const Portrait& p, const Head& h)
{
    const double cx = h.cx, cy = h.cy, rw = h.rw, rh = h.rh;
    const QColor cloth = QColor::fromRgb(clothColours[(p.clothColour + 4) % 12]);
    QPainterPath scarf;
    scarf.moveTo(cx, cy - rh - 6);
    scarf.cubicTo(cx + rw + 10, cy - rh - 6, cx + rw + 9, cy + 10, cx + rw + 6, cy + 30);
    scarf.cubicTo(cx + rw + 14, cy + 50, cx + 30, cy + 60, cx, cy + 62);
    scarf.cubicTo(cx - 30, cy + 60, cx - rw - 14, cy + 50, cx - rw - 6, cy + 30);
    scarf.cubicTo(cx - rw - 9, cy + 10, cx - rw - 10, cy - rh - 6, cx, cy - rh - 6);
    scarf.closeSubpath();
    QPainterPath opening;
    opening.moveTo(cx, cy - rh * 0.68);
    opening.cubicTo(cx + rw * 0.9, cy - rh * 0.68, cx + rw - 0.5, cy - 4, cx + rw - 1, cy + 8);
    opening.cubicTo(cx + rw * 0.9, cy + rh * 0.7, cx + 8, cy + rh + 1, cx, cy + rh + 1);
    opening.cubicTo(cx - 8, cy + rh + 1, cx - rw * 0.9, cy + rh * 0.7, cx - rw + 1, cy + 8);
    opening.cubicTo(cx - rw + 0.5, cy - 4, cx - rw * 0.9, cy - rh * 0.68, cx, cy - rh * 0.68);
    opening.closeSubpath();
    const QPainterPath cloth_ = scarf.subtracted(opening);
    QLinearGradient grad(cx - rw, 0, cx + rw, 0);
    grad.setColorAt(0, cloth.darker(115));
    grad.setColorAt(0.5, cloth.lighter(108));
    grad.setColorAt(1, cloth.darker(120));
    g.setPen(QPen(cloth.darker(150), 0.7));
    g.setBrush(grad);
    g.drawPath(cloth_);
    g.setPen(QPen(cloth.darker(135), 0.6));
    g.drawArc(QRectF(cx - rw - 2, cy - rh - 2, 2 * rw + 4, 2 * rh + 40), 200 * 16, 140 * 16);
}

void paintShoulders(QPainter& g, const Portrait& p, const Head& h, QColor skin)
{
    const double cx = h.cx;
    const QColor cloth = QColor::fromRgb(clothColours[p.clothColour]);
    const double neckTop = h.cy + h.rh * 0.6, shoulderY = 109;
    // Neck.
    QPainterPath neck;
    const double neckHalf = p.sex == 0 ? 10.5 : 8.5;
    neck.addRect(QRectF(cx - neckHalf, neckTop, 2 * neckHalf, shoulderY - neckTop + 6));
    g.setPen(Qt::NoPen);
    g.setBrush(shade(skin, 108));
    g.drawPath(neck);
    g.setBrush(QColor(0, 0, 0, 38));
    g.drawEllipse(QPointF(cx, h.cy + h.rh + 2), 10, 4); // the chin's shadow

    const double width = p.sex == 0 ? 56 : 50;
    QPainterPath body;
    body.moveTo(cx - width - 6, 141);
    body.cubicTo(cx - width - 4, 124, cx - width + 6, shoulderY + 2, cx - 16, shoulderY - 4);
    body.lineTo(cx + 16, shoulderY - 4);
    body.cubicTo(cx + width - 6, shoulderY + 2, cx + width + 4, 124, cx + width + 6, 141);
    body.closeSubpath();

    QLinearGradient grad(0, shoulderY - 6, 0, 140);
    grad.setColorAt(0, cloth.lighter(112));
    grad.setColorAt(1, cloth.darker(118));
    g.setPen(QPen(cloth.darker(150), 0.7));
    g.setBrush(grad);
    g.drawPath(body);

    g.save();
    g.setClipPath(body);
    switch (p.neckline) {
    case 0: // crew
        g.setPen(QPen(cloth.darker(135), 2));
        g.setBrush(Qt::NoBrush);
        g.drawArc(QRectF(cx - 13, shoulderY - 16, 26, 20), 200 * 16, 140 * 16);
        break;
    case 1: { // V-neck
        QPainterPath v;
        v.moveTo(cx - 13, shoulderY - 6);
        v.lineTo(cx, shoulderY + 14);
        v.lineTo(cx + 13, shoulderY - 6);
        v.closeSubpath();
        g.setPen(QPen(cloth.darker(140), 1.4));
        g.setBrush(shade(skin, 108));
        g.drawPath(v);
        break;
    }
    case 2: { // open shirt collar
        g.setPen(Qt::NoPen);
        g.setBrush(shade(skin, 108));
        QPainterPath open;
        open.moveTo(cx - 9, shoulderY - 6);
        open.lineTo(cx, shoulderY + 8);
        open.lineTo(cx + 9, shoulderY - 6);
        g.drawPath(open);
        g.setPen(QPen(cloth.darker(150), 0.8));
        g.setBrush(cloth.lighter(120));
        for (double side : {-1.0, 1.0}) {
            QPainterPath c;
            c.moveTo(cx + side * 10, shoulderY - 8);
            c.lineTo(cx + side * 1, shoulderY + 9);
            c.lineTo(cx + side * 17, shoulderY + 4);
            c.closeSubpath();
            g.drawPath(c);
        }
        g.setBrush(cloth.darker(150));
        g.drawEllipse(QPointF(cx, shoulderY + 16), 1, 1);
        g.drawEllipse(QPointF(cx, shoulderY + 24), 1, 1);
        break;
    }
    case 3: { // jacket, white shirt and tie
        const QColor shirt(246, 246, 242);
        QPainterPath front;
        front.moveTo(cx - 12, shoulderY - 6);
        front.lineTo(cx + 12, shoulderY - 6);
        front.lineTo(cx + 8, 141);
        front.lineTo(cx - 8, 141);
        front.closeSubpath();
        g.setPen(Qt::NoPen);
        g.setBrush(shirt);
        g.drawPath(front);
        const QColor tie = QColor::fromRgb(clothColours[(p.clothColour + 7) % 12]);
        QPainterPath t;
        t.moveTo(cx - 2.5, shoulderY);
        t.lineTo(cx + 2.5, shoulderY);
        t.lineTo(cx + 4, 136);
        t.lineTo(cx, 141);
        t.lineTo(cx - 4, 136);
        t.closeSubpath();
        g.setBrush(tie);
        g.drawPath(t);
        g.drawRect(QRectF(cx - 3, shoulderY - 4, 6, 5));
        g.setPen(QPen(cloth.darker(160), 0.8));
        g.setBrush(cloth.darker(108));
        for (double side : {-1.0, 1.0}) {
            QPainterPath lapel;
            lapel.moveTo(cx + side * 12, shoulderY - 6);
            lapel.lineTo(cx + side * 6, 141);
            lapel.lineTo(cx + side * 20, 141);
            lapel.lineTo(cx + side * 22, shoulderY + 16);
            lapel.lineTo(cx + side * 16, shoulderY + 10);
            lapel.closeSubpath();
            g.drawPath(lapel);
        }
        g.setPen(QPen(QColor(200, 200, 200), 0.8));
        g.setBrush(shirt);
        for (double side : {-1.0, 1.0}) {
            QPainterPath c;
            c.moveTo(cx + side * 9, shoulderY - 8);
            c.lineTo(cx + side * 2, shoulderY + 3);
            c.lineTo(cx + side * 12, shoulderY + 2);
            c.closeSubpath();
            g.drawPath(c);
        }
        break;
    }
    case 4: { // turtleneck over the neck
        QPainterPath roll;
        roll.addRoundedRect(QRectF(cx - 11, neckTop + 8, 22, shoulderY - neckTop), 5, 5);
        g.setClipping(false);
        g.setPen(QPen(cloth.darker(150), 0.7));
        g.setBrush(cloth.lighter(105));
        g.drawPath(roll);
        g.setPen(QPen(cloth.darker(125), 0.6));
        for (double x = cx - 8; x <= cx + 8; x += 3)
            g.drawLine(QPointF(x, neckTop + 10), QPointF(x, shoulderY + 2));
        break;
    }
    default: { // scoop
        g.setPen(QPen(cloth.darker(140), 1.2));
        g.setBrush(shade(skin, 108));
        g.drawChord(QRectF(cx - 22, shoulderY - 24, 44, 36), 180 * 16, 180 * 16);
        g.setPen(QPen(shade(skin, 130), 0.6));
        g.drawLine(QPointF(cx - 16, shoulderY + 2), QPointF(cx - 6, shoulderY + 4));
        g.drawLine(QPointF(cx + 16, shoulderY + 2), QPointF(cx + 6, shoulderY + 4));
        break;
    }
    }
    g.restore();
}

void paintEars(QPainter& g, const Portrait& p, const Head& h, QColor skin)
{
    g.setPen(QPen(shade(skin, 140), 0.6));
    g.setBrush(shade(skin, 104));
    const double y = h.eyeY() + 2;
    for (double side : {-1.0, 1.0}) {
        g.drawEllipse(QPointF(h.cx + side * (h.rw + 0.5), y), 3.8, 6.5);
    }
    if (p.earrings == 0)
        return;
    const QColor metal = p.earrings == 2 ? QColor(214, 170, 60) : QColor(226, 226, 232);
    for (double side : {-1.0, 1.0}) {
        const QPointF lobe(h.cx + side * (h.rw + 1), y + 6.5);
        g.setPen(QPen(metal.darker(140), 0.6));
        switch (p.earrings) {
        case 1:
            g.setBrush(metal);
            g.drawEllipse(lobe, 1.5, 1.5);
            break;
        case 2:
            g.setPen(QPen(metal, 1.3));
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(lobe + QPointF(0, 4), 4, 4);
            break;
        default:
            g.setBrush(metal);
            g.drawLine(lobe, lobe + QPointF(0, 4));
            g.setBrush(QColor::fromRgb(clothColours[(p.clothColour + 3) % 12]));
            g.drawEllipse(lobe + QPointF(0, 6.5), 2, 3);
            break;
        }
    }
}

void paintFace(QPainter& g, const Portrait& p, const Head& h, QColor skin, QColor hair)
{
    const double cx = h.cx, cy = h.cy;
    const QPainterPath face = facePath(h);
    QRadialGradient grad(QPointF(cx - 5, cy - 6), h.rh * 1.3);
    grad.setColorAt(0, skin.lighter(106));
    grad.setColorAt(0.7, skin);
    grad.setColorAt(1, shade(skin, 118));
    g.setPen(QPen(shade(skin, 145), 0.7));
    g.setBrush(grad);
    g.drawPath(face);

    // Cheeks.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(220, 90, 80, p.sex == 1 ? 40 : 22));
    g.drawEllipse(QPointF(cx - 12, cy + 10), 5, 3.5);
    g.drawEllipse(QPointF(cx + 12, cy + 10), 5, 3.5);

    // Age: lines on the forehead, round the mouth and under the eyes.
    if (p.age >= 2) {
        g.setPen(QPen(shade(skin, 128), 0.5));
        g.setBrush(Qt::NoBrush);
        g.drawArc(QRectF(cx - 9, cy - 20, 18, 6), 20 * 16, 140 * 16);
        g.drawLine(QPointF(cx - 8, cy + 10), QPointF(cx - 11, cy + 18));
        g.drawLine(QPointF(cx + 8, cy + 10), QPointF(cx + 11, cy + 18));
        if (p.age == 3) {
            g.drawArc(QRectF(cx - 11, cy - 24, 22, 7), 20 * 16, 140 * 16);
            g.drawArc(QRectF(cx - 14, h.eyeY() + 1, 8, 4), 200 * 16, 140 * 16);
            g.drawArc(QRectF(cx + 6, h.eyeY() + 1, 8, 4), 200 * 16, 140 * 16);
            g.drawLine(QPointF(cx - h.rw + 4, h.eyeY() - 1), QPointF(cx - h.rw + 1, h.eyeY() + 1));
            g.drawLine(QPointF(cx + h.rw - 4, h.eyeY() - 1), QPointF(cx + h.rw - 1, h.eyeY() + 1));
        }
    }

    // Eyes.
    const double ey = h.eyeY();
    double ew = 4.6, eh = 2.5;
    switch (p.eyeShape) {
    case 0: ew = 4.2; eh = 3.0; break;
    case 1: ew = 5.0; eh = 2.4; break;
    case 2: ew = 4.8; eh = 1.7; break;
    default: ew = 5.2; eh = 3.2; break;
    }
    const QColor iris = QColor::fromRgb(eyeColours[p.eyeColour]);
    for (double side : {-1.0, 1.0}) {
        const QPointF c(cx + side * 9.5, ey);
        QPainterPath eye;
        eye.moveTo(c.x() - ew, c.y());
        eye.quadTo(c.x(), c.y() - eh * 2, c.x() + ew, c.y());
        eye.quadTo(c.x(), c.y() + eh * 1.6, c.x() - ew, c.y());
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(250, 248, 244));
        g.drawPath(eye);
        g.save();
        g.setClipPath(eye);
        g.setBrush(iris);
        g.drawEllipse(c + QPointF(0, -0.3), 2.3, 2.3);
        g.setBrush(QColor(16, 12, 10));
        g.drawEllipse(c + QPointF(0, -0.3), 1.1, 1.1);
        g.setBrush(QColor(255, 255, 255, 220));
        g.drawEllipse(c + QPointF(0.8, -1.1), 0.55, 0.55);
        g.restore();
        QPainterPath lid;
        lid.moveTo(c.x() - ew - 0.3, c.y() + 0.2);
        lid.quadTo(c.x(), c.y() - eh * 2.05, c.x() + ew + 0.3, c.y() + 0.2);
        g.setPen(QPen(QColor(40, 26, 20), p.sex == 1 ? 1.1 : 0.8));
        g.setBrush(Qt::NoBrush);
        g.drawPath(lid);
        if (p.sex == 1) { // lashes at the outer corner
            g.drawLine(QPointF(c.x() + side * ew, c.y() - 0.3), QPointF(c.x() + side * (ew + 1.4), c.y() - 1.6));
        }
    }

    // Brows, in the hair's colour (a little darker for grey hair).
    const QColor brow = p.hairColour >= 6 ? hair.darker(150) : (p.hairStyle == 9 && p.sex == 1 ? QColor(60, 40, 28) : hair.darker(115));
    const double thickness[] = {0.9, 1.5, 2.4, 1.3};
    g.setPen(QPen(brow, thickness[p.brows], Qt::SolidLine, Qt::RoundCap));
    for (double side : {-1.0, 1.0}) {
        QPainterPath b;
        const double by = h.browY();
        b.moveTo(cx + side * 4.5, by + 0.8);
        if (p.brows == 3)
            b.quadTo(cx + side * 10, by - 3.2, cx + side * 15, by + 0.8);
        else
            b.quadTo(cx + side * 10, by - 1.4, cx + side * 15, by + 0.4);
        g.drawPath(b);
    }

    // Nose.
    g.setPen(QPen(shade(skin, 150), 0.8, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    const double nt = ey + 2, nb = ey + (p.nose == 1 ? 13 : 11);
    const double nw = p.nose == 2 ? 4.6 : 3.2;
    QPainterPath nose;
    nose.moveTo(cx - 1.5, nt);
    if (p.nose == 3)
        nose.cubicTo(cx + 3, nt + 4, cx + 4, nb - 2, cx + 1, nb);
    else
        nose.cubicTo(cx - 2, nt + 4, cx - 2.5, nb - 3, cx - 1, nb - 1);
    g.drawPath(nose);
    g.drawArc(QRectF(cx - nw - 1, nb - 2.5, 3, 3), 90 * 16, 180 * 16);
    g.drawArc(QRectF(cx + nw - 2, nb - 2.5, 3, 3), 270 * 16, 180 * 16);
    g.drawLine(QPointF(cx - nw + 1, nb + 0.4), QPointF(cx + nw - 1, nb + 0.4));

    // Mouth.
    const double my = h.mouthY();
    // Lipstick on some of the women; otherwise lips a little deeper than the skin.
    const QColor natural = QColor::fromHsv(skin.hsvHue(), std::min(255, skin.hsvSaturation() + 40), std::max(0, skin.value() - 45));
    const QColor lipColour = p.sex == 1 && p.clothColour % 3 != 0 ? QColor(186, 58, 70) : natural;
    const double mw = p.mouth == 4 ? 7.5 : (p.mouth == 2 ? 8 : 6.5);
    g.setPen(Qt::NoPen);
    switch (p.mouth) {
    case 1: case 2: {
        QPainterPath m;
        m.moveTo(cx - mw, my - 1);
        m.quadTo(cx, my + (p.mouth == 2 ? 6 : 4), cx + mw, my - 1);
        m.quadTo(cx, my + 1.5, cx - mw, my - 1);
        g.setBrush(p.mouth == 2 ? QColor(250, 250, 246) : lipColour);
        g.drawPath(m);
        g.setPen(QPen(lipColour.darker(130), 0.9, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        QPainterPath outline;
        outline.moveTo(cx - mw, my - 1);
        outline.quadTo(cx, my + (p.mouth == 2 ? 6 : 4), cx + mw, my - 1);
        g.drawPath(outline);
        if (p.mouth == 2)
            g.drawLine(QPointF(cx - mw, my - 1), QPointF(cx + mw, my - 1));
        break;
    }
    default: {
        const double upper = p.mouth == 3 ? 0.8 : (p.mouth == 4 ? 2.2 : 1.4);
        const double lower = p.mouth == 3 ? 1.0 : (p.mouth == 4 ? 3.0 : 2.0);
        QPainterPath m;
        m.moveTo(cx - mw, my);
        m.quadTo(cx - mw / 2, my - upper * 1.2, cx, my - upper * 0.5);
        m.quadTo(cx + mw / 2, my - upper * 1.2, cx + mw, my);
        m.quadTo(cx, my + lower * 1.6, cx - mw, my);
        g.setBrush(lipColour);
        g.drawPath(m);
        g.setPen(QPen(lipColour.darker(140), 0.7));
        g.drawLine(QPointF(cx - mw + 0.5, my), QPointF(cx + mw - 0.5, my));
        break;
    }
    }
}

void paintFacialHair(QPainter& g, const Portrait& p, const Head& h, QColor hair)
{
    const double cx = h.cx, cy = h.cy, rw = h.rw, rh = h.rh;
    const double my = h.mouthY();
    g.setPen(Qt::NoPen);
    switch (p.facialHair) {
    case 1: { // stubble: a shadow over jaw and lip
        QColor c = hair.darker(110);
        c.setAlpha(70);
        QPainterPath jaw = facePath(h).subtracted([&] {
            QPainterPath upper;
            upper.addRect(QRectF(0, 0, 120, cy + 6));
            return upper;
        }());
        g.setBrush(c);
        g.drawPath(jaw);
        break;
    }
    case 2: { // moustache
        QPainterPath m;
        m.moveTo(cx - 9, my + 1);
        m.cubicTo(cx - 8, my - 5, cx - 2, my - 6, cx, my - 4);
        m.cubicTo(cx + 2, my - 6, cx + 8, my - 5, cx + 9, my + 1);
        m.cubicTo(cx + 5, my - 2, cx - 5, my - 2, cx - 9, my + 1);
        fillHair(g, m, hair);
        break;
    }
    case 3: { // goatee
        QPainterPath m;
        m.moveTo(cx - 7, my - 1);
        m.cubicTo(cx - 6, my - 5, cx + 6, my - 5, cx + 7, my - 1);
        m.cubicTo(cx + 4, my - 3, cx - 4, my - 3, cx - 7, my - 1);
        QPainterPath chin;
        chin.moveTo(cx - 5, my + 3.5);
        chin.cubicTo(cx - 5, cy + rh + 3, cx + 5, cy + rh + 3, cx + 5, my + 3.5);
        chin.closeSubpath();
        fillHair(g, m.united(chin), hair);
        break;
    }
    case 4: { // full beard from the ears round the chin, mouth left clear
        QPainterPath beard;
        beard.moveTo(cx - rw, cy + 2);
        beard.cubicTo(cx - rw, cy + rh * 0.6, cx - rw * 0.6, cy + rh + 8, cx, cy + rh + 8);
        beard.cubicTo(cx + rw * 0.6, cy + rh + 8, cx + rw, cy + rh * 0.6, cx + rw, cy + 2);
        beard.lineTo(cx + rw - 3, cy + 2);
        beard.cubicTo(cx + rw - 4, cy + 12, cx + 10, my - 6, cx, my - 5);
        beard.cubicTo(cx - 10, my - 6, cx - rw + 4, cy + 12, cx - rw + 3, cy + 2);
        beard.closeSubpath();
        QPainterPath mouth;
        mouth.addEllipse(QPointF(cx, my + 0.5), 6.5, 2.6);
        fillHair(g, beard.subtracted(mouth), hair);
        strands(g, beard, hair, QPointF(cx, my + 2), 2 * rw - 8, 12, 8, 1);
        break;
    }
    default:
        break;
    }
}

void paintGlasses(QPainter& g, const Portrait& p, const Head& h)
{
    if (p.glasses == 0)
        return;
    const double cx = h.cx, ey = h.eyeY();
    QColor frame = p.glasses == 1 ? QColor(170, 140, 70) : (p.glasses == 2 ? QColor(70, 70, 80) : QColor(24, 20, 20));
    const double width = p.glasses == 3 ? 1.9 : (p.glasses == 1 ? 0.8 : 1.1);
    g.setPen(QPen(frame, width));
    g.setBrush(QColor(255, 255, 255, 36));
    for (double side : {-1.0, 1.0}) {
        const QPointF c(cx + side * 9.5, ey - 0.5);
        if (p.glasses == 1)
            g.drawEllipse(c, 6.2, 6.2);
        else
            g.drawRoundedRect(QRectF(c.x() - 7, c.y() - 4.8, 14, 9.6), 2.5, 2.5);
        g.drawLine(QPointF(cx + side * (p.glasses == 1 ? 15.7 : 16.5), ey - 2), QPointF(cx + side * (h.rw + 0.5), ey - 3));
    }
    QPainterPath bridge;
    bridge.moveTo(cx - (p.glasses == 1 ? 3.3 : 2.5), ey - 1.5);
    bridge.quadTo(cx, ey - 4, cx + (p.glasses == 1 ? 3.3 : 2.5), ey - 1.5);
    g.setBrush(Qt::NoBrush);
    g.drawPath(bridge);
}

} // namespace

Features featuresOf(const Portrait& p)
{
    return {p.sex, p.skin, p.age, p.faceShape, p.hairStyle, p.hairColour, p.brows, p.eyeShape, p.eyeColour,
            p.nose, p.mouth, p.facialHair, p.glasses, p.earrings, p.clothColour, p.neckline, p.background};
}

const std::array<const char*, featureCount>& featureNames()
{
    static const std::array<const char*, featureCount> names{
        "sex", "skin", "age", "face", "hair style", "hair colour", "brows", "eyes", "eye colour",
        "nose", "mouth", "facial hair", "glasses", "earrings", "clothes", "neckline", "background"};
    return names;
}

std::vector<Portrait> castPortraits()
{
    // At most this many of the sixteen features (the sex aside) may be the
    // same for two people of one row block.
    constexpr int mostShared = 6;
    Dice dice(0x5eed7a1e0d0f4ce5ull);
    std::vector<Portrait> cast;
    for (int sex = 0; sex < 2; ++sex) {
        for (int i = 0; i < 55; ++i) {
            for (int attempt = 0;; ++attempt) {
                const Portrait candidate = roll(dice, sex, i);
                bool distinct = true;
                for (const Portrait& other : cast)
                    if (other.sex == sex && (shared(candidate, other) > mostShared || sameFirstLook(candidate, other)))
                        distinct = false;
                if (distinct || attempt > 5000) {
                    cast.push_back(candidate);
                    break;
                }
            }
        }
    }
    return cast;
}

void paintPortrait(QPainter& g, const Portrait& p)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setClipRect(QRectF(0, 0, 120, 140));

    // A plain studio backdrop, lighter behind the head.
    const QColor back = QColor::fromRgb(backgrounds[p.background]);
    QRadialGradient bg(QPointF(60, 55), 95);
    bg.setColorAt(0, back.lighter(110));
    bg.setColorAt(1, back.darker(112));
    g.fillRect(QRectF(0, 0, 120, 140), bg);

    // Head and shoulders fill the frame the way a passport photo does.
    g.translate(60, 140);
    g.scale(1.1, 1.1);
    g.translate(-60, -140);

    const Head h = headOf(p);
    const QColor skin = QColor::fromRgb(skinTones[p.skin]);
    const QColor hair = QColor::fromRgb(hairColours[p.hairColour]);
    const bool scarf = p.sex == 1 && p.hairStyle == 9;

    if (!scarf)
        paintBackHair(g, p, h, hair);
    paintShoulders(g, p, h, skin);
    if (p.sex == 1 && !scarf && (p.hairStyle == 0 || p.hairStyle == 4 || p.hairStyle == 8)) {
        // Long hair falls in front of the shoulders too.
        for (double s : {-1.0, 1.0}) {
            const double cx = h.cx, cy = h.cy, rw = h.rw, rh = h.rh;
            QPainterPath lock;
            lock.moveTo(cx + s * (rw - 3), cy - rh * 0.4);
            lock.cubicTo(cx + s * (rw + 6), cy, cx + s * (rw + 4), cy + 28, cx + s * (rw + 9), cy + 48);
            lock.quadTo(cx + s * (rw + 4), cy + 54, cx + s * (rw - 1), cy + 46);
            lock.cubicTo(cx + s * rw, cy + 28, cx + s * (rw - 1), cy + 8, cx + s * (rw - 3), cy - rh * 0.4);
            lock.closeSubpath();
            fillHair(g, lock, hair);
            strands(g, lock, hair, QPointF(cx + s * (rw + 3), cy - 6), 5, 50, 3, s * 2);
        }
    }
    paintEars(g, p, h, skin);
    paintFace(g, p, h, skin, hair);
    if (p.sex == 0)
        paintFacialHair(g, p, h, hair);
    if (scarf)
        paintHeadscarf(g, p, h);
    else
        paintFrontHair(g, p, h, hair);
    paintGlasses(g, p, h);
    g.restore();
}

} // namespace talvendo::faces

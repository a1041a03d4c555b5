#include "ArtKit.h"

#include "platform/gui/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace talvendo::skin::art {

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
        channel(a.alpha(), b.alpha()));
}

QColor shade(const QColor& c, double factor)
{
    if (factor <= 1.0)
        return mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1.0);
}

QColor gradientAt(std::initializer_list<Stop> stops, double t)
{
    const Stop* previous = stops.begin();
    if (t <= previous->at)
        return previous->colour;
    for (const Stop* s = stops.begin() + 1; s != stops.end(); ++s) {
        if (t <= s->at) {
            const double span = s->at - previous->at;
            return mix(previous->colour, s->colour, span > 0 ? (t - previous->at) / span : 1.0);
        }
        previous = s;
    }
    return previous->colour;
}

QPainterPath suitPath(Suit suit)
{
    QPainterPath p;
    switch (suit) {
    case Suit::Hearts:
        p.moveTo(50, 92);
        p.cubicTo(38, 78, 6, 60, 6, 34);
        p.cubicTo(6, 17, 18, 8, 30, 8);
        p.cubicTo(40, 8, 47, 14, 50, 22);
        p.cubicTo(53, 14, 60, 8, 70, 8);
        p.cubicTo(82, 8, 94, 17, 94, 34);
        p.cubicTo(94, 60, 62, 78, 50, 92);
        p.closeSubpath();
        break;
    case Suit::Diamonds:
        p.moveTo(50, 4);
        p.quadTo(66, 28, 86, 50);
        p.quadTo(66, 72, 50, 96);
        p.quadTo(34, 72, 14, 50);
        p.quadTo(34, 28, 50, 4);
        p.closeSubpath();
        break;
    case Suit::Spades: {
        p.moveTo(50, 5);
        p.cubicTo(62, 22, 94, 40, 94, 62);
        p.cubicTo(94, 76, 84, 84, 72, 84);
        p.cubicTo(63, 84, 56, 79, 53, 72);
        p.cubicTo(54, 82, 58, 89, 66, 95);
        p.lineTo(34, 95);
        p.cubicTo(42, 89, 46, 82, 47, 72);
        p.cubicTo(44, 79, 37, 84, 28, 84);
        p.cubicTo(16, 84, 6, 76, 6, 62);
        p.cubicTo(6, 40, 38, 22, 50, 5);
        p.closeSubpath();
        break;
    }
    case Suit::Clubs: {
        // United piece by piece: overlapping sub-paths of one path would
        // cancel each other out under the odd-even rule.
        auto circle = [](QPointF c) {
            QPainterPath part;
            part.addEllipse(c, 21, 21);
            return part;
        };
        QPainterPath middle;
        middle.addRect(QRectF(40, 36, 20, 30));
        QPainterPath stem;
        stem.moveTo(47, 60);
        stem.cubicTo(47, 78, 42, 88, 32, 95);
        stem.lineTo(68, 95);
        stem.cubicTo(58, 88, 53, 78, 53, 60);
        stem.closeSubpath();
        p = circle({50, 28}).united(circle({27, 60})).united(circle({73, 60})).united(middle).united(stem);
        break;
    }
    }
    p.setFillRule(Qt::WindingFill);
    return p;
}

QColor suitColour(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds ? suitRed : suitBlack;
}

void drawSuit(QPainter& painter, Suit suit, const QRectF& box, double share)
{
    const double side = std::min(box.width(), box.height()) * share;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 100.0, side / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour(suit));
    painter.drawPath(suitPath(suit));
    painter.restore();
}

QFont font(const QString& family, double points, bool bold)
{
    QFont f = makeFont(family, points, bold ? QFont::Bold : QFont::Normal);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& f, const QColor& colour,
    bool whiteShadow)
{
    painter.save();
    painter.setFont(f);
    if (whiteShadow) {
        painter.setPen(Qt::white);
        painter.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    }
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath p;
    p.addRoundedRect(rect, radius, radius);
    return p;
}

QPainterPath tickStroke(const QRectF& box)
{
    QPainterPath p;
    p.moveTo(box.left() + box.width() * 0.12, box.top() + box.height() * 0.55);
    p.lineTo(box.left() + box.width() * 0.40, box.top() + box.height() * 0.82);
    p.lineTo(box.left() + box.width() * 0.90, box.top() + box.height() * 0.18);
    return p;
}

QPainterPath triangle(const QRectF& box, bool pointsRight)
{
    QPainterPath p;
    // Optically centred: a triangle's weight lies towards its base.
    const double shift = box.width() * 0.08 * (pointsRight ? 1 : -1);
    const double l = box.left() + shift, r = box.right() + shift;
    if (pointsRight) {
        p.moveTo(l, box.top());
        p.lineTo(r, box.center().y());
        p.lineTo(l, box.bottom());
    } else {
        p.moveTo(r, box.top());
        p.lineTo(l, box.center().y());
        p.lineTo(r, box.bottom());
    }
    p.closeSubpath();
    return p;
}

} // namespace talvendo::skin::art

// Draws the two Speed Cards sheets, 13 columns (ace to king) by 4 rows
// (hearts, diamonds, spades, clubs) of 169 by 267 pixel cards:
//   talvendo_make_cards <folder>
// writes <folder>/pDeste1.png (indices 1 to 10, V, D, R) and
// <folder>/pDeste2.png (A, 2 to 10, J, Q, K). Same output on every run.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int cardW = 169, cardH = 267;

enum Suit { Hearts, Diamonds, Spades, Clubs };

const QColor red(200, 20, 36);
const QColor black(22, 22, 26);
const QColor gold(222, 168, 42);
const QColor goldDark(150, 104, 18);
const QColor cream(252, 246, 228);

QColor inkOf(int suit)
{
    return suit == Hearts || suit == Diamonds ? red : black;
}

// The four suit symbols in a box from (-50, -50) to (50, 50), pointing up.
QPainterPath suitPath(int suit)
{
    QPainterPath p;
    switch (suit) {
    case Hearts:
        p.moveTo(0, 46);
        p.cubicTo(-20, 26, -50, 8, -50, -18);
        p.cubicTo(-50, -40, -26, -52, -12, -42);
        p.cubicTo(-5, -37, -1, -30, 0, -24);
        p.cubicTo(1, -30, 5, -37, 12, -42);
        p.cubicTo(26, -52, 50, -40, 50, -18);
        p.cubicTo(50, 8, 20, 26, 0, 46);
        p.closeSubpath();
        break;
    case Diamonds:
        p.moveTo(0, -50);
        p.quadTo(18, -22, 38, 0);
        p.quadTo(18, 22, 0, 50);
        p.quadTo(-18, 22, -38, 0);
        p.quadTo(-18, -22, 0, -50);
        p.closeSubpath();
        break;
    case Spades: {
        p.moveTo(0, -50);
        p.cubicTo(14, -28, 50, -12, 50, 12);
        p.cubicTo(50, 32, 26, 40, 8, 24);
        p.cubicTo(10, 36, 16, 44, 26, 50);
        p.lineTo(-26, 50);
        p.cubicTo(-16, 44, -10, 36, -8, 24);
        p.cubicTo(-26, 40, -50, 32, -50, 12);
        p.cubicTo(-50, -12, -14, -28, 0, -50);
        p.closeSubpath();
        break;
    }
    case Clubs: {
        for (const QPointF c : {QPointF(0, -25), QPointF(-25, 10), QPointF(25, 10)}) {
            QPainterPath lobe;
            lobe.addEllipse(c, 23, 23);
            p = p.united(lobe);
        }
        QPainterPath middle;
        middle.addEllipse(QPointF(0, 4), 10, 10);
        p = p.united(middle);
        QPainterPath stem;
        stem.moveTo(-5, 6);
        stem.cubicTo(-6, 30, -14, 42, -26, 50);
        stem.lineTo(26, 50);
        stem.cubicTo(14, 42, 6, 30, 5, 6);
        stem.closeSubpath();
        p = p.united(stem).simplified();
        break;
    }
    }
    return p;
}

// A suit symbol of the given height centred at c, upside down when asked.
void drawPip(QPainter& p, int suit, QPointF c, double height, bool upsideDown = false, QColor colour = QColor())
{
    p.save();
    p.translate(c);
    if (upsideDown)
        p.rotate(180);
    p.scale(height / 100.0, height / 100.0);
    p.fillPath(suitPath(suit), colour.isValid() ? colour : inkOf(suit));
    p.restore();
}

// Text as an outline fitted into a box, so the index has the same size
// whatever the font's own metrics.
void drawFitted(QPainter& p, const QString& text, const QRectF& box, const QColor& colour, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    const double scale = std::min(box.width() / r.width(), box.height() / r.height());
    p.save();
    p.translate(box.center());
    p.scale(scale, scale);
    p.translate(-r.center());
    p.fillPath(path, colour);
    p.restore();
}

QFont indexFont()
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(100);
    f.setBold(true);
    return f;
}

// Both corner indices: rank over a small suit symbol, top left and, turned
// round, bottom right.
void drawIndices(QPainter& p, int suit, const QString& rank)
{
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1) {
            p.translate(cardW, cardH);
            p.rotate(180);
        }
        const double w = rank.size() > 1 ? 27 : 20;
        drawFitted(p, rank, QRectF(16 - w / 2, 9, w, 26), inkOf(suit), indexFont());
        drawPip(p, suit, QPointF(16, 49), 19);
        p.restore();
    }
}

// Classic pip places for 2 to 10 on a 2 by 2 grid: x 0 left, 1 centre,
// 2 right; y 0 top to 6 bottom.
struct Place {
    int x, y;
};

std::vector<Place> pipPlaces(int value)
{
    switch (value) {
    case 2: return {{1, 0}, {1, 6}};
    case 3: return {{1, 0}, {1, 3}, {1, 6}};
    case 4: return {{0, 0}, {2, 0}, {0, 6}, {2, 6}};
    case 5: return {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}};
    case 6: return {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
    case 7: return {{0, 0}, {2, 0}, {1, -15}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
    case 8: return {{0, 0}, {2, 0}, {1, -15}, {0, 3}, {2, 3}, {1, -45}, {0, 6}, {2, 6}};
    case 9: return {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}};
    case 10: return {{0, 0}, {2, 0}, {1, -10}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, -50}, {0, 6}, {2, 6}};
    default: return {};
    }
}

void drawPips(QPainter& p, int suit, int value)
{
    constexpr double left = 50, right = 119, top = 46, bottom = 221;
    const double pip = value >= 9 ? 34 : 36;
    for (const Place& place : pipPlaces(value)) {
        const double x = left + (right - left) * place.x / 2.0;
        // Negative rows are the extra middle pips, in tenths of the height.
        const double t = place.y >= 0 ? place.y / 6.0 : -place.y / 60.0;
        const double y = top + (bottom - top) * t;
        drawPip(p, suit, QPointF(x, y), pip, t > 0.5);
    }
}

void drawAce(QPainter& p, int suit)
{
    const QPointF c(cardW / 2.0, cardH / 2.0);
    if (suit == Spades) {
        // The ace of spades carries the maker's flourish.
        p.save();
        p.setPen(QPen(goldDark, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 52, 52);
        p.setPen(QPen(gold, 4));
        p.drawEllipse(c, 47, 47);
        p.restore();
        drawPip(p, suit, c, 74);
        drawPip(p, suit, c + QPointF(0, -4), 30, false, QColor(255, 255, 255));
        drawPip(p, suit, c + QPointF(0, -4), 22, false, red);
    } else {
        drawPip(p, suit, c, 70);
    }
}

// The court cards: a framed, double-ended portrait in the card's middle.
// Each half shows the figure from the chest up: the king bearded, crowned
// and holding a sword; the queen with long hair, a coronet and a rose; the
// jack young, in a plumed cap, with a halberd; and a large suit symbol.
const QColor skin(247, 214, 178);
const QColor outline(70, 44, 30);

QLinearGradient goldGradient(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(252, 222, 120));
    g.setColorAt(1, QColor(214, 156, 30));
    return g;
}

void drawCrown(QPainter& p, QColor jewel)
{
    QPainterPath crown;
    crown.moveTo(-15, 6);
    crown.lineTo(-17, -10);
    crown.lineTo(-8, -2);
    crown.lineTo(0, -14);
    crown.lineTo(8, -2);
    crown.lineTo(17, -10);
    crown.lineTo(15, 6);
    crown.closeSubpath();
    p.setPen(QPen(goldDark, 1));
    p.setBrush(goldGradient(-14, 6));
    p.drawPath(crown);
    p.drawRoundedRect(QRectF(-16, 3, 32, 6), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 190));
    for (QPointF ball : {QPointF(-17, -10.5), QPointF(0, -14.5), QPointF(17, -10.5)})
        p.drawEllipse(ball, 2, 2);
    p.setBrush(jewel);
    p.drawEllipse(QPointF(0, 6), 1.8, 1.8);
    p.drawEllipse(QPointF(-9, 6), 1.4, 1.4);
    p.drawEllipse(QPointF(9, 6), 1.4, 1.4);
    p.drawEllipse(QPointF(0, -3), 1.8, 2.4);
}

void drawCoronet(QPainter& p, QColor jewel)
{
    QPainterPath band;
    band.moveTo(-14, 5);
    band.cubicTo(-15, -3, -11, -6, -7, -2);
    band.cubicTo(-5, -10, 5, -10, 7, -2);
    band.cubicTo(11, -6, 15, -3, 14, 5);
    band.closeSubpath();
    p.setPen(QPen(goldDark, 1));
    p.setBrush(goldGradient(-10, 5));
    p.drawPath(band);
    p.setPen(Qt::NoPen);
    p.setBrush(jewel);
    p.drawEllipse(QPointF(0, -3), 2.2, 2.6);
    p.setBrush(QColor(255, 250, 235));
    for (QPointF pearl : {QPointF(-10, 2), QPointF(-4, 3), QPointF(4, 3), QPointF(10, 2)})
        p.drawEllipse(pearl, 1.3, 1.3);
}

void drawCap(QPainter& p, QColor cloth)
{
    QPainterPath feather;
    feather.moveTo(6, -4);
    feather.cubicTo(18, -20, 30, -14, 30, -4);
    feather.cubicTo(24, -12, 16, -10, 6, -4);
    p.setPen(QPen(QColor(30, 100, 60), 0.8));
    p.setBrush(QColor(70, 160, 100));
    p.drawPath(feather);
    QPainterPath cap;
    cap.moveTo(-16, 4);
    cap.cubicTo(-18, -8, -4, -12, 8, -10);
    cap.cubicTo(16, -8, 19, -2, 16, 4);
    cap.closeSubpath();
    p.setPen(QPen(cloth.darker(160), 1));
    p.setBrush(cloth);
    p.drawPath(cap);
    p.setPen(QPen(goldDark, 0.8));
    p.setBrush(goldGradient(2, 7));
    p.drawRoundedRect(QRectF(-17, 1.5, 34, 5), 2, 2);
}

void drawFigure(QPainter& p, int rank, int suit, double w, double h, QColor cloth)
{
    const QColor ink = inkOf(suit);
    // The suit, large, in the corner of the half.
    drawPip(p, suit, QPointF(13, 15), 20);
    // The figure is drawn at a fixed size and grown from the middle of the
    // card to fill its half.
    p.save();
    p.translate(w * 0.47, h);
    p.scale(1.14, 1.14);
    p.translate(-w * 0.47, -h);
    const double hx = w * 0.47, hy = h * 0.47;

    // What the figure holds, behind the shoulders.
    p.setPen(Qt::NoPen);
    if (rank == 12) { // sword
        const double x = hx + 25;
        p.setBrush(QColor(214, 218, 226));
        p.setPen(QPen(QColor(100, 104, 116), 0.8));
        QPainterPath blade;
        blade.moveTo(x, 16);
        blade.lineTo(x + 3, 22);
        blade.lineTo(x + 3, h);
        blade.lineTo(x - 3, h);
        blade.lineTo(x - 3, 22);
        blade.closeSubpath();
        p.drawPath(blade);
        p.setPen(QPen(goldDark, 0.8));
        p.setBrush(goldGradient(h - 30, h - 24));
        p.drawRoundedRect(QRectF(x - 10, h - 30, 20, 5), 2, 2);
    } else if (rank == 10) { // halberd
        const double x = hx + 25;
        p.setPen(QPen(QColor(120, 80, 40), 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, 10), QPointF(x, h));
        QPainterPath axe;
        axe.moveTo(x, 14);
        axe.cubicTo(x + 12, 10, x + 14, 24, x + 12, 30);
        axe.cubicTo(x + 8, 26, x + 4, 24, x, 26);
        axe.closeSubpath();
        axe.moveTo(x - 2, 12);
        axe.lineTo(x, 2);
        axe.lineTo(x + 2, 12);
        axe.closeSubpath();
        p.setPen(QPen(QColor(90, 94, 106), 0.8));
        p.setBrush(QColor(206, 210, 220));
        p.drawPath(axe);
    } else { // rose
        const double x = hx + 24;
        p.setPen(QPen(QColor(40, 120, 60), 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath stem;
        stem.moveTo(x - 4, h);
        stem.cubicTo(x - 2, h - 20, x + 2, 40, x, 26);
        p.drawPath(stem);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 150, 80));
        p.drawEllipse(QPointF(x + 4, 40), 4, 2);
        p.setBrush(QColor(206, 32, 64));
        for (int i = 0; i < 5; ++i) {
            const double a = (-90 + 72 * i) * std::numbers::pi / 180;
            p.drawEllipse(QPointF(x + 3.8 * std::cos(a), 22 + 3.8 * std::sin(a)), 3.6, 3.6);
        }
        p.setBrush(QColor(150, 16, 40));
        p.drawEllipse(QPointF(x, 22), 2, 2);
    }

    // Long hair falls behind the queen's shoulders.
    if (rank == 11) {
        QPainterPath hair;
        hair.moveTo(hx - 14, hy - 8);
        hair.cubicTo(hx - 22, hy + 10, hx - 20, hy + 24, hx - 16, hy + 30);
        hair.lineTo(hx + 16, hy + 30);
        hair.cubicTo(hx + 20, hy + 24, hx + 22, hy + 10, hx + 14, hy - 8);
        hair.closeSubpath();
        p.setPen(QPen(QColor(120, 70, 20), 0.8));
        p.setBrush(QColor(196, 136, 46));
        p.drawPath(hair);
    }

    // Shoulders and robe, with a band of the suit's colour down the front.
    QPainterPath robe;
    robe.moveTo(hx - 38, h);
    robe.cubicTo(hx - 38, hy + 28, hx - 30, hy + 20, hx - 10, hy + 17);
    robe.lineTo(hx + 10, hy + 17);
    robe.cubicTo(hx + 30, hy + 20, hx + 38, hy + 28, hx + 38, h);
    robe.closeSubpath();
    p.setPen(QPen(cloth.darker(170), 1));
    p.setBrush(cloth);
    p.drawPath(robe);
    p.save();
    p.setClipPath(robe);
    p.setPen(Qt::NoPen);
    p.setBrush(ink == red ? QColor(236, 190, 40) : QColor(30, 30, 34));
    p.drawRect(QRectF(hx - 5, hy + 16, 10, h));
    p.setBrush(QColor(255, 240, 190));
    for (double y = hy + 26; y < h; y += 7)
        p.drawEllipse(QPointF(hx, y), 1.5, 1.5);
    // Sleeve folds.
    p.setPen(QPen(cloth.darker(140), 1));
    p.drawLine(QPointF(hx - 24, hy + 26), QPointF(hx - 28, h));
    p.drawLine(QPointF(hx + 24, hy + 26), QPointF(hx + 28, h));
    p.restore();
    // Collar: ermine for the king, gold for the others.
    QPainterPath collar;
    collar.moveTo(hx - 22, hy + 19);
    collar.cubicTo(hx - 10, hy + 30, hx + 10, hy + 30, hx + 22, hy + 19);
    collar.cubicTo(hx + 10, hy + 24, hx - 10, hy + 24, hx - 22, hy + 19);
    p.setPen(QPen(rank == 12 ? QColor(150, 150, 150) : goldDark, 0.8));
    p.setBrush(rank == 12 ? QBrush(QColor(252, 252, 250)) : QBrush(goldGradient(hy + 19, hy + 28)));
    p.drawPath(collar);
    if (rank == 12) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        for (double dx : {-12.0, -4.0, 4.0, 12.0})
            p.drawEllipse(QPointF(hx + dx, hy + 23.5 + (std::abs(dx) < 5 ? 1.5 : 0)), 0.9, 1.6);
    }

    // Neck and head.
    p.setPen(QPen(outline, 0.8));
    p.setBrush(skin);
    p.drawRect(QRectF(hx - 4.5, hy + 8, 9, 10));
    p.drawEllipse(QPointF(hx, hy), 11.5, 14);

    // Hair on the head.
    p.setPen(Qt::NoPen);
    if (rank == 12) { // grey hair and a full beard
        p.setBrush(QColor(226, 226, 230));
        QPainterPath beard;
        beard.moveTo(hx - 11.5, hy - 2);
        beard.cubicTo(hx - 12, hy + 14, hx - 6, hy + 22, hx, hy + 23);
        beard.cubicTo(hx + 6, hy + 22, hx + 12, hy + 14, hx + 11.5, hy - 2);
        beard.cubicTo(hx + 8, hy + 6, hx - 8, hy + 6, hx - 11.5, hy - 2);
        p.setPen(QPen(QColor(150, 150, 156), 0.7));
        p.drawPath(beard);
        p.setPen(QPen(QColor(120, 120, 126), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(hx - 6, hy + 6.5), QPointF(hx - 1, hy + 5));
        p.drawLine(QPointF(hx + 6, hy + 6.5), QPointF(hx + 1, hy + 5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 226, 230));
        p.drawEllipse(QPointF(hx - 11, hy - 6), 3, 5);
        p.drawEllipse(QPointF(hx + 11, hy - 6), 3, 5);
    } else if (rank == 11) {
        p.setBrush(QColor(196, 136, 46));
        QPainterPath fringe;
        fringe.moveTo(hx - 12, hy - 2);
        fringe.cubicTo(hx - 12, hy - 16, hx + 12, hy - 16, hx + 12, hy - 2);
        fringe.cubicTo(hx + 6, hy - 10, hx - 6, hy - 10, hx - 12, hy - 2);
        p.drawPath(fringe);
    } else {
        p.setBrush(QColor(104, 62, 30));
        QPainterPath hair;
        hair.moveTo(hx - 12, hy + 2);
        hair.cubicTo(hx - 14, hy - 16, hx + 14, hy - 16, hx + 12, hy + 2);
        hair.cubicTo(hx + 9, hy - 8, hx - 9, hy - 8, hx - 12, hy + 2);
        p.drawPath(hair);
        p.drawEllipse(QPointF(hx - 12, hy + 4), 2.5, 4);
        p.drawEllipse(QPointF(hx + 12, hy + 4), 2.5, 4);
    }

    // Face: brows, eyes, nose and mouth.
    p.setPen(QPen(outline, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(hx - 7, hy - 4.5), QPointF(hx - 2.5, hy - 5));
    p.drawLine(QPointF(hx + 7, hy - 4.5), QPointF(hx + 2.5, hy - 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 80));
    p.drawEllipse(QPointF(hx - 4.5, hy - 1.8), 1.4, 1.1);
    p.drawEllipse(QPointF(hx + 4.5, hy - 1.8), 1.4, 1.1);
    p.setPen(QPen(outline, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hx, hy - 1), QPointF(hx - 1, hy + 3.5));
    p.drawLine(QPointF(hx - 1, hy + 3.5), QPointF(hx + 0.8, hy + 3.8));
    if (rank != 12) {
        p.setPen(QPen(QColor(190, 60, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(hx - 3, hy + 4.5, 6, 3), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 150, 140, 110));
        p.drawEllipse(QPointF(hx - 7, hy + 3), 2.2, 1.4);
        p.drawEllipse(QPointF(hx + 7, hy + 3), 2.2, 1.4);
    }

    // Headwear.
    p.save();
    p.translate(hx, hy - 16);
    switch (rank) {
    case 12: drawCrown(p, ink == red ? QColor(32, 70, 160) : QColor(200, 24, 40)); break;
    case 11: drawCoronet(p, ink == red ? QColor(32, 70, 160) : QColor(200, 24, 40)); break;
    default: drawCap(p, cloth); break;
    }
    p.restore();
    p.restore();
}

void drawCourt(QPainter& p, int suit, int rank)
{
    const QRectF frame(28, 22, cardW - 56, cardH - 44);
    const QColor ink = inkOf(suit);
    // Every court card has robes of its own colour, so that the jack of
    // hearts is not the jack of diamonds in another corner.
    static const QRgb robes[4][3] = {
        {0xff244ea8, 0xff28785a, 0xff782890}, // hearts: jack, queen, king
        {0xff1e828c, 0xff244ea8, 0xff286e3c}, // diamonds
        {0xffc01c2c, 0xff1e6e64, 0xff782890}, // spades
        {0xffd2641e, 0xffc01c2c, 0xff2a3c8c}, // clubs
    };
    const QColor cloth = QColor::fromRgb(robes[suit][rank - 10]);

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    p.drawRect(frame);
    // A fine lattice behind the figures.
    p.setClipRect(frame);
    p.setPen(QPen(QColor(236, 224, 192), 0.8));
    for (int x = -300; x < 300; x += 8) {
        p.drawLine(QPointF(frame.left() + x, frame.top()), QPointF(frame.left() + x + frame.height(), frame.bottom()));
        p.drawLine(QPointF(frame.left() + x, frame.bottom()), QPointF(frame.left() + x + frame.height(), frame.top()));
    }
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1) {
            p.translate(cardW, cardH);
            p.rotate(180);
        }
        p.translate(frame.topLeft());
        drawFigure(p, rank, suit, frame.width(), frame.height() / 2, cloth);
        p.restore();
    }
    p.setClipping(false);
    // The line where the halves meet, and the frame in the suit's colour.
    p.setPen(QPen(ink, 1.2));
    p.drawLine(QPointF(frame.left(), cardH / 2.0), QPointF(frame.right(), cardH / 2.0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6));
    p.drawRect(frame);
    p.restore();
}

void drawCard(QPainter& p, int suit, int rank, const QString& index)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1, 1, cardW - 2, cardH - 2);
    // A faint shadow line under the card and a thin grey edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(face.translated(0.6, 0.8), 11, 11);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(150, 150, 156), 1.2));
    p.drawRoundedRect(face, 11, 11);

    drawIndices(p, suit, index);
    if (rank == 0)
        drawAce(p, suit);
    else if (rank <= 9)
        drawPips(p, suit, rank + 1);
    else
        drawCourt(p, suit, rank);
    p.restore();
}

QImage sheet(const std::array<const char*, 13>& indices)
{
    QImage image(13 * cardW, 4 * cardH, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            p.save();
            p.translate(rank * cardW, suit * cardH);
            drawCard(p, suit, rank, QString::fromLatin1(indices[static_cast<std::size_t>(rank)]));
            p.restore();
        }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: talvendo_make_cards <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    const std::array<const char*, 13> french{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"};
    const std::array<const char*, 13> english{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    int sheetNumber = 1;
    for (const auto* indices : {&french, &english}) {
        const QString path = out.filePath(QStringLiteral("pDeste%1.png").arg(sheetNumber++));
        if (!sheet(*indices).save(path, "png", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

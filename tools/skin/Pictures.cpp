// The small pictures: each at its map size, painted on the ground it lands
// on, so that it shows no box of another colour around it.
#include "ArtKit.h"
#include "SkinArt.h"

#include "platform/gui/TemplateMap.h"

#include <QLinearGradient>
#include <QPainter>

namespace talvendo::skin {

using namespace art;

namespace {

QImage canvas(const PictureSpec& spec)
{
    const bool pointer = qAlpha(spec.ground) == 0;
    QImage image(spec.width, spec.height, pointer ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(pointer ? QColor(Qt::transparent) : QColor::fromRgba(spec.ground));
    return image;
}

// ---- Choice pictures of the settings page -----------------------------------------
// Two looks of one choice: plain (flat on the grid's ground, a hollow ring)
// and chosen (a raised, outlined chip with a filled ring).

void paintChoiceFrame(QPainter& p, QSize size, bool chosen)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF chip(1.5, 1.5, size.width() - 3, size.height() - 3);
    if (chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 70, 120, 40));
        p.drawRoundedRect(chip.translated(0, 1), 8, 8);
        QLinearGradient g(chip.topLeft(), chip.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(222, 235, 252));
        p.setBrush(g);
        p.setPen(QPen(accentBlue, 1.5));
        p.drawRoundedRect(chip, 8, 8);
    } else {
        p.setPen(QPen(QColor(160, 182, 214), 1));
        p.setBrush(QColor(210, 224, 243));
        p.drawRoundedRect(chip, 8, 8);
    }
    // The choice ring at the left.
    const QPointF ring(14.5, size.height() / 2.0);
    p.setPen(QPen(chosen ? accentBlue : QColor(120, 142, 176), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(ring, 6.5, 6.5);
    if (chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(accentBlue);
        p.drawEllipse(ring, 3.6, 3.6);
    }
}

void paintSymbolSystem(QPainter& p, QSize size, int system, bool chosen)
{
    paintChoiceFrame(p, size, chosen);
    const char* ranks[2][4] = {{"1", "V", "D", "R"}, {"A", "J", "Q", "K"}};
    const Suit pips[4] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    const QSizeF card(25, 35);
    const double gap = 7;
    const double left = 30 + (size.width() - 30 - 4 * card.width() - 3 * gap) / 2;
    const QFont letter = font("Tahoma", 10.5, true);
    for (int i = 0; i < 4; ++i) {
        const QRectF r(left + i * (card.width() + gap), (size.height() - card.height()) / 2, card.width(),
            card.height());
        p.setPen(QPen(chosen ? QColor(120, 146, 186) : QColor(160, 178, 206), 1));
        p.setBrush(chosen ? QColor(255, 255, 255) : QColor(244, 247, 252));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
        const QColor ink = chosen ? (i == 1 || i == 2 ? suitRed : suitBlack) : QColor(112, 128, 156);
        drawCentredText(p, QRectF(r.left(), r.top() + 1, r.width(), 19), ranks[system - 1][i], letter, ink);
        p.save();
        p.setOpacity(chosen ? 1.0 : 0.45);
        drawSuit(p, pips[i], QRectF(r.left() + 6, r.top() + 19, 13, 13), 1.0);
        p.restore();
    }
}

void paintQuestionFormat(QPainter& p, QSize size, int format, bool chosen)
{
    paintChoiceFrame(p, size, chosen);
    const QColor ink = chosen ? navy : QColor(104, 122, 152);
    const QColor sign = chosen ? QColor(200, 30, 30) : QColor(150, 120, 130);
    const QFont digits = font("Tahoma", 10.5, true);
    p.setFont(digits);
    if (format == 1) {
        // The factors one below the other, right-aligned, over a rule.
        const QRectF column(30, 4, size.width() - 42, 16);
        p.setPen(ink);
        p.drawText(column, Qt::AlignRight | Qt::AlignVCenter, "4 7 3");
        p.drawText(column.translated(0, 15), Qt::AlignRight | Qt::AlignVCenter, "2 8");
        p.setPen(sign);
        p.drawText(column.translated(0, 15), Qt::AlignLeft | Qt::AlignVCenter, QString(QChar(0x00D7)));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(column.left() + 2, 36, column.width() - 1, 1.5), ink);
    } else {
        const QRectF line(28, 0, size.width() - 34, size.height());
        const QString text = QString("473 %1 28 =").arg(QChar(0x00D7));
        p.setPen(ink);
        p.drawText(line, Qt::AlignCenter, text);
    }
}

// ---- Results pictures ---------------------------------------------------------------

void paintTick(QPainter& p, QSize size, double stroke)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double m = size.width() * 0.12;
    p.setPen(QPen(tickGreen, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tickStroke(QRectF(m, m, size.width() - 2 * m, size.height() - 2 * m)));
}

// ---- Mental calculation pictures -------------------------------------------------------

// The set marker: a navy tile with an arrow pointing down at the marked digit.
void paintMarker(QPainter& p, QSize size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(3.5, 3.5, size.width() - 7, size.height() - 7);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, QColor(58, 104, 182));
    g.setColorAt(1, QColor(24, 50, 108));
    p.setPen(QPen(QColor(16, 36, 84), 1));
    p.setBrush(g);
    p.drawRoundedRect(tile, 5, 5);
    QPainterPath arrow;
    const QPointF c = tile.center();
    arrow.moveTo(c.x() - 7, c.y() - 4);
    arrow.lineTo(c.x() + 7, c.y() - 4);
    arrow.lineTo(c.x(), c.y() + 6);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

void paintOptionDot(QPainter& p, QSize size, bool filled)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(QPen(filled ? accentBlue : QColor(98, 124, 164), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 7.25, 7.25);
    if (filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(accentBlue);
        p.drawEllipse(c, 4.2, 4.2);
    }
}

// The overline of the root sign runs through these rows in every piece,
// so the big sign and the digit pieces join into one bar.
constexpr int barTop = 4, barRows = 3;

void paintBigRoot(QPainter& p, QSize size)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sign;
    sign.moveTo(3, 27);
    sign.lineTo(9, 24);
    sign.lineTo(17, 40);
    sign.lineTo(27.5, barTop + 1.5);
    p.setPen(QPen(navy, 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(sign);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(27, barTop, size.width() - 27, barRows), navy);
}

void paintOverline(QPainter& p, QSize size, bool marked)
{
    p.fillRect(QRect(0, barTop, size.width(), barRows), marked ? QColor(222, 92, 18) : navy);
}

// The small root sign of an overview block: its hook left of the digits,
// its bar over them.
void paintSmallRoot(QPainter& p, QSize size, double hookWidth, const QColor& ink)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sign;
    sign.moveTo(3, 15);
    sign.lineTo(6, 13.5);
    sign.lineTo(hookWidth * 0.62, 23);
    sign.lineTo(hookWidth, 4);
    sign.lineTo(size.width() - 3, 4);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
}

// ---- Pointers ------------------------------------------------------------------------------

// A pointing hand whose fingertip is the hot spot. Drawn upright with the
// fingertip at the origin, then turned a little so that it fits the square.
QPainterPath handPath()
{
    auto box = [](double x, double y, double w, double h, double r) {
        QPainterPath part;
        part.addRoundedRect(QRectF(x, y, w, h), r, r);
        return part;
    };
    QPainterPath hand = box(-2.7, -0.5, 5.4, 16, 2.7);
    hand = hand.united(box(2.2, 8.5, 4.6, 9.5, 2.3));
    hand = hand.united(box(6.4, 9.5, 4.4, 9, 2.2));
    hand = hand.united(box(10.3, 11, 4, 8, 2));
    QPainterPath thumb;
    thumb.moveTo(-2.5, 13);
    thumb.cubicTo(-5.5, 10.5, -9, 12, -7.5, 15);
    thumb.lineTo(-3.5, 21);
    thumb.lineTo(-2, 17);
    thumb.closeSubpath();
    hand = hand.united(thumb);
    hand = hand.united(box(-3.6, 14, 18, 9.5, 3.5));
    hand = hand.united(box(-1.5, 21, 14, 4, 1));
    return hand.simplified();
}

void paintHand(QPainter& p, QPointF tip, double scale, double angle)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(tip);
    p.rotate(angle);
    p.scale(scale, scale);
    const QPainterPath hand = handPath();
    p.setPen(QPen(Qt::black, 1.5 / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the folded fingers and a cuff line.
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.9 / scale));
    p.drawLine(QPointF(2.3, 14.5), QPointF(2.3, 17.5));
    p.drawLine(QPointF(6.6, 14.5), QPointF(6.6, 18));
    p.drawLine(QPointF(10.5, 15), QPointF(10.5, 18.5));
    p.drawLine(QPointF(-1.5, 21.5), QPointF(12.5, 21.5));
    p.restore();
}

void paintCalendarBadge(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 40, 40));
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3.5));
    p.setBrush(QColor(40, 60, 100));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j)
            p.drawRect(QRectF(r.left() + 2 + 3.2 * i, r.top() + 5.5 + 2.8 * j, 2, 1.8));
    }
    p.restore();
}

} // namespace

std::vector<NamedPicture> renderSmallPictures()
{
    std::vector<NamedPicture> pictures;
    for (const PictureSpec& spec : smallPictures) {
        QImage image = canvas(spec);
        QPainter p(&image);
        const QSize size(spec.width, spec.height);
        const QString name = QString::fromLatin1(spec.name);
        if (name.startsWith("imgKart")) {
            paintSymbolSystem(p, size, name[7].digitValue(), name.endsWith('D'));
        } else if (name.startsWith("imgCarpma")) {
            paintQuestionFormat(p, size, name[9].digitValue(), name.endsWith('D'));
        } else if (name.startsWith("imgOK")) {
            paintTick(p, size, spec.width >= 26 ? 3.8 : 3.0);
        } else if (name == "imgKupa" || name == "imgKaro" || name == "imgMaca" || name == "imgSinek") {
            const Suit suit = name == "imgKupa" ? Suit::Hearts
                : name == "imgKaro"             ? Suit::Diamonds
                : name == "imgMaca"             ? Suit::Spades
                                                : Suit::Clubs;
            drawSuit(p, suit, QRectF(0, 0, spec.width, spec.height), 0.86);
        } else if (name == "pIsaretKlavuz") {
            paintMarker(p, size);
        } else if (name.startsWith("optKlavuz")) {
            paintOptionDot(p, size, name.endsWith("Dolu"));
        } else if (name == "pKarakokBuyuk") {
            paintBigRoot(p, size);
        } else if (name.startsWith("pKareKokUstCizgi")) {
            paintOverline(p, size, name.endsWith("_S"));
        } else if (name == "pAktifKlavuz") {
            paintSmallRoot(p, size, 19, navy);
        } else if (name == "pPasifKlavuz") {
            paintSmallRoot(p, size, 19, QColor(96, 118, 156));
        } else if (name == "pPasifKlavuzSonuc") {
            paintSmallRoot(p, size, 14, QColor(96, 118, 156));
        } else if (name == "handCursor") {
            paintHand(p, QPointF(cursorHotSpot) + QPointF(0.3, -0.3), 0.76, -10);
        } else if (name == "calendarCursor") {
            paintHand(p, QPointF(cursorHotSpot) + QPointF(0.3, -0.3), 0.76, -10);
            paintCalendarBadge(p, QRectF(19.5, 1.5, 11, 11));
        }
        p.end();
        pictures.push_back({name, image});
    }
    return pictures;
}

} // namespace talvendo::skin

// The category previews `pEkranlar`: each cell a small picture of the
// category's stage screen, drawn as a miniature window on the main window's
// ground. Words are left out (the sheet serves every language): captions
// are quiet bars, numbers are numbers.
#include "ArtKit.h"
#include "SkinArt.h"

#include "platform/gui/TemplateMap.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <functional>

namespace talvendo::skin {

using namespace art;

namespace {

// Paints the preview sheet, one miniature stage screen per category cell, plus two cells showing a
// banner cut from the rendered template. renderPreviewSheet clips and translates the painter to
// each cell, then calls that category's painter function. Each category painter starts with
// miniWindow, which draws the window frame, title band and optional clock and returns the content
// rectangle. The painter then lays out its mock screen inside that rectangle with the shared
// helpers miniButton, miniFramed, text, bigCard and digitGrid. Painter state carries over between
// helper calls, so each helper sets its own pen, brush and font before drawing.
const QColor body(212, 224, 241);
const QColor digitInk(11, 3, 103);

// A miniature stage window filling the cell above the rows a settings grid
// may cover; returns its content area.
QRectF miniWindow(QPainter& p, bool clock = true)
{
    // Coordinates are relative to the cell, because the cell painter translates to the cell origin
    // first. The half-pixel offsets place 1-pixel outlines on pixel centres under antialiasing.
    const QRectF window(14.5, 10.5, 371, 266);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Three translucent copies, each shifted down i pixels and widened by i/2 on both sides,
    // overlap into a soft drop shadow that is darkest where all three cover.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(40, 70, 120, 18));
        p.drawRoundedRect(window.translated(0, i).adjusted(-i * 0.5, 0, i * 0.5, 0), 5, 5);
    }
    p.setBrush(body);
    p.setPen(QPen(outline, 1));
    p.drawRoundedRect(window, 5, 5);
    // The band with the title and the stage caption as quiet bars.
    QPainterPath band;
    // The band is the window's rounded shape inset half a pixel. Intersecting it with the 22-pixel
    // top rectangle keeps the rounded top corners but gives a square lower edge, where the
    // separator line is drawn.
    band.addRoundedRect(window.adjusted(0.5, 0.5, -0.5, 0), 4.5, 4.5);
    QPainterPath top;
    top.addRect(QRectF(window.left(), window.top(), window.width(), 22));
    QLinearGradient g(0, window.top(), 0, window.top() + 22);
    g.setColorAt(0, QColor(248, 251, 255));
    g.setColorAt(1, QColor(220, 231, 246));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(band.intersected(top));
    p.setPen(QPen(QColor(158, 182, 218), 1));
    p.drawLine(QPointF(window.left() + 1, window.top() + 22), QPointF(window.right() - 1, window.top() + 22));
    p.setPen(Qt::NoPen);
    p.setBrush(accentBlue);
    // Three bars stand in for words: a small accent mark, a 62-wide title bar from x+17, and a red
    // 40-wide caption bar ending 12 pixels before the right edge.
    p.drawRoundedRect(QRectF(window.left() + 10, window.top() + 7, 2.5, 9), 1.2, 1.2);
    p.setBrush(QColor(0, 0, 128, 200));
    p.drawRoundedRect(QRectF(window.left() + 17, window.top() + 9, 62, 5), 2.5, 2.5);
    p.setBrush(QColor(230, 30, 30, 200));
    p.drawRoundedRect(QRectF(window.right() - 52, window.top() + 9, 40, 4), 2, 2);
    if (clock) {
        // The plate is 68 wide, centred on the window, and starts at the window top, so it covers
        // the middle of the band.
        const QRectF plate(window.center().x() - 34, window.top() + 0.5, 68, 27);
        p.setBrush(QColor::fromRgb(clockPlate));
        p.setPen(QPen(QColor(104, 134, 182), 1));
        // The outlined shape is 10 wider on each side and starts 8 lower. The unoutlined rectangle
        // drawn over it in the same brush hides the middle of its top outline, leaving only the
        // rounded shoulders at each side and the bottom edge, which lies 1 below the rectangle.
        p.drawRoundedRect(plate.adjusted(-10, 8, 10, 0), 6, 6);
        p.setPen(Qt::NoPen);
        p.drawRect(plate.adjusted(0, -0.5, 0, -1));
        // A fixed sample time; digits need no translation.
        drawCentredText(p, plate.adjusted(0, 1, 0, 0), "03:27", font("Tahoma", 11, true), digitInk);
    }
    // Inset 10 at the sides and bottom and 34 at the top, which clears the 22-pixel band and the
    // plate reaching to top+27.5. For the 371 × 266 window this gives a content area of 351 × 222
    // at (24.5, 44.5).
    return window.adjusted(10, 34, -10, -10);
}

// Only ButtonLook::MouseOver changes the colours; any other look keeps the blue gradient. The
// central dark bar, 42% of the width, stands in for the caption: a 56-wide button gets a bar about
// 23.5 wide.
void miniButton(QPainter& p, const QRectF& r, ButtonLook look = ButtonLook::Normal)
{
    QColor top(226, 239, 254), bottom(104, 148, 210), edge(58, 98, 162);
    if (look == ButtonLook::MouseOver) {
        top = QColor(255, 252, 218);
        bottom = QColor(190, 182, 92);
        edge = QColor(128, 118, 40);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    const double w = r.width() * 0.42;
    p.drawRoundedRect(QRectF(r.center().x() - w / 2, r.center().y() - 1.5, w, 3), 1.5, 1.5);
}

// The sunken skin frame around a box, and the box's fill.
void miniFramed(QPainter& p, const QRectF& r, const QColor& fill)
{
    // A light square reaching 2 pixels outside r comes first. Two dark 2-pixel strips then cover
    // its top and left edges: each is r widened up and left, then shrunk by the full height or
    // width. The fill goes last, inside. The pen is left off for the caller.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(247, 250, 254));
    p.drawRect(r.adjusted(-2, -2, 2, 2));
    p.setBrush(QColor(120, 138, 166));
    p.drawRect(r.adjusted(-2, -2, 2, -r.height()));
    p.drawRect(r.adjusted(-2, -2, -r.width(), 2));
    p.setBrush(fill);
    p.drawRect(r);
}

// Sets the font and pen on every call, so the result never depends on what the caller set before.
// The new font and pen stay on the painter afterwards.
void text(QPainter& p, const QRectF& r, const QString& s, double points, const QColor& ink = digitInk,
    int flags = Qt::AlignCenter)
{
    p.setFont(font("Tahoma", points, true));
    p.setPen(ink);
    p.drawText(r, flags, s);
}

// The shadow is offset 1.5 right and 2 down, then the white card is drawn over it. The rank sits
// top left in the suit's colour, with a small suit below it. A large suit fills the body, inset 12
// at the sides, 26 at the top and 20 at the bottom.
void bigCard(QPainter& p, const QRectF& r, const QString& rank, Suit suit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 50, 90, 50));
    p.drawRoundedRect(r.translated(1.5, 2), 5, 5);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(150, 166, 196), 1));
    p.drawRoundedRect(r, 5, 5);
    text(p, QRectF(r.left() + 4, r.top() + 3, 20, 18), rank, 10, suitColour(suit));
    drawSuit(p, suit, QRectF(r.left() + 6, r.top() + 20, 14, 14), 1.0);
    drawSuit(p, suit, r.adjusted(12, 26, -12, -20), 0.95);
}

void speedCards(QPainter& p)
{
    const QRectF c = miniWindow(p);
    const Suit suits[3] = {Suit::Hearts, Suit::Spades, Suit::Diamonds};
    const char* ranks[3] = {"7", "K", "4"};
    for (int i = 0; i < 3; ++i) {
        // Three cards 62 wide on an 84-pixel pitch, starting 62 into the content. Each card's
        // place number is drawn 20 pixels to its left, centred on the card vertically.
        const QRectF card(c.left() + 62 + i * 84, c.top() + 8, 62, 94);
        text(p, QRectF(card.left() - 20, card.center().y() - 10, 18, 20), QString::number(i + 1), 11, Qt::black);
        bigCard(p, card, ranks[i], suits[i]);
    }
    // The overview of small cards: opened, current page, unopened.
    const double w = 25, h = 24;
    // 39 small cards in three rows of 13: k % 13 gives the column and k / 13 the row. For example,
    // k = 14 lands in column 1 of row 1, at offsets 12 + 25 across and 120 + 27 down.
    for (int k = 0; k < 39; ++k) {
        const QRectF r(c.left() + 12 + (k % 13) * w, c.top() + 120 + (k / 13) * (h + 3), w - 3, h);
        const bool current = k >= 3 && k < 6;
        const bool opened = k < 3;
        p.setPen(QPen(current ? QColor(184, 142, 18) : QColor(126, 150, 186), 1));
        p.setBrush(QColor::fromRgb(current ? highlightedSmallCardGround : plainSmallCardGround));
        p.drawRoundedRect(r, 2.5, 2.5);
        if (opened || current) {
            // Opened and current cards show a suit cycling through (k * 3) % 4. For k = 0, 1, 2, 3
            // this gives 0, 3, 2, 1.
            drawSuit(p, static_cast<Suit>((k * 3) % 4), QRectF(r.left() + 2, r.top() + 9, 12, 12), 1.0);
        } else {
            // Unopened cards show their 1-based position in tiny type instead.
            text(p, QRectF(r.left(), r.top() + 1, 12, 10), QString::number(k + 1), 4.5, Qt::black);
        }
    }
    // Two stacked buttons in the top right corner of the content.
    miniButton(p, QRectF(c.right() - 66, c.top() + 10, 56, 16));
    miniButton(p, QRectF(c.right() - 66, c.top() + 32, 56, 16));
}

void calendarDates(QPainter& p)
{
    const QRectF c = miniWindow(p);
    // The question: a date, large, in a framed panel.
    const QRectF panel(c.left() + 150, c.top() + 8, 190, 60);
    miniFramed(p, panel, QColor(255, 255, 255));
    text(p, panel, "14.03.1987", 17);
    // A calendar sheet beside it.
    const QRectF sheet(c.left() + 30, c.top() + 6, 72, 66);
    p.setPen(QPen(QColor(120, 140, 176), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 40, 40));
    p.drawRoundedRect(QRectF(sheet.left() + 0.5, sheet.top() + 0.5, sheet.width() - 1, 15), 3.5, 3.5);
    p.setBrush(QColor(60, 80, 120));
    // A 7 × 4 grid of day squares on an 8.6-pixel column pitch. Only column 5, row 1 is marked in
    // orange.
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 4; ++j) {
            p.setBrush(i == 5 && j == 1 ? accentOrange : QColor(90, 110, 150));
            p.drawRect(QRectF(sheet.left() + 7 + 8.6 * i, sheet.top() + 22 + 10 * j, 5, 5));
        }
    }
    // Seven weekday buttons.
    for (int i = 0; i < 7; ++i)
        miniButton(p, QRectF(c.left() + 8 + i * 48.5, c.top() + 86, 44, 18), i == 3 ? ButtonLook::MouseOver
                                                                                     : ButtonLook::Normal);
    // The answer grid: three bands of dates.
    const QRectF grid(c.left() + 8, c.top() + 118, c.width() - 16, 100);
    miniFramed(p, grid, QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    // Eight striped rows across three bands. Band b writes text only in its first 5 - b rows, so
    // the bands hold five, four and three dates and the rest are empty stripes. For example, r =
    // 1, b = 2 gives day 7, month 04, year 1963 and trailing number 6.
    for (int r = 0; r < 8; ++r) {
        for (int b = 0; b < 3; ++b) {
            const QRectF cell(grid.left() + 4 + b * grid.width() / 3, grid.top() + 3 + r * 12, grid.width() / 3 - 8, 10);
            p.setBrush(r % 2 ? QColor(229, 239, 251) : QColor(255, 255, 255));
            p.drawRect(cell);
            if (r < 5 - b)
                text(p, cell, QString("%1.%2.19%3   %4").arg(3 + r * 4).arg(1 + (r + b) % 12, 2, 10, QChar('0'))
                                   .arg(50 + r * 7 + b * 3).arg((r * 3 + b) % 7 + 1),
                    5.5);
        }
    }
}

// A framed table of rows, each with its 1-based row number in a 24-wide column. The digit cells
// share the width left after 34 pixels: on the 351-wide content, the grid is 339 wide and each of
// 24 cells is about 12.7. Each value comes from digit(r, i). With groups set, cells 6 to 8 of the
// third row are highlighted.
void digitGrid(QPainter& p, const QRectF& c, int rows, int digits, const std::function<int(int, int)>& digit,
    bool groups)
{
    // The height grows with rows: 14 rows give 204 pixels. That ends 12 above the content bottom,
    // leaving room for the button below.
    const QRectF grid(c.left() + 6, c.top() + 6, c.width() - 12, rows * 14 + 8);
    miniFramed(p, grid, QColor(255, 255, 255));
    const double cw = (grid.width() - 34) / digits;
    for (int r = 0; r < rows; ++r) {
        const QRectF line(grid.left(), grid.top() + 4 + r * 14, grid.width(), 14);
        if (r % 2)
            p.fillRect(line.adjusted(0, 0, 0, 0), QColor(238, 244, 252));
        text(p, QRectF(line.left() + 2, line.top(), 24, 14), QString::number(r + 1), 6, QColor(90, 110, 150));
        for (int i = 0; i < digits; ++i) {
            const QRectF cell(line.left() + 30 + i * cw, line.top(), cw, 14);
            if (groups && r == 2 && i >= 6 && i < 9)
                p.fillRect(cell.adjusted(0, 1, 0, -1), QColor(243, 238, 107));
            text(p, cell, QString::number(digit(r, i)), 7.5);
        }
    }
}

void numbersMarathon(QPainter& p)
{
    const QRectF c = miniWindow(p);
    // Any (r, i) maps to a digit 0 to 9 through % 10. For r = 2, i = 6: 14 + 18 + 12 % 5 = 34,
    // which draws 4.
    digitGrid(p, c, 14, 24, [](int r, int i) { return (r * 7 + i * 3 + (r * i) % 5) % 10; }, true);
    miniButton(p, QRectF(c.right() - 70, c.bottom() - 10, 60, 14));
}

void binaryDigits(QPainter& p)
{
    const QRectF c = miniWindow(p);
    // Halving by 3, then taking % 2, yields 0 or 1. For r = 2, i = 6: (10 + 42 + (2 ^ 6 = 4)) / 3
    // = 18, which draws 0.
    digitGrid(p, c, 14, 24, [](int r, int i) { return ((r * 5 + i * 7 + (r ^ i)) / 3) % 2; }, true);
    miniButton(p, QRectF(c.right() - 70, c.bottom() - 10, 60, 14));
}

void flashNumbers(QPainter& p)
{
    const QRectF c = miniWindow(p);
    const QRectF stage(c.left() + 40, c.top() + 18, c.width() - 80, 118);
    miniFramed(p, stage, QColor(255, 255, 255));
    text(p, stage, "5 8 1 7", 34);
    // What the three presentations add: the spoken digit and the shape.
    const QPointF speaker(c.left() + 70, c.top() + 176);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    QPainterPath cone;
    cone.moveTo(speaker + QPointF(-10, -5));
    cone.lineTo(speaker + QPointF(-4, -5));
    cone.lineTo(speaker + QPointF(4, -12));
    cone.lineTo(speaker + QPointF(4, 12));
    cone.lineTo(speaker + QPointF(-4, 5));
    cone.lineTo(speaker + QPointF(-10, 5));
    cone.closeSubpath();
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    // Three arcs with radii 6, 12 and 18, all centred 2 left of the speaker point. Qt angles are
    // in sixteenths of a degree, so this draws the 90° span from −45° to +45°, opening to the
    // right.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(navy, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(speaker.x() - 2 - 6 * i, speaker.y() - 6 * i, 12 * i, 12 * i), -45 * 16, 90 * 16);
    }
    const QRectF shapes(c.left() + 130, c.top() + 156, 180, 42);
    const QColor colours[3] = {QColor(220, 60, 50), QColor(40, 140, 70), QColor(46, 106, 196)};
    // Three 42-pixel boxes on a 64 pitch, holding a circle, a triangle and a square. Each shape is
    // inset 8 from its box; the square is inset 10.
    for (int i = 0; i < 3; ++i) {
        const QRectF box(shapes.left() + i * 64, shapes.top(), 42, 42);
        p.setPen(QPen(QColor(160, 180, 210), 1));
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        const QRectF in = box.adjusted(8, 8, -8, -8);
        if (i == 0) {
            p.drawEllipse(in);
        } else if (i == 1) {
            QPainterPath t;
            t.moveTo(in.center().x(), in.top());
            t.lineTo(in.right(), in.bottom());
            t.lineTo(in.left(), in.bottom());
            t.closeSubpath();
            p.drawPath(t);
        } else {
            p.drawRect(in.adjusted(2, 2, -2, -2));
        }
    }
}

void mentalAdditions(QPainter& p)
{
    const QRectF c = miniWindow(p);
    // The current sum: a column of numbers, then the answer cell.
    const QRectF panel(c.left() + 110, c.top() + 6, 130, 196);
    miniFramed(p, panel, QColor(151, 188, 238));
    const char* numbers[7] = {"472", "-85", "936", "217", "-604", "58", "391"};
    // Right alignment lines the digits up in a column. Entries starting with '-' are drawn red.
    for (int i = 0; i < 7; ++i)
        text(p, QRectF(panel.left() + 10, panel.top() + 6 + i * 20, panel.width() - 30, 20), numbers[i], 11,
            QString(numbers[i]).startsWith('-') ? QColor(200, 20, 20) : digitInk, Qt::AlignRight | Qt::AlignVCenter);
    p.fillRect(QRectF(panel.left() + 18, panel.top() + 150, panel.width() - 38, 1.5), digitInk);
    p.fillRect(QRectF(panel.left() + 18, panel.top() + 158, panel.width() - 38, 26), QColor(247, 255, 216));
    // 1385 is the sum of the column: 472 − 85 + 936 + 217 − 604 + 58 + 391.
    text(p, QRectF(panel.left() + 10, panel.top() + 158, panel.width() - 30, 26), "1385", 11, digitInk,
        Qt::AlignRight | Qt::AlignVCenter);
    // The overview of the ten sums, left and right.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 5; ++i) {
            // The left column hugs the content's left edge and the right column starts 86 in from
            // its right edge, five blocks on a 40 pitch each. Only the second block of the left
            // column is highlighted.
            const QRectF block(side ? c.right() - 86 : c.left() + 8, c.top() + 6 + i * 40, 78, 34);
            p.setPen(QPen(QColor(128, 128, 128), 1));
            p.setBrush(side == 0 && i == 1 ? QColor(229, 249, 128) : QColor(215, 229, 248));
            p.drawRect(block);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(131, 171, 227));
            p.drawRect(QRectF(block.left() + 8, block.bottom() - 11, block.width() - 16, 8));
            p.setBrush(QColor(64, 64, 64, 150));
            // Three short bars stand in for text. The middle bar (k = 1) is shifted 2 right and is
            // 2 narrower.
            for (int k = 0; k < 3; ++k)
                p.drawRect(QRectF(block.right() - 8 - 22 + 2 * (k % 2), block.top() + 4 + 5 * k, 20 - 2 * (k % 2), 3));
        }
    }
}

void multiplicationDivision(QPainter& p)
{
    const QRectF c = miniWindow(p);
    // Markers above the digits, the stacked factors and the answer row.
    const QRectF panel(c.left() + 20, c.top() + 6, c.width() - 40, 118);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRect(panel);
    // Columns are 20 wide. right, 40 in from the panel's right edge, is where the digit columns
    // end, and every column is placed by counting back from it.
    const double cw = 20;
    const double right = panel.right() - 40;
    for (int i = 0; i < 4; ++i) {
        // i counts from the right, so the two rightmost markers are dark and the two to their left
        // are light.
        const QRectF m(right - (i + 1) * cw + 2, panel.top() + 4, cw - 4, cw - 4);
        p.setPen(Qt::NoPen);
        p.setBrush(i < 2 ? QColor(24, 50, 108) : QColor(229, 249, 128));
        p.drawRoundedRect(m, 3, 3);
    }
    const QRectF grid(panel.left() + 4, panel.top() + 26, panel.width() - 8, 88);
    miniFramed(p, grid, QColor(255, 255, 255));
    const char* a = "4738";
    const char* b = "62";
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(right - (4 - i) * cw, grid.top() + 4, cw, 22);
        // The last two digits of 4738 get a tint twice the row height, reaching down into the
        // second factor's row.
        if (i >= 2)
            p.fillRect(cell.adjusted(0, 0, 0, 22), QColor(215, 229, 248));
        text(p, cell, QString(QChar(a[i])), 13);
    }
    for (int i = 0; i < 2; ++i)
        text(p, QRectF(right - (2 - i) * cw, grid.top() + 26, cw, 22), QString(QChar(b[i])), 13);
    // The × sign sits six columns back from right, left of the second factor.
    text(p, QRectF(right - 6 * cw, grid.top() + 26, cw, 22), QString(QChar(0x00D7)), 13, QColor(200, 20, 20));
    p.fillRect(QRectF(right - 7 * cw, grid.top() + 51, 7 * cw, 1.5), Qt::black);
    // Seven answer cells under a rule spanning them all. 4738 × 62 = 293756; only columns 3 to 6
    // show digits, read from index i − 1, so the cells show 3756, and column 4 is tinted.
    for (int i = 0; i < 7; ++i) {
        const QRectF cell(right - (7 - i) * cw + 1, grid.top() + 56, cw - 2, 24);
        p.fillRect(cell, i == 4 ? QColor(215, 229, 248) : ground);
        if (i >= 3)
            text(p, cell, QString(QChar("293756"[i - 1])), 13);
    }
    // The division, as its own question line, and the overview below.
    const QRectF line(c.left() + 20, c.top() + 134, c.width() - 40, 30);
    miniFramed(p, line, QColor(255, 255, 255));
    // The dividend is made from the divisor and the quotient, so the drawn
    // division is exact, as every question of the category is.
    const int divisor = 29;
    const int quotient = 2631;
    // 29 × 2631 = 76299, so the line reads 76299 ÷ 29 = 2631.
    text(p, line, QString("%1 %2 %3 = %4").arg(divisor * quotient).arg(QChar(0x00F7)).arg(divisor).arg(quotient), 12);
    for (int i = 0; i < 10; ++i) {
        // Two rows of five blocks on a 66-pixel pitch; only block 2 is highlighted.
        const QRectF block(c.left() + 12 + (i % 5) * 66, c.top() + 176 + (i / 5) * 24, 60, 20);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(i == 2 ? QColor(229, 249, 128) : QColor(215, 229, 248));
        p.drawRect(block);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(131, 171, 227));
        p.drawRect(QRectF(block.left() + 30, block.top() + 5, 24, 10));
    }
}

void squareRoots(QPainter& p)
{
    const QRectF c = miniWindow(p);
    const QRectF grid(c.left() + 16, c.top() + 40, c.width() - 32, 56);
    // Markers above three of the radicand digits.
    for (int i = 0; i < 6; ++i) {
        // Markers sit on the same 26-pixel pitch as the digit cells below. The last three are dark
        // and the first three light.
        const QRectF m(grid.left() + 40 + i * 26 + 4, c.top() + 12, 18, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(i >= 3 ? QColor(24, 50, 108) : QColor(229, 249, 128));
        p.drawRoundedRect(m, 3, 3);
    }
    miniFramed(p, grid, QColor(255, 255, 255));
    // The root sign and its bar, over the six digits.
    p.setPen(QPen(navy, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath sign;
    sign.moveTo(grid.left() + 8, grid.top() + 30);
    sign.lineTo(grid.left() + 14, grid.top() + 27);
    sign.lineTo(grid.left() + 22, grid.top() + 46);
    // After the tick and the down and up strokes end at x+34, the bar runs to x + 40 + 6·26 = x +
    // 196, the right edge of the six digit cells.
    sign.lineTo(grid.left() + 34, grid.top() + 7);
    sign.lineTo(grid.left() + 40 + 6 * 26, grid.top() + 7);
    p.drawPath(sign);
    const char* radicand = "583201";
    for (int i = 0; i < 6; ++i) {
        const QRectF cell(grid.left() + 40 + i * 26, grid.top() + 12, 26, 38);
        // The last three radicand cells get a tint and an orange mark just under the bar.
        if (i >= 3) {
            p.fillRect(cell.adjusted(1, 0, -1, 0), QColor(215, 229, 248));
            p.fillRect(QRectF(cell.left(), grid.top() + 5.75, cell.width(), 2.5), QColor(222, 92, 18));
        }
        text(p, cell, QString(QChar(radicand[i])), 16);
    }
    text(p, QRectF(grid.left() + 200, grid.top() + 12, 20, 38), "=", 16);
    const char* answer = "763.67";
    for (int i = 0; i < 6; ++i) {
        const QRectF cell(grid.left() + 224 + i * 18, grid.top() + 12, 17, 38);
        p.fillRect(cell, i == 5 ? QColor(215, 229, 248) : ground);
        // Only the first five characters, "763.6", are drawn. The sixth cell is tinted and left
        // empty.
        if (i < 5)
            text(p, cell, QString(QChar(answer[i])), 13);
    }
    // The overview: two columns of five blocks, each with its small root sign.
    for (int i = 0; i < 10; ++i) {
        // i / 5 picks the column (170 apart) and i % 5 the row (22 apart), so i = 7 sits in the
        // second column, third row.
        const QRectF block(c.left() + 30 + (i / 5) * 170, c.top() + 110 + (i % 5) * 22, 150, 18);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(i == 0 ? QColor(229, 249, 128) : QColor(215, 229, 248));
        p.drawRect(block);
        p.setPen(QPen(i == 0 ? navy : QColor(96, 118, 156), 1.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath s;
        s.moveTo(block.left() + 5, block.top() + 10);
        s.lineTo(block.left() + 8, block.top() + 9);
        s.lineTo(block.left() + 11, block.top() + 15);
        s.lineTo(block.left() + 15, block.top() + 3);
        s.lineTo(block.left() + 70, block.top() + 3);
        p.drawPath(s);
        // Sample radicands step by 73519 from 100000; i = 9 gives 761671, still six digits.
        text(p, QRectF(block.left() + 16, block.top() + 3, 54, 15), QString::number(100000 + i * 73519), 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(131, 171, 227));
        p.drawRect(QRectF(block.left() + 88, block.top() + 4, 54, 10));
    }
}

void namesAndFaces(QPainter& p)
{
    const QRectF c = miniWindow(p);
    const QColor shirts[5] = {QColor(70, 110, 180), QColor(190, 80, 70), QColor(80, 150, 100), QColor(150, 100, 170),
        QColor(210, 150, 60)};
    const QColor skins[3] = {QColor(240, 206, 176), QColor(206, 160, 120), QColor(150, 104, 74)};
    const QColor hair[4] = {QColor(60, 40, 30), QColor(170, 120, 60), QColor(30, 30, 34), QColor(200, 190, 170)};
    for (int k = 0; k < 10; ++k) {
        // Ten portraits in two rows of five, 69 apart across and 98 down.
        const QRectF frame(c.left() + 8 + (k % 5) * 69, c.top() + 6 + (k / 5) * 98, 58, 68);
        miniFramed(p, frame, QColor(232, 238, 246));
        p.save();
        // The clip makes the shirt ellipse, centred 6 below the frame's bottom, show only as
        // shoulders. The restore below drops the clip before the name bars, which lie outside the
        // frame.
        p.setClipRect(frame);
        const QPointF head(frame.center().x(), frame.top() + 28);
        p.setPen(Qt::NoPen);
        // Shirt, hair and skin cycle with periods 5, 4 and 3, so neighbours differ; k = 7 takes
        // shirt 2, hair 3, skin 1. The face is drawn over the hair and 5 lower, leaving a fringe
        // on top.
        p.setBrush(shirts[k % 5]);
        p.drawEllipse(QPointF(head.x(), frame.bottom() + 6), 24, 22);
        p.setBrush(hair[k % 4]);
        p.drawEllipse(head + QPointF(0, -3), 14, 15);
        p.setBrush(skins[k % 3]);
        p.drawEllipse(head + QPointF(0, 2), 12, 14);
        p.restore();
        // The name under the face, as a bar.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(11, 3, 103, 170));
        // The bar widths vary with k % 3 and k % 2, so the names do not look identical.
        p.drawRoundedRect(QRectF(frame.left() + 6, frame.bottom() + 7, frame.width() - 12 - (k % 3) * 6, 5), 2.5, 2.5);
        p.setBrush(QColor(11, 3, 103, 110));
        p.drawRoundedRect(QRectF(frame.left() + 10, frame.bottom() + 15, frame.width() - 26 + (k % 2) * 6, 4), 2, 2);
    }
    // The page bar with its two arrows.
    const QRectF bar(c.center().x() - 80, c.bottom() - 24, 160, 26);
    p.setPen(QPen(QColor(138, 162, 202), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar, 8, 8);
    for (int side = 0; side < 2; ++side) {
        const QPointF centre(side ? bar.right() - 20 : bar.left() + 20, bar.center().y());
        p.setPen(Qt::NoPen);
        // The left arrow's disc is pale and the right one's is dark.
        p.setBrush(side ? QColor(30, 62, 130) : QColor(170, 192, 226));
        p.drawEllipse(centre, 9, 9);
        p.setBrush(side ? QColor(132, 186, 255) : QColor(222, 234, 250));
        p.drawPath(triangle(QRectF(centre.x() - 3.5, centre.y() - 4.5, 7, 9), side == 1));
    }
    text(p, bar, "1 / 11", 8);
}

void flashAnzan(QPainter& p)
{
    const QRectF c = miniWindow(p);
    const QRectF stage(c.left() + 30, c.top() + 6, c.width() - 60, 160);
    // A dark stage with the flashed number in yellow.
    miniFramed(p, stage, QColor(20, 28, 48));
    text(p, stage, "847", 48, QColor(255, 236, 120));
    // The time bar under the flash area, half run.
    const QRectF barBox(stage.left(), stage.bottom() + 14, stage.width(), 10);
    miniFramed(p, barBox, QColor(255, 255, 255));
    // The green fill covers the left 58% of the bar.
    p.fillRect(QRectF(barBox.left(), barBox.top(), barBox.width() * 0.58, barBox.height()), QColor(90, 170, 90));
    miniButton(p, QRectF(c.center().x() - 40, c.bottom() - 24, 80, 18));
}

void emblemCell(QPainter& p, const QImage& templateImage)
{
    // Fills 400 × 300 with the ground colour; the cell's clip bounds what actually shows.
    p.fillRect(QRect(0, 0, 400, 300), ground);
    // copy(banner) cuts the banner rectangle from the template. It is drawn scaled into 360 ×
    // 196.5 with smooth sampling.
    const QImage emblem = templateImage.copy(banner);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(20, 30, 360, 196.5), emblem);
}

} // namespace

// The template is rendered once, before any cell, and captured by reference for both emblem cells.
QImage renderPreviewSheet()
{
    QImage sheet(previewSheetSize, QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QImage templateImage = renderTemplate();
    // Each cell is painted between save and restore: clip to the cell, then translate so painters
    // draw from (0, 0). The restore undoes both, along with any pen, brush or render hints the
    // painter set, such as miniWindow's antialiasing.
    auto cell = [&](QPoint at, const std::function<void(QPainter&)>& paint) {
        p.save();
        p.setClipRect(QRect(at, previewCellSize));
        p.translate(at);
        paint(p);
        p.restore();
    };
    cell(previewCells[1], speedCards);
    cell(previewCells[9], calendarDates);
    cell(previewCells[2], numbersMarathon);
    cell(previewCells[5], flashNumbers);
    cell(previewCells[6], mentalAdditions);
    cell(previewCells[7], multiplicationDivision);
    cell(previewCells[8], squareRoots);
    cell(previewCells[3], binaryDigits);
    cell(previewCells[4], namesAndFaces);
    cell(previewCells[10], flashAnzan);
    // The two cells no category shows.
    cell(QPoint(1200, 300), [&](QPainter& q) { emblemCell(q, templateImage); });
    cell(QPoint(1200, 600), [&](QPainter& q) { emblemCell(q, templateImage); });
    return sheet;
}

} // namespace talvendo::skin

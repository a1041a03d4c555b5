// The template `pSablon`. Each group of pieces is painted as one composite
// drawing (a window's chrome, a button bar, a sample frame, a sample card)
// and the map's rectangles are slices of it, so pieces that a window puts
// side by side join as they did in the drawing.
#include "ArtKit.h"
#include "SkinArt.h"

#include "platform/gui/TemplateMap.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>

namespace talvendo::skin {

using namespace art;

namespace {

// ---- Window chrome -------------------------------------------------------------
// The main window, a category screen and a stage window share one chrome: a
// title strip of 26 rows (the drag band, where the window buttons sit), a
// caption band below it, thin edges and a footer. A stage window is the
// category chrome seen from row 25 down, as it sits 25 pixels lower.

constexpr int titleStripRows = 26; // rows 0 to 25
constexpr int captionBandEnd = 60; // category caption band: rows 26 to 59
constexpr int mainFadeEnd = 50; // main menu: the band fades out by row 49
constexpr int footerRows = 12; // the footer's rows at the bottom of the 20-row band

QColor titleStripRow(int row)
{
    if (row == 0)
        return outline;
    if (row == titleStripRows - 1)
        return QColor(124, 152, 196);
    if (row == 1)
        return QColor(238, 244, 252);
    return gradientAt({{0.0, QColor(222, 233, 248)}, {1.0, QColor(182, 203, 233)}}, (row - 2) / 22.0);
}

QColor captionBandRow(int row)
{
    if (row == titleStripRows)
        return QColor(252, 253, 255);
    if (row == captionBandEnd - 1)
        return QColor(158, 182, 218);
    if (row == captionBandEnd - 2)
        return QColor(207, 221, 241);
    return gradientAt({{0.0, QColor(244, 248, 253)}, {1.0, QColor(220, 231, 246)}},
        (row - titleStripRows - 1) / double(captionBandEnd - titleStripRows - 4));
}

QColor mainFadeRow(int row)
{
    if (row == titleStripRows)
        return QColor(252, 253, 255);
    const double t = (row - titleStripRows - 1) / double(mainFadeEnd - titleStripRows - 2);
    return mix(QColor(244, 248, 253), ground, std::pow(t, 0.85));
}

QColor footerRow(int rowFromBottom) // 0 is the window's last row
{
    if (rowFromBottom == 0)
        return outline;
    if (rowFromBottom == footerRows - 1)
        return QColor(168, 190, 223);
    if (rowFromBottom == footerRows - 2)
        return QColor(236, 242, 251);
    return gradientAt({{0.0, QColor(199, 215, 238)}, {1.0, QColor(223, 233, 247)}}, (rowFromBottom - 1) / 8.0);
}

enum class Chrome { MainMenu, Category };

// The small program mark at the left of the title strip.
void paintProgramMark(QPainter& p, QPointF at)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(at, at + QPointF(0, 16));
    g.setColorAt(0, QColor(64, 128, 214));
    g.setColorAt(1, QColor(28, 70, 142));
    p.setPen(QPen(QColor(22, 52, 110), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(at.x() + 0.5, at.y() + 0.5, 15, 15), 3.5, 3.5);
    // Three cells of a row of digits, the middle one lit: remembering in order.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? accentOrange : QColor(255, 255, 255, 230));
        p.drawRoundedRect(QRectF(at.x() + 3 + 3.7 * i, at.y() + 5.5, 2.9, 5), 0.8, 0.8);
    }
    p.restore();
}

void paintChrome(QPainter& p, QSize window, Chrome chrome)
{
    const int w = window.width(), h = window.height();
    p.fillRect(QRect(0, 0, w, h), ground);
    for (int row = 0; row < titleStripRows; ++row)
        p.fillRect(QRect(0, row, w, 1), titleStripRow(row));
    const int bandEnd = chrome == Chrome::Category ? captionBandEnd : mainFadeEnd;
    for (int row = titleStripRows; row < bandEnd; ++row)
        p.fillRect(QRect(0, row, w, 1), chrome == Chrome::Category ? captionBandRow(row) : mainFadeRow(row));

    // Edges: the outer line, and a soft inner light below the title strip.
    const int edgeTop = titleStripRows, edgeBottom = h - footerRows; // rows [edgeTop, edgeBottom)
    for (int row = edgeTop; row < edgeBottom; ++row) {
        const QColor base = row < bandEnd
            ? (chrome == Chrome::Category ? captionBandRow(row) : mainFadeRow(row))
            : ground;
        p.fillRect(QRect(1, row, 1, 1), mix(base, Qt::white, 0.55));
        p.fillRect(QRect(2, row, 1, 1), mix(base, Qt::white, 0.25));
        p.fillRect(QRect(w - 2, row, 1, 1), mix(base, Qt::white, 0.55));
        p.fillRect(QRect(w - 3, row, 1, 1), mix(base, Qt::white, 0.25));
    }
    for (int r = 0; r < footerRows; ++r)
        p.fillRect(QRect(0, h - 1 - r, w, 1), footerRow(r));
    p.fillRect(QRect(0, 0, 1, h), outline);
    p.fillRect(QRect(w - 1, 0, 1, h), outline);

    paintProgramMark(p, QPointF(6, 5));

    if (chrome == Chrome::Category) {
        // The program's name before the category caption, which is drawn at
        // x 210, and a short accent that leads the eye to it.
        p.save();
        QFont mark = font("Tahoma", 9, true);
        mark.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
        p.setFont(mark);
        // Right-aligned to the accent: "TALVENDO | <category>" reads as one line.
        const double markWidth = QFontMetricsF(mark).horizontalAdvance("TALVENDO") - 1.6;
        const QPointF baseline(176 - markWidth, 44);
        p.setPen(Qt::white);
        p.drawText(baseline + QPointF(1, 1), "TALVENDO");
        p.setPen(QColor(104, 132, 176));
        p.drawText(baseline, "TALVENDO");
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(accentBlue);
        p.drawRoundedRect(QRectF(186, 31, 4, 18), 2, 2);
        p.restore();
    }
}

// Paints a slice of a scene: the scene point `from` lands on target's
// top-left, and nothing outside target is touched.
void paintSlice(QPainter& p, const QRect& target, QPoint from, const std::function<void(QPainter&)>& scene)
{
    p.save();
    p.setClipRect(target);
    p.translate(target.topLeft() - from);
    scene(p);
    p.restore();
}

void paintChromePieces(QPainter& p)
{
    const QSize mainWindow(templateWidth, templateHeight);
    auto mainScene = [&](QPainter& q) { paintChrome(q, mainWindow, Chrome::MainMenu); };
    // The main-window pieces sit in the template where they sit in a
    // 1280 by 800 main window.
    for (const QRect& r : {mainTopLeft, mainBandTile, mainTopRight, bottomBandTile, leftEdgeTile, rightEdgeTile,
             bottomLeftCorner, bottomRightCorner})
        paintSlice(p, r, r.topLeft(), mainScene);

    // The category pieces, the band between them and the stage pieces are one
    // narrow category window: top-left piece, band, top-right piece.
    const QRect categoryBlock(categoryTopLeft.left(), categoryTopLeft.top(),
        categoryTopRight.right() - categoryTopLeft.left() + 1, categoryTopLeft.height());
    paintSlice(p, categoryBlock, QPoint(0, 0), [&](QPainter& q) {
        paintChrome(q, QSize(categoryBlock.width(), templateHeight), Chrome::Category);
    });
}

// ---- Window-button glyphs ---------------------------------------------------------

enum class Glyph { Backdrop, Minimise, Maximise, Restore, Close, Inactive };

void paintGlyphCell(QPainter& p, const QRect& cell, Glyph glyph, WindowButtonLook look)
{
    // The buttons stand on title-strip rows 4 to 18; the ground around each
    // face is those rows.
    for (int r = 0; r < cell.height(); ++r)
        p.fillRect(QRect(cell.left(), cell.top() + r, cell.width(), 1), titleStripRow(4 + r));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(cell.left() + 0.5, cell.top() + 0.5, cell.width() - 2, cell.height() - 1);
    const bool closing = glyph == Glyph::Close;
    QColor top, bottom, edge, ink;
    switch (look) {
    case WindowButtonLook::Normal:
        top = QColor(246, 249, 254);
        bottom = QColor(208, 222, 242);
        edge = QColor(112, 140, 184);
        ink = navy;
        break;
    case WindowButtonLook::MouseOver:
        top = closing ? QColor(236, 96, 80) : QColor(255, 255, 255);
        bottom = closing ? QColor(196, 40, 30) : QColor(226, 238, 253);
        edge = closing ? QColor(150, 30, 24) : accentBlue;
        ink = closing ? QColor(255, 255, 255) : QColor(20, 60, 140);
        break;
    case WindowButtonLook::Pressed:
        top = closing ? QColor(170, 32, 24) : QColor(150, 178, 220);
        bottom = closing ? QColor(206, 70, 56) : QColor(190, 210, 238);
        edge = closing ? QColor(120, 22, 18) : QColor(62, 94, 150);
        ink = closing ? QColor(255, 255, 255) : navy;
        break;
    }
    if (glyph == Glyph::Inactive) {
        top = QColor(236, 241, 248);
        bottom = QColor(220, 229, 241);
        edge = QColor(170, 186, 210);
        ink = QColor(160, 174, 196);
    }
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(face, 3, 3);

    const double shift = look == WindowButtonLook::Pressed ? 0.5 : 0;
    const QPointF c = face.center() + QPointF(shift, shift);
    p.setBrush(Qt::NoBrush);
    QPen pen(ink, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    switch (glyph) {
    case Glyph::Backdrop:
        // A screen with a dimmed backdrop behind it.
        p.setPen(Qt::NoPen);
        p.setBrush(mix(ink, top, 0.55));
        p.drawRect(QRectF(c.x() - 5, c.y() - 4, 10, 8));
        p.setPen(QPen(ink, 1.2));
        p.setBrush(top);
        p.drawRect(QRectF(c.x() - 3, c.y() - 2, 6, 4.5));
        break;
    case Glyph::Minimise:
        p.drawLine(QPointF(c.x() - 3.5, c.y() + 3), QPointF(c.x() + 3.5, c.y() + 3));
        break;
    case Glyph::Maximise:
    case Glyph::Inactive:
        p.setPen(QPen(ink, 1.2));
        p.drawRect(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7));
        p.drawLine(QPointF(c.x() - 3.5, c.y() - 2.5), QPointF(c.x() + 3.5, c.y() - 2.5));
        break;
    case Glyph::Restore:
        p.setPen(QPen(ink, 1.1));
        p.drawRect(QRectF(c.x() - 1.5, c.y() - 4, 5.5, 5.5));
        p.setBrush(top);
        p.drawRect(QRectF(c.x() - 4, c.y() - 1.5, 5.5, 5.5));
        break;
    case Glyph::Close:
        pen.setCapStyle(Qt::RoundCap);
        pen.setWidthF(1.7);
        p.setPen(pen);
        p.drawLine(QPointF(c.x() - 3, c.y() - 3), QPointF(c.x() + 3, c.y() + 3));
        p.drawLine(QPointF(c.x() + 3, c.y() - 3), QPointF(c.x() - 3, c.y() + 3));
        break;
    }
    p.restore();
}

void paintWindowGlyphs(QPainter& p)
{
    // Six columns in 17-pixel steps: backdrop, minimise, two spare looks
    // (maximise and restore, read by no window), close, and the inactive third.
    const std::array<Glyph, 5> columns{Glyph::Backdrop, Glyph::Minimise, Glyph::Maximise, Glyph::Restore, Glyph::Close};
    for (int look = 0; look < 3; ++look) {
        for (int i = 0; i < 5; ++i) {
            const QRect cell(windowGlyphColumns[0] + 17 * i, windowGlyphRows[look], 17, 15);
            paintGlyphCell(p, cell, columns[i], static_cast<WindowButtonLook>(look));
        }
    }
    paintGlyphCell(p, inactiveWindowGlyph, Glyph::Inactive, WindowButtonLook::Normal);
    // Below the inactive glyph its column has no use; keep it in the strip's colours.
    for (int look = 1; look < 3; ++look) {
        const QRect cell(inactiveWindowGlyph.left(), windowGlyphRows[look], 17, 15);
        for (int r = 0; r < 15; ++r)
            p.fillRect(QRect(cell.left(), cell.top() + r, 17, 1), titleStripRow(4 + r));
    }
}

// ---- Button bars ------------------------------------------------------------------

struct BarLook {
    QColor top, bottom, edge;
};

BarLook barLook(ButtonLook look)
{
    switch (look) {
    case ButtonLook::Normal: return {QColor(226, 239, 254), QColor(104, 148, 210), QColor(58, 98, 162)};
    case ButtonLook::MouseOver: return {QColor(255, 252, 218), QColor(190, 182, 92), QColor(128, 118, 40)};
    case ButtonLook::Pressed: return {QColor(132, 204, 116), QColor(244, 251, 241), QColor(70, 132, 62)};
    case ButtonLook::Inactive: return {QColor(240, 243, 247), QColor(206, 213, 223), QColor(164, 174, 190)};
    }
    return {};
}

// One rounded bar from x 68 to x 247: the caps take its rounded ends and any
// 10 pixels of its middle repeat without a seam.
void paintButtonBar(QPainter& p, ButtonLook look)
{
    const int top = buttonRowTop(look);
    const QRect area(68, top, 180, buttonHeight);
    p.fillRect(area, ground);
    const BarLook c = barLook(look);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(area.left() + 0.5, top + 1.5, area.width() - 1, 45);
    const double radius = 9;
    // A soft shadow under the bar, on the window ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 140, 38));
    p.drawRoundedRect(body.translated(0, 2).adjusted(1, 0, -1, 0), radius, radius);
    p.setBrush(QColor(60, 90, 140, 30));
    p.drawRoundedRect(body.translated(0, 1), radius, radius);

    QLinearGradient fill(0, body.top(), 0, body.bottom());
    fill.setColorAt(0, c.top);
    fill.setColorAt(1, c.bottom);
    p.setBrush(fill);
    p.setPen(QPen(c.edge, 1));
    p.drawRoundedRect(body, radius, radius);
    // A light inner line along the upper half gives the bar its body.
    QLinearGradient sheen(0, body.top(), 0, body.center().y());
    sheen.setColorAt(0, QColor(255, 255, 255, look == ButtonLook::Pressed ? 70 : 170));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(sheen), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.restore();
}

// ---- Clock panel ---------------------------------------------------------------------

// A tab of the clock plate's colour hanging from the stage band: rows 0 to 8
// lie over the band's last rows, the rest over the window ground.
void paintClockTab(QPainter& p, const QRect& area)
{
    for (int r = 0; r < area.height(); ++r) {
        const int stageRow = 26 + r; // the tab's top is stage row 26
        const int categoryRow = stageRow + 25;
        const QColor back = categoryRow < captionBandEnd ? captionBandRow(categoryRow) : ground;
        p.fillRect(QRect(area.left(), area.top() + r, area.width(), 1), back);
    }
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const double l = area.left() + 0.5, rgt = area.right() + 0.5;
    const double top = area.top() + 0.5, bottom = area.top() + 55.5;
    const double radius = 12, topRadius = 6;
    QPainterPath tab;
    tab.moveTo(l + topRadius, top);
    tab.lineTo(rgt - topRadius, top);
    tab.quadTo(rgt, top, rgt, top + topRadius);
    tab.lineTo(rgt, bottom - radius);
    tab.quadTo(rgt, bottom, rgt - radius, bottom);
    tab.lineTo(l + radius, bottom);
    tab.quadTo(l, bottom, l, bottom - radius);
    tab.lineTo(l, top + topRadius);
    tab.quadTo(l, top, l + topRadius, top);
    tab.closeSubpath();
    // Shadow under the tab.
    p.setPen(QPen(QColor(60, 90, 140, 55), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tab.translated(0, 1));
    p.setBrush(QColor(clockPlate));
    p.setPen(QPen(QColor(104, 134, 182), 1));
    p.drawPath(tab);
    p.restore();
}

// ---- Skin frame sample -----------------------------------------------------------------

// Four one-pixel lines from a grey to near white. Top and left: grey outermost;
// bottom and right: grey against the control. A sunken edge.
const std::array<QColor, 4> frameLines{
    QColor(120, 138, 166), QColor(164, 180, 204), QColor(210, 221, 236), QColor(247, 250, 254)};
const QColor frameFill(151, 188, 238);

void paintFrameSample(QPainter& p)
{
    const QRect s = frameSample;
    p.fillRect(s, frameFill);
    const int w = s.width(), h = s.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance to each outer edge, and the band the pixel belongs to.
            const int dTop = y, dLeft = x, dBottom = h - 1 - y, dRight = w - 1 - x;
            const int d = std::min({dTop, dLeft, dBottom, dRight});
            if (d > 3)
                continue;
            // Where two bands meet, top wins over right and left over
            // bottom: the joins run along the corners' diagonals.
            int line;
            if (d == dTop)
                line = dTop;
            else if (d == dLeft)
                line = dLeft;
            else if (d == dBottom)
                line = 3 - dBottom;
            else
                line = 3 - dRight;
            p.fillRect(QRect(s.left() + x, s.top() + y, 1, 1), frameLines[line]);
        }
    }
}

// ---- Page arrows and page bar -------------------------------------------------------

void paintArrowTile(QPainter& p, Arrow arrow, ArrowLook look)
{
    const QRect tile = arrowTile(arrow, look);
    p.fillRect(tile, ground);
    p.save();
    p.setClipRect(tile);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(tile).center();
    const double radius = 24;
    QColor discTop, discBottom, rim, mark, markEdge;
    double rimWidth = 1.2;
    switch (look) {
    case ArrowLook::Normal:
        discTop = QColor(52, 96, 170);
        discBottom = QColor(22, 50, 112);
        rim = QColor(16, 38, 88);
        mark = QColor(132, 186, 255);
        markEdge = QColor(196, 222, 255);
        break;
    case ArrowLook::MouseOver:
    case ArrowLook::Pressed:
        discTop = QColor(214, 236, 112);
        discBottom = QColor(154, 196, 52);
        rim = look == ArrowLook::Pressed ? QColor(86, 116, 18) : QColor(128, 160, 44);
        rimWidth = look == ArrowLook::Pressed ? 3.2 : 1.2;
        mark = accentOrange;
        markEdge = QColor(176, 84, 10);
        break;
    case ArrowLook::Passive:
        discTop = QColor(184, 204, 234);
        discBottom = QColor(160, 184, 220);
        rim = QColor(146, 170, 208);
        mark = QColor(222, 234, 250);
        markEdge = QColor(206, 222, 244);
        break;
    }
    if (look != ArrowLook::Passive) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 70, 120, 45));
        p.drawEllipse(c + QPointF(0, 2), radius + 0.5, radius + 0.5);
    }
    QLinearGradient g(c.x(), c.y() - radius, c.x(), c.y() + radius);
    g.setColorAt(0, discTop);
    g.setColorAt(1, discBottom);
    p.setBrush(g);
    p.setPen(QPen(rim, rimWidth));
    p.drawEllipse(c, radius - rimWidth / 2, radius - rimWidth / 2);
    // A quiet highlight on the upper half of the disc.
    QLinearGradient sheen(c.x(), c.y() - radius, c.x(), c.y());
    sheen.setColorAt(0, QColor(255, 255, 255, look == ArrowLook::Passive ? 60 : 80));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QRectF(c.x() - radius + 5, c.y() - radius + 2.5, 2 * radius - 10, radius));

    const QRectF markBox(c.x() - 8.5, c.y() - 10.5, 17, 21);
    QPainterPath t = triangle(markBox, arrow == Arrow::Next);
    p.setBrush(mark);
    p.setPen(QPen(markEdge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t);
    p.restore();
}

// The page bar: an outlined pill whose inside is the window ground, so the
// arrows and the page label drawn into it sit on their own colour.
void paintPageBar(QPainter& p, const QRect& area)
{
    p.fillRect(area, ground);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pill(area.left() + 0.5, area.top() + 4.5, area.width() - 1, 70);
    p.setPen(QPen(QColor(60, 90, 140, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(pill.translated(0, 1), 14, 14);
    p.setPen(QPen(QColor(138, 162, 202), 1));
    p.setBrush(ground);
    p.drawRoundedRect(pill, 14, 14);
    p.setPen(QPen(QColor(232, 240, 251), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath upper;
    upper.addRoundedRect(pill.adjusted(1, 1, -1, -1), 13, 13);
    p.setClipRect(QRectF(area.left(), area.top(), area.width(), 14), Qt::IntersectClip);
    p.drawPath(upper);
    p.restore();
}

// ---- Speed Cards pieces ------------------------------------------------------------------

void paintSuitCells(QPainter& p)
{
    for (SuitGround g : {SuitGround::PlainSmallCard, SuitGround::HighlightedSmallCard, SuitGround::AnswerSlot,
             SuitGround::DeckList}) {
        for (Suit s : {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs}) {
            const QRect cell = suitSymbol(g, s);
            p.fillRect(cell, QColor::fromRgb(suitGroundColour(g)));
            p.save();
            p.setClipRect(cell);
            drawSuit(p, s, QRectF(cell), 0.80);
            p.restore();
        }
    }
}

// A small card of the Speed Cards overview, as a whole: 1 column of ground
// and a line on the left, a line on top, and a line with a soft shadow on
// the right and at the bottom (the shadow is the gap between cards). The
// top-left square holds a round badge for the position number.
void paintSmallCardSample(QPainter& p, const QRect& area, bool highlighted)
{
    const QColor interior = QColor::fromRgb(highlighted ? highlightedSmallCardGround : plainSmallCardGround);
    const QColor edge = highlighted ? QColor(184, 142, 18) : QColor(126, 150, 186);
    const QColor badge = highlighted ? QColor(250, 222, 60) : QColor(222, 238, 212);
    const QColor badgeEdge = highlighted ? QColor(214, 170, 30) : QColor(188, 212, 178);
    p.fillRect(area, ground);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(area.left() + 1.5, area.top() + 0.5, area.width() - 6, area.height() - 5);
    // Shadow, falling right and down onto the ground.
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 80, 130, 16 + 8 * (4 - i)));
        p.drawRoundedRect(body.translated(i * 0.8, i * 0.8).adjusted(0, 0, i * 0.2, i * 0.2), 4, 4);
    }
    p.setBrush(interior);
    p.setPen(QPen(edge, 1));
    p.drawRoundedRect(body, 4, 4);
    // The number badge, centred in the 31 by 31 corner square.
    const QPointF centre(area.left() + 15.5, area.top() + 15.5);
    p.setBrush(badge);
    p.setPen(QPen(badgeEdge, 1));
    p.drawEllipse(centre, 12, 12);
    p.restore();
}

// The deck-list card: white, a fine outline, small rounded corners. Its edge
// art stays within the outer columns and rows, where no symbol falls.
void paintDeckListSample(QPainter& p)
{
    const QRect area = deckListCardSample;
    p.fillRect(area, ground);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(area.left() + 0.5, area.top() + 0.5, area.width() - 1, area.height() - 1);
    // One edge colour all round (the side pieces repeat every 2 rows), a
    // darker line at the foot for a little weight.
    p.setPen(QPen(QColor(124, 148, 186), 1));
    p.setBrush(QColor::fromRgb(deckListCardGround));
    p.drawRoundedRect(body, 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(area.left() + 4, area.bottom(), area.width() - 8, 1), QColor(96, 120, 160));
    p.restore();
}

// The answer slot: a salmon number strip and a blue card area in one
// outlined, rounded box; and the green strip that marks the current slot.
const QColor slotEdge(108, 132, 172);
const QColor slotStripFill(248, 196, 172);
const QColor currentStripFill(150, 218, 136);

void paintSlotShape(QPainter& p, const QRectF& box, const QColor& fill, bool roundRight)
{
    const double r = 7;
    QPainterPath path;
    if (roundRight) {
        path.addRoundedRect(box, r, r);
    } else {
        path.moveTo(box.right() + 1, box.top());
        path.lineTo(box.left() + r, box.top());
        path.quadTo(box.left(), box.top(), box.left(), box.top() + r);
        path.lineTo(box.left(), box.bottom() - r);
        path.quadTo(box.left(), box.bottom(), box.left() + r, box.bottom());
        path.lineTo(box.right() + 1, box.bottom());
    }
    p.setBrush(fill);
    p.setPen(QPen(slotEdge, 1));
    p.drawPath(path);
}

void paintAnswerSlotSample(QPainter& p)
{
    const QRect area = answerSlotSample;
    const int strip = 53; // the number strip at the normal slot size
    p.fillRect(area, ground);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(area.left() + 0.5, area.top() + 0.5, area.width() - 1, area.height() - 1);
    paintSlotShape(p, box, QColor::fromRgb(slotCardAreaGround), true);
    // The strip's fill, inside the outline, then its divider line.
    p.save();
    p.setClipRect(QRect(area.left(), area.top(), strip, area.height()), Qt::IntersectClip);
    paintSlotShape(p, box, slotStripFill, true);
    p.restore();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(area.left() + strip - 1, area.top() + 1, 1, area.height() - 2), QColor(196, 150, 132));
    p.restore();
}

void paintCurrentStripSample(QPainter& p)
{
    const QRect area = currentSlotStripSample;
    p.fillRect(area, ground);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(area.left() + 0.5, area.top() + 0.5, area.width() + 20, area.height() - 1);
    paintSlotShape(p, box, currentStripFill, true);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A darker inner line marks the current slot more firmly than colour alone.
    p.fillRect(QRect(area.left() + 2, area.top() + 1, area.width() - 3, 1), QColor(104, 180, 92));
    p.fillRect(QRect(area.left() + 2, area.bottom() - 1, area.width() - 3, 1), QColor(104, 180, 92));
    p.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), QColor(76, 146, 66));
    p.restore();
}

// ---- The emblem -----------------------------------------------------------------------------

void paintCardFace(QPainter& p, const QRectF& card, Suit suit, double angle)
{
    p.save();
    p.translate(card.center());
    p.rotate(angle);
    const QRectF r(-card.width() / 2, -card.height() / 2, card.width(), card.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 10, 40, 70));
    p.drawRoundedRect(r.translated(2, 3), 6, 6);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(236, 242, 250));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 170, 200), 1));
    p.drawRoundedRect(r, 6, 6);
    drawSuit(p, suit, r.adjusted(10, 18, -10, -18), 0.9);
    drawSuit(p, suit, QRectF(r.left() + 5, r.top() + 5, 12, 12), 0.95);
    drawSuit(p, suit, QRectF(r.right() - 17, r.bottom() - 17, 12, 12), 0.95);
    p.restore();
}

void paintBanner(QPainter& p)
{
    // The emblem is a framed panel on the window ground, with a wider margin
    // below: on the main menu the language chooser overlaps the piece's
    // last rows.
    p.fillRect(banner, ground);
    const double scale = (banner.height() - 20.0) / banner.height();
    const QRect area(0, 0, banner.width(), banner.height());
    p.save();
    p.translate(banner.left() + (banner.width() - banner.width() * scale) / 2.0, banner.top() + 4);
    p.scale(scale, scale);
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(area.topLeft(), area.bottomLeft());
    bg.setColorAt(0, QColor(40, 86, 160));
    bg.setColorAt(1, QColor(18, 44, 100));
    p.fillRect(area, bg);
    // A soft glow behind the name, and the dial of a stopwatch, faint.
    QRadialGradient glow(QPointF(area.left() + 270, area.top() + 70), 190);
    glow.setColorAt(0, QColor(120, 180, 255, 70));
    glow.setColorAt(1, QColor(120, 180, 255, 0));
    p.fillRect(area, glow);
    const QPointF dial(area.left() + 318, area.top() + 128);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 22 - 5 * i), 10 - 3 * i));
        p.drawEllipse(dial, 96.0 + 26 * i, 96.0 + 26 * i);
    }
    p.setPen(QPen(QColor(255, 255, 255, 36), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 60; i += 5) {
        const double a = i * 6 * 3.14159265 / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(dial + dir * 80, dial + dir * (i % 15 == 0 ? 66 : 72));
    }

    // Three cards fanned out at the left.
    const QSizeF cardSize(64, 90);
    const QPointF fan(area.left() + 84, area.top() + 112);
    paintCardFace(p, QRectF(fan + QPointF(-60, -42), cardSize), Suit::Spades, -17);
    paintCardFace(p, QRectF(fan + QPointF(-33, -50), cardSize), Suit::Diamonds, -2);
    paintCardFace(p, QRectF(fan + QPointF(-5, -44), cardSize), Suit::Hearts, 13);

    // The name, an accent rule, and a row of digits to remember.
    QFont name = font("Tahoma", 25, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(name);
    const QRectF nameBox(area.left() + 160, area.top() + 44, 216, 44);
    p.setPen(QColor(0, 12, 44, 120));
    p.drawText(nameBox.translated(1, 2), Qt::AlignCenter, "TALVENDO");
    p.setPen(Qt::white);
    p.drawText(nameBox, Qt::AlignCenter, "TALVENDO");
    p.setPen(Qt::NoPen);
    p.setBrush(accentOrange);
    p.drawRoundedRect(QRectF(nameBox.center().x() - 34, nameBox.bottom() + 6, 68, 3), 1.5, 1.5);

    const QString digits = "31415926";
    const double cell = 23, gap = 4;
    const double rowWidth = digits.size() * cell + (digits.size() - 1) * gap;
    const QPointF rowStart(nameBox.center().x() - rowWidth / 2, area.top() + 118);
    QFont digitFont = font("Tahoma", 11.25, true);
    for (int i = 0; i < digits.size(); ++i) {
        const QRectF box(rowStart.x() + i * (cell + gap), rowStart.y(), cell, 30);
        const bool lit = i == 4;
        p.setPen(QPen(lit ? QColor(255, 196, 120) : QColor(255, 255, 255, 90), 1));
        p.setBrush(lit ? QColor(236, 132, 32, 230) : QColor(255, 255, 255, 34));
        p.drawRoundedRect(box, 4, 4);
        drawCentredText(p, box, digits.mid(i, 1), digitFont, Qt::white);
    }
    // Three quiet marks for the calculation side: plus, times, root.
    QFont signFont = font("DejaVu Sans", 13, true);
    const QStringList signs{"+", "\u00D7", "\u221A"};
    for (int i = 0; i < 3; ++i) {
        const QRectF box(nameBox.center().x() - 54 + 40 * i, area.top() + 160, 28, 28);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.setBrush(QColor(255, 255, 255, 20));
        p.drawEllipse(box);
        drawCentredText(p, box, signs[i], signFont, QColor(214, 230, 255));
    }

    // A self-contained frame: the emblem also stands on other grounds.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(12, 30, 72));
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255, 60));
    p.drawRect(area.adjusted(1, 1, -2, -2));
    p.restore();
}

} // namespace

void paintTemplatePieces(QPainter& p)
{
    paintChromePieces(p);
    paintWindowGlyphs(p);

    p.fillRect(buttonPanelStrip, ground);
    p.fillRect(plainBlock, ground);
    for (ButtonLook look : {ButtonLook::Inactive, ButtonLook::Normal, ButtonLook::MouseOver, ButtonLook::Pressed})
        paintButtonBar(p, look);

    // The clock tab, its two caps and the middle between them as one tab.
    paintClockTab(p, QRect(clockLeftCap.left(), clockLeftCap.top(), clockRightCap.right() - clockLeftCap.left() + 1,
                         clockLeftCap.height()));
    paintFrameSample(p);

    for (Arrow a : {Arrow::Next, Arrow::Previous}) {
        for (ArrowLook l : {ArrowLook::Normal, ArrowLook::MouseOver, ArrowLook::Pressed, ArrowLook::Passive})
            paintArrowTile(p, a, l);
    }
    paintPageBar(p, QRect(pageBarLeftCap.left(), pageBarLeftCap.top(),
                        pageBarRightCap.right() - pageBarLeftCap.left() + 1, pageBarLeftCap.height()));

    paintSuitCells(p);
    paintSmallCardSample(p, plainSmallCardSample, false);
    paintSmallCardSample(p, highlightedSmallCardSample, true);
    paintDeckListSample(p);
    paintAnswerSlotSample(p);
    paintCurrentStripSample(p);

    paintBanner(p);
}

QImage renderTemplate()
{
    QImage image(templateWidth, templateHeight, QImage::Format_RGB32);
    image.fill(freeArea);
    QPainter painter(&image);
    paintTemplatePieces(painter);
    return image;
}

} // namespace talvendo::skin

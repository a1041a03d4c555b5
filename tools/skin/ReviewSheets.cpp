// Sheets for reviewing the skin art: the labelled template, the contact
// sheet of the pictures, and windows put together from the template the way
// the program puts them together (tiles, caps, corners, in the program's
// order), so that seams, joins and contrast can be judged.
#include "ArtKit.h"
#include "SkinArt.h"

#include "platform/gui/TemplateMap.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace talvendo::skin {

using namespace art;

namespace {

const QColor sheetBack(226, 230, 236);
const QColor sheetInk(36, 40, 52);

QFont labelFont(double points, bool bold = false)
{
    return font("DejaVu Sans", points, bold);
}

// ---- Overlay -------------------------------------------------------------------------

QColor overlayColour(const char* label)
{
    switch (label[0]) {
    case 'A': return QColor(220, 30, 120);
    case 'B': return QColor(230, 110, 0);
    case 'C': return QColor(0, 140, 90);
    case 'D': return QColor(130, 60, 200);
    default: return QColor(0, 100, 220);
    }
}

} // namespace

QImage renderOverlay(const QImage& templateImage)
{
    constexpr int zoom = 2;
    constexpr int legendWidth = 420;
    const int w = templateWidth * zoom, h = templateHeight * zoom;
    QImage sheet(w + legendWidth, h, QImage::Format_RGB32);
    sheet.fill(sheetBack);
    QPainter p(&sheet);
    p.drawImage(QRect(0, 0, w, h), templateImage);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Outlines first, labels after, so no outline crosses a label.
    for (const TemplatePiece& piece : templatePieces) {
        const QRect r(piece.rect.topLeft() * zoom, piece.rect.size() * zoom);
        p.setPen(QPen(overlayColour(piece.label), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QFont small = labelFont(6.5, true);
    p.setFont(small);
    const QFontMetrics metrics(small);
    for (const TemplatePiece& piece : templatePieces) {
        const QRect r(piece.rect.topLeft() * zoom, piece.rect.size() * zoom);
        const QString text = QString::fromLatin1(piece.label);
        QRect box(r.topLeft() + QPoint(1, 1), QSize(metrics.horizontalAdvance(text) + 4, metrics.height()));
        if (box.right() > w)
            box.moveRight(w - 1);
        p.fillRect(box, QColor(255, 255, 255, 215));
        p.setPen(overlayColour(piece.label));
        p.drawText(box, Qt::AlignCenter, text);
    }

    // Legend: every piece with its rectangle.
    p.fillRect(QRect(w, 0, legendWidth, h), QColor(248, 249, 251));
    p.setPen(sheetInk);
    p.setFont(labelFont(10, true));
    p.drawText(QRect(w + 16, 10, legendWidth - 32, 24), Qt::AlignLeft | Qt::AlignVCenter,
        QString("pSablon %1 x %2: every rectangle of the map").arg(templateWidth).arg(templateHeight));
    const QFont row = labelFont(7);
    p.setFont(row);
    const int lineHeight = QFontMetrics(row).height() + 1;
    int y = 44;
    int column = 0;
    for (const TemplatePiece& piece : templatePieces) {
        if (y + lineHeight > h - 10) {
            y = 44;
            ++column; // not reached with today's map; kept for a longer one
        }
        const int x = w + 16 + column * legendWidth;
        p.setPen(overlayColour(piece.label));
        p.drawText(QPoint(x, y), QString::fromLatin1(piece.label));
        p.setPen(sheetInk);
        const QRect& r = piece.rect;
        p.drawText(QPoint(x + 52, y), QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        p.drawText(QPoint(x + 150, y), QString::fromLatin1(piece.name));
        y += lineHeight;
    }
    return sheet;
}

namespace {

// ---- Putting windows together from the template --------------------------------------

class Assembler {
public:
    Assembler(QPainter& painter, const QImage& source) : p(painter), t(source) {}

    void copy(const QRect& piece, QPoint to) { p.drawImage(to, t, piece); }

    // The frame of a main-window screen or of a stage window, in the
    // program's order: top band, bottom band, edges, corners.
    void mainFrame(QSize size, bool mainMenu)
    {
        const int w = size.width(), h = size.height();
        p.fillRect(QRect(QPoint(0, 0), size), ground);
        for (int i = 0; 10 * i < w; ++i)
            copy(mainMenu ? mainBandTile : categoryBandTile, {10 * i, 0});
        edgesAndBottom(size);
        if (mainMenu) {
            copy(mainTopLeft, {0, 0});
            copy(mainTopRight, {w - 30, 0});
        } else {
            copy(categoryTopLeft, {0, 0});
            copy(categoryTopRight, {w - 30, 0});
        }
        copy(bottomLeftCorner, {0, h - 40});
        copy(bottomRightCorner, {w - 40, h - 40});
    }

    void stageFrame(QSize size)
    {
        const int w = size.width(), h = size.height();
        p.fillRect(QRect(QPoint(0, 0), size), ground);
        for (int i = 0; 10 * i < w; ++i)
            copy(stageBandTile, {10 * i, 0});
        edgesAndBottom(size);
        copy(stageTopLeft, {0, 0});
        copy(stageTopRight, {w - 30, 0});
        copy(bottomLeftCorner, {0, h - 40});
        copy(bottomRightCorner, {w - 40, h - 40});
    }

    void edgesAndBottom(QSize size)
    {
        const int w = size.width(), h = size.height();
        for (int i = 0; 10 * i < w; ++i)
            copy(bottomBandTile, {10 * i, h - 20});
        for (int i = 0; 10 * i < h; ++i) {
            copy(leftEdgeTile, {0, 10 * i});
            copy(rightEdgeTile, {w - 20, 10 * i});
        }
    }

    void shadowedText(const QRect& box, int flags, const QString& text, const QFont& f, const QColor& colour,
        QPoint shadow = {1, 1})
    {
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(box.translated(shadow), flags, text);
        p.setPen(colour);
        p.drawText(box, flags, text);
    }

    void windowButtons(int w)
    {
        const QPoint at(w - 72, 4);
        copy(windowGlyph(WindowButton::Backdrop, WindowButtonLook::Normal), at);
        copy(windowGlyph(WindowButton::Minimise, WindowButtonLook::MouseOver), at + QPoint(17, 0));
        copy(inactiveWindowGlyph, at + QPoint(34, 0));
        copy(windowGlyph(WindowButton::Close, WindowButtonLook::Normal), at + QPoint(51, 0));
    }

    void button(const QRect& r, ButtonLook look, const QString& caption, double points = 12.75)
    {
        p.save();
        p.setClipRect(r);
        for (int i = 0; 10 * i < r.width(); ++i)
            copy(buttonMiddleTile(look), r.topLeft() + QPoint(10 * i, 0));
        copy(buttonLeftCap(look), r.topLeft());
        copy(buttonRightCap(look), {r.right() - 19, r.top()});
        QFont f = font("Tahoma", points, true);
        while (QFontMetrics(f).horizontalAdvance(caption) > r.width() - 20 && f.pixelSize() > 6)
            f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
        p.setPen(look == ButtonLook::Normal ? QColor(0, 0, 0)
                : look == ButtonLook::Inactive ? QColor(128, 128, 128)
                                               : QColor(64, 64, 0));
        p.drawText(r, Qt::AlignCenter, caption);
        p.restore();
    }

    void skinFrame(const QRect& c)
    {
        const int l = c.left(), tp = c.top(), w = c.width(), h = c.height();
        for (int i = 0; 4 * i < w; ++i) {
            copy(frameTileTop, {l - 4 + 4 * i, tp - 4});
            copy(frameTileBottom, {l - 4 + 4 * i, tp + h});
        }
        for (int i = 0; 4 * i < h; ++i) {
            copy(frameTileLeft, {l - 4, tp - 4 + 4 * i});
            copy(frameTileRight, {l + w, tp - 4 + 4 * i});
        }
        copy(frameCornerTopLeft, {l - 4, tp - 4});
        copy(frameCornerTopRight, {l + w - 6, tp - 4});
        copy(frameCornerBottomLeft, {l - 4, tp + h - 6});
        copy(frameCornerBottomRight, {l + w - 6, tp + h - 6});
    }

    void clock(int cx, int plateWidth, const QString& text)
    {
        copy(clockLeftCap, {cx - 150, 26});
        for (int i = 0; i < 81; ++i)
            copy(clockMiddleStrip, {cx - 81 + 2 * i, 26});
        copy(clockRightCap, {cx + 81, 26});
        const QRect plate(cx - plateWidth / 2, 0, plateWidth, 81);
        p.fillRect(plate, QColor::fromRgb(clockPlate));
        const QFont f = font("Tahoma", 36, true);
        p.setFont(f);
        const QFontMetrics m(f);
        const QPoint at(plate.left() + (plate.width() - m.horizontalAdvance(text)) / 2,
            (plate.height() - m.height()) / 2 + m.ascent());
        p.setPen(Qt::white);
        p.drawText(at + QPoint(2, 2), text);
        p.setPen(QColor(11, 3, 103));
        p.drawText(at, text);
    }

    // A framed box of the card-template kind: edges tiled, corners last.
    void framedBox(const QRect& r, QRgb background, const FramePieces& f)
    {
        p.fillRect(r, QColor::fromRgb(background));
        p.save();
        p.setClipRect(r);
        const int w = r.width(), h = r.height();
        for (int i = 0; i * f.top.width() < w; ++i)
            copy(f.top, r.topLeft() + QPoint(f.top.width() * i, 0));
        for (int i = 0; i * f.bottom.width() < w; ++i)
            copy(f.bottom, r.topLeft() + QPoint(f.bottom.width() * i, h - f.bottom.height()));
        for (int i = 0; i * f.left.height() < h; ++i)
            copy(f.left, r.topLeft() + QPoint(0, f.left.height() * i));
        for (int i = 0; i * f.right.height() < h; ++i)
            copy(f.right, r.topLeft() + QPoint(w - f.right.width(), f.right.height() * i));
        copy(f.topLeft, r.topLeft());
        copy(f.topRight, r.topLeft() + QPoint(w - f.topRight.width(), 0));
        copy(f.bottomLeft, r.topLeft() + QPoint(0, h - f.bottomLeft.height()));
        copy(f.bottomRight, r.topLeft() + QPoint(w - f.bottomRight.width(), h - f.bottomRight.height()));
        p.restore();
    }

    // The answer-slot template at a size, then the strip of the current slot.
    void slot(const QRect& r, bool current)
    {
        const int n = r.width() < 133 ? r.width() - 80 : 53;
        const int w = r.width(), h = r.height();
        p.save();
        p.setClipRect(r);
        p.fillRect(r, Qt::white);
        auto at = [&](int x, int y) { return r.topLeft() + QPoint(x, y); };
        for (int i = 0; 2 * i < n; ++i) {
            copy(slotStrip.top, at(2 * i, 0));
            copy(slotStrip.bottom, at(2 * i, h - 30));
        }
        for (int i = 0; 2 * i < h; ++i) {
            copy(slotStrip.left, at(0, 2 * i));
            copy(slotStrip.right, at(n - 10, 2 * i));
        }
        copy(slotStrip.topLeft, at(0, 0));
        copy(slotStrip.topRight, at(n - 10, 0));
        copy(slotStrip.bottomLeft, at(0, h - 15));
        copy(slotStrip.bottomRight, at(n - 10, h - 10));
        const int c = w - n;
        for (int i = 0; 2 * i < c; ++i) {
            copy(slotCardArea.top, at(n + 2 * i, 0));
            copy(slotCardArea.bottom, at(n + 2 * i, h - 30));
        }
        for (int i = 0; 2 * i < h; ++i)
            copy(slotCardArea.right, at(w - 10, 2 * i));
        copy(slotCardArea.topRight, at(w - 15, 0));
        copy(slotCardArea.bottomRight, at(w - 15, h - 15));
        if (current) {
            for (int i = 0; 2 * i < n; ++i) {
                copy(currentSlotStrip.top, at(2 * i, 0));
                copy(currentSlotStrip.bottom, at(2 * i, h - 30));
            }
            for (int i = 0; 2 * i < h; ++i) {
                copy(currentSlotStrip.left, at(0, 2 * i));
                copy(currentSlotStrip.right, at(n - 10, 2 * i));
            }
            copy(currentSlotStrip.topLeft, at(0, 0));
            copy(currentSlotStrip.topRight, at(n - 10, 0));
            copy(currentSlotStrip.bottomLeft, at(0, h - 15));
            copy(currentSlotStrip.bottomRight, at(n - 10, h - 10));
        }
        p.restore();
    }

    void pageBar(QPoint at)
    {
        copy(pageBarLeftCap, at);
        for (int i = 0; i < 171; ++i)
            copy(pageBarMiddleStrip, at + QPoint(79 + 2 * i, 0));
        copy(pageBarRightCap, at + QPoint(421, 0));
    }

    QPainter& p;
    const QImage& t;
};

const char* const rankTexts[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void mainMenu(Assembler& a, QSize size)
{
    QPainter& p = a.p;
    const int w = size.width(), h = size.height();
    a.mainFrame(size, true);
    const QFont title = font("Tahoma", 28, true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(4, 37, w - 4, h), Qt::AlignHCenter | Qt::AlignTop, "TALVENDO COMPETITION SIMULATOR");
    p.setPen(QColor(192, 0, 0));
    p.drawText(QRect(0, 35, w, h), Qt::AlignHCenter | Qt::AlignTop, "TALVENDO COMPETITION SIMULATOR");
    const int th = QFontMetrics(title).height();
    const int y = static_cast<int>(std::lround((std::lround(h - 410.0 - 37 - th) - 214) / 2.0 + th + 37 - 15));
    a.copy(banner, {(w - 435) / 2, y});

    const QRect panel((w - 750) / 2, h - 380 - 28, 750, 380);
    for (int i = 0; 10 * i < panel.width(); ++i)
        a.copy(QRect(buttonPanelStrip.left(), buttonPanelStrip.top(), 10, panel.height()),
            panel.topLeft() + QPoint(10 * i, 0));
    const char* names[14] = {"SPEED CARDS", "NUMBERS MARATHON", "BINARY DIGITS", "NAMES AND FACES", "FLASH NUMBERS",
        "SPOKEN NUMBERS", "NUMBER-SHAPE RECOGNITION", "MENTAL ADDITIONS", "MENTAL MULTIPLICATIONS",
        "MENTAL SQUARE ROOTS", "MENTAL CALENDAR DATES", "FLASH ANZAN", "MENTAL DIVISION", "MORE TO COME"};
    for (int k = 0; k < 14; ++k) {
        const QRect r(panel.left() + (k >= 7 ? 390 : 0), panel.top() + 55 * (k % 7), 360, 50);
        const ButtonLook look = k == 13 ? ButtonLook::Inactive
            : k == 2                    ? ButtonLook::MouseOver
            : k == 9                    ? ButtonLook::Pressed
                                        : ButtonLook::Normal;
        a.button(r, look, names[k], 13);
    }
    a.windowButtons(w);
}

void settingsPage(Assembler& a, QSize size, const QImage& previews)
{
    QPainter& p = a.p;
    const int w = size.width(), h = size.height();
    a.mainFrame(size, false);
    a.shadowedText(QRect(210, 27, w, h), Qt::AlignLeft | Qt::AlignTop, "SPEED CARDS", font("Arial", 15, true),
        QColor(0, 0, 128));
    a.shadowedText(QRect(0, 30, w - 70, h), Qt::AlignRight | Qt::AlignTop, "SETTINGS", font("Arial", 12, true),
        QColor(255, 0, 0));
    p.drawImage(QPoint((w - 400) / 2, 100), previews, QRect(previewCells[1], previewCellSize));
    a.button(QRect(w / 2 - 290, h - 90, 180, 50), ButtonLook::Normal, "BACK");
    a.button(QRect(w / 2 - 90, h - 90, 180, 50), ButtonLook::MouseOver, "START");
    a.button(QRect(w / 2 + 110, h - 90, 180, 50), ButtonLook::Normal, "INSTRUCTIONS");
    a.windowButtons(w);
}

// The Speed Cards recall window: slots, deck list, clock, FINISH, and a
// skin-framed box beside them to judge the frame.
void recallWindow(Assembler& a, QSize size)
{
    QPainter& p = a.p;
    const int w = size.width(), h = size.height();
    a.stageFrame(size);
    a.shadowedText(QRect(210, 2, w, h), Qt::AlignLeft | Qt::AlignTop, "SPEED CARDS", font("Arial", 15, true),
        QColor(0, 0, 128));
    a.shadowedText(QRect(0, 5, w - 70, h), Qt::AlignRight | Qt::AlignTop, "RECALL", font("Arial", 12, true),
        QColor(255, 0, 0));

    const QRect row(21, 86, 630, h - 108);
    p.fillRect(row, ground);
    const int slotW = (row.width() - 12) / 4, slotH = (row.height() - 48) / 13;
    const int mx = (row.width() - 4 * slotW - 12) / 2, my = (row.height() - 13 * slotH - 48) / 2;
    const QFont number = font("Tahoma", 15, true), rank = font("Tahoma", 24, true);
    const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    for (int i = 0; i < 52; ++i) {
        const QRect r(row.left() + mx + (i / 13) * (slotW + 4), row.top() + my + (i % 13) * (slotH + 4), slotW, slotH);
        a.slot(r, i == 6);
        p.setFont(number);
        p.setPen(Qt::black);
        p.drawText(QRect(r.left(), r.top(), 53, r.height()), Qt::AlignCenter, QString::number(i + 1));
        if (i < 6 || i == 14 || i == 27) {
            const Suit s = suits[(i * 3) % 4];
            a.copy(suitSymbol(SuitGround::AnswerSlot, s), r.topLeft() + QPoint(53 + 6, (r.height() - 36) / 2));
            p.setFont(rank);
            p.drawText(QRect(r.left() + 53 + 6 + 36 + 6, r.top(), 40, r.height()), Qt::AlignCenter,
                rankTexts[(i * 5) % 13]);
        }
    }

    const QRect list(w - 421, 86, 400, h - 108);
    p.fillRect(list, ground);
    const int cw = (list.width() - 12) / 4, ch = (list.height() - 48) / 13;
    for (int i = 0; i < 52; ++i) {
        const int g = i / 13, r = i % 13;
        const QRect card(list.left() + g * (cw + 4), list.top() + 1 + r * (ch + 4), cw, ch);
        p.fillRect(QRect(card.left() + 2, card.top() + 2, cw - 6, ch - 6), QColor(129, 172, 230));
        if ((i * 7) % 11 == 3)
            continue; // taken: the placeholder shows
        a.framedBox(card, deckListCardGround, deckListCard);
        a.copy(suitSymbol(SuitGround::DeckList, suits[g]), card.topLeft() + QPoint(((cw - 2) / 2 - 36) / 2, (ch - 36) / 2));
        p.setFont(rank);
        p.setPen(Qt::black);
        p.drawText(QRect(card.left() + cw / 2, card.top(), cw / 2, ch), Qt::AlignCenter, rankTexts[r]);
    }
    const int cx = 651 + (list.left() - 651) / 2;
    a.clock(cx, 162, "03:27");
    a.button(QRect(cx - 70, 86 + my + 13 * (slotH + 4) - 4 - 50, 140, 50), ButtonLook::Normal, "FINISH");
}

// A stage window of another kind: a framed grid, the page bar of Names and
// Faces with its arrows, Speed Cards small cards, the wide clock.
void partsWindow(Assembler& a, QSize size)
{
    QPainter& p = a.p;
    const int w = size.width(), h = size.height();
    a.stageFrame(size);
    a.shadowedText(QRect(210, 2, w, h), Qt::AlignLeft | Qt::AlignTop, "NUMBERS MARATHON", font("Arial", 15, true),
        QColor(0, 0, 128));
    a.shadowedText(QRect(0, 5, w - 70, h), Qt::AlignRight | Qt::AlignTop, "MEMORIZATION", font("Arial", 12, true),
        QColor(255, 0, 0));
    a.clock(w / 2, 212, "0:12:05");

    // A framed grid with alternating rows.
    const QRect grid(40, 110, 560, 300);
    a.skinFrame(grid); // the grid, a window of its own, covers the corners' inner squares
    for (int r = 0; r < 12; ++r)
        p.fillRect(QRect(grid.left(), grid.top() + 25 * r, grid.width(), 25),
            r % 2 ? QColor(229, 239, 251) : QColor(255, 255, 255));
    p.setFont(font("Tahoma", 12, true));
    p.setPen(QColor(11, 3, 103));
    for (int r = 0; r < 12; ++r)
        p.drawText(QRect(grid.left() + 10, grid.top() + 25 * r, grid.width() - 20, 25), Qt::AlignVCenter,
            QString("%1    8 3 0 2 7 9 1 6 4 5 0 3 8 8 2 7 1 9 4 6").arg(r + 1, 2));

    // Small cards of the memorization overview, plain and highlighted.
    const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    const QSize small(94, 89);
    for (int k = 0; k < 6; ++k) {
        const QRect r(650 + (k % 6) * small.width(), 110, small.width(), small.height());
        const bool lit = k >= 3 && k < 5;
        a.framedBox(r, lit ? highlightedSmallCardGround : plainSmallCardGround,
            lit ? highlightedSmallCard : plainSmallCard);
        p.setFont(font("Tahoma", 13, true));
        p.setPen(lit ? QColor(255, 0, 0) : QColor(0, 0, 0));
        p.drawText(QRect(r.left(), r.top(), 31, 31), Qt::AlignCenter, QString::number(k + 1));
        if (k > 0) {
            a.copy(suitSymbol(lit ? SuitGround::HighlightedSmallCard : SuitGround::PlainSmallCard, suits[k % 4]),
                r.topLeft() + QPoint(6, (small.height() - 72) / 2 + 31));
            p.setFont(font("Tahoma", 24, true));
            p.setPen(Qt::black);
            const QString text = rankTexts[(k * 4) % 13];
            const int tw = QFontMetrics(p.font()).horizontalAdvance(text);
            p.drawText(QPoint(r.left() + (small.width() - 37 - tw) / 2 + 31, r.top() + 3 + QFontMetrics(p.font()).ascent()),
                text);
        }
    }

    // The Names-and-Faces page bar with both arrows and the page label.
    const QPoint bar(680, h - 91);
    a.pageBar(bar);
    a.copy(arrowTile(Arrow::Previous, ArrowLook::Passive), bar + QPoint(79, 13));
    a.copy(arrowTile(Arrow::Next, ArrowLook::MouseOver), bar + QPoint(361, 13));
    p.setFont(font("Tahoma", 15, true));
    p.setPen(QColor(11, 3, 103));
    p.drawText(QRect(bar + QPoint(154, 27), QSize(192, 32)), Qt::AlignCenter, "1 / 11");

    // Buttons in each look, at a few widths.
    a.button(QRect(40, h - 150, 140, 50), ButtonLook::Normal, "BACK");
    a.button(QRect(190, h - 150, 145, 50), ButtonLook::MouseOver, "FINISH");
    a.button(QRect(345, h - 150, 250, 50), ButtonLook::Pressed, "START RECALL STAGE");
    // The plain frame paints a frame away in the ground colour.
    const QRect cleared(660, 260, 240, 160);
    a.skinFrame(cleared);
    p.fillRect(cleared, QColor(151, 188, 238));
    p.setFont(labelFont(9));
    p.setPen(sheetInk);
    p.drawText(cleared, Qt::AlignCenter, "skin frame around a control");
}

} // namespace

QImage renderAssemblies(const QImage& templateImage)
{
    const QSize mainSize(1280, 768), stageSize(1280, 743);
    const int gap = 24;
    QImage sheet(mainSize.width(), 2 * mainSize.height() + 2 * stageSize.height() + 3 * gap, QImage::Format_RGB32);
    sheet.fill(sheetBack);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    Assembler a(p, templateImage);
    const QImage previews = renderPreviewSheet();
    int y = 0;
    p.translate(0, y);
    mainMenu(a, mainSize);
    p.translate(0, mainSize.height() + gap);
    settingsPage(a, mainSize, previews);
    p.translate(0, mainSize.height() + gap);
    recallWindow(a, stageSize);
    p.translate(0, stageSize.height() + gap);
    partsWindow(a, stageSize);
    return sheet;
}

QImage renderContactSheet(const std::vector<NamedPicture>& pictures, const QImage& previewSheet)
{
    // Small pictures three times their size, the wide ones twice.
    auto zoomOf = [](const QImage& image) { return image.width() > 60 ? 2 : 3; };
    constexpr int column = 360;
    const int columns = 4;
    const int rowHeight = 45 * 3 + 44;
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    const int previewsTop = 60 + rows * rowHeight + 20;
    const int width = std::max(columns * column + 40, previewSheet.width() + 40);
    QImage sheet(width, previewsTop + previewSheet.height() + 70, QImage::Format_RGB32);
    sheet.fill(sheetBack);
    QPainter p(&sheet);
    p.setPen(sheetInk);
    p.setFont(labelFont(12, true));
    p.drawText(QRect(20, 10, width - 40, 40), Qt::AlignLeft | Qt::AlignVCenter,
        "Small pictures on their grounds (three times their size, the wide ones twice) and the category previews");
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        const NamedPicture& picture = pictures[static_cast<std::size_t>(i)];
        const int zoom = zoomOf(picture.image);
        const QRect cell(20 + (i % columns) * column, 60 + (i / columns) * rowHeight, column - 16, rowHeight - 10);
        p.fillRect(cell, QColor(246, 247, 250));
        const QSize shown = picture.image.size() * zoom;
        const QRect target(cell.left() + (cell.width() - shown.width()) / 2, cell.top() + 10, shown.width(),
            shown.height());
        if (picture.image.hasAlphaChannel()) {
            // Pointers: on a light and a dark ground, side by side.
            p.fillRect(target.adjusted(-shown.width() / 2 - 4, 0, -shown.width() / 2 - 4, 0), Qt::white);
            p.fillRect(target.adjusted(shown.width() / 2 + 4, 0, shown.width() / 2 + 4, 0), QColor(60, 70, 90));
            p.drawImage(target.translated(-shown.width() / 2 - 4, 0), picture.image);
            p.drawImage(target.translated(shown.width() / 2 + 4, 0), picture.image);
            const QPoint hot = target.topLeft() + QPoint(-shown.width() / 2 - 4, 0) + cursorHotSpot * zoom;
            p.setPen(QColor(255, 0, 0));
            p.drawLine(hot - QPoint(4, 0), hot + QPoint(4, 0));
            p.drawLine(hot - QPoint(0, 4), hot + QPoint(0, 4));
        } else {
            p.drawImage(target, picture.image);
        }
        p.setPen(sheetInk);
        p.setFont(labelFont(9, true));
        p.drawText(QRect(cell.left(), cell.bottom() - 26, cell.width(), 24), Qt::AlignCenter,
            QString("%1  %2 x %3").arg(picture.name).arg(picture.image.width()).arg(picture.image.height()));
    }
    p.setFont(labelFont(11, true));
    p.drawText(QRect(20, previewsTop, width - 40, 30), Qt::AlignLeft | Qt::AlignVCenter,
        "pEkranlar 1600 x 900 (grid of 400 x 300 cells)");
    const QRect sheetRect(20, previewsTop + 40, previewSheet.width(), previewSheet.height());
    p.drawImage(sheetRect.topLeft(), previewSheet);
    p.setPen(QPen(QColor(220, 30, 120), 1, Qt::DashLine));
    for (int x = 400; x < 1600; x += 400)
        p.drawLine(sheetRect.left() + x, sheetRect.top(), sheetRect.left() + x, sheetRect.bottom());
    for (int y = 300; y < 900; y += 300)
        p.drawLine(sheetRect.left(), sheetRect.top() + y, sheetRect.right(), sheetRect.top() + y);
    return sheet;
}

} // namespace talvendo::skin

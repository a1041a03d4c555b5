/*
 * Paints every card and slot picture of the cards windows from pieces of the skin template and the
 * card sheets. A template is painted first for each size (paintCardTemplate, paintSlotTemplate,
 * paintCurrentSlotStrip). Each picture function then copies its template and adds only a position
 * or slot number, a suit symbol and rank text. The layout helpers place these from the measured
 * text sizes. All texts are bold Tahoma, placed by their top-left corner through print.
 */
#include "categories/cards/CardPainters.h"

#include "categories/cards/CardLayouts.h"
#include "categories/cards/CardModel.h"
#include "platform/Rounding.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/SkinDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

namespace talvendo::cards {

namespace {

int rounded(double value)
{
    return static_cast<int>(roundToWhole(value));
}

// Pieces along a side while index x length stays below the side's length;
// the last may run past the end.
int tilesAlong(int length, int pieceLength)
{
    // Ceiling division: a side of 100 with pieces of 30 takes (100 + 29) / 30 = 4 pieces, covering
    // 120, so the last one runs 20 pixels past the end; a side or piece of zero or less takes
    // none.
    return length <= 0 || pieceLength <= 0 ? 0 : (length + pieceLength - 1) / pieceLength;
}

// The frame of a card of `size` drawn from (0, 0) of the painter, not
// clipped to the size: a strip's last piece may reach past its end.
void paintFrame(QPainter& p, const QImage& skin, const skin::FramePieces& f, QSize size)
{
    const int W = size.width();
    const int H = size.height();
    // Edges go first, so the corners drawn after them cover the ends of the strips; bottom and
    // right pieces sit flush with the far side by subtracting their own height or width.
    tilePiece(p, skin, f.top, {0, 0}, tilesAlong(W, f.top.width()), true);
    tilePiece(p, skin, f.bottom, {0, H - f.bottom.height()}, tilesAlong(W, f.bottom.width()), true);
    tilePiece(p, skin, f.left, {0, 0}, tilesAlong(H, f.left.height()), false);
    tilePiece(p, skin, f.right, {W - f.right.width(), 0}, tilesAlong(H, f.right.height()), false);
    copyPiece(p, skin, f.topLeft, {0, 0});
    copyPiece(p, skin, f.topRight, {W - f.topRight.width(), 0});
    copyPiece(p, skin, f.bottomLeft, {0, H - f.bottomLeft.height()});
    copyPiece(p, skin, f.bottomRight, {W - f.bottomRight.width(), H - f.bottomRight.height()});
}

QImage blankImage(QSize size, QRgb ground)
{
    // A size below 1 x 1 grows to 1 x 1 so the image is never null; the format has no alpha, so
    // the ground is opaque.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

// A text printed with its top-left corner at a point, as the windows place
// their texts (the point rounded to the pixel).
void print(QPainter& p, const QFont& font, const QColor& colour, QPointF topLeft, const QString& text)
{
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(colour);
    // drawText places the baseline, so the ascent is added to the rounded top to make that point
    // the text's top edge.
    p.drawText(QPointF(rounded(topLeft.x()), rounded(topLeft.y()) + metrics.ascent()), text);
}

QFont tahomaBold(double points)
{
    return makeFont(QStringLiteral("Tahoma"), points, QFont::Bold);
}

const QColor black(0, 0, 0);

// The slot's number, centred in its number strip.
void printSlotNumber(QPainter& p, const SlotFace& face, int slot)
{
    const QFont font = tahomaBold(15);
    const QFontMetricsF m(font);
    const QString text = QString::number(slot);
    // numberAt gets the text's width and height to centre it.
    print(p, font, black, face.numberAt(m.horizontalAdvance(text), m.height()), text);
}

} // namespace

QImage paintCardTemplate(const QImage& skin, const skin::FramePieces& pieces, QRgb ground, QSize size)
{
    QImage image = blankImage(size, ground);
    QPainter p(&image);
    paintFrame(p, skin, pieces, size);
    return image;
}

QImage plainSmallCardTemplate(const QImage& skin, QSize size)
{
    return paintCardTemplate(skin, skin::plainSmallCard, skin::plainSmallCardGround, size);
}

QImage highlightedSmallCardTemplate(const QImage& skin, QSize size)
{
    return paintCardTemplate(skin, skin::highlightedSmallCard, skin::highlightedSmallCardGround, size);
}

QImage deckListCardTemplate(const QImage& skin, QSize size)
{
    return paintCardTemplate(skin, skin::deckListCard, skin::deckListCardGround, size);
}

QImage paintSlotTemplate(const QImage& skin, QSize slotSize, int numberStripWidth)
{
    QImage image = blankImage(slotSize, 0xFFFFFFFF);
    QPainter p(&image);
    const int w = slotSize.width();
    const int h = slotSize.height();
    const int n = numberStripWidth;
    // The strip is framed as a card of its own, n pixels wide, at the left.
    paintFrame(p, skin, skin::slotStrip, {n, h});
    // The card area has no left edge: it joins the strip.
    const skin::CardAreaPieces& a = skin::slotCardArea;
    // The card area fills the remaining w - n pixels: its top and bottom are tiled from x = n, and
    // its right side and two right corners sit flush with the slot's right edge.
    const int c = w - n;
    tilePiece(p, skin, a.top, {n, 0}, tilesAlong(c, a.top.width()), true);
    tilePiece(p, skin, a.bottom, {n, h - a.bottom.height()}, tilesAlong(c, a.bottom.width()), true);
    tilePiece(p, skin, a.right, {w - a.right.width(), 0}, tilesAlong(h, a.right.height()), false);
    copyPiece(p, skin, a.topRight, {w - a.topRight.width(), 0});
    copyPiece(p, skin, a.bottomRight, {w - a.bottomRight.width(), h - a.bottomRight.height()});
    return image;
}

QImage paintCurrentSlotStrip(const QImage& skin, QSize size)
{
    return paintCardTemplate(skin, skin::currentSlotStrip, 0xFFFFFFFF, size);
}

QImage smallCardUnopened(const QImage& plainTemplate, int position)
{
    // Copied so the shared template stays untouched for the next card.
    QImage image = plainTemplate.copy();
    QPainter p(&image);
    const QFont font = tahomaBold(13);
    const QFontMetricsF m(font);
    const QString number = QString::number(position);
    print(p, font, black, smallCardNumberAt(m.horizontalAdvance(number), m.height()), number);
    return image;
}

QImage smallCardFace(const QImage& templ, const QImage& skin, int position, int card, int symbolSystem,
                     bool onCurrentPage)
{
    QImage image = templ.copy();
    QPainter p(&image);
    const QFont numberFont = tahomaBold(13);
    const QFontMetricsF nm(numberFont);
    const QString number = QString::number(position);
    print(p, numberFont, onCurrentPage ? QColor(255, 0, 0) : black,
          smallCardNumberAt(nm.horizontalAdvance(number), nm.height()), number);
    // An invalid card leaves only the number.
    if (isCard(card)) {
        const SymbolGround ground = onCurrentPage ? SymbolGround::Yellow : SymbolGround::Pale;
        // The symbol's place depends only on the image height; the rank's depends on the image
        // width and the rank's advance.
        copyPiece(p, skin, smallCardSuitSymbol(suitOf(card), ground), smallCardSymbolAt(image.height()));
        const QFont rankFont = tahomaBold(24);
        const QString rank = cardRankText(card, symbolSystem);
        print(p, rankFont, black, smallCardRankAt(image.width(), QFontMetricsF(rankFont).horizontalAdvance(rank)),
              rank);
    }
    return image;
}

QImage bigCardFace(const QImage& sheet, int card, QSize size)
{
    QImage image = blankImage(size, 0xFFFFFFFF);
    // An invalid card or a null sheet leaves a plain white card.
    if (isCard(card) && !sheet.isNull()) {
        // Over the white: the faces' rounded corners are transparent.
        QPainter p(&image);
        // The face rectangle is drawn unscaled at (0, 0); a smaller size cuts it off at the right
        // or bottom.
        p.drawImage(QPoint(0, 0), sheet, faceRect(card));
    }
    return image;
}

QImage blankSlot(const QImage& slotTemplate, const SlotFace& face, int slot)
{
    QImage image = slotTemplate.copy();
    QPainter p(&image);
    printSlotNumber(p, face, slot);
    return image;
}

QImage currentSlot(const QImage& slotTemplate, const QImage& strip, const SlotFace& face, int slot)
{
    QImage image = slotTemplate.copy();
    QPainter p(&image);
    // The green strip covers the template's own strip at the left before the number is printed
    // over it.
    p.drawImage(0, 0, strip);
    printSlotNumber(p, face, slot);
    return image;
}

QImage cardSlot(const QImage& slotTemplate, const QImage& skin, const SlotFace& face, int slot, int card,
                int symbolSystem)
{
    QImage image = slotTemplate.copy();
    QPainter p(&image);
    // Without a valid card only the number is printed.
    if (isCard(card)) {
        copyPiece(p, skin, answerSlotSuitSymbol(suitOf(card)), face.suitSymbol);
        const QFont font = tahomaBold(face.fontSize);
        const QFontMetricsF m(font);
        const QString rank = cardRankText(card, symbolSystem);
        // Every rank stands centred on the place "10" would take.
        print(p, font, black,
              {face.rankLeft(m.horizontalAdvance(QStringLiteral("10")), m.horizontalAdvance(rank)), face.textTop(m.height())},
              rank);
    }
    printSlotNumber(p, face, slot);
    return image;
}

QImage markedSlot(const QImage& slotTemplate, const SlotFace& face, int slot)
{
    QImage image = slotTemplate.copy();
    QPainter p(&image);
    const QFont font = tahomaBold(24);
    const QFontMetricsF m(font);
    const QString mark = QStringLiteral("?");
    print(p, font, black, {face.markLeft(m.horizontalAdvance(mark)), face.textTop(m.height())}, mark);
    printSlotNumber(p, face, slot);
    return image;
}

QImage deckListFace(const QImage& listTemplate, const QImage& skin, const DeckListLayout& layout, int listIndex,
                    int symbolSystem)
{
    QImage image = listTemplate.copy();
    QPainter p(&image);
    // The list index picks the column, index / 13 (0 spades to 3 clubs), and the rank, index % 13;
    // a column outside 0 to 3 gives an empty symbol rectangle.
    copyPiece(p, skin, deckListSuitSymbol(listIndex / ranksPerSuit), layout.suitSymbolAt());
    const QFont font = tahomaBold(24);
    const QFontMetricsF m(font);
    const QString rank = rankText(listIndex % ranksPerSuit, symbolSystem);
    print(p, font, black, layout.rankAt(m.horizontalAdvance(rank), m.height()), rank);
    return image;
}

QImage emptyMarkerFace(const QImage& listTemplate, const DeckListLayout& layout)
{
    QImage image = listTemplate.copy();
    QPainter p(&image);
    const QFont font = tahomaBold(24);
    const QFontMetricsF m(font);
    const QString mark = QStringLiteral("?");
    // markAt places the "?" from its measured width and height.
    print(p, font, black, layout.markAt(m.horizontalAdvance(mark), m.height()), mark);
    return image;
}

} // namespace talvendo::cards

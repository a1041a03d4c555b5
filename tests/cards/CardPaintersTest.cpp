#include "categories/cards/CardLayouts.h"
#include "categories/cards/CardModel.h"
#include "categories/cards/CardPainters.h"
#include "categories/cards/CardSheets.h"
#include "platform/gui/TemplateMap.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace talvendo;
using namespace talvendo::cards;

namespace {

const QImage& skinTemplate()
{
    static const QImage t = QImage(skin::picturePath("pSablon")).convertToFormat(QImage::Format_RGB32);
    return t;
}

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

// Whether the piece of the skin lies unchanged at `to` in the picture.
bool holdsPiece(const QImage& picture, const QRect& piece, QPoint to)
{
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            if (picture.pixel(to.x() + x, to.y() + y) != skinTemplate().pixel(piece.x() + x, piece.y() + y))
                return false;
    return true;
}

struct PixelCase {
    QPoint in;   // in the painted picture
    QPoint from; // in the skin template, or (-1, -1) for the picture's ground
};

void expectPixels(const QImage& picture, const std::vector<PixelCase>& cases, QRgb ground, const char* what)
{
    for (const auto& c : cases) {
        const QRgb expected = c.from.x() < 0 ? ground : at(skinTemplate(), c.from.x(), c.from.y());
        EXPECT_EQ(at(picture, c.in.x(), c.in.y()), expected) << what << " at " << c.in.x() << ',' << c.in.y();
    }
}

TEST(CardPaintersTest, SmallCardTemplatesAreFramedFromTheSkin)
{
    // 94 x 89, the usual small card: ten top tiles, the last cut by the
    // top-right corner; uneven edges of 2, 6, 3 and 6 pixels.
    const QImage plain = plainSmallCardTemplate(skinTemplate(), {94, 89});
    ASSERT_EQ(plain.size(), QSize(94, 89));
    expectPixels(plain,
                 {{{5, 5}, {456, 647}},    // the 31 x 31 corner of the position number
                  {{40, 0}, {490, 642}},   // top tile 4
                  {{47, 1}, {497, 643}},   //   and its last column
                  {{40, 85}, {490, 735}},  // bottom tile, 6 high
                  {{1, 40}, {452, 680}},   // left edge, 3 wide
                  {{90, 45}, {544, 685}},  // right edge, 6 wide
                  {{88, 3}, {542, 645}},   // top-right corner
                  {{2, 82}, {453, 732}},   // bottom-left corner
                  {{90, 85}, {544, 735}},  // bottom-right corner
                  {{50, 50}, {-1, -1}}},   // the ground inside
                 skin::plainSmallCardGround, "plain");
    const QImage highlighted = highlightedSmallCardTemplate(skinTemplate(), {94, 89});
    expectPixels(highlighted, {{{5, 5}, {554, 647}}, {{40, 0}, {588, 642}}, {{50, 50}, {-1, -1}}},
                 skin::highlightedSmallCardGround, "highlighted");
}

TEST(CardPaintersTest, ADeckListCardLowerThanItsBandsOverlapsThem)
{
    // 97 x 45: the bottom band (y 15 to 44) covers the lower part of the
    // top band (y 0 to 29).
    const QImage card = deckListCardTemplate(skinTemplate(), {97, 45});
    expectPixels(card,
                 {{{50, 10}, {548, 435}},  // top band, row 10
                  {{50, 20}, {548, 449}},  // bottom band, row 5, over the top band
                  {{94, 22}, {653, 444}},  // right edge
                  {{3, 3}, {526, 428}},    // top-left corner
                  {{92, 41}, {651, 470}}}, // bottom-right corner
                 skin::deckListCardGround, "deck-list card");
}

TEST(CardPaintersTest, SlotTemplateAndCurrentStrip)
{
    // 154 x 45 with a 53-pixel strip: the strip's last 2-pixel piece
    // reaches x 53, which the card area then paints over.
    const QImage slot = paintSlotTemplate(skinTemplate(), {154, 45}, 53);
    expectPixels(slot,
                 {{{30, 5}, {548, 498}},    // strip top band
                  {{30, 20}, {548, 520}},   // strip bottom band over it
                  {{47, 22}, {570, 514}},   // strip right edge at 43
                  {{3, 3}, {526, 496}},     // strip top-left corner, 15 x 15
                  {{53, 20}, {579, 520}},   // card area from 53 on
                  {{101, 5}, {579, 498}},   // card area top band
                  {{150, 22}, {673, 514}},  // card right edge
                  {{145, 3}, {668, 496}},   // card top-right corner
                  {{145, 40}, {668, 540}}}, // card bottom-right corner
                 0xFFFFFFFF, "slot");
    const QImage strip = paintCurrentSlotStrip(skinTemplate(), {53, 45});
    expectPixels(strip, {{{30, 20}, {703, 520}}, {{3, 3}, {681, 496}}, {{47, 22}, {725, 514}}}, 0xFFFFFFFF,
                 "current strip");
}

TEST(CardPaintersTest, CardFacesTakeTheirSymbolsFromTheSkin)
{
    const QImage plain = plainSmallCardTemplate(skinTemplate(), {94, 89});
    const QImage yellow = highlightedSmallCardTemplate(skinTemplate(), {94, 89});
    // The ace of hearts, and the king of clubs on the current page.
    EXPECT_TRUE(holdsPiece(smallCardFace(plain, skinTemplate(), 7, 1, 1, false), {488, 593, 36, 36}, {6, 39}));
    EXPECT_TRUE(holdsPiece(smallCardFace(yellow, skinTemplate(), 7, 52, 1, true), {560, 557, 36, 36}, {6, 39}));
    // An unopened card shows no symbol.
    EXPECT_FALSE(holdsPiece(smallCardUnopened(plain, 7), {488, 593, 36, 36}, {6, 39}));

    const AnswerRowLayout row = answerRowLayout(630, 635);
    const SlotFace face = slotFace(1280, row);
    const QImage slotTemplate = paintSlotTemplate(skinTemplate(), {row.slotWidth, row.slotHeight}, row.numberStripWidth);
    // The jack of spades in a slot: the recall set, on the slot's blue.
    EXPECT_EQ(face.suitSymbol, QPoint(59, 4)); // 4.5 to even
    EXPECT_TRUE(holdsPiece(cardSlot(slotTemplate, skinTemplate(), face, 3, 37, 2), {596, 593, 36, 36}, {59, 4}));

    const DeckListLayout list = deckListLayout(400, 635);
    const QImage listTemplate = deckListCardTemplate(skinTemplate(), {list.cardWidth, list.cardHeight});
    // List card 13 is the ace of hearts: its column's symbol on white.
    EXPECT_TRUE(holdsPiece(deckListFace(listTemplate, skinTemplate(), list, 13, 2), {632, 557, 36, 36}, {6, 4}));
    EXPECT_FALSE(holdsPiece(emptyMarkerFace(listTemplate, list), {632, 557, 36, 36}, {6, 4}));
}

TEST(CardPaintersTest, BigCardsAreCopiedUnscaledFromTheirSheet)
{
    const QImage& sheet = cardSheet(2);
    ASSERT_EQ(sheet.size(), QSize(2197, 1068));
    EXPECT_EQ(&cardSheet(2), &sheet) << "decoded once and kept";
    const QImage king = bigCardFace(sheet, 13, {169, 267});
    for (const QPoint p : {QPoint(84, 133), QPoint(20, 30), QPoint(160, 250)}) {
        ASSERT_EQ(qAlpha(sheet.pixel(12 * 169 + p.x(), p.y())), 255);
        EXPECT_EQ(king.pixel(p), sheet.pixel(12 * 169 + p.x(), p.y())) << p.x() << ',' << p.y();
    }
    // The faces' rounded corners show the white card, not black.
    EXPECT_EQ(qAlpha(sheet.pixel(0, 0)), 0);
    EXPECT_EQ(king.pixel(0, 0), qRgb(255, 255, 255));
    // The two systems' sheets differ in their indices.
    EXPECT_NE(cardSheet(1).copy(faceRect(11)), sheet.copy(faceRect(11)));
}

} // namespace

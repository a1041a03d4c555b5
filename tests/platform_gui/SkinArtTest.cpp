#include "SkinArt.h"

#include "platform/gui/SkinDrawing.h"
#include "platform/gui/TemplateMap.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <gtest/gtest.h>

#include <string>

using namespace talvendo::skin;

// The skin art checked against the map: what the generator draws, and the
// pictures the program carries, which must be what the generator draws.
namespace {

const QRgb untouched = qRgb(255, 0, 255);

QImage paintedOnUntouched()
{
    QImage image(templateWidth, templateHeight, QImage::Format_RGB32);
    image.fill(untouched);
    QPainter painter(&image);
    paintTemplatePieces(painter);
    return image;
}

const QImage& generated()
{
    static const QImage image = renderTemplate();
    return image;
}

std::string where(const char* what, int x, int y)
{
    return std::string(what) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The first pixel of an area that differs from a colour, or none.
::testing::AssertionResult allPixelsAre(const QImage& image, const QRect& area, QRgb colour, const char* what)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return ::testing::AssertionFailure()
                    << where(what, x, y) << " is " << std::hex << image.pixel(x, y) << ", not " << colour;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SkinTemplate, EveryPieceIsDrawn)
{
    const QImage image = paintedOnUntouched();
    for (const TemplatePiece& piece : templatePieces) {
        int bare = 0;
        for (int y = piece.rect.top(); y <= piece.rect.bottom(); ++y) {
            for (int x = piece.rect.left(); x <= piece.rect.right(); ++x)
                bare += image.pixel(x, y) == untouched;
        }
        EXPECT_EQ(bare, 0) << piece.label << " (" << piece.name << ") has pixels nothing painted";
    }
}

TEST(SkinTemplate, IsExactlyTheMapsSize)
{
    EXPECT_EQ(generated().size(), QSize(1280, 800));
}

TEST(SkinTemplate, PlainBlockIsTheWindowGround)
{
    EXPECT_TRUE(allPixelsAre(generated(), plainBlock, qRgb(197, 214, 237), "plain block"));
}

// A tile repeated along x must look the same in every column (and along y
// in every row), or the repeats show seams.
TEST(SkinTemplate, TiledPiecesRepeatWithoutSeams)
{
    const QImage& image = generated();
    for (const TemplatePiece& piece : templatePieces) {
        if (piece.repeat == Repeat::Once)
            continue;
        const QRect& r = piece.rect;
        const bool alongX = piece.repeat == Repeat::AlongX;
        bool seamless = true;
        for (int y = r.top(); y <= r.bottom() && seamless; ++y) {
            for (int x = r.left(); x <= r.right() && seamless; ++x) {
                const QRgb first = alongX ? image.pixel(r.left(), y) : image.pixel(x, r.top());
                if (image.pixel(x, y) != first) {
                    seamless = false;
                    ADD_FAILURE() << piece.label << " (" << piece.name << ") changes " << (alongX ? "along x" : "along y")
                                  << " at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

// Each suit cell stands on the colour of the card or slot it is copied onto:
// its ground is that colour, and so is the part of the card where the
// program puts it.
TEST(SkinTemplate, SuitCellsStandOnTheInteriorsTheyLandOn)
{
    const QImage& image = generated();
    struct Case {
        SuitGround ground;
        const char* card;
        QPoint interior; // a pixel well inside the sample card
    };
    const Case cases[] = {
        {SuitGround::PlainSmallCard, "plain small card", plainSmallCardSample.center()},
        {SuitGround::HighlightedSmallCard, "highlighted small card", highlightedSmallCardSample.center()},
        {SuitGround::AnswerSlot, "answer slot card area", QPoint(620, answerSlotSample.center().y())},
        {SuitGround::DeckList, "deck-list card", deckListCardSample.center()},
    };
    for (const Case& c : cases) {
        const QRgb ground = suitGroundColour(c.ground);
        EXPECT_EQ(image.pixel(c.interior), ground) << c.card;
        for (Suit suit : {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs}) {
            const QRect cell = suitSymbol(c.ground, suit);
            // The cell's outer ring is ground only: the symbol keeps clear of it.
            EXPECT_TRUE(allPixelsAre(image, QRect(cell.left(), cell.top(), cell.width(), 1), ground, c.card));
            EXPECT_TRUE(allPixelsAre(image, QRect(cell.left(), cell.bottom(), cell.width(), 1), ground, c.card));
            EXPECT_TRUE(allPixelsAre(image, QRect(cell.left(), cell.top(), 1, cell.height()), ground, c.card));
            EXPECT_TRUE(allPixelsAre(image, QRect(cell.right(), cell.top(), 1, cell.height()), ground, c.card));
        }
    }
    // Where a 45-row slot or deck-list card shows its symbol (rows 4 to 39,
    // from column 6 of the card or of the card area), its pieces show that
    // ground: the top band from its row 4, the bottom band (drawn at row 15)
    // down to its row 24, the deck-list card's left edge from column 6.
    EXPECT_TRUE(allPixelsAre(image, slotCardArea.top.adjusted(0, 4, 0, 0), slotCardAreaGround, "slot card top band"));
    EXPECT_TRUE(allPixelsAre(image, slotCardArea.bottom.adjusted(0, 0, 0, -5), slotCardAreaGround,
        "slot card bottom band"));
    EXPECT_TRUE(allPixelsAre(image, deckListCard.top.adjusted(0, 4, 0, 0), deckListCardGround, "deck card top band"));
    EXPECT_TRUE(allPixelsAre(image, deckListCard.bottom.adjusted(0, 0, 0, -5), deckListCardGround,
        "deck card bottom band"));
    EXPECT_TRUE(allPixelsAre(image, deckListCard.left.adjusted(6, 0, 0, 0), deckListCardGround, "deck card left edge"));
}

// Pieces drawn over known grounds match them: the button panel's strip
// (seen beside the buttons' rounded ends), the page bar's inside where the
// arrows and the page label sit, and the arrow tiles' corners.
TEST(SkinTemplate, PiecesMatchTheGroundsTheyAreDrawnOver)
{
    const QImage& image = generated();
    EXPECT_TRUE(allPixelsAre(image, buttonPanelStrip, windowGround, "button panel strip"));
    EXPECT_TRUE(allPixelsAre(image, pageBarMiddleStrip.adjusted(0, 13, 0, -3), windowGround, "page bar inside"));
    for (Arrow arrow : {Arrow::Next, Arrow::Previous}) {
        for (ArrowLook look : {ArrowLook::Normal, ArrowLook::MouseOver, ArrowLook::Pressed, ArrowLook::Passive}) {
            const QRect t = arrowTile(arrow, look);
            for (QPoint corner : {t.topLeft(), t.topRight(), t.bottomLeft(), t.bottomRight()})
                EXPECT_EQ(image.pixel(corner), windowGround) << where("arrow tile corner", corner.x(), corner.y());
        }
    }
    // The stage band ends after 35 rows; below it the category band is plain
    // ground, so the main window and a stage window look alike.
    EXPECT_TRUE(allPixelsAre(image, categoryBandTile.adjusted(0, 60, 0, 0), windowGround, "category band below row 60"));
    // The window buttons sit over title-strip rows 4 to 18 of both bands.
    const QRect buttonRows(0, 4, 10, 15);
    EXPECT_EQ(image.copy(buttonRows.translated(mainBandTile.topLeft())),
        image.copy(buttonRows.translated(categoryBandTile.topLeft())));
}

// On a 768-pixel window the settings grid covers the last rows of three
// previews; nothing may be drawn there.
TEST(SkinPreviews, RowsUnderTheSettingsGridAreBare)
{
    const QImage sheet = renderPreviewSheet();
    ASSERT_EQ(sheet.size(), previewSheetSize);
    for (int category : {2, 3, 9}) {
        const QPoint cell = previewCells[static_cast<std::size_t>(category)];
        const QRect covered(cell.x(), cell.y() + previewCoveredFromRow, previewCellSize.width(),
            previewCellSize.height() - previewCoveredFromRow);
        EXPECT_TRUE(allPixelsAre(sheet, covered, windowGround, "covered preview rows")) << "category " << category;
    }
}

TEST(SkinPictures, EachHasItsSizeAndStandsOnItsGround)
{
    const std::vector<NamedPicture> pictures = renderSmallPictures();
    ASSERT_EQ(pictures.size(), std::size(smallPictures));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PictureSpec& spec = smallPictures[i];
        const QImage& image = pictures[i].image;
        EXPECT_EQ(pictures[i].name, spec.name);
        EXPECT_EQ(image.size(), QSize(spec.width, spec.height)) << spec.name;
        if (qAlpha(spec.ground) == 0)
            continue; // pointers are checked below
        EXPECT_EQ(image.pixel(0, 0), spec.ground) << spec.name << " top-left";
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), spec.ground) << spec.name << " bottom-right";
    }
}

TEST(SkinPictures, PointersShowTheirTipAtTheHotSpot)
{
    for (const NamedPicture& picture : renderSmallPictures()) {
        if (!picture.name.endsWith("Cursor"))
            continue;
        ASSERT_TRUE(picture.image.hasAlphaChannel()) << qPrintable(picture.name);
        EXPECT_EQ(qAlpha(picture.image.pixel(0, 0)), 0) << qPrintable(picture.name);
        // The fingertip: ink within a pixel of the hot spot, nothing well above it.
        int near = 0;
        for (int y = cursorHotSpot.y() - 1; y <= cursorHotSpot.y() + 1; ++y) {
            for (int x = cursorHotSpot.x() - 1; x <= cursorHotSpot.x() + 1; ++x)
                near += qAlpha(picture.image.pixel(x, y)) > 128;
        }
        EXPECT_GT(near, 0) << qPrintable(picture.name);
        EXPECT_EQ(qAlpha(picture.image.pixel(cursorHotSpot.x(), cursorHotSpot.y() - 4)), 0) << qPrintable(picture.name);
    }
}

// The program carries the pictures as committed files: they must be what
// the generator draws now (run `talvendo_skin generate resources/skin`
// after changing the art).
TEST(SkinResources, CommittedPicturesMatchTheGenerator)
{
    auto loaded = [](const char* name) {
        return QImage(picturePath(name)).convertToFormat(QImage::Format_ARGB32);
    };
    const QImage committedTemplate = loaded("pSablon");
    ASSERT_FALSE(committedTemplate.isNull()) << "resource " << qPrintable(picturePath("pSablon")) << " missing";
    EXPECT_TRUE(committedTemplate == generated().convertToFormat(QImage::Format_ARGB32)) << "pSablon";
    EXPECT_TRUE(loaded("pEkranlar") == renderPreviewSheet().convertToFormat(QImage::Format_ARGB32)) << "pEkranlar";
    for (const NamedPicture& picture : renderSmallPictures()) {
        const QImage committed = loaded(qPrintable(picture.name));
        ASSERT_FALSE(committed.isNull()) << qPrintable(picture.name) << " missing";
        EXPECT_TRUE(committed == picture.image.convertToFormat(QImage::Format_ARGB32)) << qPrintable(picture.name);
    }
}

} // namespace

namespace {

// The template the program starts with is the committed picture, pixel for
// pixel, used from the program's own memory rather than decoded.
TEST(SkinResources, TheRawTemplateIsThePicture)
{
    const QImage raw = talvendo::loadSkinPicture("pSablon");
    const QImage png = QImage(picturePath("pSablon")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(raw.format(), QImage::Format_RGB32);
    EXPECT_TRUE(raw == png);
    const QResource resource(QStringLiteral(":/skin/pSablon.raw"));
    ASSERT_TRUE(resource.isValid());
    EXPECT_EQ(raw.constBits(), resource.data() + 16) << "used where it lies";
}

} // namespace

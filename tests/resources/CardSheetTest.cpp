#include "resources/ResourcePaths.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

// The two Speed Cards sheets: 13 by 4 faces of 169 by 267 pixels, ace to
// king across, hearts, diamonds, spades and clubs down.
namespace {

constexpr int cardW = 169, cardH = 267;

QImage card(const QImage& sheet, int rank, int suit)
{
    return sheet.copy(rank * cardW, suit * cardH, cardW, cardH).convertToFormat(QImage::Format_ARGB32);
}

bool isRed(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}

int countPixels(const QImage& image, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

double difference(const QImage& a, const QImage& b, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (area.width() * area.height());
}

TEST(CardSheets, HoldFiftyTwoRoundedCardsEach)
{
    for (int system : {1, 2}) {
        const QImage sheet(talvendo::cardSheetPath(system));
        ASSERT_EQ(sheet.size(), QSize(13 * cardW, 4 * cardH)) << "sheet " << system;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 0; rank < 13; ++rank) {
                const QImage c = card(sheet, rank, suit);
                EXPECT_LT(qAlpha(c.pixel(0, 0)), 40) << "corner of " << rank << "/" << suit << " should be rounded away";
                EXPECT_EQ(qAlpha(c.pixel(cardW / 2, 4)), 255) << "card " << rank << "/" << suit;
            }
    }
}

// Hearts and diamonds print red and spades and clubs black: checked on the
// plain pip cards, whose only colour is the suit's.
TEST(CardSheets, RedAndBlackSuitsAreOnTheirRows)
{
    const QImage sheet(talvendo::cardSheetPath(2));
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 9; ++rank) {
            const int red = countPixels(card(sheet, rank, suit), isRed);
            if (suit < 2)
                EXPECT_GT(red, 500) << "rank " << rank << " suit " << suit;
            else
                EXPECT_EQ(red, 0) << "rank " << rank << " suit " << suit;
        }
}

// More pips mean more ink: the pip cards of a suit grow darker from two to
// ten, which fails when a layout is missing or repeated.
TEST(CardSheets, PipCardsCarryMorePipsAsTheyRise)
{
    const QImage sheet(talvendo::cardSheetPath(2));
    for (int suit = 0; suit < 4; ++suit) {
        int previous = 0;
        for (int rank = 1; rank <= 9; ++rank) {
            const QImage c = card(sheet, rank, suit).copy(34, 30, cardW - 68, cardH - 60);
            const int ink = countPixels(c, [](QRgb p) { return qAlpha(p) > 200 && qRed(p) + qGreen(p) + qBlue(p) < 450; });
            EXPECT_GT(ink, previous) << "rank " << rank + 1 << " suit " << suit;
            previous = ink;
        }
    }
}

// The two systems differ only in the indices of the ace and the court cards.
TEST(CardSheets, TheSystemsDifferInTheLetterCardsOnly)
{
    const QImage one(talvendo::cardSheetPath(1)), two(talvendo::cardSheetPath(2));
    const QRect index(0, 0, 34, 40), middle(40, 60, cardW - 80, cardH - 120);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            const QImage a = card(one, rank, suit), b = card(two, rank, suit);
            const bool lettered = rank == 0 || rank >= 10;
            if (lettered)
                EXPECT_GT(difference(a, b, index), 20.0) << "rank " << rank << " suit " << suit;
            else
                EXPECT_EQ(difference(a, b, index), 0.0) << "rank " << rank << " suit " << suit;
            EXPECT_EQ(difference(a, b, middle), 0.0) << "rank " << rank << " suit " << suit;
        }
    // And no two cards of a sheet are the same picture.
    std::vector<QImage> thumbs;
    for (int i = 0; i < 52; ++i)
        thumbs.push_back(card(two, i % 13, i / 13).scaled(cardW / 3, cardH / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QRect all(0, 0, thumbs[0].width(), thumbs[0].height());
    for (int i = 0; i < 52; ++i)
        for (int j = i + 1; j < 52; ++j)
            EXPECT_GT(difference(thumbs[static_cast<std::size_t>(i)], thumbs[static_cast<std::size_t>(j)], all), 1.0)
                << "cards " << i + 1 << " and " << j + 1;
}

} // namespace

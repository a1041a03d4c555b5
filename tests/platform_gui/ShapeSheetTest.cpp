#include "platform/Messages.h"
#include "platform/gui/PictureAsset.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace talvendo;

// The shape sheets the build draws beside the program, read back through
// the program's own loader: what the competitor will see.
namespace {

constexpr int shapeCount = 314;

QImage loadSheet(int side)
{
    const QString path = QDir(QStringLiteral(TALVENDO_BUILD_DIR)).filePath(QStringLiteral("%1x%1-All.tvd").arg(side));
    return loadPictureAssetFile(path);
}

// A tile as it looks at a glance: how much ink each of 30 by 30 blocks
// holds (0 white paper, 1 full colour) and the colour of the ink.
constexpr int glance = 30;

struct Glance {
    std::vector<float> ink;
    std::array<double, 3> lab{}; // colour of the ink, CIE L*a*b*
    float coverage = 0;          // share of blocks with some ink
};

std::array<double, 3> labOf(double r, double g, double b)
{
    auto linear = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double R = linear(r), G = linear(g), B = linear(b);
    const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
    const double y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
    const double z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

Glance glanceOf(const QImage& sheet, int n, int side)
{
    const QImage tile = sheet.copy((n % 5) * side, (n / 5) * side, side, side).convertToFormat(QImage::Format_RGB32);
    Glance g;
    g.ink.assign(glance * glance, 0.0f);
    const int block = side / glance;
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int y = 0; y < glance * block; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        for (int x = 0; x < glance * block; ++x) {
            const QRgb px = line[x];
            const float ink = static_cast<float>(255 - std::min({qRed(px), qGreen(px), qBlue(px)})) / 255.0f;
            g.ink[static_cast<std::size_t>((y / block) * glance + x / block)] += ink / static_cast<float>(block * block);
            if (ink > 0.5f) {
                sum[0] += qRed(px);
                sum[1] += qGreen(px);
                sum[2] += qBlue(px);
                weight += 1;
            }
        }
    }
    if (weight > 0)
        g.lab = labOf(sum[0] / weight, sum[1] / weight, sum[2] / weight);
    for (float ink : g.ink)
        g.coverage += ink > 0.1f ? 1.0f / static_cast<float>(g.ink.size()) : 0.0f;
    return g;
}

// How differently two tiles are inked, 0 (the same silhouette and fill) to 1
// (no ink in common).
float inkDistance(const Glance& a, const Glance& b)
{
    double diff = 0, total = 0;
    for (std::size_t i = 0; i < a.ink.size(); ++i) {
        diff += std::abs(a.ink[i] - b.ink[i]);
        total += std::max(a.ink[i], b.ink[i]);
    }
    return total > 0 ? static_cast<float>(diff / total) : 0.0f;
}

// Colour difference of the inks (CIE76); about 40 to 55 between colours
// that are taken for each other in a hurry (red and orange, blue and
// purple), above 60 between those that are not.
double colourDistance(const Glance& a, const Glance& b)
{
    const double dl = a.lab[0] - b.lab[0], da = a.lab[1] - b.lab[1], db = a.lab[2] - b.lab[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

class ShapeSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        small = new QImage(loadSheet(150));
        large = new QImage(loadSheet(400));
    }
    static void TearDownTestSuite()
    {
        delete small;
        delete large;
    }
    static QImage* small;
    static QImage* large;
};

QImage* ShapeSheetTest::small = nullptr;
QImage* ShapeSheetTest::large = nullptr;

TEST_F(ShapeSheetTest, BothSheetsHoldSixtyThreeRowsOfFiveTiles)
{
    EXPECT_EQ(small->size(), QSize(750, 9450));
    EXPECT_EQ(large->size(), QSize(2000, 25200));
    // Kept at sixteen bits a pixel: half of what the decoder hands over.
    EXPECT_EQ(large->format(), QImage::Format_RGB16);
}

TEST_F(ShapeSheetTest, EveryShapeIsReadableAndNoTwoAreAlikeAtAGlance)
{
    ASSERT_FALSE(small->isNull());
    std::vector<Glance> tiles;
    for (int n = 0; n < shapeCount; ++n)
        tiles.push_back(glanceOf(*small, n, 150));

    for (int n = 0; n < shapeCount; ++n) {
        const float coverage = tiles[static_cast<std::size_t>(n)].coverage;
        EXPECT_GT(coverage, 0.08f) << "shape " << n << " is too small to read";
        EXPECT_LT(coverage, 0.75f) << "shape " << n << " fills its tile";
    }
    // The last slot of the last row stays empty.
    EXPECT_LT(glanceOf(*small, shapeCount, 150).coverage, 0.01f);

    // Two shapes are too alike when they are inked in nearly the same places
    // (the same or a similar silhouette in the same fill) with colours that
    // can be taken for each other.
    constexpr float sameInk = 0.12f;
    constexpr double sameColour = 58.0;
    struct Pair {
        double score;
        int a, b;
    };
    std::vector<Pair> pairs;
    for (int i = 0; i < shapeCount; ++i)
        for (int j = i + 1; j < shapeCount; ++j) {
            const Glance& x = tiles[static_cast<std::size_t>(i)];
            const Glance& y = tiles[static_cast<std::size_t>(j)];
            const float ink = inkDistance(x, y);
            const double colour = colourDistance(x, y);
            EXPECT_FALSE(ink < sameInk && colour < sameColour)
                << "shapes " << i << " and " << j << " are too alike: ink distance " << ink << ", colour distance " << colour;
            pairs.push_back({std::max(ink / sameInk, static_cast<float>(colour / sameColour)), i, j});
        }
    std::partial_sort(pairs.begin(), pairs.begin() + 6, pairs.end(), [](const Pair& x, const Pair& y) { return x.score < y.score; });
    std::printf("closest pairs (1 = too alike):");
    for (int i = 0; i < 6; ++i)
        std::printf(" %d-%d %.2f", pairs[static_cast<std::size_t>(i)].a, pairs[static_cast<std::size_t>(i)].b,
                    pairs[static_cast<std::size_t>(i)].score);
    std::printf("\n");
}

TEST_F(ShapeSheetTest, BothSheetsShowTheSameDrawing)
{
    ASSERT_FALSE(small->isNull());
    ASSERT_FALSE(large->isNull());
    for (int n = 0; n < shapeCount; ++n) {
        const QImage scaled = large->copy((n % 5) * 400, (n / 5) * 400, 400, 400)
                                  .scaled(150, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const Glance big = glanceOf(scaled, 0, 150);
        const Glance tile = glanceOf(*small, n, 150);
        EXPECT_LT(inkDistance(big, tile), 0.08f) << "shape " << n;
        EXPECT_LT(colourDistance(big, tile), 15.0) << "shape " << n;
    }
}

} // namespace

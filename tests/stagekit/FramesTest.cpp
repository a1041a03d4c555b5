#include "stagekit/Frames.h"

#include <QPainter>
#include <optional>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

// A template whose every pixel names its own position, so each painted
// pixel tells where in the template it was copied from.
QImage coordinateTemplate()
{
    QImage t(1280, 800, QImage::Format_ARGB32);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            t.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) | ((y >> 8) << 4)));
    return t;
}

const QImage& templ()
{
    static const QImage t = coordinateTemplate();
    return t;
}

QPoint sourceOf(QRgb pixel)
{
    return {qRed(pixel) | ((qBlue(pixel) & 15) << 8), qGreen(pixel) | ((qBlue(pixel) >> 4) << 8)};
}

QImage paintFrame(const QRectF& control, FramePieces pieces, QSize target = {300, 200})
{
    QImage image(target, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintOutsideFrame(p, templ(), control, pieces);
    return image;
}

bool painted(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}

// Where the finished skin frame of a whole-pixel rectangle takes each of
// its pixels from: the corners as they are (the later corner over the
// earlier), and between them the four bands, tiled from the rectangle's
// near edges.
std::optional<QPoint> expectedSource(const QRect& r, int x, int y)
{
    const int L = r.x(), T = r.y(), W = r.width(), H = r.height();
    const auto in = [&](int left, int top) { return x >= left && x < left + 10 && y >= top && y < top + 10; };
    if (in(L + W - 6, T + H - 6))
        return QPoint(650 + x - (L + W - 6), 359 + y - (T + H - 6));
    if (in(L - 4, T + H - 6))
        return QPoint(544 + x - (L - 4), 359 + y - (T + H - 6));
    if (in(L + W - 6, T - 4))
        return QPoint(650 + x - (L + W - 6), 282 + y - (T - 4));
    if (in(L - 4, T - 4))
        return QPoint(544 + x - (L - 4), 282 + y - (T - 4));
    const int mx = ((x - L) % 4 + 4) % 4;
    const int my = ((y - T) % 4 + 4) % 4;
    if (y >= T - 4 && y < T && x >= L - 4 && x < L + W + 4)
        return QPoint(562 + mx, 282 + y - (T - 4));
    if (y >= T + H && y < T + H + 4 && x >= L - 4 && x < L + W + 4)
        return QPoint(562 + mx, 365 + y - (T + H));
    if (x >= L - 4 && x < L && y >= T - 4 && y < T + H + 4)
        return QPoint(544 + x - (L - 4), 303 + my);
    if (x >= L + W && x < L + W + 4 && y >= T - 4 && y < T + H + 4)
        return QPoint(656 + x - (L + W), 303 + my);
    return std::nullopt;
}

TEST(Frames, SkinFrameShowsTheTemplatePixelOfEveryPlace)
{
    const QRect rects[] = {{100, 50, 30, 20}, {100, 50, 32, 20}, {100, 50, 33, 21}, {40, 30, 12, 12},
                           {40, 30, 13, 100}, {20, 20, 250, 150}};
    for (const QRect& r : rects) {
        const QImage image = paintFrame(r, FramePieces::Skin);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const auto expected = expectedSource(r, x, y);
                ASSERT_EQ(painted(image, x, y), expected.has_value())
                    << "rect " << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << " at " << x
                    << ',' << y;
                if (expected) {
                    ASSERT_EQ(sourceOf(image.pixel(x, y)), *expected) << "at " << x << ',' << y;
                }
            }
    }
}

TEST(Frames, FrameOfThirtyByTwentyCoversSixHundredEightPixels)
{
    const QImage image = paintFrame(QRect(100, 50, 30, 20), FramePieces::Skin);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += painted(image, x, y);
    EXPECT_EQ(count, 608);
    EXPECT_TRUE(painted(image, 96, 46));
    EXPECT_TRUE(painted(image, 133, 73));
    EXPECT_FALSE(painted(image, 106, 56)); // inside, beyond the corner squares
}

TEST(Frames, TinyAndEmptyRectanglesShowOnlyTheirCorners)
{
    // 2 x 2: the bottom-right corner, drawn last, covers the other three.
    QImage image = paintFrame(QRectF(30, 30, 2, 2), FramePieces::Skin);
    EXPECT_EQ(sourceOf(image.pixel(26, 26)), QPoint(650, 359));
    EXPECT_FALSE(painted(image, 36, 36));
    // 0 x 0: a 12 x 12 square from 6 pixels up and left.
    image = paintFrame(QRectF(30, 30, 0, 0), FramePieces::Skin);
    EXPECT_TRUE(painted(image, 24, 24));
    EXPECT_TRUE(painted(image, 35, 35));
    EXPECT_FALSE(painted(image, 36, 30));
    EXPECT_FALSE(painted(image, 23, 30));
}

TEST(Frames, HalfPixelPositionsRoundToTheEvenPixel)
{
    // Left 14.5: the first top tile and the top-left corner both land at 10.
    const QImage image = paintFrame(QRectF(14.5, 20, 30, 20), FramePieces::Skin);
    EXPECT_EQ(sourceOf(image.pixel(10, 16)), QPoint(544, 282));
    EXPECT_FALSE(painted(image, 9, 16));
    // Width 30.5 ends at 44.5 + 4: the right corner starts at round(38.5) = 38.
    const QImage wide = paintFrame(QRectF(14, 20, 30.5, 20), FramePieces::Skin);
    EXPECT_EQ(sourceOf(wide.pixel(38, 16)), QPoint(650, 282));
}

TEST(Frames, PlainFrameCoversExactlyWhatTheSkinFrameCovered)
{
    for (const QRectF r : {QRectF(100, 50, 30, 20), QRectF(14.5, 20.5, 33, 7), QRectF(60, 60, 0, 0)}) {
        const QImage skinFrame = paintFrame(r, FramePieces::Skin);
        const QImage plainFrame = paintFrame(r, FramePieces::Plain);
        for (int y = 0; y < skinFrame.height(); ++y)
            for (int x = 0; x < skinFrame.width(); ++x) {
                ASSERT_EQ(painted(skinFrame, x, y), painted(plainFrame, x, y)) << x << ',' << y;
                if (painted(plainFrame, x, y)) {
                    const QPoint from = sourceOf(plainFrame.pixel(x, y));
                    ASSERT_TRUE(from.x() >= 65 && from.x() < 75 && from.y() >= 65 && from.y() < 75) << x << ',' << y;
                }
            }
    }
}

TEST(Frames, InsideFrameLiesFlushWithTheBoxEdges)
{
    for (const QSize size : {QSize(128, 148), QSize(130, 150)}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paintInsideFrame(p, templ(), QSizeF(size));
        }
        const int W = size.width(), H = size.height();
        EXPECT_EQ(sourceOf(image.pixel(0, 0)), QPoint(544, 282));
        EXPECT_EQ(sourceOf(image.pixel(W - 10, 0)), QPoint(650, 282));
        EXPECT_EQ(sourceOf(image.pixel(0, H - 10)), QPoint(544, 359));
        EXPECT_EQ(sourceOf(image.pixel(W - 1, H - 1)), QPoint(659, 368));
        EXPECT_EQ(sourceOf(image.pixel(13, 2)), QPoint(563, 284));     // top band
        EXPECT_EQ(sourceOf(image.pixel(13, H - 1)), QPoint(563, 368)); // bottom band
        EXPECT_EQ(sourceOf(image.pixel(1, 21)), QPoint(545, 304));     // left band
        EXPECT_EQ(sourceOf(image.pixel(W - 4, 21)), QPoint(656, 304)); // right band, from its own edge
        EXPECT_FALSE(painted(image, W / 2, H / 2));
    }
}

} // namespace

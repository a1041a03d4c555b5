#include "categories/flash/FlashLayout.h"

#include "platform/Rounding.h"

namespace talvendo {

namespace {

int whole(double value)
{
    return static_cast<int>(roundToWhole(value));
}

// Half of a whole number of pixels, rounded.
int halfOf(int pixels)
{
    return whole(pixels / 2.0);
}

constexpr int twipsPerPixel = 15;

} // namespace

MemorizationLayout memorizationLayout(int width, int height)
{
    MemorizationLayout l;
    l.pSoru = QRect(halfOf(width - 800), whole((height - 616) / 2.0 + 60), 800, 500);
    const int belowDigits = l.pSoru.top() + l.pSoru.height() + 20;
    l.btnFinish = QRect(l.pSoru.left() + l.pSoru.width() - 70, belowDigits, 140, 50);
    l.btnBack = QRect(l.pSoru.left() - 70, belowDigits, 140, 50);
    return l;
}

QPoint emblemPosition(int digitAreaWidth, int digitAreaHeight)
{
    return {halfOf(digitAreaWidth - emblemSize.width()), halfOf(digitAreaHeight - emblemSize.height())};
}

int gridExtentPixels(int fixedTwips, int eachTwips, int count)
{
    int sum = whole(static_cast<double>(fixedTwips) / twipsPerPixel);
    for (int i = 0; i < count; ++i)
        sum = whole(sum + static_cast<double>(eachTwips) / twipsPerPixel);
    return sum;
}

QSize recallGridSize()
{
    return {gridExtentPixels(recallLabelColTwips, recallDigitColTwips, 25),
            gridExtentPixels(recallHeaderRowTwips, recallDigitRowTwips, 24)};
}

RecallLayout recallLayout(int width, int height)
{
    RecallLayout l;
    const QSize grid = recallGridSize();
    l.gCevap = QRect(halfOf(width - grid.width()), whole((height - (grid.height() + 116)) / 2.0 + 93), grid.width(),
                     grid.height());
    l.btnFinish = QRect(l.gCevap.left() + grid.width() - 140, l.gCevap.top() - 60, 140, 50);
    return l;
}

QSize resultsGridSize()
{
    return {gridExtentPixels(resultsLabelColTwips, resultsDigitColTwips, 25),
            gridExtentPixels(resultsHeaderRowTwips, resultsDigitRowTwips, 24)};
}

ResultsLayout resultsLayout(int width, int height)
{
    ResultsLayout l;
    const QSize grid = resultsGridSize();
    const int y0 = halfOf(height - (grid.height() + 155 + 25 + 30));
    const int left = halfOf(width - grid.width());
    const int top = height - (grid.height() + 25 + 30 + y0);
    l.gSonuclar = QRect(left, top, grid.width(), grid.height());
    const int scoreTop = top - 120;
    l.scoreOnLeft = !(top - 110 - 10 < 60);
    if (l.scoreOnLeft) {
        l.gScore = QRect(left, scoreTop, 700, 110);
        l.btnFinish = QRect(left + grid.width() - 150, scoreTop + 110 - 50, 150, 50);
    } else {
        l.gScore = QRect(left + grid.width() - 700, scoreTop, 700, 110);
        l.btnFinish = QRect(left, scoreTop + 110 - 50, 150, 50);
    }
    l.gAciklama = QRect(25, top + grid.height() + 10, width - 50, 20);
    return l;
}

} // namespace talvendo

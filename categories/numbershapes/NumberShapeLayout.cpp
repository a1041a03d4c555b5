/*
 * Computes the controls' rectangles for the three number-and-shape windows from the inner size,
 * centring with half() and stacking parts by fixed gaps. The results grid's pixel size comes from
 * its twip measures, which are computed once and then reused. That size drives where the score
 * table, FINISH and the detail panel go.
 */
#include "categories/numbershapes/NumberShapeLayout.h"

#include "platform/Rounding.h"

namespace talvendo::numbershapes {

namespace {

int half(int value)
{
    // Halves are passed through roundToWhole instead of being truncated.
    return static_cast<int>(roundToWhole(value / 2.0));
}

constexpr int twipsPerPixel = 15;

} // namespace

MemorizationLayout memorizationLayout(int W, int /*H*/)
{
    MemorizationLayout l;
    // At W = 1280: pSoru is (240, 100, 800, 200), pSekil starts at y 310, and both buttons' tops
    // are 310 + 400 - 50 = 660, with FINISH at x 1060 and BACK at x 80.
    l.pSoru = QRect(half(W - 800), 100, 800, 200);
    l.pSekil = QRect(l.pSoru.left(), l.pSoru.top() + l.pSoru.height() + 10, 800, 400);
    const int buttonTop = l.pSekil.top() + l.pSekil.height() - 50;
    l.btnFinish = QRect(l.pSekil.left() + l.pSekil.width() + 20, buttonTop, 140, 50);
    l.btnBack = QRect(l.pSekil.left() - 160, buttonTop, 140, 50);
    return l;
}

RecallLayout recallLayout(int W, int /*H*/)
{
    RecallLayout l;
    l.pSoru = QRect(half(W - 800), 150, 800, 300);
    // 975 is five steps of 165 plus one box of 150, so the six boxes with 15-pixel gaps are
    // centred together; the row starts 60 below pSoru, at y 510.
    const int left = half(W - 975);
    const int top = l.pSoru.top() + l.pSoru.height() + 60;
    for (int i = 0; i < 6; ++i)
        l.pSekil[static_cast<std::size_t>(i)] = QRect(left + 165 * i, top, 150, 150);
    l.btnFinish = QRect(l.pSoru.left() + l.pSoru.width() - 140, l.pSoru.top() - 80, 140, 50);
    return l;
}

QRect selectionFrame(const QRect& box)
{
    return {box.left() - 10, box.top() - 10, 170, 170};
}

const OverviewGeometry& overviewGeometry()
{
    static const OverviewGeometry geometry = [] {
        OverviewGeometry g;
        // 1500 + 25 * 510 = 14250 twips, which is 950 pixels.
        g.columnTwips.fill(510);
        g.columnTwips[0] = 1500;
        // The header row is twice a plain row's 180 twips; question rows are
        // 1.75 times it.
        const int plainRow = 180;
        // 1.75 * 180 = 315 twips per question row; 360 + 12 * 315 = 4140 twips, which is 276
        // pixels.
        g.rowTwips.fill(static_cast<int>(roundToWhole(1.75 * plainRow)));
        g.rowTwips[0] = 2 * plainRow;
        // Converted and added up one at a time, the total kept to the pixel.
        auto pixels = [](const auto& twips) {
            long long total = 0;
            for (int t : twips)
                total = roundToWhole(static_cast<double>(total) + static_cast<double>(t) / twipsPerPixel);
            return static_cast<int>(total);
        };
        g.pixels = QSize(pixels(g.columnTwips), pixels(g.rowTwips));
        return g;
    }();
    return geometry;
}

ResultsLayout resultsLayout(int W, int H)
{
    ResultsLayout l;
    const QSize grid = overviewGeometry().pixels;
    // m splits the height left over around the grid plus 70; the grid's bottom ends up 55 + m
    // above H.
    const int m = half(H - (grid.height() + 70));
    l.gSonuclar = QRect(half(W - grid.width()), H - (grid.height() + 25 + 30 + m), grid.width(), grid.height());

    const int scoreTop = l.gSonuclar.top() - 130;
    const QSize score(700, 120);
    const QSize finish(150, 50);
    // FINISH is 70 below the score table's top, so the bottoms of the two are level.
    const int finishTop = scoreTop + score.height() - finish.height();
    // Without room above the grid the score table moves to the right and
    // FINISH to the left.
    if (scoreTop >= 60) {
        l.gScore = QRect(QPoint(l.gSonuclar.left(), scoreTop), score);
        l.btnFinish = QRect(QPoint(l.gSonuclar.left() + grid.width() - finish.width(), finishTop), finish);
    } else {
        l.gScore = QRect(QPoint(l.gSonuclar.left() + grid.width() - score.width(), scoreTop), score);
        l.btnFinish = QRect(QPoint(l.gSonuclar.left(), finishTop), finish);
    }
    l.pDetay = QRect(l.gSonuclar.left(), l.gSonuclar.top() + grid.height() + 17, grid.width(), 183);
    return l;
}

DetailPanelLayout detailPanelLayout(int innerHeight)
{
    const int below = innerHeight - detailStripHeight;
    // innerHeight - 176 is the space below the strip less one 150 tile, so the two tiles are
    // centred vertically below the strip. They sit 50 inside their 250-wide columns, at 500 and
    // 750.
    const int tileTop = half(innerHeight - 176) + detailStripHeight;
    return {
        QRect(0, detailStripHeight, 200, below),
        QRect(200, detailStripHeight, 250, below),
        QRect(500, tileTop, 150, 150),
        QRect(750, tileTop, 150, 150),
    };
}

} // namespace talvendo::numbershapes

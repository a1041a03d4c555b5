#include "categories/namesfaces/FaceLayout.h"

#include "categories/namesfaces/FaceGrid.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace talvendo::namesfaces {

namespace {

int half(double value)
{
    return static_cast<int>(roundToWhole(value));
}

constexpr int arrowSize = 60;
constexpr int labelHeight = 32;

} // namespace

PageBar pageBar(int W, int H, int strips)
{
    PageBar bar;
    bar.left = half((W - 500) / 2.0);
    bar.top = H - 91;
    bar.strips = strips;
    bar.previous = QRect(bar.left + 79, H - 78, arrowSize, arrowSize);
    bar.next = QRect(bar.left + 361, H - 78, arrowSize, arrowSize);
    const int prevRight = bar.previous.x() + bar.previous.width();
    bar.label = QRect(prevRight + 15, bar.previous.y() + 14, bar.next.x() - prevRight - 30, labelHeight);
    return bar;
}

FacePageLayout facePageLayout(int W, int H, QSize grid, int noticeHeight)
{
    FacePageLayout l;
    l.bar = pageBar(W, H, 171);
    l.grid = QRect(half((W - grid.width()) / 2.0), half((H - grid.height()) / 2.0), grid.width(), grid.height());
    const int buttonTop = l.grid.y() - 70;
    l.finish = QRect(l.grid.x() + l.grid.width() - 140, buttonTop, 140, 50);
    int backLeft = l.grid.x();
    // BACK would cover the title.
    if (backLeft < 170 && buttonTop < 65)
        backLeft = 170;
    l.back = QRect(backLeft, buttonTop, 140, 50);
    const int t = half((H - (noticeHeight + 160)) / 2.0);
    l.notice = QRect(half((W - 700) / 2.0), t + 30, 700, noticeHeight);
    l.startRecall = QRect(half((W - 500) / 2.0), l.notice.y() + l.notice.height() + 50, 500, 50);
    return l;
}

ResultsLayout resultsLayout(int W, int H, QSize grid, int mainInnerWidth)
{
    ResultsLayout l;
    l.bar = pageBar(W, H, 172);
    // Centred with the grid the table's frame would reach into the title
    // band on a 743-pixel window.
    const int scoreTop = std::max(half((H - grid.height() - 260) / 2.0) + 30, scoreTableMinTop);
    l.score = QRect(half((W - 700) / 2.0), scoreTop, 700, 120);
    // Pushed down below the band, the grid would run into the page bar: the
    // gap under the table shrinks as far as the two frames touching.
    const int scoreBottom = l.score.y() + l.score.height();
    const int gap = std::clamp(l.bar.top - scoreBottom - grid.height(), resultsGridMinGap, resultsGridGap);
    l.grid = QRect(half((W - grid.width()) / 2.0), scoreBottom + gap, grid.width(), grid.height());
    const int finishLeft = l.grid.x() + l.grid.width() - 140;
    const int finishTop = mainInnerWidth >= wideMainWidth ? l.grid.y() - 70 : l.grid.y() + l.grid.height() + 20;
    l.finish = QRect(finishLeft, finishTop, 140, 50);
    return l;
}

} // namespace talvendo::namesfaces

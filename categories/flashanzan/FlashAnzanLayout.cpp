/*
 * Works out, in pixels, where the Flash Anzan competition and results windows place their
 * controls, from the window's inner size. Grid heights and widths are kept in twips per row or
 * column and summed before one conversion through twipsPerPixel, so rounding happens once per
 * grid. competitionLayout places the flash area, the two buttons and the two panels; the panel
 * layouts stack a grid, a box and a bar down a panel; resultsLayout centres the level grid with
 * the score table and FINISH above it.
 */
#include "categories/flashanzan/FlashAnzanLayout.h"

#include "categories/flashanzan/FlashAnzanScoring.h"
#include "platform/Rounding.h"

namespace talvendo::flashanzan {

namespace {

int halfOf(int length)
{
    return static_cast<int>(roundToWhole(length / 2.0));
}

int pixels(int twips)
{
    return static_cast<int>(roundToWhole(static_cast<double>(twips) / twipsPerPixel));
}

} // namespace

CompetitionLayout competitionLayout(int innerWidth, int innerHeight)
{
    CompetitionLayout l;
    // The flash area keeps 100 pixels on each side, 150 above and 50 below; for example, a 1200 by
    // 800 inner area gives a 1000 by 600 area at (100, 150).
    l.pZemin = QRect(100, 150, innerWidth - 200, innerHeight - 200);
    // FINISH sits at the flash area's right edge, 70 pixels above it, and BACK on the same row at
    // its left edge.
    l.btnFinish = QRect(l.pZemin.x() + l.pZemin.width() - 140, l.pZemin.y() - 70, 140, 50);
    l.btnBack = QRect(l.pZemin.x(), l.btnFinish.y(), 140, 50);
    // These rectangles are in flash-area coordinates: the preparation panel is inset 100 on every
    // side, the answer panel 150.
    l.pHazirlik = QRect(100, 100, l.pZemin.width() - 200, l.pZemin.height() - 200);
    l.pCevap = QRect(150, 150, l.pZemin.width() - 300, l.pZemin.height() - 300);
    return l;
}

int infoGridRowHeightTwips(int row)
{
    switch (row) {
    case 0: return 540;
    case 2:
    case 4:
    case 6: return 390;
    default: return 225;
    }
}

int infoGridHeight()
{
    int twips = 0;
    for (int r = 0; r < infoGridRows; ++r)
        twips += infoGridRowHeightTwips(r);
    // The twips are summed before converting, so the grid height is rounded once rather than once
    // per row.
    return pixels(twips);
}

PreparationPanelLayout preparationPanelLayout(int panelWidth)
{
    PreparationPanelLayout l;
    l.gGiris = QRect(0, 40, panelWidth, infoGridHeight());
    l.pHazirlikSureDis = QRect(halfOf(panelWidth - 300), l.gGiris.y() + l.gGiris.height() + 50, 300, 40);
    return l;
}

AnswerPanelLayout answerPanelLayout(int panelWidth)
{
    AnswerPanelLayout l;
    l.gCevap = QRect(0, 40, panelWidth, pixels(answerTitleRowTwips));
    l.txtCevap = QRect(halfOf(panelWidth - 220), l.gCevap.y() + l.gCevap.height() + 30, 220, 50);
    l.pCevapSureDis = QRect(halfOf(panelWidth - 300), l.txtCevap.y() + l.txtCevap.height() + 40, 300, 40);
    return l;
}

int levelGridColumnWidthTwips(int column)
{
    return column == 0 ? 1650 : 1020;
}

int levelGridRowHeightTwips(int row)
{
    return levelGridRowKind(row) == LevelGridRow::Spacer ? 120 : 360;
}

int levelGridWidth()
{
    int twips = 0;
    for (int c = 0; c < levelGridCols; ++c)
        twips += levelGridColumnWidthTwips(c);
    return pixels(twips);
}

int levelGridHeight()
{
    int twips = 0;
    for (int r = 0; r < levelGridRows; ++r)
        twips += levelGridRowHeightTwips(r);
    return pixels(twips);
}

int scoreGridColumnWidthTwips(int column)
{
    switch (column) {
    case 0: return 3900;
    case 1: return 4950;
    default: return 1650;
    }
}

ResultsLayout resultsLayout(int innerWidth, int innerHeight)
{
    const int gridWidth = levelGridWidth();
    const int gridHeight = levelGridHeight();
    // The level grid is centred together with the 200 pixels above it that hold the score table
    // and FINISH.
    const int y0 = halfOf(innerHeight - (gridHeight + 200));
    const int x0 = halfOf(innerWidth - gridWidth);
    ResultsLayout l;
    // The score table goes at the left only when its top stays at least 60 pixels down; for
    // example, an inner height of 700 and a grid height of 400 give y0 = 50 and a top at 85, so it
    // does. Otherwise it goes to the right and FINISH to the left.
    l.scoreAtLeft = y0 + 35 >= 60;
    if (l.scoreAtLeft) {
        l.gScore = QRect(x0, y0 + 35, 700, 100);
        // FINISH's bottom lines up with the bottom of the score table.
        l.btnFinish = QRect(x0 + gridWidth - 150, l.gScore.y() + l.gScore.height() - 50, 150, 50);
    } else {
        l.gScore = QRect(x0 + gridWidth - 700, y0 + 35, 700, 100);
        l.btnFinish = QRect(x0, l.gScore.y() + l.gScore.height() - 50, 150, 50);
    }
    l.gCevap = QRect(x0, l.gScore.y() + l.gScore.height() + 40, gridWidth, gridHeight);
    return l;
}

} // namespace talvendo::flashanzan

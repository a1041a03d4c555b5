/*
 * Computes pixel rectangles from a window's inner size and the grid pixel sizes: the competition
 * window's overview, question panel and buttons, the controls inside that panel, and the results
 * window's score table, grid and FINISH button. Each function branches by category and places
 * controls by centring and fixed offsets. whole and centred do all the rounding. panelLayout reads
 * column edges from the same question GridShape that sized the grid, so the markers and dots land
 * over digit columns.
 */
#include "categories/calculation/CalculationLayout.h"

#include "platform/Rounding.h"

namespace talvendo {

namespace {

int whole(double value)
{
    return static_cast<int>(roundToWhole(value));
}

// Half the difference, a half pixel going to the even neighbour.
int centred(int outer, int inner)
{
    // For example, centring 555 in 1280 gives 362.5, which becomes 362.
    return whole((outer - inner) / 2.0);
}

// All buttons share this height, and their bottoms align with a neighbour's.
constexpr int buttonHeight = 50;

} // namespace

CompetitionLayout competitionLayout(const CalculationParams& params, const CompetitionSizes& sizes, int W, int H)
{
    CompetitionLayout l;
    const int ovW = sizes.overviewWidth;
    const int ovH = sizes.overviewHeight;
    const int qW = sizes.questionGridWidth;
    const int qH = sizes.questionGridHeight;

    switch (params.category) {
    case Category::MentalAddition: {
        // The overview as a column at the left, the panel centred in the rest.
        l.overview = {30, whole((H - 527) / 2.0) + 30, ovW, 527};
        const int R = l.overview.right() + 20;
        // Centres the panel between the overview's right edge plus 20 and a 30-pixel right margin.
        const int X = R + whole((W - (R + qW + 8 + 30)) / 2.0);
        l.panel = {X, l.overview.y, qW + 8, qH + 8};
        const int buttonsTop = l.overview.bottom() - buttonHeight;
        l.back = {l.panel.x, buttonsTop, 130, buttonHeight};
        l.finish = {l.panel.right() - 130, buttonsTop, 130, buttonHeight};
        return l;
    }
    case Category::MentalSquareRoot: {
        // The 186 pixels cover the margins and gaps in the stack. The panel is 54 taller than its
        // grid: 50 above for markers and 4 below.
        const int T = centred(H, ovH + qH + 186);
        l.overview = {centred(W, ovW), T + 30, ovW, ovH};
        l.panel = {centred(W, qW + 8), l.overview.bottom() + 60, qW + 8, qH + 54};
        l.back = {l.panel.x, l.panel.bottom() + 40, 150, buttonHeight};
        l.finish = {l.panel.right() - 150, l.panel.bottom() + 40, 150, buttonHeight};
        return l;
    }
    case Category::MentalDivision:
    default:
        break;
    }

    // Multiplications and Division: the overview band above the panel.
    const bool oneLine = params.category == Category::MentalMultiplication && params.oneLine;
    const int T = centred(H, qH + (oneLine ? 380 : 345));
    l.overview = {centred(W, ovW), T, ovW, 191};
    // One-line panels are 89 taller than the grid, leaving 39 pixels below it for the option dots
    // at PH − 28.
    l.panel = {centred(W, qW + 8), l.overview.bottom() + (oneLine ? 70 : 100), qW + 8, qH + (oneLine ? 89 : 54)};
    if (oneLine) {
        l.back = {l.panel.x, l.panel.bottom() + 30, 150, buttonHeight};
        l.finish = {l.panel.right() - 150, l.panel.bottom() + 30, 150, buttonHeight};
    } else {
        // Stacked layouts put the buttons 30 pixels outside each side of the panel, bottoms level
        // with the panel's bottom.
        l.back = {l.panel.x - 180, l.panel.bottom() - buttonHeight, 150, buttonHeight};
        l.finish = {l.panel.right() + 30, l.panel.bottom() - buttonHeight, 150, buttonHeight};
    }
    return l;
}

PanelLayout panelLayout(const CalculationParams& params, const GridShape& questionGrid, int PW, int PH)
{
    PanelLayout p;
    constexpr int markerSize = 32;
    constexpr int markerPitch = 34;

    if (params.category == Category::MentalAddition) {
        // Additions have no markers, so the grid fills the panel inside a 4-pixel margin.
        p.grid = {4, 4, PW - 8, PH - 8};
        return p;
    }
    const bool dots = params.category == Category::MentalMultiplication && params.oneLine;
    p.grid = {4, 50, PW - 8, PH - (dots ? 89 : 54)};

    // Marker 0 over its digit column, the others leftwards a column apart.
    int marker0 = 0;
    switch (params.category) {
    case Category::MentalSquareRoot:
        // columnLeft(7) is 3270 twips, which is 218 pixels, so marker 0 sits at 4 + 218 + 1 = 223.
        // The pitch of 34 equals a 510-twip column, so each marker stays over a digit column.
        marker0 = p.grid.x + whole(questionGrid.columnLeft(7) / 15.0) + 1;
        break;
    case Category::MentalMultiplication:
        marker0 = params.oneLine ? p.grid.x + whole(questionGrid.columnLeft(17) / 15.0) + 1 : p.grid.right() - 40;
        break;
    default:
        marker0 = p.grid.right() - 40;
        break;
    }
    for (int i = 0; i < params.markerCount; ++i)
        p.markers.push_back({marker0 - markerPitch * i, p.grid.y - 40, markerSize, markerSize});

    if (params.category == Category::MentalMultiplication && params.optionDots) {
        const double column1 = questionGrid.columnWidths[1] / 15.0;
        const double column9 = questionGrid.columnWidths[9] / 15.0;
        // With 510-twip columns, column 1 is 34 pixels wide, so d is 7.
        const int d = whole((column1 - 20) / 2.0); // centres a dot in a digit column
        for (int i = 0; i < 16; ++i) {
            // The i / 8 term shifts dots 8 to 15 by column 9's width, skipping that column. Dot 0
            // lands at 6 + 4 + 7 = 17.
            const double left = (i / 8) * column9 + questionGrid.columnLeft(1) / 15.0 + p.grid.x + d + markerPitch * i;
            p.dots.push_back({whole(left), PH - 28, 20, 20});
        }
    }
    return p;
}

ResultsLayout resultsLayout(CategoryId category, int gridWidth, int gridHeight, int W, int H)
{
    ResultsLayout l;
    switch (category) {
    case Category::MentalAddition: {
        // The grid is a fixed 556 pixels high, whatever gridHeight is. L stays fractional until
        // each use is rounded.
        const int t = whole((H - 736) / 2.0);
        const double L = (W - gridWidth) / 2.0;
        const int top = t + 35;
        // When H is 785, the offset 24.5 rounds to 24 and top is 59, so the score goes right. When
        // H is 786, top is 60 and the sides swap.
        if (top < 60) {
            l.score = {whole(L + gridWidth - 700), top, 700, 100};
            l.finish = {whole(L), l.score.bottom() - buttonHeight, 150, buttonHeight};
        } else {
            l.score = {whole(L), top, 700, 100};
            l.finish = {whole(L + gridWidth - 150), l.score.bottom() - buttonHeight, 150, buttonHeight};
        }
        l.grid = {whole(L), l.score.bottom() + 20, gridWidth, 556};
        return l;
    }
    case Category::MentalSquareRoot: {
        // The 305 covers the score's 140 pixels, the button's 50 and the gaps in the column.
        const int T = centred(H, gridHeight + 305);
        l.score = {centred(W, 700), T + 30, 700, 140};
        l.grid = {centred(W, gridWidth), l.score.bottom() + 30, gridWidth, gridHeight};
        l.finish = {centred(W, 150), l.grid.bottom() + 30, 150, buttonHeight};
        return l;
    }
    default:
        l.score = {centred(W, 700), 90, 700, 140};
        l.grid = {centred(W, gridWidth), l.score.bottom() + 80, gridWidth, gridHeight};
        l.finish = {centred(W, 150), l.grid.bottom() + 50, 150, buttonHeight};
        return l;
    }
}

} // namespace talvendo

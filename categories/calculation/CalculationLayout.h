#pragma once

#include "categories/calculation/CalculationGrids.h"
#include "categories/calculation/CalculationParams.h"

#include <vector>

namespace talvendo {

// A control's place in pixels: left, top, width, height.
struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// Where LayoutForm of a competition window puts the overview, the
// question panel pSoruAlt and the buttons for an inner size W x H (the
// chrome and the clock are the stage kit's). Half pixels round to even.
struct CompetitionLayout {
    LayoutRect overview;
    LayoutRect panel;
    LayoutRect back;
    LayoutRect finish;
};
CompetitionLayout competitionLayout(const CalculationParams& params, const CompetitionSizes& sizes, int W, int H);

// What pSoruAlt_Resize places inside the panel of inner size PW x PH: the
// question grid, the markers (marker 0 first) and MM format 2's option
// dots (dot 0 first).
struct PanelLayout {
    LayoutRect grid;
    std::vector<LayoutRect> markers;
    std::vector<LayoutRect> dots;
};
PanelLayout panelLayout(const CalculationParams& params, const GridShape& questionGrid, int PW, int PH);

// Where the results window puts the score table, the results grid and
// FINISH for an inner size W x H and the grid's pixel size.
//   MM, MD: a fixed column: score at top 90, grid 80 below, FINISH 50 below.
//   MA: score table and FINISH side by side above the grid, swapping sides
//       between windows up to 785 pixels high and higher ones.
//   SR: one column centred vertically.
struct ResultsLayout {
    LayoutRect score;
    LayoutRect grid;
    LayoutRect finish;
};
ResultsLayout resultsLayout(CategoryId category, int gridWidth, int gridHeight, int W, int H);

} // namespace talvendo

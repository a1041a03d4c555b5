#pragma once

namespace talvendo {

class FlexGrid;

// A grid of the stage windows that only shows text (score tables, notices,
// information rows): no fixed rows or columns, bold Tahoma, no grid lines,
// no scroll bars, no current cell, no editing and never the focus.
void styleShowingGrid(FlexGrid& grid);

} // namespace talvendo

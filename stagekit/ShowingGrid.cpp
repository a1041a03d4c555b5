#include "stagekit/ShowingGrid.h"

#include "platform/gui/FlexGrid.h"

namespace talvendo {

void styleShowingGrid(FlexGrid& g)
{
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setGridLines(FlexGridLines::None);
    g.setScrollBars(FlexScrollBars::None);
    g.setHighLight(FlexHighLight::Never);
    g.setFocusRect(FlexFocusRect::None);
    g.setEditable(FlexEdit::None);
    g.setFocusPolicy(Qt::NoFocus);
}

} // namespace talvendo

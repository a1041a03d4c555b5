#pragma once

#include "categories/calculation/CalculationGrids.h"
#include "categories/calculation/CalculationScoring.h"
#include "stagekit/StageWindow.h"

#include <pugixml.hpp>

namespace talvendo {

class FlexGrid;

// frmMentalSquareRoot_Fin: scores the run digit by digit while it loads
// (writing each question's correct digits and points), then shows the score
// table and a table of the ten questions in two bands: the radicand under
// its root sign, the correct root, the typed answer, the correct digits and
// the points. FINISH goes back to the settings page.
class SquareRootResultsWindow : public StageWindow {
    Q_OBJECT
public:
    SquareRootResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    const GridShape gridShape;
    pugi::xml_node categoryNode;
    CalculationScore score;
    int gridWidth = 0;
    int gridHeight = 0;

    FlexGrid* gScore = nullptr;
    FlexGrid* gTumSorular = nullptr;

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;

private:
    void fillResultsGrid();
};

} // namespace talvendo

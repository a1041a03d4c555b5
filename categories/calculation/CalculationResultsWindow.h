#pragma once

#include "categories/calculation/CalculationGrids.h"
#include "categories/calculation/CalculationScoring.h"
#include "stagekit/StageWindow.h"

#include <pugixml.hpp>

namespace talvendo {

class FlexGrid;

// The score table gScore of every calculation results window: SCORE and
// the score above, the used time beside it.
void buildScoreTable(FlexGrid& gScore, CategoryId category, const CalculationScore& score);

// frmMentalMultiplication_Fin, frmMentalAddition_Fin and
// frmMentalDivision_Fin: one results window over the category. It scores
// the run while it loads (the cleaned answers go back into the document),
// then shows the score table and the ten questions in two bands of blocks,
// each with its numbers, the correct answer and the competitor's answer in
// red, or a tick for a right one. FINISH goes back to the settings page.
class CalculationResultsWindow : public StageWindow {
    Q_OBJECT
public:
    CalculationResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    const CategoryId category;
    // Decided once at load from the main window's width.
    const bool narrow;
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

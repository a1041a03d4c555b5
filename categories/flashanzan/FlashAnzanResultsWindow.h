#pragma once

#include "categories/flashanzan/FlashAnzanScoring.h"
#include "stagekit/StageWindow.h"

#include <pugixml.hpp>

namespace talvendo {

class FlexGrid;

// frmFlashAnzan_Fin: the run scored once when the window loads, the score
// and the used time above the grid of the levels' points, band by band.
class FlashAnzanResultsWindow : public StageWindow {
    Q_OBJECT
public:
    FlashAnzanResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    pugi::xml_node categoryNode;
    flashanzan::FlashAnzanScore score;
    int gridWidth = 0;  // of the level grid, in pixels
    int gridHeight = 0;

    FlexGrid* gScore = nullptr;
    FlexGrid* gCevap = nullptr; // the level grid

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;

private:
    void fillScoreGrid();
    void fillLevelGrid();
};

} // namespace talvendo

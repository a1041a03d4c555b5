#pragma once

#include "categories/flash/FlashCategory.h"
#include "categories/flash/FlashScoring.h"
#include "stagekit/StageWindow.h"

namespace talvendo {

// frmFlashNumbers_Fin and frmSpokenNumbers_Fin: the recall scored, the
// score and the two stage times, and all 600 digits, each cell coloured
// right, wrong or empty. FINISH goes back to the settings page.
class FlashResultsWindow : public StageWindow {
    Q_OBJECT
public:
    FlashResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    const FlashCategoryParams& params;
    FlashScore score;
    FlexGrid* gSonuclar = nullptr;
    FlexGrid* gScore = nullptr;
    FlexGrid* gAciklama = nullptr;

    void gSonuclar_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;

private:
    void fillResultsGrid();
    void fillScoreTable();
};

} // namespace talvendo

#pragma once

#include "categories/cards/CardScoring.h"
#include "categories/cards/CardSettings.h"
#include "stagekit/StageWindow.h"

namespace talvendo::cards {

// frmSpeedCards_Fin: the run scored while the window loads; the score and
// the two times above, and every deck position with the card to recall
// beside the card given (a tick when right, " - " when none).
class CardResultsWindow : public StageWindow {
    Q_OBJECT
public:
    CardResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    SpeedCardsScore score;
    CardSettings settings;
    FlexGrid* gScore = nullptr;
    FlexGrid* gSonuclar = nullptr;

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;

private:
    void fillScoreTable();
    void fillResultsGrid();
};

} // namespace talvendo::cards

#pragma once

#include "categories/flash/FlashCategory.h"
#include "categories/flash/FlashRecall.h"
#include "stagekit/StageWindow.h"

namespace talvendo {

// frmFlashNumbers_Rec and frmSpokenNumbers_Rec: the 600 digits typed back
// in order into 24 rows of 25 cells. A digit fills the current cell and
// the cursor moves on; nothing else typed changes a cell. The header row
// numbers the digits of the current row.
class FlashRecallWindow : public StageWindow {
    Q_OBJECT
public:
    FlashRecallWindow(const StageWindowFacts& facts, QWidget* parent);

    const FlashCategoryParams& params;
    FlexGrid* gCevap = nullptr;
    const RecallAnswers& answers() const { return answers_; }

    void gCevap_KeyPress(int& keyAscii);
    void gCevap_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;
    void recordAnswers() override;

private:
    RecallAnswers answers_;
};

} // namespace talvendo

#pragma once

#include "categories/digits/DigitPageGrid.h"
#include "stagekit/StageWindow.h"

namespace talvendo {

// frmNumberMrth_Rec and frmBinary_Rec: the empty copy of the digit pages,
// typed back digit by digit while the cursor runs through the groups.
class DigitRecallWindow : public StageWindow {
    Q_OBJECT
public:
    DigitRecallWindow(const StageWindowFacts& facts, QWidget* parent);

    const DigitCategoryParams& params;
    DigitSettings settings;
    DigitSheet sheet;
    FlexGrid* gCevap = nullptr;
    int currentGroup = 0;

    void gCevap_KeyPressEdit(int row, int col, int& keyAscii);
    void gCevap_BeforeEdit(int row, int col, bool& cancel);
    void gCevap_ChangeEdit();
    void gCevap_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void gCevap_AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    // Moves the cursor to the next cell of the group in its reading order,
    // or to the first cell of the next group.
    void AdvanceCursor();

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;
    void EndRecall() override;
    void recordAnswers() override;

private:
    GroupHighlighter highlighter() const;
};

} // namespace talvendo

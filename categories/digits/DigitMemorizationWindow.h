#pragma once

#include "categories/digits/DigitPageGrid.h"
#include "stagekit/StageWindow.h"

#include <memory>

namespace talvendo {

// frmNumberMrth_Mem and frmBinary_Mem: the digit pages, one group
// highlighted at a time, moved with Left, Right and Enter or by a click on
// a group already reached.
class DigitMemorizationWindow : public StageWindow {
    Q_OBJECT
public:
    DigitMemorizationWindow(const StageWindowFacts& facts, QWidget* parent);

    const DigitCategoryParams& params;
    DigitSettings settings;
    DigitSheet sheet;
    FlexGrid* gSoru = nullptr;
    int currentGroup = 0;
    int furthestGroup = 0;

    // The window sees every key before the grid; a key it uses up comes
    // back as 0.
    void Form_KeyDown(int& keyCode, int shift);
    void gSoru_MouseDown(int button, int shift, double x, double y);
    void gSoru_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void gSoru_AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    void HighlightGroup();
    void UnhighlightGroup();

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    QList<QWidget*> memorizationMaterial() const override;
    void openingStep() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveTo(int group);
    GroupHighlighter highlighter() const;
};

} // namespace talvendo

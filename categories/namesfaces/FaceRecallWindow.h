#pragma once

#include "categories/namesfaces/FaceWindow.h"

namespace talvendo::namesfaces {

// frmNamesFaces_Rec: the faces again, in the shuffled recall order, each
// with two empty answer cells under it. The competitor types the first
// names and surnames; every keystroke is stored in the competition
// document at once, so the document always holds what the screen shows.
class FaceRecallWindow : public FaceWindow {
    Q_OBJECT
public:
    FaceRecallWindow(const StageWindowFacts& facts, QWidget* parent);

    void gSoru_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void gSoru_BeforeEdit(int row, int col, bool& cancel);
    void gSoru_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void gSoru_ChangeEdit();
    void gSoru_KeyDown(int& keyCode, int shift) override;
    void gSoru_KeyDownEdit(int row, int col, int& keyCode, int shift);
    void gSoru_MouseDown(int button, int shift, double x, double y) override;
    void gSoru_GotFocus();

protected:
    void fillPage() override;
    void pageShown() override;
    bool arrowsMoveFace() const override { return false; }
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;

private:
    // The face whose block holds a cell highlighted, the old one unmarked.
    void highlightFaceOf(int row, int col);
    void moveCursor(GridCell target);
    // The cursor's cell with the editor open on it.
    void keepEditorOpen();
};

} // namespace talvendo::namesfaces

#pragma once

#include "categories/namesfaces/FaceWindow.h"

namespace talvendo::namesfaces {

// frmNamesFaces_Fin: scores the run while it loads, shows the score and the
// two stage times, and the faces in memorization order, ten to a page, each
// with its true names beside the typed ones coloured empty, right or wrong.
class FaceResultsWindow : public FaceWindow {
    Q_OBJECT
public:
    FaceResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    FlexGrid* gScore = nullptr;
    int score = 0; // 0 to 220

protected:
    void fillPage() override;
    void markBlock(int position, bool marked) override;
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;

private:
    void fillScoreTable();
};

} // namespace talvendo::namesfaces

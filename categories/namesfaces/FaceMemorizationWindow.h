#pragma once

#include "categories/namesfaces/FaceWindow.h"

namespace talvendo::namesfaces {

// frmNamesFaces_Mem: draws a new set of 110 faces while it loads and shows
// them with their names, ten to a page, until the time is up or the
// competitor finishes early and waits at the notice.
class FaceMemorizationWindow : public FaceWindow {
    Q_OBJECT
public:
    FaceMemorizationWindow(const StageWindowFacts& facts, QWidget* parent);

protected:
    void fillPage() override;
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    QList<QWidget*> memorizationMaterial() const override;
    void openingStep() override;
    void FinishEarly() override;
};

} // namespace talvendo::namesfaces

#pragma once

#include "stagekit/StageWindow.h"

namespace talvendo {

// A stage window with everything of the kit and no category content yet:
// its buttons, clock, limit, confirmations and hand-overs work, and one
// empty framed panel stands where the category's material will be.
class KitStageWindow : public StageWindow {
    Q_OBJECT
public:
    KitStageWindow(const StageWindowFacts& facts, QWidget* parent);

    QWidget* content = nullptr;

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override { return {content}; }
    QList<QWidget*> memorizationMaterial() const override;
};

// Registers a kit window for every pair of the screen protocol that opens a
// stage window; a category registers its own window over it.
void registerKitStageWindows();

} // namespace talvendo

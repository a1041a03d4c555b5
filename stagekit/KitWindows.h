#pragma once

#include "stagekit/StageWindow.h"

namespace talvendo {

// A stage window with everything of the kit and no category content: its
// buttons, clock, limit, confirmations and hand-overs work, and one empty
// framed panel stands where the category's material would be. It opens for
// a pair no category has registered a window for.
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

} // namespace talvendo

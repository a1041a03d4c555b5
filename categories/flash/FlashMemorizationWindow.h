#pragma once

#include "categories/flash/FlashCategory.h"
#include "categories/flash/FlashPresentation.h"
#include "stagekit/StageWindow.h"

namespace talvendo {

class PictureBox;

// frmFlashNumbers_Mem and frmSpokenNumbers_Mem: one digit a second, painted
// very large in the digit area or spoken while the area shows the emblem.
// The kit's clock paces the digits and plays the BEEP; this window draws
// the digits when it loads and presents the one each step asks for.
class FlashMemorizationWindow : public StageWindow {
    Q_OBJECT
public:
    FlashMemorizationWindow(const StageWindowFacts& facts, QWidget* parent);

    const FlashCategoryParams& params;
    Voice voice = Voice::English; // Spoken Numbers
    PictureBox* pSoru = nullptr;
    // The digit last presented (number 0 before the first).
    const PresentedDigit& digitOnScreen() const { return onScreen_; }

    // Paint or speak the digit last presented.
    void ShowCurrentDigit();
    void SpeakCurrentDigit();
    void pSoru_Resize();

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    QList<QWidget*> memorizationMaterial() const override;
    void pacedStep(int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PresentedDigit onScreen_;
    QFont digitFont_;
};

} // namespace talvendo

#pragma once

#include "categories/numbershapes/NumberShapeQuestions.h"
#include "stagekit/StageWindow.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <memory>

namespace talvendo {

class PictureBox;

// frmNumbersAndShapes_Mem: draws the run's 300 number-shape pairs while it
// loads and shows them one after another, the number over its shape, on
// the kit's two-second steps.
class NumberShapeMemorizationWindow : public StageWindow {
    Q_OBJECT
public:
    NumberShapeMemorizationWindow(const StageWindowFacts& facts, QWidget* parent);
    ~NumberShapeMemorizationWindow() override;

    PictureBox* pSoru = nullptr;  // the number
    PictureBox* pSekil = nullptr; // the shape, a 400 x 400 tile in the middle
    const QColor numberGround{192, 192, 255};
    const QColor shapeGround{255, 255, 255};

    // Shows item `itemIndex` (its sorupos); past the last the item on screen
    // stays.
    void ShowNextItem(int itemIndex);
    // The item on screen, 0 before the first.
    int itemOnScreen() const { return itemOnScreen_; }

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    QList<QWidget*> memorizationMaterial() const override;
    void pacedStep(int index) override;

private:
    // An item drawn ahead of its time at the boxes' sizes, so that at its
    // deadline only two finished pictures are copied to the screen.
    struct PreparedItem {
        int index = 0; // 0: none
        QPixmap number;
        QPixmap shape;
    };
    void prepareItem(int itemIndex);

    std::unique_ptr<numbershapes::QuestionIndex> questions_;
    QFont numberFont_;
    int itemOnScreen_ = 0;
    PreparedItem prepared_;
};

} // namespace talvendo

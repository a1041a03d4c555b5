#pragma once

#include "categories/numbershapes/NumberShapeQuestions.h"
#include "categories/numbershapes/NumberShapeRecall.h"
#include "stagekit/StageWindow.h"

#include <QColor>
#include <QFont>
#include <array>
#include <memory>

namespace talvendo {

class PictureBox;

// frmNumbersAndShapes_Rec: the questions in their recall order on the kit's
// four-second steps, each a number over six shapes; a click on a shape
// chooses it, a second click takes the choice back. The choice on screen is
// recorded when its question leaves and when the stage ends.
class NumberShapeRecallWindow : public StageWindow {
    Q_OBJECT
public:
    NumberShapeRecallWindow(const StageWindowFacts& facts, QWidget* parent);
    ~NumberShapeRecallWindow() override;

    PictureBox* pSoru = nullptr;               // the number
    std::array<PictureBox*, 6> pSekil{};       // the six shapes, 150 x 150
    PictureBox* pSecim = nullptr;              // the frame behind the chosen shape
    const QColor numberGround{192, 192, 255};
    const QColor shapeGround{255, 255, 255};
    const QColor frameColour{0, 0, 192};

    // Shows question `itemIndex` (its hatirlamapos) and records the one
    // leaving; past the last the question on screen stays with its choice.
    void ShowNextQuestion(int itemIndex);
    // A click on shape box 0 to 5.
    void pSekil_Click(int index);

    // The chosen box, -1 when none.
    int currentChoice() const;
    // The shape number box `index` shows, -1 for none.
    int Tag(int index) const;
    // The recall position of the question on screen, 0 before the first.
    int questionOnScreen() const;

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void pacedStep(int index) override;
    void recordAnswers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeSelectionFrame();
    int boxAt(const QPoint& windowPoint) const;

    std::unique_ptr<numbershapes::QuestionIndex> questions_;
    std::unique_ptr<numbershapes::RecallChoices> choices_;
    numbershapes::ShapeBoxClicks clicks_;
    QFont numberFont_;
};

} // namespace talvendo

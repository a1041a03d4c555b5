#pragma once

#include "categories/numbershapes/NumberShapeQuestions.h"
#include "categories/numbershapes/NumberShapeScoring.h"
#include "stagekit/StageWindow.h"

#include <QColor>
#include <memory>

namespace talvendo {

class FlexGrid;
class PictureBox;

// frmNumbersAndShapes_Fin: the recall scored while the window loads, the
// score beside the three counts, the 300 questions as an overview coloured
// right, wrong or empty, and below it the question of the current cell:
// its position, its number, the right shape and the one chosen.
class NumberShapeResultsWindow : public StageWindow {
    Q_OBJECT
public:
    NumberShapeResultsWindow(const StageWindowFacts& facts, QWidget* parent);
    ~NumberShapeResultsWindow() override;

    numbershapes::Tally tally;
    FlexGrid* gScore = nullptr;
    FlexGrid* gSonuclar = nullptr;
    PictureBox* pDetay = nullptr;
    PictureBox* pSoruNo = nullptr;
    PictureBox* pSoru = nullptr;
    PictureBox* pSoruPic = nullptr;
    PictureBox* pCevapPic = nullptr;
    const QColor panelGround{192, 192, 255};

    void gSonuclar_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    // Shows the question of the current cell in the detail panel.
    void ShowDetail();
    // The panel's captions and the places of its four boxes.
    void pDetay_Resize();
    // The position whose question the panel shows.
    int positionShown() const { return positionShown_; }

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;

private:
    void buildOverview();
    void buildScoreTable();

    std::unique_ptr<numbershapes::QuestionIndex> questions_;
    int positionShown_ = 0;
};

} // namespace talvendo

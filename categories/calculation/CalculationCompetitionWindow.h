#pragma once

#include "categories/calculation/AnswerMarkers.h"
#include "categories/calculation/AnswerRow.h"
#include "categories/calculation/CalculationGrids.h"
#include "categories/calculation/CalculationParams.h"
#include "stagekit/StageWindow.h"

#include <QPixmap>
#include <pugixml.hpp>
#include <vector>

namespace talvendo {

class FlexGrid;
class PictureBox;

// frmMentalMultiplication_Main, frmMentalSquareRoot_Main,
// frmMentalAddition_Main and frmMentalDivision_Main: one competition window
// over the category's parameters. The overview gTumSorular shows the ten
// questions as blocks; the question panel pSoruAlt holds the question grid
// gSoru with its answer row, the markers pIsaret and, in Multiplications on
// one line with dots, the option dots pOpt. Every keystroke stores the
// answer in the competition document at once.
class CalculationCompetitionWindow : public StageWindow {
    Q_OBJECT
public:
    CalculationCompetitionWindow(const StageWindowFacts& facts, QWidget* parent);

    const CalculationParams params;
    // Decided once at load from the main window's width.
    const bool narrow;
    const GridShape questionShape;
    const GridShape overviewShape;
    const CompetitionSizes sizes;
    pugi::xml_node categoryNode;
    int currentQuestion = 0;

    FlexGrid* gSoru = nullptr;
    FlexGrid* gTumSorular = nullptr;
    PictureBox* pSoruAlt = nullptr;
    std::vector<PictureBox*> pIsaret;
    std::vector<PictureBox*> pOpt;

    const AnswerRow& answerRow() const { return row_; }
    const AnswerMarkers& markers() const { return markers_; }
    const OptionDots& optionDots() const { return dots_; }

    // The procedures of the window, by their names.
    void ShowQuestion();
    void SaveAnswer();
    void MarkCurrentQuestion(bool unmark);
    // Unmarks the current question, makes question m current and shows it.
    void GoToQuestion(int m);
    void ToggleMarker(int index);
    void SelectOptionDot(int index);
    bool AllAnswered() const;

    void gSoru_GotFocus();
    void gSoru_BeforeEdit(int row, int col, bool& cancel);
    void gSoru_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void gSoru_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void gSoru_ChangeEdit();
    void gSoru_KeyPressEdit(int row, int col, int& keyAscii);
    void gSoru_KeyDownEdit(int row, int col, int& keyCode, int shift);
    void gTumSorular_MouseDown(int button, int shift, double x, double y);
    void gTumSorular_MouseMove(int button, int shift, double x, double y);
    void pSoruAlt_Resize();

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;

private:
    void buildOverview();
    void buildQuestionGrid();
    void createMarkers();
    void drawQuestionCells(const pugi::xml_node& slot);
    // A cell of the answer row changed: the grid, the document and the
    // question's overview block follow.
    void storeCell(int column);
    void colourAnswerRow();
    void drawMarkers();
    void paintMarkerBoxes();
    void drawOptionDots();
    void moveCursorToRow();

    AnswerRow row_;
    AnswerMarkers markers_;
    OptionDots dots_;
    bool settingEditor_ = false;
    QPixmap markerPicture_;
    QPixmap emptyDot_;
    QPixmap filledDot_;
    QPixmap overline_;
    QPixmap markedOverline_;
    QPixmap bigRoot_;
    QPixmap activeRoot_;
    QPixmap passiveRoot_;
};

} // namespace talvendo

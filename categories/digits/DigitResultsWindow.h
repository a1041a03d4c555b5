#pragma once

#include "categories/digits/DigitPageGrid.h"
#include "stagekit/StageWindow.h"

#include <QColor>
#include <pugixml.hpp>

namespace talvendo {

// frmNumberMrth_Fin and frmBinary_Fin: the recall scored, then every
// memorized digit over the one typed back, coloured right, wrong or empty,
// each line's points beside it, the score and the two times above; the
// group of the current cell is shown by its tinted labels.
class DigitResultsWindow : public StageWindow {
    Q_OBJECT
public:
    DigitResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    const DigitCategoryParams& params;
    DigitSettings settings; // blockWidth, blockHeight and the numbering rules
    DigitSheet sheet;       // groupDoc, its root and groupsEndInRow
    pugi::xml_node categoryNode;
    int totalScore = 0;
    int currentGroup = 0;
    const QColor pageRowColour{142, 133, 186};
    const QColor lineLabelColour{173, 198, 179};
    const QColor pointsColour{88, 143, 218};

    FlexGrid* gSonuclar = nullptr;
    FlexGrid* gScore = nullptr;
    FlexGrid* gAciklama = nullptr; // the notice below the sheet

    void gSonuclar_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void HighlightGroup();
    void UnhighlightGroup();

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;

private:
    void fillResultsGrid();
    void fillScoreTable();
    GroupHighlighter highlighter() const;
};

} // namespace talvendo

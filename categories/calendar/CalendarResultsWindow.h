#pragma once

#include "categories/calendar/CalendarScoring.h"
#include "stagekit/StageWindow.h"

#include <QPixmap>
#include <pugixml.hpp>

namespace talvendo {

class FlexGrid;

// frmCalendarDates_Fin: the competition scored, the score and the used
// time above every date with its right weekday and the one given.
class CalendarResultsWindow : public StageWindow {
    Q_OBJECT
public:
    CalendarResultsWindow(const StageWindowFacts& facts, QWidget* parent);

    int dayAbbrevSet = 1; // set01
    pugi::xml_node categoryNode;
    CalendarResults results; // usedTime, score and correctCount, the questions
    FlexGrid* gScore = nullptr;
    FlexGrid* gSonuclar = nullptr;
    QPixmap imgOK; // the tick of a right answer

    void gSonuclar_AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;

private:
    void fillScoreTable();
    void fillResultsGrid();
};

} // namespace talvendo

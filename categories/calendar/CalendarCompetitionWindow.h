#pragma once

#include "categories/calendar/CalendarCompetition.h"
#include "categories/calendar/CalendarLayout.h"
#include "categories/calendar/CalendarSettings.h"
#include "stagekit/StageWindow.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace talvendo {

class FlexGrid;
class PictureBox;

// frmCalendarDates_Main: the 125 dates one at a time in the date panel, all
// of them in the overview grid beside it, answered with the weekday
// buttons or the digit keys within the minute.
class CalendarCompetitionWindow : public StageWindow {
    Q_OBJECT
public:
    CalendarCompetitionWindow(const StageWindowFacts& facts, QWidget* parent);

    CalendarSettings settings;
    CalendarGridMetrics metrics; // gridFontSize, column widths, answerGridWidth
    CalendarCompetition competition;
    pugi::xml_node categoryNode;
    FlexGrid* gCevaplar = nullptr;
    PictureBox* pDatePanel = nullptr;

    int currentQuestion() const { return competition.currentQuestion(); }
    // The point size the date on show was drawn at.
    int dateFontSize() const { return dateFontSize_; }
    // The date of a question as the generator wrote it.
    QString dateOf(int question) const;

    // Every key reaches this first and goes no further.
    void Form_KeyDown(int& keyCode, int shift);
    void ShowQuestion();
    void UnhighlightQuestion();
    void ScrollToQuestion();
    // A weekday (0 to 6) or a skip (-1) for the question on show.
    void SubmitAnswer(int answer) override;
    void gCevaplar_Click();
    void gCevaplar_MouseMove(int button, int shift, double x, double y);
    void gCevaplar_AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;
    void FinishCompetition() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void drawDate();
    void moveTo(int question);

    std::vector<QString> dates_;
    int dateFontSize_ = 0;
};

} // namespace talvendo

#pragma once

#include "categories/calendar/CalendarDates.h"

#include <QRect>
#include <array>
#include <functional>

namespace talvendo {

// The overview grid's font and columns, chosen by whether the main window
// is at least 1280 pixels wide inside.
struct CalendarGridMetrics {
    bool wide = true;
    int fontSize = 12; // points
    // Widths in twips of the number, date and answer column of a band.
    std::array<int, 3> columnTwips{510, 1800, 870};
    // Pixels of the first three bands (columns 0 .. 8), the grid's width.
    int answerGridWidth = 636;
};
CalendarGridMetrics calendarGridMetrics(int mainWindowInnerWidth);

// Where LayoutForm puts the competition window's own controls, for an
// inner size W x H in pixels (the clock panel and picTime are the kit's).
struct CalendarCompetitionLayout {
    // gCevaplar and the height of each of its rows in twips.
    QRect grid;
    int rowHeightTwips = 0;
    // btnDates by WeekdayCode (not by position).
    std::array<QRect, weekdayCount> weekdayButtons;
    QRect skip;
    QRect back;
    QRect finish;
    QRect datePanel;
};

// The grid's 25 rows share the height left below the clock and are fitted
// to it: a row height rounded up past the room loses one pixel. Three
// bands show at once and the horizontal scroll bar lies under them. The
// weekday buttons (at most 80 wide) are centred between the grid and the
// right edge with SKIP under them and the date panel over them; BACK and
// FINISH stand under that column, bottom-aligned with the grid's frame.
CalendarCompetitionLayout calendarCompetitionLayout(int innerWidth, int innerHeight, int answerGridWidth,
                                                    WeekdayCode firstButtonDay);

// Where LayoutForm puts the results window's controls: a 955-pixel block,
// centred, of the score table (with FINISH at its left) over the results
// grid, whose 26 rows are fitted to the height left for it.
struct CalendarResultsLayout {
    int rowHeightTwips = 0;
    QRect score;   // gScore
    QRect finish;  // btnFinish
    QRect results; // gSonuclar
};
CalendarResultsLayout calendarResultsLayout(int innerWidth, int innerHeight);

// The date panel's font size: from 48 points down until the text, with 10
// pixels to spare, is narrower than the panel; never below 1 point.
// `textWidth` measures the date text in pixels at a size.
int fittedDateFontSize(int panelInnerWidth, const std::function<int(int pointSize)>& textWidth);

} // namespace talvendo

#pragma once

#include "core/Ids.h"
#include "stagekit/ClockText.h"

#include <QString>
#include <vector>

namespace pugi {
class xml_node;
}

namespace talvendo {

// What a stage window is for; it decides what FINISH and the end of its
// time do.
enum class StageRole { Memorization, Recall, Competition, Results };

// Which clock runs in a window.
enum class ClockKind {
    None,                 // results windows
    Standard,             // counts to its limit and ends the stage there
    NumberShapeItems,     // standard, plus a new item every 2 s
    NumberShapeQuestions, // standard, plus a new question every 4 s
    FlashDigits,          // standard, plus a new digit (and a beep) with every new second
    SpokenDigits,         // standard, plus a new spoken digit with every new second
    FlashAnzan,           // counts without limit until the competition ends
    Division,             // standard; shows the time left or the time used
};

// When the clock face is drawn.
enum class DrawWhen { Always, ShowClock, ShowClockOrEndedEarly };

// The kit's stage buttons.
enum class ButtonKind {
    Standard,     // caption looked up for every paint
    CopiedAtLoad, // caption copied once when the window loads (Speed Cards)
    Weekday,      // one of the seven day buttons of Calendar Dates
    Arrow,        // a Names-and-Faces page arrow, no caption
};

struct ButtonFacts {
    const char* name;       // "btnFinish"
    const char* captionKey; // "ButtonCaption5"; null for arrows and weekdays
    ButtonKind kind;
    int width;
    int height;
    bool hiddenAtStart; // START RECALL STAGE until the early finish
};

// Every fact of a stage window that the kit reads, one row per window.
struct StageWindowFacts {
    const char* name; // "frmNumberMrth_Mem"
    CategoryId category;
    StageId stage; // the stage code while it is on screen
    StageRole role;
    ClockKind clock;
    ClockFormat runningFormat;
    LimitTextKind limitText;
    DrawWhen drawWhen;
    const char* showClockSetting; // the settings attribute that shows the clock, null for none
    int (*timeLimit)(const pugi::xml_node& settings); // seconds; null for none
    int clockWidth;     // 162 or 212; 0 without a clock
    int panelOffset;    // the clock panel's centre right of the window's centre line
    bool hoursFaceFirst; // the face shows "0:00:00" before the first tick
    bool answerGridKeepsFocus; // every control hands the focus on to the answer grid
    std::vector<ButtonFacts> buttons;

    bool hasClock() const { return clock != ClockKind::None; }
    bool hasLimit() const { return timeLimit != nullptr; }
    const ButtonFacts* button(const char* buttonName) const;
};

// The 33 stage windows.
const std::vector<StageWindowFacts>& stageWindowTable();
const StageWindowFacts* stageWindowFacts(const QString& name);
// The window a pair of the screen protocol opens (the Mental Division
// results window is listed under the results stage though it is opened by
// the competition window).
const StageWindowFacts* stageWindowFacts(CategoryId category, StageId stage);

// A setting read as a number, the way the windows read them: leading
// blanks skipped, the longest numeric start taken, 0 when there is none.
double settingNumber(const pugi::xml_node& settings, const char* attribute);
// The settings element of a category in the settings document.
pugi::xml_node categorySettings(CategoryId category);

} // namespace talvendo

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
    None,            // results windows
    Standard,        // counts to its limit and ends the stage there
    Unlimited,       // counts without limit until the window ends the stage
    RemainingOrUsed, // standard; a click on the face toggles between the time left and the time used
};

// The steps a window presents at a steady pace while its clock runs
// (pacedStep of the window, with the step's number from 1).
enum class Pacing {
    None,
    EveryClockSecond, // step 1 at the first showing and again at the first tick, step k + 1 when the face shows second k
    EveryInterval,    // step 1 at the first showing, step k intervalSeconds x (k - 1) after it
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

// A time limit in whole seconds from the category's settings element.
using TimeLimitRule = int (*)(CategoryId category, const pugi::xml_node& settings);

// Every fact of a stage window that the kit reads, one row per window. The
// windows read these and never change them.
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
    TimeLimitRule timeLimit;      // null for none
    int clockWidth;     // 162 or 212; 0 without a clock
    int panelOffset;    // the clock panel's centre right of the window's centre line
    bool hoursFaceFirst; // the face shows "0:00:00" before the first tick
    bool answerGridKeepsFocus; // every control hands the focus on to the answer grid
    std::vector<ButtonFacts> buttons;
    // Paced steps, their interval, and the setting that adds a beep to each
    // step after the first (null: never a beep).
    Pacing pacing = Pacing::None;
    int intervalSeconds = 0;
    const char* beepSetting = nullptr;
    // The lowest time a window records for its stage (recall: one second).
    float timeFloor = 0.0f;
    // The competition time recorded is the one the face last showed, not a
    // new reading of the clock.
    bool timeFromShownFace = false;
    // The competition window opens its results window itself and leaves the
    // stage code as it is.
    bool opensOwnResults = false;
    // The setting that picks the weekday buttons' caption set (1 or 2).
    const char* captionSetSetting = nullptr;

    bool hasClock() const { return clock != ClockKind::None; }
    bool hasLimit() const { return timeLimit != nullptr; }
    const ButtonFacts* button(const char* buttonName) const;
    // The limit of the window from the loaded settings; 0 without one.
    int limitFromSettings() const;
};

// The 33 stage windows.
const std::vector<StageWindowFacts>& stageWindowTable();
const StageWindowFacts* stageWindowFacts(const QString& name);
// The window a pair of the screen protocol opens (the Mental Division
// results window is listed under the results stage though it is opened by
// the competition window).
const StageWindowFacts* stageWindowFacts(CategoryId category, StageId stage);

} // namespace talvendo

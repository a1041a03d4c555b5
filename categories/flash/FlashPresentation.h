#pragma once

#include "categories/flash/FlashCategory.h"

#include <QString>

namespace talvendo {

class CompetitionDocument;

// The digit number (1 to 600) that the clock brings when it first shows k
// whole seconds: digit k + 1, so digit 600 comes at 09:59; 0 from 10:00 on.
int digitNumberForClockSecond(int second);

// What one step of the presentation asks of the window, in this order:
// start the BEEP, then show or speak the digit.
struct PresentationStep {
    bool beep = false;    // play beepSoundName first
    int digitNumber = 0;  // the Soru_ slot presented; 0 when none
    QString digit;        // its digit, "0" ... "9"; empty when none
    QString clip;         // Spoken Numbers: the sound to play; empty otherwise
    bool presents() const { return digitNumber != 0; }
};

// The memorization stage of Flash and Spoken Numbers without its window:
// which digit is presented when, which sounds go with it, and the
// memorization time it records. The window calls firstActivation() once,
// clockText() on every clock tick, and FinishEarly() / EndMemorization()
// as the stage ends.
class FlashMemorization {
public:
    FlashMemorization(const FlashCategoryParams& params, const FlashSettings& settings, CompetitionDocument& document);

    // The first activation presents digit 1, without a BEEP.
    PresentationStep firstActivation();

    // Every clock tick hands in the clock's mm:ss text. A text that differs
    // from the last one presents the next digit: the first tick ("00:00")
    // digit 1 again, with the first BEEP; the tick that first shows k
    // seconds digit k + 1; "10:00" only the last BEEP. The text is followed
    // whether or not the clock is drawn, so a hidden clock never presents a
    // digit on every tick. Nothing is presented once the stage ended early.
    PresentationStep clockText(const QString& text);

    // The digit on screen, for repainting the digit area after a resize:
    // the one last presented, never the one due next ("" before the first).
    QString digitOnScreen() const;
    int digitNumberOnScreen() const { return onScreen_; }

    // FINISH confirmed: records the time used, rounded to two decimals and
    // at most the limit, as mem_time, and stops the presentation. The clock
    // runs on and is drawn from now on.
    void FinishEarly(float usedTime, const QString& decimalSeparator);

    // The time is up or the stage is handed over: records the full limit
    // ("600") unless FINISH already recorded the time.
    void EndMemorization();

    bool endedEarly() const { return endedEarly_; }
    // Whether the clock's face is drawn: by the clock setting, and always
    // after an early finish.
    bool clockDrawn() const { return settings_.showClock || endedEarly_; }
    // The number of the Soru_ slot the next step presents.
    int itemIndex() const { return itemIndex_; }

private:
    PresentationStep present(bool withBeep);

    const FlashCategoryParams& params_;
    FlashSettings settings_;
    CompetitionDocument& document_;
    int itemIndex_ = 1;
    int onScreen_ = 0;
    QString lastClockText_;
    bool endedEarly_ = false;
};

// The memorization time kept after an early finish: the time used rounded
// to two decimals (ties to even), at most the limit of 600 seconds and never
// below zero (the clock starts half a second after the first digit).
float earlyMemorizationTime(float usedTime);

// mem_time as it is written: a time kept after an early finish
// ("123.46" or "123,46"), or the limit at time-up ("600").
QString earlyMemTimeText(float usedTime, const QString& decimalSeparator);
QString timeUpMemTimeText();

} // namespace talvendo

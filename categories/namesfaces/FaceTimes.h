#pragma once

#include <QString>

namespace talvendo::namesfaces {

// The memorization minutes of the settings (set02): 1, 5, 10 or 15, the
// settings page's choices. Any other value (a hand-edited file) is taken as
// 15: a 0 would make a stage without time, and large values overflow the
// recall limit.
inline constexpr int defaultMemorizationMinutes = 15;
int memorizationMinutes(int storedMinutes);

// The stage limits in whole seconds: minutes x 60 to memorize, twice that
// to recall.
int memorizationTimeLimit(int storedMinutes);
int recallTimeLimit(int storedMinutes);

// The stage time kept for mem_time after a confirmed finish and for
// rec_time: the time used to two decimals (halves to even), at most the
// limit and never below zero (the clock starts half a second ahead, so a
// finish confirmed at once would measure below zero).
float keptStageTime(float usedTime, int timeLimit);

// A kept time or a limit as the document stores it: the number's text in
// the user's format ("7.12", "60", "1800").
QString stageTimeText(float seconds, const QString& decimalSeparator);

// A stored time as the score table shows it, "###0.00" ("7.12", "60.00");
// empty when the text holds no number.
QString resultTimeText(const QString& stored, const QString& decimalSeparator);

} // namespace talvendo::namesfaces

#pragma once

#include "categories/numbershapes/NumberShapeQuestions.h"

#include <QString>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::numbershapes {

inline constexpr int itemSeconds = 2;     // memorization: one item every 2 s
inline constexpr int questionSeconds = 4; // recall: one question every 4 s
inline constexpr int memorizationTimeLimit = 600;
inline constexpr int recallTimeLimit = 1200;

// The paced steps of both stages run on one absolute schedule counted from
// the first activation T: step k (from 1) falls due at T + s(k - 1), s being
// 2 for items and 4 for questions, so a late tick delays one step and never
// the ones after it. There are exactly 300 steps; nothing falls due after
// the last, which stays on screen until the stage ends.

// Seconds after T at which step k falls due.
float stepDueSeconds(int step, int secondsPerStep);

// Whether step k is due `elapsed` seconds after T, the elapsed time taken to
// hundredths as the clock takes it. Never for a step past the last.
bool stepIsDue(float elapsed, int step, int secondsPerStep);

// The step that belongs on screen `elapsed` seconds after T (1 from T on,
// 300 from its deadline to the end of the stage).
int stepOnScreen(float elapsed, int secondsPerStep);

// Whether BEEP sounds with item k when the competitor asked for it: item 1
// opens the stage silently, every later item up to the last brings a beep.
bool itemStepBeeps(int item, bool playBeep);

// mem_time after a confirmed FINISH: the used time to hundredths, at most
// the limit (a finish confirmed behind the box after the limit fell due
// counts the limit), never below zero (the clock runs half a second behind
// the first item, so a finish at once would otherwise go negative).
float memorizationTimeOnFinish(float usedTime, int timeLimit = memorizationTimeLimit);

// rec_time at the end of recall: the used time to hundredths, kept within
// 1 and the limit.
float recallTime(float usedTime, int timeLimit = recallTimeLimit);

// A stage time as the document holds it: shortest text, the given decimal
// separator, a whole number without decimals ("600", "123.46", "123,46").
QString stageTimeText(float seconds, const QString& separator);

// Writes mem_time or rec_time on the NumbersAndShapes element.
void recordStageTime(CompetitionDocument& doc, const char* attribute, float seconds, const QString& separator);

} // namespace talvendo::numbershapes

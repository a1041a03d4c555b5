/*
 * Maps elapsed stage time to the paced step that belongs on screen, decides which items beep,
 * clamps the memorization and recall times, and writes a stage time as an attribute on the
 * NumbersAndShapes element. Every elapsed or used time is first rounded half-even to hundredths,
 * so comparisons and stored values agree with the clock.
 */
#include "categories/numbershapes/NumberShapePacing.h"

#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Xml.h"

#include <cmath>

namespace talvendo::numbershapes {

float stepDueSeconds(int step, int secondsPerStep)
{
    // Step 1 is due at 0; with 4 s per step, step 3 is due at 8 s.
    return static_cast<float>(secondsPerStep) * static_cast<float>(step - 1);
}

bool stepIsDue(float elapsed, int step, int secondsPerStep)
{
    if (step < 1 || step > questionCount)
        return false;
    return roundHalfEven(elapsed, 2) >= stepDueSeconds(step, secondsPerStep);
}

int stepOnScreen(float elapsed, int secondsPerStep)
{
    const float e = roundHalfEven(elapsed, 2);
    if (e < 0.0f || secondsPerStep <= 0)
        return 1;
    // In whole hundredths, so a step's own deadline counts as reached.
    const long long hundredths = std::llround(static_cast<double>(e) * 100.0);
    // Integer division avoids float drift. For example, 7.999 s rounds to 8.00, which is 800
    // hundredths; 800 / 400 gives 2 steps passed, so step 3 is on screen.
    const long long passed = hundredths / (100LL * secondsPerStep);
    // The step is capped at the last one. With 2 s steps at 700 s, 350 steps have passed, but 300
    // is returned.
    return passed + 1 >= questionCount ? questionCount : static_cast<int>(passed + 1);
}

bool itemStepBeeps(int item, bool playBeep)
{
    return playBeep && item >= 2 && item <= questionCount;
}

float memorizationTimeOnFinish(float usedTime, int timeLimit)
{
    float kept = roundHalfEven(usedTime, 2);
    if (kept > static_cast<float>(timeLimit))
        kept = static_cast<float>(timeLimit);
    if (kept < 0.0f)
        kept = 0.0f;
    return kept;
}

float recallTime(float usedTime, int timeLimit)
{
    float kept = roundHalfEven(usedTime, 2);
    if (kept > static_cast<float>(timeLimit))
        kept = static_cast<float>(timeLimit);
    // Recall keeps at least 1 s, where memorization keeps at least 0.
    if (kept < 1.0f)
        kept = 1.0f;
    return kept;
}

QString stageTimeText(float seconds, const QString& separator)
{
    return singleText(seconds, separator);
}

void recordStageTime(CompetitionDocument& doc, const char* attribute, float seconds, const QString& separator)
{
    pugi::xml_node category = doc.category(Category::NumbersAndShapes);
    if (category)
        xml::setAttribute(category, attribute, stageTimeText(seconds, separator));
}

} // namespace talvendo::numbershapes

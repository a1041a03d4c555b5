#include "categories/digits/DigitWindows.h"

#include "categories/digits/DigitMemorizationWindow.h"
#include "categories/digits/DigitRecallWindow.h"
#include "categories/digits/DigitResultsWindow.h"
#include "screenbuilder/StageWindows.h"

namespace talvendo {

namespace {

template <typename Window>
void registerWindow(const char* name)
{
    const StageWindowFacts* facts = stageWindowFacts(QLatin1String(name));
    registerStageWindow(facts->category, facts->stage, QLatin1String(name),
                        [facts](QWidget* parent) { return new Window(*facts, parent); });
}

} // namespace

void registerDigitStageWindows()
{
    registerWindow<DigitMemorizationWindow>("frmNumberMrth_Mem");
    registerWindow<DigitMemorizationWindow>("frmBinary_Mem");
    registerWindow<DigitRecallWindow>("frmNumberMrth_Rec");
    registerWindow<DigitRecallWindow>("frmBinary_Rec");
    registerWindow<DigitResultsWindow>("frmNumberMrth_Fin");
    registerWindow<DigitResultsWindow>("frmBinary_Fin");
}

} // namespace talvendo

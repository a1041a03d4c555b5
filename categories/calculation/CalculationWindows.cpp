#include "categories/calculation/CalculationWindows.h"

#include "categories/calculation/CalculationCompetitionWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerCalculationStageWindows()
{
    registerStageWindow<CalculationCompetitionWindow>("frmMentalAddition_Main");
    registerStageWindow<CalculationCompetitionWindow>("frmMentalMultiplication_Main");
    registerStageWindow<CalculationCompetitionWindow>("frmMentalSquareRoot_Main");
    registerStageWindow<CalculationCompetitionWindow>("frmMentalDivision_Main");
}

} // namespace talvendo

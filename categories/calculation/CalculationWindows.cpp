/*
 * Registers each calculation window name with the class that builds it. The four competition
 * windows share one class, the results windows of Additions, Multiplications and Division share
 * CalculationResultsWindow, and Square Roots has its own results window.
 */
#include "categories/calculation/CalculationWindows.h"

#include "categories/calculation/CalculationCompetitionWindow.h"
#include "categories/calculation/CalculationResultsWindow.h"
#include "categories/calculation/SquareRootResultsWindow.h"
#include "stagekit/StageRegistry.h"

namespace talvendo {

void registerCalculationStageWindows()
{
    registerStageWindow<CalculationCompetitionWindow>("frmMentalAddition_Main");
    registerStageWindow<CalculationCompetitionWindow>("frmMentalMultiplication_Main");
    registerStageWindow<CalculationCompetitionWindow>("frmMentalSquareRoot_Main");
    registerStageWindow<CalculationCompetitionWindow>("frmMentalDivision_Main");
    registerStageWindow<CalculationResultsWindow>("frmMentalAddition_Fin");
    registerStageWindow<CalculationResultsWindow>("frmMentalMultiplication_Fin");
    registerStageWindow<CalculationResultsWindow>("frmMentalDivision_Fin");
    registerStageWindow<SquareRootResultsWindow>("frmMentalSquareRoot_Fin");
}

} // namespace talvendo

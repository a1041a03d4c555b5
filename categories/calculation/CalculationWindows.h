#pragma once

namespace talvendo {

// Registers the competition and results windows of Mental Additions,
// Multiplications, Square Roots and Division.
void registerCalculationStageWindows();

} // namespace talvendo

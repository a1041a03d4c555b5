#pragma once

namespace talvendo {

// Registers the memorization, recall and results windows of Numbers
// Marathon and Binary Digits.
void registerDigitStageWindows();

} // namespace talvendo

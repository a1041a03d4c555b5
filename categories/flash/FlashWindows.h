#pragma once

namespace talvendo {

// Registers the memorization, recall and results windows of Flash Numbers
// and Spoken Numbers.
void registerFlashStageWindows();

} // namespace talvendo

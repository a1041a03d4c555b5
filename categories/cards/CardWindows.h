#pragma once

namespace talvendo::cards {

// Registers the memorization, recall and results windows of Speed Cards.
void registerCardStageWindows();

} // namespace talvendo::cards

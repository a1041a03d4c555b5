#pragma once

namespace talvendo {

// Registers the competition and results windows of Flash Anzan.
void registerFlashAnzanStageWindows();

} // namespace talvendo

#pragma once

namespace talvendo {

// Registers the memorization, recall and results windows of Names and Faces.
void registerNamesFacesStageWindows();

} // namespace talvendo

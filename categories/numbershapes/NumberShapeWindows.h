#pragma once

namespace talvendo {

// Registers the stage windows of Number-Shape Recognition.
void registerNumberShapeStageWindows();

} // namespace talvendo

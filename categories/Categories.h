#pragma once

namespace talvendo {

// Registers the stage windows of every category, one line per category
// folder. The program, the stage preview, the benchmarks and the tests call
// it once before any window opens.
void registerCategories();

} // namespace talvendo

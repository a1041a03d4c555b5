#pragma once

namespace talvendo {

// Stand-in stage windows for the pairs no category has registered yet: they
// show their category and stage and go back to the settings page.
void registerPlaceholderStageWindows();

} // namespace talvendo

#pragma once

namespace talvendo {

// Registers the competition and results windows of Calendar Dates.
void registerCalendarStageWindows();

} // namespace talvendo

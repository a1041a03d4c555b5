#pragma once

#include <QString>

namespace talvendo::namesfaces {

// The stage limits (set02 minutes, twice that to recall) and the recorded
// stage times are the stage kit's: the windows' rows and recordStageTime.

// A stored time as the score table shows it, "###0.00" ("7.12", "60.00");
// empty when the text holds no number.
QString resultTimeText(const QString& stored, const QString& decimalSeparator);

} // namespace talvendo::namesfaces

#pragma once

#include <QImage>

namespace talvendo::cards {

// The card sheet of symbol system 1 or 2 (any other value: 2), decoded the
// first time a Speed Cards window asks for it, not at start-up, and kept
// for every later run. A null image if the sheet cannot be read.
const QImage& cardSheet(int symbolSystem);

} // namespace talvendo::cards

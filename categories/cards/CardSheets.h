#pragma once

#include <QImage>

namespace talvendo::cards {

// The card sheets of symbol systems 1 and 2 (any other value: 2) are
// decoded when a Speed Cards memorization window first needs one, not at
// start-up, and kept for every later run.

// Starts decoding a sheet on a worker thread, unless it is decoded or on
// its way; the window goes on building itself meanwhile.
void prepareCardSheet(int symbolSystem);
// The decoded sheet, premultiplied; waits for a decoding under way, or
// decodes it here. A null image if the sheet cannot be read.
const QImage& cardSheet(int symbolSystem);

} // namespace talvendo::cards

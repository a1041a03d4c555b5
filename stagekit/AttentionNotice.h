#pragma once

class QWidget;

namespace talvendo {

class FlexGrid;

// The ATTENTION notice every memorization window shows after an early
// finish: why there is no START RECALL STAGE button in a real competition,
// and that the full time is waited for there. Built hidden; its height in
// pixels comes back through noticeHeight.
FlexGrid* makeAttentionNotice(QWidget* window, int& noticeHeight);

} // namespace talvendo

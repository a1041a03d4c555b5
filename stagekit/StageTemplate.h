#pragma once

#include <QCursor>
#include <QImage>

namespace talvendo {

// The skin template every stage window copies its pieces from: the host's
// picture, or the built-in one while no host has one (a window tested on
// its own).
const QImage& stageTemplate();

// The hand pointer the stage buttons show while the mouse is over them.
QCursor stageHandCursor();

} // namespace talvendo

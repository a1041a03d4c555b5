#pragma once

#include "core/AppState.h"

#include <QColor>

namespace talvendo {

// A colour as the program stores it, for painting and the grids.
inline QColor qColour(const Colour& c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace talvendo

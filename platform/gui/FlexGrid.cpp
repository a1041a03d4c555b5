#include "platform/gui/FlexGrid.h"

namespace talvendo {

FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
}

} // namespace talvendo

#pragma once

#include "core/Ids.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace talvendo {

// The stage windows of the categories, by the pair that launches them. The
// categories register their windows when the program starts; the screen
// builder creates, places and shows the one the pair names.
using StageWindowFactory = std::function<QWidget*(QWidget* parent)>;

void registerStageWindow(CategoryId category, StageId stage, const QString& name, StageWindowFactory factory);
QString stageWindowName(CategoryId category, StageId stage);
// Creates the window when none of its kind is open; null when the pair has none.
QWidget* stageWindowFor(CategoryId category, StageId stage, QWidget* parent);
// A window that has ended its stage: the next request for its pair makes a
// new one even while the old one is still being deleted.
void forgetStageWindow(QWidget* window);

} // namespace talvendo

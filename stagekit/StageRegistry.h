#pragma once

#include "core/Ids.h"
#include "stagekit/StageWindowTable.h"

#include <QString>
#include <functional>

class QWidget;

namespace talvendo {

class StageWindow;

// The stage windows of the categories, by the pair of the screen protocol
// that opens them. A category registers its windows once at start-up, by
// name; a pair no category has filled opens the kit's empty window.
using StageWindowFactory = std::function<StageWindow*(const StageWindowFacts& facts, QWidget* parent)>;

// Registers the window of the table row with this name. A name the table
// does not know is a programming error and stops the program at once.
void registerStageWindow(const char* windowName, StageWindowFactory factory);

template <typename Window>
void registerStageWindow(const char* windowName)
{
    registerStageWindow(windowName, [](const StageWindowFacts& facts, QWidget* parent) -> StageWindow* {
        return new Window(facts, parent);
    });
}

// Forgets every registration (tests start from the kit's windows).
void clearStageWindowRegistry();

QString stageWindowName(CategoryId category, StageId stage);
// Creates the window of a pair when none of its kind is open; null when the
// pair has no stage window.
StageWindow* stageWindowFor(CategoryId category, StageId stage, QWidget* parent);
// A window that has ended its stage: the next request for its pair makes a
// new one even while the old one is still being deleted.
void forgetStageWindow(QWidget* window);

} // namespace talvendo

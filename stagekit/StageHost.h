#pragma once

#include "core/Ids.h"

#include <QCursor>
#include <QImage>

class QWidget;

namespace talvendo {

// What a stage window needs of the program around it. The main window
// implements it; a test installs a fake, so that a stage window can be
// built and run without the main window.
class StageHost {
public:
    virtual ~StageHost() = default;

    // Builds the screen of the current pair of the screen protocol and
    // repaints the common frame (a window has set the stage code first).
    virtual void showCurrentScreen() = 0;
    // Opens the stage window of a pair over the host without changing the
    // screen codes (a window that shows the next stage itself).
    virtual void launchStageWindow(CategoryId category, StageId stage) = 0;
    // A window that has ended its stage is no longer brought forward.
    virtual void stageWindowClosed(QWidget* window) = 0;
    // The host's own screen takes the keyboard focus back.
    virtual void takeFocus() = 0;
    // The skin template every window copies its pieces from.
    virtual const QImage& skinTemplate() const = 0;
    // The hand pointer of the stage buttons.
    virtual QCursor handCursor() const = 0;
    // A picture of the host's that windows copy pieces from, by its name:
    // "pFotolar" (the photo sheet), "pNumbersShapes150" and
    // "pNumbersShapes400" (the shape sheets). A null image when the host has
    // none of that name or could not read it.
    virtual const QImage& picture(const char* name) = 0;
};

// The host of the run; null until one is installed.
StageHost* stageHost();
// Installs a host (null: none) and returns the previous one.
StageHost* installStageHost(StageHost* host);

} // namespace talvendo

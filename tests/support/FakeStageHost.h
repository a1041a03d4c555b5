/*
 * Stands in for the main window as the stage host. It installs itself on construction and puts the
 * previous host back on destruction, so the lifetimes of hosts must nest. showCurrentScreen
 * records every category and stage pair, and launches a window only for stages from Memorization
 * on. launchStageWindow spreads whatever window the pair has over the whole 1280 x 743 ground.
 * picture() hands out images from pictures by name, and an unknown name gets an empty image,
 * because map's operator[] inserts one.
 */
#pragma once

#include "core/AppState.h"
#include "stagekit/StageHost.h"
#include "stagekit/StageRegistry.h"
#include "stagekit/StageWindow.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

namespace talvendo::testing {

// A host without the main window: it opens the window of every stage pair
// the screen protocol reaches, on a plain widget, and records each call.
class FakeStageHost : public StageHost {
public:
    FakeStageHost() : previous_(installStageHost(this)) { ground.resize(1280, 743); }
    ~FakeStageHost() override { installStageHost(previous_); }

    void showCurrentScreen() override
    {
        const std::pair<int, int> pair{app().currentCategory, app().stageCode};
        screens.push_back(pair);
        if (pair.second >= Stage::Memorization)
            launchStageWindow(app().currentCategory, app().stageCode);
    }
    void launchStageWindow(CategoryId category, StageId stage) override
    {
        launched.emplace_back(category, stage);
        // open is a QPointer, so it turns null once the window is deleted, and it is also null for
        // a pair with no window.
        open = stageWindowFor(category, stage, &ground);
        if (open) {
            open->setGeometry(0, 0, ground.width(), ground.height());
            open->show();
        }
    }
    void stageWindowClosed(QWidget* window) override { closed.push_back(window->objectName()); }
    void takeFocus() override { ++focusTaken; }
    const QImage& skinTemplate() const override { return template_; }
    QCursor handCursor() const override { return QCursor(Qt::PointingHandCursor); }
    const QImage& picture(const char* name) override { return pictures[QByteArray(name)]; }

    QWidget ground;
    QPointer<StageWindow> open;
    std::vector<std::pair<int, int>> screens;
    std::vector<std::pair<int, int>> launched;
    QStringList closed;
    int focusTaken = 0;
    std::map<QByteArray, QImage> pictures; // what picture() hands out, by name

private:
    StageHost* previous_;
    QImage template_;
};

} // namespace talvendo::testing

#pragma once

#include "support/MainWindowFixture.h"

#include "platform/TimeOfDayClock.h"
#include "platform/gui/SoundPlayer.h"
#include "stagekit/KitWindows.h"
#include "stagekit/StageRegistry.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace talvendo::testing {

// The main window with the kit's stage windows, a fake clock at 10:00 and a
// recording sound player; every stage window the screen builder opens is
// logged by its pair.
class StageFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The kit's own windows for every pair; a category's tests register
        // its windows over them.
        clearStageWindowRegistry();
        previousPlayer = installSoundPlayer(sounds);
        main->setScreenBuilder([this](FrmMain& m) {
            visits.emplace_back(app().currentCategory, app().stageCode);
            ekranObjeleriAyarla(m);
        });
    }
    void TearDown() override
    {
        installSoundPlayer(previousPlayer);
        MainWindowFixture::TearDown();
    }

    // The stage window of a pair, opened by the screen protocol (at t0
    // unless told otherwise) and given its first activation.
    StageWindow* openStage(CategoryId category, StageId stage, std::optional<double> at = std::nullopt)
    {
        closeStages();
        clock.clock().set(at.value_or(t0));
        app().currentCategory = category;
        app().stageCode = stage;
        main->ekranObjeleriAyarla();
        main->temelYarismaEkraniCiz();
        QCoreApplication::processEvents();
        visits.clear();
        return current();
    }
    StageWindow* current() const { return qobject_cast<StageWindow*>(main->openStageWindow()); }

    // Moves the fake clock on and lets the window's clock tick once.
    void tickAt(StageWindow* w, double secondsAfterStart)
    {
        clock.clock().set(t0 + secondsAfterStart);
        w->trmSure_Timer();
    }
    // Runs the clock on in 10-ms steps up to a time after the start.
    void runTo(StageWindow* w, double secondsAfterStart)
    {
        QPointer<StageWindow> alive(w);
        double t = clock.clock().exact() - t0;
        while (t < secondsAfterStart && alive && !alive->handedOver()) {
            t = std::min(t + 0.01, secondsAfterStart);
            tickAt(alive, t);
        }
    }

    // Does `inside` once the next confirmation box is on screen, from inside
    // the box's own event loop.
    void whenBoxShows(std::function<void(QMessageBox*)> inside)
    {
        QTimer::singleShot(0, [inside = std::move(inside)] {
            auto* box = qobject_cast<QMessageBox*>(app().msgBoxWindow.data());
            ASSERT_NE(box, nullptr) << "no box on screen";
            inside(box);
        });
    }
    // A stage button clicked as the competitor does: the pointer comes over
    // it, then presses and releases.
    static void clickButton(QWidget* button)
    {
        const QPoint at(10, 10);
        QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    static void press(QMessageBox* box, QMessageBox::StandardButton which) { box->button(which)->click(); }

    // Closes every stage window still open, as the program's end does.
    void closeStages()
    {
        while (QWidget* w = main->openStageWindow())
            w->close();
        settle();
    }

    // Deletes the windows that have closed.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    const double t0 = 36000.0;
    ScopedFakeClock clock{t0};
    std::shared_ptr<RecordingSoundPlayer> sounds = std::make_shared<RecordingSoundPlayer>();
    std::shared_ptr<SoundPlayer> previousPlayer;
    std::vector<std::pair<int, int>> visits;
};

} // namespace talvendo::testing

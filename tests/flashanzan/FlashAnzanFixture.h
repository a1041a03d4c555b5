#pragma once

#include "support/StageFixture.h"

#include "categories/flashanzan/FlashAnzanCompetitionWindow.h"
#include "categories/flashanzan/FlashAnzanResultsWindow.h"
#include "categories/flashanzan/FlashAnzanWindows.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/PictureBox.h"

#include <QImage>
#include <functional>
#include <QLineEdit>

namespace talvendo::testing {

// The program with the Flash Anzan windows registered, started on its main
// menu, the fake clock at t0.
class FlashAnzanStageTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        registerFlashAnzanStageWindows();
        start();
    }

    FlashAnzanCompetitionWindow* openCompetition()
    {
        auto* w = qobject_cast<FlashAnzanCompetitionWindow*>(
            openStage(Category::FlashAnzan, Stage::RecallOrCompetition));
        EXPECT_NE(w, nullptr);
        return w;
    }
    FlashAnzanResultsWindow* openResults()
    {
        auto* w = qobject_cast<FlashAnzanResultsWindow*>(openStage(Category::FlashAnzan, Stage::Results));
        EXPECT_NE(w, nullptr);
        return w;
    }

    // The fake clock at a moment after t0, and whatever has fallen due.
    void dueAt(FlashAnzanCompetitionWindow* w, double secondsAfterStart)
    {
        clock.clock().set(t0 + secondsAfterStart);
        w->processDue();
    }
    // The clock moved on to each deadline the window aims its timer at, as
    // the timer would, until the stage has ended or `seconds` have passed.
    void followDeadlines(FlashAnzanCompetitionWindow* w, double untilSeconds)
    {
        QPointer<FlashAnzanCompetitionWindow> alive(w);
        while (alive && !alive->handedOver() && alive->tmrSoru->isActive()) {
            const double next = clock.clock().exact() - t0 + alive->tmrSoru->interval() / 1000.0;
            if (next > untilSeconds + 1e-6)
                break;
            dueAt(alive, next);
        }
    }

    // Deadline after deadline until the condition holds (or the stage ends).
    void runUntil(FlashAnzanCompetitionWindow* w, const std::function<bool()>& done)
    {
        QPointer<FlashAnzanCompetitionWindow> alive(w);
        while (alive && !alive->handedOver() && alive->tmrSoru->isActive() && !done())
            dueAt(alive, clock.clock().exact() - t0 + alive->tmrSoru->interval() / 1000.0);
    }

    static pugi::xml_node level(int n) { return app().competitionDoc->slot(Category::FlashAnzan, n); }
    static QString attribute(const pugi::xml_node& node, const char* name)
    {
        return QString::fromUtf8(node.attribute(name).value());
    }
    static QString cevap(int n) { return attribute(level(n), "cevap"); }
    static QString soru(int n) { return attribute(level(n), "soru"); }
    static QString usedTime()
    {
        return attribute(app().competitionDoc->category(Category::FlashAnzan), "used_time");
    }
    static bool usedTimeWritten()
    {
        return bool(app().competitionDoc->category(Category::FlashAnzan).attribute("used_time"));
    }

    // How many pixels of the flash area itself (its panels left out) show
    // in the numbers' black.
    static int blackPixels(QWidget* area)
    {
        QImage image(area->size(), QImage::Format_RGB32);
        area->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    }
};

} // namespace talvendo::testing

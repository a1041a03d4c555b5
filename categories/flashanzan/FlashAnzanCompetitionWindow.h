#pragma once

#include "categories/flashanzan/FlashAnzanLevels.h"
#include "categories/flashanzan/FlashAnzanTimeline.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageWindow.h"

#include <QFont>
#include <QPointF>
#include <QRect>

#include <QString>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>

class QLineEdit;
class QTimer;

namespace talvendo {

class FlexGrid;

// The flash area: a picture box with the flashed number lying over its
// stored picture. The number is not part of the picture: clearing the area
// or painting into it takes it away.
class FlashArea : public PictureBox {
    Q_OBJECT
public:
    using PictureBox::PictureBox;
    // Shows the number in place of the one before, centred, in the font, a
    // white copy 2 pixels right and below under the black; painted at once.
    void showNumber(const QString& text, const QFont& font);
    void clearNumber();
    const QString& number() const { return number_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString number_;
    QFont font_;
    QPointF whereShadow_;
    QPointF whereNumber_;
    QRect drawn_; // what the number covers, shadow included
};

// frmFlashAnzan_Main: the levels one after another, each with its 5-s
// preparation, its numbers flashed at the level's pace and its answer phase,
// until the levels run out or FINISH is confirmed.
//
// The phases are paced on deadlines of the monotonic clock: the
// preparation ends 5 s after the level starts, number j is due
// (j - 1) intervals after that, the answer phase one interval after the
// last number, and it ends its full length after it opened. tmrSoru is a
// precise single-shot timer aimed at the next of these deadlines; the two
// 10-ms timers shrink the bars. Every timer only calls processDue, which
// does whatever has fallen due by now, so a late tick never pushes the
// later numbers back.
class FlashAnzanCompetitionWindow : public StageWindow {
    Q_OBJECT
public:
    FlashAnzanCompetitionWindow(const StageWindowFacts& facts, QWidget* parent);

    enum class Phase { Idle, Preparing, Flashing, Answering };

    // --- Controls ---------------------------------------------------------------
    FlashArea* pZemin = nullptr;
    PictureBox* pHazirlik = nullptr;
    FlexGrid* gGiris = nullptr;
    PictureBox* pHazirlikSureDis = nullptr;
    PictureBox* pHazirlikSureIc = nullptr;
    PictureBox* pCevap = nullptr;
    FlexGrid* gCevap = nullptr;
    QLineEdit* txtCevap = nullptr;
    PictureBox* pCevapSureDis = nullptr;
    PictureBox* pCevapSureIc = nullptr;
    QTimer* tmrHazirlik = nullptr;
    QTimer* tmrSoru = nullptr;
    QTimer* tmrCevap = nullptr;

    // --- State ------------------------------------------------------------------
    pugi::xml_node categoryNode;
    int currentQuestion = 0; // n of the level in progress
    int numberIndex = 0;     // j of the next number to flash
    int answerSeconds = 0;
    bool playBeep = false;

    Phase phase() const { return phase_; }
    // j of the number on the flash area, 0 when none shows.
    int numberOnScreen() const { return numberOnScreen_; }
    // The size of the flashed numbers of the running level, in points.
    int flashFontPoints() const { return traits_.flashFontPoints; }
    // When the running level began and when its answer phase opened, on the
    // monotonic clock (seconds).
    double levelStart() const { return levelStart_; }
    double answerStart() const { return answerStart_; }
    const flashanzan::LevelTimeline& timeline() const { return timeline_; }

    // --- Procedures ---------------------------------------------------------------
    // The preparation of level currentQuestion, or the end of the stage when
    // there is no such level.
    void StartQuestion();
    // Does everything that has fallen due by now: the end of the
    // preparation, the number due, the answer phase and its end.
    void processDue();
    void tmrHazirlik_Timer();
    void tmrCevap_Timer();

protected:
    void layoutControls(int W, int H) override;
    QList<QWidget*> framedControls() const override;
    void openingStep() override;
    void FinishCompetition() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void styleGrids();
    void endPreparation();
    void FlashNumber(int j);
    void ShowAnswerEntry();
    void endAnswer();
    void aimAtNextDeadline();
    void stopPhaseTimers();
    void clearFlashArea();
    void paintPanelFrames();
    std::int64_t msSince(double start) const;

    Phase phase_ = Phase::Idle;
    int numberOnScreen_ = 0;
    double levelStart_ = 0.0;
    double answerStart_ = 0.0;
    flashanzan::LevelTimeline timeline_{0, 0, 0};
    // The answer time and flash size in force: a level whose digit count
    // decides nothing keeps those of the level before.
    flashanzan::HaneTraits traits_{0, flashanzan::defaultFlashFontPoints};
    QFont flashFont_;
};

} // namespace talvendo

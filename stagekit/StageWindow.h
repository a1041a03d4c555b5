#pragma once

#include "core/TimedMsgBox.h"
#include "stagekit/StageWindowTable.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QPainter;
class QTimer;

namespace talvendo {

class FlexGrid;
class PageArrow;
class PictureBox;
class StageButton;

// A memorization, recall, competition or results window: laid over the main
// window below its title band, painted by the program, made anew for every
// run of its stage and closed when the stage hands over.
//
// The kit does what every such window does alike (the chrome, the clock and
// its face, the timed confirmations, the hand-overs, the frames, the stage
// buttons); a window adds its own controls and procedures by overriding the
// window procedures below. What differs between windows in the kit's own
// work comes from the window's row of the stage-window table.
// The clock variables every timed stage window holds.
struct StageClock {
    float startTime = 0.0f; // time of day of the first activation, plus half a second
    float usedTime = 0.0f;  // seconds used, two decimals
    int timeLimit = 0;      // whole seconds; 0 without a limit
    QString clockText;      // the face last drawn (paced windows: the last new face)
    bool showClock = false;
    bool firstActivation = true;
};

class StageWindow : public QWidget {
    Q_OBJECT
public:
    StageWindow(const StageWindowFacts& facts, QWidget* parent);
    ~StageWindow() override;

    const StageWindowFacts& facts() const { return facts_; }
    const StageClock& clock() const { return clock_; }
    bool firstActivation() const { return clock_.firstActivation; }
    // Memorization: FINISH was confirmed and the notice shows.
    bool endedEarly() const { return endedEarly_; }
    // A window whose face toggles: whether it shows the time left.
    bool showsRemaining() const { return showRemaining_; }
    // The number of the paced step that comes next.
    int nextStep() const { return stepIndex_; }
    // The monotonic clock at the first activation, when the clock started.
    double startedAt() const { return startMonotonic_; }
    // Whether the window has handed its stage on (it is closing).
    bool handedOver() const { return handedOver_; }
    // The window's kept image, as the frames and chrome leave it.
    const QImage& surface() const { return surface_; }
    // The ATTENTION notice of a memorization window, null in the others.
    FlexGrid* attentionNotice() const { return notice_; }

    // --- Controls ---------------------------------------------------------------
    PictureBox* picTime = nullptr;
    QTimer* trmSure = nullptr;
    QTimer* trmMsgBox = nullptr;
    StageButton* btnBack = nullptr;
    StageButton* btnFinish = nullptr;
    StageButton* btnCevabaGec = nullptr;
    StageButton* btnSkip = nullptr;
    StageButton* btnNext = nullptr; // Speed Cards' captioned page buttons
    StageButton* btnPrev = nullptr;
    std::array<StageButton*, 7> btnDates{};
    PageArrow* pageNext = nullptr; // Names-and-Faces page arrows ("btnNext", "btnPrev")
    PageArrow* pagePrev = nullptr;

    // --- Kit procedures ---------------------------------------------------------
    void Form_Activate();
    void trmSure_Timer();
    void trmMsgBox_Timer();
    void picTime_Resize();
    void DrawClockFace(const QString& text);
    void ConfirmGoBack();
    void ConfirmFinishStage();
    void BackToSettings();
    // The FINISH button: results windows go back to the settings page, the
    // others ask to finish.
    void btnFinish_Click();
    // The question whether to finish, and for a memorization window the
    // hand-over to recall when its time ran out behind a Yes (FINISH, and
    // any other way a window asks it).
    void askToFinish();
    // Frames drawn into the window's kept image around a control.
    void PaintSkinFrame(QWidget* control);
    void PaintSkinFrameBox(QWidget* control);
    // The skin frame around a control drawn into the kept picture of the
    // picture box that holds it (the window itself: PaintSkinFrame).
    void PaintPanelFrame(QWidget* control, QWidget* container);
    // The skin frame inside a picture box, flush with its edges.
    static void PaintPictureBoxFrame(PictureBox* box);

    // The stage time measured now: seconds since the first activation less
    // half a second, to two decimals, from the monotonic clock.
    float measureUsedTime() const;

    // The stage procedures, by role.
    void finishNow(); // what a confirmed FINISH does
    void timeUp();    // what the end of the time does

protected:
    // --- Window procedures --------------------------------------------------------
    // The whole layout from the current size; the kit paints the chrome and the
    // clock panel first and frames the controls last.
    void LayoutForm();
    // The window's own controls, placed for an inner size W x H.
    virtual void layoutControls(int W, int H);
    // Pieces of the template a window paints on its own ground (a page bar,
    // say): after the chrome and before its controls are placed and framed.
    virtual void paintWindowPieces(QPainter& /*painter*/, int /*W*/, int /*H*/) {}
    // The controls LayoutForm frames while the material is on screen.
    virtual QList<QWidget*> framedControls() const { return {}; }
    // Memorization: what an early finish hides and paints the frame away from.
    virtual QList<QWidget*> memorizationMaterial() const { return {}; }
    // What the competitor sees first, on screen before the clock starts (after
    // the first paced step).
    virtual void openingStep() {}
    // A paced step falls due: show item, question or digit `index` (from 1).
    virtual void pacedStep(int /*index*/) {}
    virtual void FinishEarly();
    virtual void EndMemorization();
    virtual void GoToRecall();
    virtual void EndRecall();
    // Recall: writes what the competitor answered, once the recall time is
    // recorded and before the results take over.
    virtual void recordAnswers() {}
    virtual void FinishCompetition();
    virtual void NextPage() {}
    virtual void PrevPage() {}
    // A weekday button (0 to 6) or SKIP (-1).
    virtual void SubmitAnswer(int /*index*/) {}
    // In the windows where the answer grid keeps the focus: the window, its
    // kit controls and the given controls of its own hand any focus they get
    // on to the grid. Their clicks and mouse handling stay their own.
    void keepFocusOn(QWidget* answerGrid, const QList<QWidget*>& ownControls = {});

    // Records a stage time in the category's element of the competition
    // document: rounded to two decimals, within the window's limit and time
    // floor, in the locale's number text. Returns the time kept.
    float recordStageTime(const char* attribute, float measured);
    // Records a text as it is (a whole limit, say).
    void recordTime(const char* attribute, const QString& text);
    // Sets the stage code, has the host build the next screen and closes.
    void handOver(StageId next);
    // Closes the window for good: its timers stop, an open box of its own is
    // answered No, and it is deleted once no procedure of it is running.
    void closeStage();
    // The clock panel's left edge for an inner width.
    int clockPanelLeft(int W) const;
    // The centre line of the clock panel and its box: the window's centre
    // moved right by the row's offset, unless the window's own layout
    // centres its clock elsewhere (between two panels, say).
    virtual double clockCentre(int W) const;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createButtons();
    void paintChrome(int W, int H);
    QString advanceClock();
    void endAtLimit();
    void releaseStage();
    void tickStandard();
    void tickPaced();
    void tickUnlimited();
    void tickRemainingOrUsed();
    void takeStep();
    double stepDeadline(int index) const;
    void armStepTimer();
    void presentNow();
    QString limitFace() const;
    bool drawConditionHolds() const;
    bool boxOpen() const;
    MsgBoxAnswer askTimed(const char* questionKey);
    void framePieces(QWidget* control, bool skin);
    QString initialFaceText() const;

    const StageWindowFacts& facts_;
    StageClock clock_;
    bool endedEarly_ = false;
    bool showRemaining_ = true;
    int stepIndex_ = 1;
    // The monotonic clock at the first activation: stage time and the
    // deadlines of the paced steps are measured from it.
    double startMonotonic_ = 0.0;
    // Fires at the next paced step's deadline, between the clock's ticks.
    QTimer* stepTimer_ = nullptr;
    bool playBeep_ = false;
    FlexGrid* notice_ = nullptr;
    int noticeHeight_ = 0;
    QImage surface_;
    bool handedOver_ = false;
    bool asking_ = false;
    bool deleteAfterBox_ = false;
    bool activationQueued_ = false;
    QFont clockFont_;
};

} // namespace talvendo

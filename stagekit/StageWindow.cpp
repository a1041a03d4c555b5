/*
 * Shared base of the stage windows: the constructor reads the window's table row and category
 * settings and builds the clock box, timers and stage buttons. LayoutForm paints ground, chrome,
 * clock panel and frames into a kept image that paintEvent copies to the screen. The first showing
 * queues Form_Activate, which shows the opening material and starts trmSure; each tick measures
 * time from the monotonic clock, redraws the face when its text changes and, for paced windows,
 * takes steps at their deadlines. When advanceClock stops trmSure at the limit, timeUp runs the
 * role's end procedure unless a timed box is open, in which case the asking procedure acts after
 * the answer. Hand-overs go through closeStage and outside closes through closeEvent; both reach
 * releaseStage, and deletion waits until any box loop has returned.
 */
#include "stagekit/StageWindow.h"

#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/Languages.h"
#include "core/StageTime.h"
#include "core/TimedMsgBox.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/SkinDrawing.h"
#include "platform/gui/SoundPlayer.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/AttentionNotice.h"
#include "stagekit/Frames.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageHost.h"
#include "stagekit/StageRegistry.h"
#include "stagekit/StageTemplate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace talvendo {

namespace {

// Tiles of a band while their index stays below length / size.
int tilesFor(int length, int size)
{
    // Ceiling division: length 25 with size 10 gives (25 + 9) / 10 = 3 tiles; zero or negative
    // lengths give none.
    return length <= 0 ? 0 : (length + size - 1) / size;
}

const char* stageCaptionKey(StageRole role)
{
    switch (role) {
    case StageRole::Memorization: return "StageCaption1";
    case StageRole::Recall: return "StageCaption2";
    case StageRole::Results: return "StageCaption3";
    case StageRole::Competition: return "StageCaption4";
    }
    // Reached only for a value outside the enum's four roles.
    return "StageCaption1";
}

QRect winRect(int left, int top, int right, int bottom)
{
    // QRect's bottom-right corner is inclusive, so the exclusive right and bottom are pulled in by
    // one: winRect(0, 0, 10, 10) is 10 by 10.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

StageWindow::StageWindow(const StageWindowFacts& facts, QWidget* parent)
    : QWidget(parent)
    , facts_(facts)
{
    setObjectName(QLatin1String(facts.name));
    // close() deletes the window; closeEvent switches this off while a box of the window is still
    // open.
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent paints the ground or the kept image itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    const pugi::xml_node settings = categorySettings(facts.category);
    clock_.timeLimit = facts.limitFromSettings();
    // A setting counts as on only when it reads exactly 1; any other value leaves it off.
    if (facts.showClockSetting)
        clock_.showClock = validatedSetting(facts.category, settings, facts.showClockSetting) == 1;
    if (facts.beepSetting)
        playBeep_ = validatedSetting(facts.category, settings, facts.beepSetting) == 1;

    // Only windows with a clock get picTime and the two timers; in the others these members stay
    // null.
    if (facts.hasClock()) {
        picTime = new PictureBox(this);
        picTime->setObjectName(QStringLiteral("picTime"));
        QPalette plate = picTime->palette();
        plate.setColor(QPalette::Window, QColor::fromRgb(skin::clockPlate));
        picTime->setPalette(plate);
        // Lets eventFilter redraw the face whenever the box is resized.
        picTime->installEventFilter(this);
        // The toggle only flips the flag; the face shows the other reading at the next tick whose
        // text changes.
        if (facts.clock == ClockKind::RemainingOrUsed)
            connect(picTime, &PictureBox::Click, this, [this] { showRemaining_ = !showRemaining_; });
        // Every control is made with the window, so both timers start off.
        trmSure = new QTimer(this);
        trmSure->setObjectName(QStringLiteral("trmSure"));
        trmSure->setTimerType(Qt::PreciseTimer);
        // The face is checked every 10 ms but redrawn only when its text changes.
        trmSure->setInterval(10);
        connect(trmSure, &QTimer::timeout, this, &StageWindow::trmSure_Timer);
        trmMsgBox = new QTimer(this);
        trmMsgBox->setObjectName(QStringLiteral("trmMsgBox"));
        trmMsgBox->setTimerType(Qt::PreciseTimer);
        connect(trmMsgBox, &QTimer::timeout, this, &StageWindow::trmMsgBox_Timer);
    }
    clockFont_ = makeFont(QStringLiteral("Tahoma"), 36, QFont::Bold);
    createButtons();
    // noticeHeight_ is handed over here and later used by LayoutForm to place the notice and the
    // button below it.
    if (facts.role == StageRole::Memorization)
        notice_ = makeAttentionNotice(this, noticeHeight_);
}

StageWindow::~StageWindow() = default;

void StageWindow::createButtons()
{
    for (const ButtonFacts& b : facts_.buttons) {
        const QString name = QLatin1String(b.name);
        if (b.kind == ButtonKind::Arrow) {
            // An arrow row named btnNext becomes pageNext; an arrow row with any other name
            // becomes pagePrev.
            const bool next = name == QLatin1String("btnNext");
            auto* arrow = new PageArrow(this, next ? skin::Arrow::Next : skin::Arrow::Previous);
            arrow->setObjectName(name);
            arrow->resize(b.width, b.height);
            connect(arrow, &PageArrow::clicked, this, [this, next] { next ? NextPage() : PrevPage(); });
            (next ? pageNext : pagePrev) = arrow;
            continue;
        }
        if (b.kind == ButtonKind::Weekday) {
            // The abbreviation set is read once, when the window loads.
            const int set = facts_.captionSetSetting ? validatedSetting(facts_.category, facts_.captionSetSetting) : 1;
            for (int index = 0; index < 7; ++index) {
                // The caption itself is fetched each time the button asks for its text; only the
                // set is fixed here.
                auto* day = new StageButton(this, [set, index] { return caption("DateAbbrev", (set - 1) * 7 + index + 1); });
                day->setObjectName(name);
                day->setProperty("Index", index);
                day->resize(b.width, b.height);
                connect(day, &StageButton::clicked, this, [this, index] { SubmitAnswer(index); });
                btnDates[static_cast<std::size_t>(index)] = day;
            }
            continue;
        }
        std::function<QString()> text;
        // A CopiedAtLoad button keeps the text read now; the others look their key up each time
        // their text is asked for.
        if (b.kind == ButtonKind::CopiedAtLoad) {
            const QString copied = caption(b.captionKey);
            text = [copied] { return copied; };
        } else {
            const QString key = QLatin1String(b.captionKey);
            text = [key] { return caption(key); };
        }
        auto* button = new StageButton(this, std::move(text));
        button->setObjectName(name);
        button->resize(b.width, b.height);
        if (b.hiddenAtStart)
            button->hide();
        // Known names get their member pointer and click handler; a row with any other name gets a
        // button that nothing connects.
        if (name == QLatin1String("btnBack")) {
            btnBack = button;
            connect(button, &StageButton::clicked, this, &StageWindow::ConfirmGoBack);
        } else if (name == QLatin1String("btnFinish")) {
            btnFinish = button;
            connect(button, &StageButton::clicked, this, &StageWindow::btnFinish_Click);
        } else if (name == QLatin1String("btnCevabaGec")) {
            btnCevabaGec = button;
            connect(button, &StageButton::clicked, this, [this] { GoToRecall(); });
        } else if (name == QLatin1String("btnSkip")) {
            btnSkip = button;
            connect(button, &StageButton::clicked, this, [this] { SubmitAnswer(-1); });
        } else if (name == QLatin1String("btnNext")) {
            btnNext = button;
            connect(button, &StageButton::clicked, this, [this] { NextPage(); });
        } else if (name == QLatin1String("btnPrev")) {
            btnPrev = button;
            connect(button, &StageButton::clicked, this, [this] { PrevPage(); });
        }
    }
}

// ------------------------------------------------------------------ layout

double StageWindow::clockCentre(int W) const
{
    // With W 1000 and an offset of 0, the centre is at 500.
    return W / 2.0 + facts_.panelOffset;
}

int StageWindow::clockPanelLeft(int W) const
{
    // The panel is the middle strip plus its two caps; the strip starts 69 pixels in. With W 1000,
    // offset 0 and clockWidth 200: width 338, left round(500 - 169) = 331, strip from 400 to 600.
    const int panelWidth = facts_.clockWidth + 138;
    return static_cast<int>(roundToWhole(clockCentre(W) - panelWidth / 2.0));
}

void StageWindow::paintChrome(int W, int H)
{
    const QImage& t = stageTemplate();
    QPainter p(&surface_);
    // The bands and edges are tiled first and the corners copied after, so the corners cover the
    // tile ends.
    tilePiece(p, t, skin::stageBandTile, {0, 0}, tilesFor(W, 10), true);
    tilePiece(p, t, skin::bottomBandTile, {0, H - 20}, tilesFor(W, 10), true);
    tilePiece(p, t, skin::leftEdgeTile, {0, 0}, tilesFor(H, 10), false);
    tilePiece(p, t, skin::rightEdgeTile, {W - 20, 0}, tilesFor(H, 10), false);
    copyPiece(p, t, skin::stageTopLeft, {0, 0});
    copyPiece(p, t, skin::stageTopRight, {W - 30, 0});
    copyPiece(p, t, skin::bottomLeftCorner, {0, H - 40});
    copyPiece(p, t, skin::bottomRightCorner, {W - 40, H - 40});

    const QFont title = makeFont(QStringLiteral("Arial"), 15, QFont::Bold);
    // The two rectangles a pixel apart give the caption its shadow offset.
    drawShadowedText(p, winRect(211, 3, W, H), winRect(210, 2, W, H), Qt::AlignLeft | Qt::AlignTop,
                     caption("Category", facts_.category), title, QColor(0, 0, 128));
    const QFont stage = makeFont(QStringLiteral("Arial"), 12, QFont::Bold);
    drawShadowedText(p, winRect(0, 6, W - 69, H), winRect(0, 5, W - 70, H), Qt::AlignRight | Qt::AlignTop,
                     caption(stageCaptionKey(facts_.role)), stage, QColor(255, 0, 0));

    if (facts_.hasClock()) {
        // The clock panel is painted whether or not the clock is shown.
        const int x0 = clockPanelLeft(W);
        copyPiece(p, t, skin::clockLeftCap, {x0, 26});
        // clockWidth / 2 tiles fill the gap between the caps where picTime is later placed.
        tilePiece(p, t, skin::clockMiddleStrip, {x0 + 69, 26}, facts_.clockWidth / 2, true);
        copyPiece(p, t, skin::clockRightCap, {x0 + 69 + facts_.clockWidth, 26});
    }
}

void StageWindow::LayoutForm()
{
    const int W = width();
    const int H = height();
    // A zero-sized QImage would be null, so at least 1 by 1 keeps surface_ valid and paintEvent
    // drawing it.
    surface_ = QImage(qMax(W, 1), qMax(H, 1), QImage::Format_RGB32);
    // The order is ground, chrome, the window's own pieces, controls placed, then frames, so the
    // frames lie over everything else.
    surface_.fill(QColor::fromRgb(skin::windowGround));
    paintChrome(W, H);
    {
        QPainter p(&surface_);
        paintWindowPieces(p, W, H);
    }
    if (picTime)
        picTime->setGeometry(clockPanelLeft(W) + 69, 0, facts_.clockWidth, 81);
    if (notice_) {
        // With H 800 and a notice 300 high: (800 - 300 - 160) / 2 = 170, so the notice top is 200
        // and the button sits 50 below it.
        const int top = static_cast<int>(roundToWhole((H - noticeHeight_ - 160) / 2.0)) + 30;
        notice_->setGeometry((W - 700) / 2, top, 700, noticeHeight_);
        if (btnCevabaGec)
            btnCevabaGec->setGeometry((W - 500) / 2, top + noticeHeight_ + 50, 500, 50);
    }
    // Controls are placed before framing, because the frames are drawn at each control's mapped
    // position.
    layoutControls(W, H);
    update();
    // After an early finish the notice is what shows, so it is what is framed.
    const QList<QWidget*> framed = endedEarly_ && notice_ ? QList<QWidget*>{notice_} : framedControls();
    for (QWidget* control : framed)
        PaintSkinFrame(control);
}

void StageWindow::layoutControls(int, int) {}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A minimised window is not laid out; restoring it lays it out in full.
    if (window()->isMinimized())
        return;
    LayoutForm();
}

void StageWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first activation is the first showing, once the layout has run;
    // later showings change nothing.
    if (clock_.firstActivation && !activationQueued_) {
        activationQueued_ = true;
        // Queued so the activation runs after the show and any pending layout; activationQueued_
        // keeps later showings from queuing it again.
        QMetaObject::invokeMethod(this, &StageWindow::Form_Activate, Qt::QueuedConnection);
    }
}

void StageWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Before the first layout there is no kept image, so only the ground colour is drawn.
    if (surface_.isNull())
        p.fillRect(rect(), QColor::fromRgb(skin::windowGround));
    else
        p.drawImage(0, 0, surface_);
}

bool StageWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to the base filter and is not consumed.
    if (watched == picTime && event->type() == QEvent::Resize)
        picTime_Resize();
    return QWidget::eventFilter(watched, event);
}

void StageWindow::keepFocusOn(QWidget* answerGrid, const QList<QWidget*>& ownControls)
{
    if (!answerGrid || !facts_.answerGridKeepsFocus)
        return;
    QList<QWidget*> controls = ownControls;
    // Null kit controls are skipped by the loop below.
    controls << this << picTime << btnBack << btnFinish << btnNext << btnPrev << pageNext << pagePrev;
    // The grid is skipped so that it never becomes its own focus proxy.
    for (QWidget* control : controls)
        if (control && control != answerGrid)
            control->setFocusProxy(answerGrid);
}

// ------------------------------------------------------------------- frames

void StageWindow::framePieces(QWidget* control, bool skinPieces)
{
    // Before the first layout nothing is drawn; LayoutForm rebuilds the image and draws the frames
    // again.
    if (!control || surface_.isNull())
        return;
    // Mapped into window coordinates, so a control inside a container is framed where it appears.
    const QRectF rect(control->mapTo(this, QPoint(0, 0)), control->size());
    QPainter p(&surface_);
    paintOutsideFrame(p, stageTemplate(), rect, skinPieces ? FramePieces::Skin : FramePieces::Plain);
    update();
}

void StageWindow::PaintSkinFrame(QWidget* control)
{
    framePieces(control, true);
}

void StageWindow::PaintSkinFrameBox(QWidget* control)
{
    framePieces(control, false);
}

void StageWindow::PaintPanelFrame(QWidget* control, QWidget* container)
{
    auto* box = qobject_cast<PictureBox*>(container);
    // A container that is not a PictureBox falls back to a frame in the window's own image.
    if (!box || !control) {
        PaintSkinFrame(control);
        return;
    }
    // mapTo needs the box to be an ancestor of the control.
    const QRectF rect(control->mapTo(box, QPoint(0, 0)), control->size());
    box->paintStored([&rect](QPainter& p) { paintOutsideFrame(p, stageTemplate(), rect, FramePieces::Skin); });
}

void StageWindow::PaintPictureBoxFrame(PictureBox* box)
{
    if (!box)
        return;
    const QSizeF inner = box->size();
    box->paintStored([&inner](QPainter& p) { paintInsideFrame(p, stageTemplate(), inner); });
}

// --------------------------------------------------------------- clock face

QString StageWindow::initialFaceText() const
{
    // A remaining-or-used window starts by showing its full limit; the others start at zero, with
    // an hours field if the row asks for one.
    if (facts_.clock == ClockKind::RemainingOrUsed)
        return clockLimitText(clock_.timeLimit, LimitTextKind::MinutesSeconds);
    return facts_.hoursFaceFirst ? QStringLiteral("0:00:00") : QStringLiteral("00:00");
}

void StageWindow::picTime_Resize()
{
    const QString text = initialFaceText();
    // Only memorization and competition windows let the setting hide the face; the others always
    // draw the initial face on a resize.
    const bool settingDecides = facts_.role == StageRole::Memorization || facts_.role == StageRole::Competition;
    if (settingDecides && !clock_.showClock)
        return;
    DrawClockFace(text);
}

void StageWindow::DrawClockFace(const QString& text)
{
    if (!picTime)
        return;
    const QFontMetricsF metrics(clockFont_);
    const double w = picTime->width();
    const double h = picTime->height();
    picTime->paintStored([&](QPainter& p) {
        p.fillRect(QRectF(0, 0, w, h), QColor::fromRgb(skin::clockPlate));
        p.setFont(clockFont_);
        const double x = (w - metrics.horizontalAdvance(text)) / 2;
        // The text is centred in both directions in the box.
        const double y = (h - metrics.height()) / 2;
        // A white copy two pixels right and down shows along the lower edges.
        const auto at = [&](double left, double top) {
            // drawText with a point places the baseline, hence the added ascent; the corner is
            // rounded to whole pixels first.
            return QPointF(static_cast<double>(roundToWhole(left)),
                           static_cast<double>(roundToWhole(top)) + metrics.ascent());
        };
        // The white copy goes first, so the dark text drawn over it leaves only the offset edge
        // visible.
        p.setPen(QColor(255, 255, 255));
        p.drawText(at(x + 2, y + 2), text);
        p.setPen(QColor(11, 3, 103));
        p.drawText(at(x, y), text);
    });
}

// ----------------------------------------------------------------- the clock

float StageWindow::measureUsedTime() const
{
    // With half at half a second, 12.30 s after the start reads 11.80; in the first half second
    // the result is below zero.
    const double elapsed = monotonicNow() - startMonotonic_ - static_cast<double>(app().half);
    return static_cast<float>(roundHalfEven(elapsed, 2));
}

QString StageWindow::limitFace() const
{
    return clockLimitText(clock_.timeLimit, facts_.limitText);
}

bool StageWindow::drawConditionHolds() const
{
    switch (facts_.drawWhen) {
    case DrawWhen::Always: return true;
    case DrawWhen::ShowClock: return clock_.showClock;
    case DrawWhen::ShowClockOrEndedEarly: return clock_.showClock || endedEarly_;
    }
    // Reached only for a value outside the enum.
    return true;
}

bool StageWindow::boxOpen() const
{
    // The box counts as open until the asking procedure has its answer, so
    // a limit reached while the box is closing is still left to the asker.
    return app().msgBoxWindow || asking_;
}

void StageWindow::Form_Activate()
{
    // A second activation, or one after the hand-over, does nothing.
    if (!clock_.firstActivation || handedOver_)
        return;
    // Results windows run no clock and take no steps.
    if (facts_.role == StageRole::Results) {
        openingStep();
        clock_.firstActivation = false;
        return;
    }
    // What the competitor sees first is on screen before the clock starts.
    switch (facts_.pacing) {
    case Pacing::EveryInterval:
        // Interval pacing shows step 1 and moves on to 2, whose deadline is one interval after the
        // start.
        pacedStep(stepIndex_);
        ++stepIndex_;
        break;
    // Clock-second pacing leaves the index at 1, so the first tick shows step 1 again and only
    // then moves on.
    case Pacing::EveryClockSecond: pacedStep(stepIndex_); break;
    case Pacing::None: break;
    }
    // The opening material is drawn before the start times are taken, so drawing it is not counted
    // as stage time.
    openingStep();
    clock_.startTime = timeOfDay() + app().half;
    startMonotonic_ = monotonicNow();
    trmSure->start();
    // This returns at once for windows without pacing.
    armStepTimer();
    clock_.firstActivation = false;
}

void StageWindow::trmSure_Timer()
{
    // A timeout already queued when the window handed over is ignored.
    if (handedOver_)
        return;
    // Paced windows use tickPaced whatever their clock kind.
    if (facts_.pacing != Pacing::None) {
        tickPaced();
        return;
    }
    switch (facts_.clock) {
    case ClockKind::Standard: tickStandard(); break;
    case ClockKind::Unlimited: tickUnlimited(); break;
    case ClockKind::RemainingOrUsed: tickRemainingOrUsed(); break;
    case ClockKind::None: break;
    }
}

QString StageWindow::advanceClock()
{
    clock_.usedTime = measureUsedTime();
    // Below the limit the running face is returned and the clock keeps going.
    if (clock_.usedTime < static_cast<float>(clock_.timeLimit))
        return clockRunningText(clock_.usedTime, facts_.runningFormat);
    // Only the hours format caps the used time at the limit; the other formats keep the overshoot,
    // such as 60.03 with a limit of 60.
    if (facts_.runningFormat == ClockFormat::HoursMinutesSeconds && clock_.usedTime > static_cast<float>(clock_.timeLimit))
        clock_.usedTime = static_cast<float>(clock_.timeLimit);
    // A stopped trmSure is how endAtLimit and the confirmations tell that the time ran out.
    trmSure->stop();
    return limitFace();
}

void StageWindow::endAtLimit()
{
    // The clock stopped in this tick; with a box open the asker ends the stage.
    if (!trmSure->isActive() && !boxOpen())
        timeUp();
}

void StageWindow::tickStandard()
{
    const QString text = advanceClock();
    // clockText changes only when the face is drawn, so a face held back by the draw condition is
    // retried on every tick.
    if (text != clock_.clockText && drawConditionHolds()) {
        DrawClockFace(text);
        clock_.clockText = text;
    }
    endAtLimit();
}

void StageWindow::takeStep()
{
    // Every step after the first comes with the beep when it is set.
    if (playBeep_)
        soundPlayer().PlaySound(QStringLiteral("BEEP"));
    pacedStep(stepIndex_);
    ++stepIndex_;
    presentNow();
}

namespace {
// How early a paced step may be taken: timers count whole milliseconds.
constexpr double stepTolerance = 0.0005;
} // namespace

double StageWindow::stepDeadline(int index) const
{
    // Step 1 shows at the activation (and, with the clock's seconds, again at
    // the first tick); step n falls due n - 1 intervals after the activation.
    const int interval = facts_.pacing == Pacing::EveryClockSecond ? 1 : facts_.intervalSeconds;
    // With an interval of 5, step 3 falls due 10 s after the start; step 1 falls due at the start
    // itself.
    return startMonotonic_ + static_cast<double>(interval) * (index - 1);
}

void StageWindow::armStepTimer()
{
    // No step is armed after the hand-over or after an early finish.
    if (facts_.pacing == Pacing::None || handedOver_ || endedEarly_)
        return;
    // Made once and single-shot; its timeout runs the same tick as trmSure.
    if (!stepTimer_) {
        stepTimer_ = new QTimer(this);
        stepTimer_->setSingleShot(true);
        stepTimer_->setTimerType(Qt::PreciseTimer);
        connect(stepTimer_, &QTimer::timeout, this, &StageWindow::trmSure_Timer);
    }
    // Timers count whole milliseconds: aimed at the nearest one, and a step
    // is due from half a millisecond before its deadline.
    const double wait = stepDeadline(stepIndex_) - monotonicNow();
    // A wait of 0.2346 s gives 235 ms. An overdue deadline gives 0 and fires at the next turn of
    // the event loop; the upper bound is one hour.
    stepTimer_->start(static_cast<int>(std::clamp(std::nearbyint(wait * 1000.0), 0.0, 3600000.0)));
}

void StageWindow::presentNow()
{
    // What the step changed is on screen when the step returns, not at the
    // next turn of the event loop.
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

void StageWindow::tickPaced()
{
    const QString text = advanceClock();
    // Unlike tickStandard, the text is remembered even when the face is not drawn.
    if (text != clock_.clockText) {
        clock_.clockText = text;
        if (drawConditionHolds())
            DrawClockFace(text);
    }
    // A memorization that finished early presents nothing more. The steps
    // keep to their deadlines, so late ticks never push later steps back.
    if (!endedEarly_) {
        const bool firstTick = facts_.pacing == Pacing::EveryClockSecond && stepIndex_ == 1;
        // The step timer is aimed anew only when it has a new deadline.
        if (firstTick || monotonicNow() >= stepDeadline(stepIndex_) - stepTolerance) {
            takeStep();
            armStepTimer();
        } else if (!stepTimer_ || !stepTimer_->isActive()) {
            armStepTimer();
        }
    }
    endAtLimit();
}

void StageWindow::tickUnlimited()
{
    // No limit: the clock never stops here and nothing ends the stage.
    clock_.usedTime = measureUsedTime();
    const QString text = clockRunningText(clock_.usedTime, ClockFormat::MinutesSeconds);
    if (text != clock_.clockText && clock_.showClock) {
        DrawClockFace(text);
        clock_.clockText = text;
    }
}

void StageWindow::tickRemainingOrUsed()
{
    const QString text = advanceClock();
    if (text != clock_.clockText && clock_.showClock) {
        // With a limit of 300 and 42.5 used, the face shows 257.5 formatted as minutes and
        // seconds; clockText still holds the used reading.
        const QString shown = showRemaining_
            ? clockRunningText(static_cast<float>(clock_.timeLimit) - clock_.usedTime, ClockFormat::MinutesSeconds)
            : text;
        DrawClockFace(shown);
        clock_.clockText = text;
    }
    endAtLimit();
}

void StageWindow::trmMsgBox_Timer()
{
    trmMsgBoxTick(trmMsgBox);
}

// ----------------------------------------------------------- confirmations

MsgBoxAnswer StageWindow::askTimed(const char* questionKey)
{
    AppState& s = app();
    // With a limit, the box's ticks come from the time remaining; without one, the box gets 5
    // ticks.
    const int ticks = facts_.hasLimit() ? confirmationTimeout(clock_.timeLimit, clock_.usedTime) : 5;
    s.msgBoxWindow = nullptr;
    MsgBoxRequest& r = s.msgBoxRequest;
    r.hWnd = this;
    r.hWndOwner = this;
    r.style = 36;
    r.timerEnabled = true;
    // Ticks are 1000 ms each; a box left unanswered when they run out counts as No.
    r.timeoutTicks = ticks;
    r.timerInterval = 1000;
    r.timeoutButton = MsgBoxAnswer::No;
    r.tickCount = 0;
    r.title = QStringLiteral("TALVENDO");
    r.text = caption(questionKey);
    // asking_ covers the whole modal call; boxOpen and closeEvent read it.
    asking_ = true;
    const MsgBoxAnswer answer = ShowTimedMsgBox(r, this);
    asking_ = false;
    s.msgBoxWindow = nullptr;
    // Closed behind the box: deleted only now that the box's loop is left.
    if (deleteAfterBox_)
        deleteLater();
    return answer;
}

void StageWindow::ConfirmGoBack()
{
    const MsgBoxAnswer answer = askTimed("Warning1");
    // A window that handed over behind its box does not act on the answer.
    if (handedOver_)
        return;
    if (answer == MsgBoxAnswer::Yes) {
        // Yes goes back to the settings screen.
        handOver(Stage::SettingsScreen);
        return;
    }
    // No: if the time ran out while the box was open, the stage ends now.
    if (trmSure && !trmSure->isActive())
        timeUp();
}

void StageWindow::ConfirmFinishStage()
{
    const MsgBoxAnswer answer = askTimed("Warning2");
    if (handedOver_)
        return;
    // Yes runs the role's finish; No after the time ran out behind the box ends the stage as the
    // limit would.
    if (answer == MsgBoxAnswer::Yes)
        finishNow();
    else if (trmSure && !trmSure->isActive())
        timeUp();
}

void StageWindow::btnFinish_Click()
{
    if (facts_.role == StageRole::Results)
        BackToSettings();
    else
        askToFinish();
}

void StageWindow::askToFinish()
{
    ConfirmFinishStage();
    // A Yes given after the time ran out behind the box recorded the early
    // finish; the stage goes on to recall at once.
    if (facts_.role == StageRole::Memorization && !handedOver_ && trmSure && !trmSure->isActive())
        EndMemorization();
}

void StageWindow::BackToSettings()
{
    handOver(Stage::SettingsScreen);
    // The host gets the focus after the window has handed over and hidden itself.
    if (StageHost* host = stageHost())
        host->takeFocus();
}

void StageWindow::finishNow()
{
    switch (facts_.role) {
    // A confirmed finish keeps a memorization window open with its notice, while timeUp hands it
    // over to recall.
    case StageRole::Memorization: FinishEarly(); break;
    case StageRole::Recall: EndRecall(); break;
    case StageRole::Competition: FinishCompetition(); break;
    case StageRole::Results: break;
    }
}

void StageWindow::timeUp()
{
    switch (facts_.role) {
    case StageRole::Memorization: EndMemorization(); break;
    case StageRole::Recall: EndRecall(); break;
    case StageRole::Competition: FinishCompetition(); break;
    case StageRole::Results: break;
    }
}

// ------------------------------------------------------ stage procedures

void StageWindow::recordTime(const char* attribute, const QString& text)
{
    AppState& s = app();
    // Without a competition document or a node for the category, nothing is recorded.
    if (!s.competitionDoc)
        return;
    pugi::xml_node node = s.competitionDoc->category(facts_.category);
    if (!node)
        return;
    pugi::xml_attribute a = node.attribute(attribute);
    // An attribute already present is overwritten, and one that is missing is added.
    if (!a)
        a = node.append_attribute(attribute);
    a.set_value(text.toUtf8().constData());
}

float StageWindow::recordStageTime(const char* attribute, float measured)
{
    // The clock runs half a second behind, so a finish confirmed at once
    // measures a time below zero: the floor keeps it out of the results.
    const float kept = keptStageTime(measured, facts_.hasLimit() ? clock_.timeLimit : 0, facts_.timeFloor);
    // Written with the application's decimal separator.
    recordTime(attribute, singleText(kept, app().decimalSeparator));
    return kept;
}

void StageWindow::FinishEarly()
{
    clock_.usedTime = measureUsedTime();
    recordStageTime("mem_time", clock_.usedTime);
    // Set before anything is hidden, so tickPaced takes no more steps and the
    // ShowClockOrEndedEarly condition holds. trmSure keeps running, and at the limit timeUp hands
    // over.
    endedEarly_ = true;
    const QList<QWidget*> material = memorizationMaterial();
    for (QWidget* control : material)
        control->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{btnBack, btnFinish, btnNext, btnPrev, pageNext, pagePrev})
        if (control)
            control->hide();
    // Hidden controls keep their geometry, so plain pieces can be painted where their frames were.
    for (QWidget* control : material)
        PaintSkinFrameBox(control);
    if (notice_)
        notice_->show();
    if (btnCevabaGec)
        btnCevabaGec->show();
    PaintSkinFrame(notice_);
}

void StageWindow::EndMemorization()
{
    // After an early finish the measured time stays; otherwise the whole limit is recorded.
    if (!endedEarly_)
        recordTime("mem_time", QString::number(clock_.timeLimit));
    handOver(Stage::RecallOrCompetition);
}

void StageWindow::GoToRecall()
{
    handOver(Stage::RecallOrCompetition);
}

void StageWindow::EndRecall()
{
    // Stopped first, so the measurement is final and no later tick ends the stage again.
    trmSure->stop();
    clock_.usedTime = measureUsedTime();
    recordStageTime("rec_time", clock_.usedTime);
    recordAnswers();
    handOver(Stage::Results);
}

void StageWindow::FinishCompetition()
{
    trmSure->stop();
    // Either the time the face last showed counts, or the clock is read now.
    if (!facts_.timeFromShownFace)
        clock_.usedTime = measureUsedTime();
    recordStageTime("used_time", clock_.usedTime);
    // This window has the host open the results window itself and closes without changing the
    // stage code.
    if (facts_.opensOwnResults) {
        if (StageHost* host = stageHost())
            host->launchStageWindow(facts_.category, Stage::Results);
        closeStage();
        return;
    }
    handOver(Stage::Results);
}

// --------------------------------------------------------------- hand-over

void StageWindow::handOver(StageId next)
{
    // The stage code is set before the host builds the next screen, and this window closes after
    // it.
    app().stageCode = next;
    if (StageHost* host = stageHost())
        host->showCurrentScreen();
    closeStage();
}

void StageWindow::closeStage()
{
    // A second call does nothing; after releaseStage, closeEvent finds handedOver_ set and skips
    // releasing again.
    if (handedOver_)
        return;
    releaseStage();
    // Deleted once no procedure of the window is running any more.
    close();
}

void StageWindow::releaseStage()
{
    // Set first, so a tick or a box answer that arrives during the teardown sees the window as
    // handed over.
    handedOver_ = true;
    if (trmSure)
        trmSure->stop();
    if (trmMsgBox)
        trmMsgBox->stop();
    if (stepTimer_)
        stepTimer_->stop();
    // A box still open for this window closes with it, unanswered.
    closeTimedMsgBox(this);
    // Done before deletion, so the pair can get a new window while this one is still being
    // deleted.
    forgetStageWindow(this);
    if (StageHost* host = stageHost())
        host->stageWindowClosed(this);
    hide();
}

void StageWindow::closeEvent(QCloseEvent* event)
{
    // Closed from outside (the program ending): stop everything here too.
    if (!handedOver_)
        releaseStage();
    // Closed while its box is open: the box's own event loop is still
    // running in a procedure of this window and must be left before the
    // window is deleted.
    if (asking_ && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        deleteAfterBox_ = true;
    }
    // The close always goes ahead.
    event->accept();
}

} // namespace talvendo

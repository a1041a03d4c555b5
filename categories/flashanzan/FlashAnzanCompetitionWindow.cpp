/*
 * Runs the Flash Anzan stage level by level: a preparation panel with a shrinking bar, the level's
 * numbers flashed one by one on the flash area, then an answer panel with its own bar, whose typed
 * text is recorded before the next level starts. The pacing is kept on the monotonic clock:
 * aimAtNextDeadline aims tmrSoru at the next deadline, and it and the two 10-ms bar timers all
 * call processDue, which moves phase_ through Preparing, Flashing and Answering back to Idle.
 * FlashArea draws the number over its box's stored picture, so repainting the frames takes the
 * number away. FinishCompetition and closeEvent stop every timer first.
 */
#include "categories/flashanzan/FlashAnzanCompetitionWindow.h"

#include "categories/flashanzan/FlashAnzanLayout.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/Rounding.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/SoundPlayer.h"
#include "stagekit/StageButton.h"
#include "stagekit/ShowingGrid.h"
#include "stagekit/StageColours.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace talvendo {

using namespace flashanzan;

namespace {

// The template argument lets the flash area be built as a FlashArea while the other boxes stay
// plain PictureBoxes; the ground colour goes in as the palette's Window colour.
template <typename Box = PictureBox>
Box* makeBox(QWidget* parent, const char* name, const Colour& ground)
{
    auto* box = new Box(parent);
    box->setObjectName(QLatin1String(name));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, qColour(ground));
    box->setPalette(palette);
    return box;
}

QTimer* makeTimer(QObject* parent, const char* name)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    // A precise timer keeps the millisecond deadlines close; a coarse one may fire several percent
    // of its interval early or late.
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

// A grid that only shows text on the panel's ground: no lines, no current
// cell, no focus, no scrolling.
void styleTextGrid(FlexGrid& g, int rows, double points)
{
    g.setRows(rows);
    g.setCols(1);
    styleShowingGrid(g);
    g.setFontSize(points);
    g.setBackColor(qColour(colours::panel));
    g.setBackColorBkg(qColour(colours::panel));
    g.setExtendLastCol(true);
    g.setColAlignment(0, FlexAlign::CenterCenter);
}

// Clears a box's stored picture to its ground, reusing the picture.
void fillStored(PictureBox* box, const Colour& ground)
{
    const QRect all(QPoint(0, 0), box->size());
    box->paintStored([&all, &ground](QPainter& p) { p.fillRect(all, qColour(ground)); });
}

} // namespace

void FlashArea::showNumber(const QString& text, const QFont& font)
{
    number_ = text;
    font_ = font;
    const QFontMetricsF metrics(font);
    // Centred on both axes; for example, a 400-pixel-wide area and a 100-pixel advance give x =
    // 150.
    const double x = (width() - metrics.horizontalAdvance(text)) / 2;
    const double y = (height() - metrics.height()) / 2;
    const auto at = [&](double left, double top) {
        // The top-left corner is rounded to whole pixels, and then the baseline is placed one
        // ascent below it, because drawText at a point draws on the baseline.
        return QPointF(static_cast<double>(roundToWhole(left)),
                       static_cast<double>(roundToWhole(top)) + metrics.ascent());
    };
    whereShadow_ = at(x + 2, y + 2);
    whereNumber_ = at(x, y);
    // The old rectangle is kept so that the repaint below also erases the number before.
    const QRect before = drawn_;
    // Width and height grow by 3 to take in the shadow drawn 2 pixels right and below, then 2 more
    // on every side as a margin.
    drawn_ = QRectF(whereNumber_.x(), whereNumber_.y() - metrics.ascent(), metrics.horizontalAdvance(text) + 3,
                    metrics.height() + 3)
                 .toAlignedRect()
                 .adjusted(-2, -2, 2, 2);
    // Now rather than on the next pass of the event loop, the number is
    // due; only where the number before stood and where this one stands.
    repaint(QRegion(before) | drawn_);
}

void FlashArea::clearNumber()
{
    // With no number showing there is nothing to erase, so no repaint is requested.
    if (number_.isEmpty())
        return;
    number_.clear();
    // update rather than repaint: taking a number away can wait for the event loop, unlike showing
    // one.
    update(drawn_);
    drawn_ = QRect();
}

void FlashArea::paintEvent(QPaintEvent* event)
{
    // The stored picture goes first, then the white shadow, then the black number over it.
    PictureBox::paintEvent(event);
    if (number_.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font_);
    p.setPen(qColour(colours::flashShadow));
    p.drawText(whereShadow_, number_);
    p.setPen(qColour(colours::flashNumber));
    p.drawText(whereNumber_, number_);
}

FlashAnzanCompetitionWindow::FlashAnzanCompetitionWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
{
    // Beeps play only when setting set01 of the category validates to 1.
    playBeep = validatedSetting(facts.category, categorySettings(facts.category), "set01") == 1;

    // The flash area is the parent of both panels, so their geometry is in flash-area coordinates.
    pZemin = makeBox<FlashArea>(this, "pZemin", colours::flashArea);
    pHazirlik = makeBox(pZemin, "pHazirlik", colours::panel);
    pHazirlik->hide();
    gGiris = new FlexGrid(pHazirlik);
    gGiris->setObjectName(QStringLiteral("gGiris"));
    pHazirlikSureDis = makeBox(pHazirlik, "pHazirlikSureDis", colours::barBox);
    pHazirlikSureIc = makeBox(pHazirlikSureDis, "pHazirlikSureIc", colours::bar);

    pCevap = makeBox(pZemin, "pCevap", colours::panel);
    pCevap->hide();
    gCevap = new FlexGrid(pCevap);
    gCevap->setObjectName(QStringLiteral("gCevap"));
    txtCevap = new QLineEdit(pCevap);
    txtCevap->setObjectName(QStringLiteral("txtCevap"));
    txtCevap->setFont(makeFont(QStringLiteral("Tahoma"), answerBoxPoints, QFont::Bold));
    pCevapSureDis = makeBox(pCevap, "pCevapSureDis", colours::barBox);
    pCevapSureIc = makeBox(pCevapSureDis, "pCevapSureIc", colours::bar);

    // All three stopped until the first level starts.
    tmrHazirlik = makeTimer(this, "tmrHazirlik");
    tmrHazirlik->setInterval(10);
    connect(tmrHazirlik, &QTimer::timeout, this, &FlashAnzanCompetitionWindow::tmrHazirlik_Timer);
    tmrSoru = makeTimer(this, "tmrSoru");
    tmrSoru->setSingleShot(true);
    connect(tmrSoru, &QTimer::timeout, this, &FlashAnzanCompetitionWindow::processDue);
    tmrCevap = makeTimer(this, "tmrCevap");
    tmrCevap->setInterval(10);
    connect(tmrCevap, &QTimer::timeout, this, &FlashAnzanCompetitionWindow::tmrCevap_Timer);

    styleGrids();
    // With no competition document loaded, no questions are generated and categoryNode stays null;
    // StartQuestion then finds no level plan and finishes the stage.
    if (CompetitionDocument* doc = app().competitionDoc.get()) {
        GenerateQuestions(*doc);
        categoryNode = doc->category(Category::FlashAnzan);
    }
}

void FlashAnzanCompetitionWindow::styleGrids()
{
    // Each info-grid row gets its fixed twip height; row 0 is the title, set in its own size and
    // colour.
    styleTextGrid(*gGiris, infoGridRows, infoGridPoints);
    for (int r = 0; r < infoGridRows; ++r)
        gGiris->setRowHeight(r, infoGridRowHeightTwips(r));
    gGiris->setCell(CellProperty::FontSize, 0, 0, infoGridTitlePoints);
    gGiris->setCell(CellProperty::ForeColor, 0, 0, qColour(colours::infoGridTitle));

    styleTextGrid(*gCevap, 1, answerTitlePoints);
    gCevap->setRowHeight(0, answerTitleRowTwips);
}

// ------------------------------------------------------------------ layout

void FlashAnzanCompetitionWindow::layoutControls(int W, int H)
{
    const CompetitionLayout l = competitionLayout(W, H);
    pZemin->setGeometry(l.pZemin);
    btnBack->setGeometry(l.btnBack);
    btnFinish->setGeometry(l.btnFinish);

    pHazirlik->setGeometry(l.pHazirlik);
    const PreparationPanelLayout p = preparationPanelLayout(l.pHazirlik.width());
    gGiris->setGeometry(p.gGiris);
    pHazirlikSureDis->setGeometry(p.pHazirlikSureDis);
    // The inner bar keeps its current width and only takes the outer box's height, so a resize in
    // the middle of a phase does not reset how far the bar has shrunk.
    pHazirlikSureIc->resize(pHazirlikSureIc->width(), p.pHazirlikSureDis.height());

    pCevap->setGeometry(l.pCevap);
    const AnswerPanelLayout a = answerPanelLayout(l.pCevap.width());
    gCevap->setTextMatrix(0, 0, caption("SettingsCaption5"));
    gCevap->setGeometry(a.gCevap);
    txtCevap->setGeometry(a.txtCevap);
    pCevapSureDis->setGeometry(a.pCevapSureDis);
    pCevapSureIc->resize(pCevapSureIc->width(), a.pCevapSureDis.height());

    // The phases go on untouched; only the frames are drawn again.
    paintPanelFrames();
}

QList<QWidget*> FlashAnzanCompetitionWindow::framedControls() const
{
    return {pZemin};
}

void FlashAnzanCompetitionWindow::clearFlashArea()
{
    // Both the overlay number and the stored picture are cleared; numberOnScreen_ 0 records that
    // nothing shows.
    pZemin->clearNumber();
    fillStored(pZemin, colours::flashArea);
    numberOnScreen_ = 0;
}

void FlashAnzanCompetitionWindow::paintPanelFrames()
{
    clearFlashArea();
    fillStored(pHazirlik, colours::panel);
    fillStored(pCevap, colours::panel);
    // Frames are drawn only for a panel that shows: first the bar box inside its panel, then the
    // panel inside the flash area.
    if (!pHazirlik->isHidden()) {
        PaintPanelFrame(pHazirlikSureDis, pHazirlik);
        PaintPanelFrame(pHazirlik, pZemin);
    }
    if (!pCevap->isHidden()) {
        PaintPanelFrame(pCevapSureDis, pCevap);
        PaintPanelFrame(pCevap, pZemin);
    }
}

// ------------------------------------------------------------------- levels

void FlashAnzanCompetitionWindow::openingStep()
{
    // Levels are numbered from 1.
    currentQuestion = 1;
    StartQuestion();
}

void FlashAnzanCompetitionWindow::StartQuestion()
{
    // All three timers stop first, so no tick from the level before acts while the new level's
    // state is being set.
    stopPhaseTimers();
    const CompetitionDocument* doc = app().competitionDoc.get();
    // The traits in force go in so that levelPlan can carry them over; a missing document, or no
    // level with this number, gives no plan.
    const std::optional<LevelPlan> plan =
        doc ? levelPlan(*doc, currentQuestion, app().decimalSeparator, traits_) : std::nullopt;
    if (!plan) {
        FinishCompetition();
        return;
    }
    traits_ = plan->traits;
    answerSeconds = traits_.answerSeconds;
    flashFont_ = makeFont(QStringLiteral("Arial"), traits_.flashFontPoints, QFont::Bold);
    // The timeline turns the plan into the millisecond deadlines that processDue and
    // aimAtNextDeadline read.
    timeline_ = LevelTimeline(*plan);
    numberIndex = 1;

    const std::array<QString, 7> rows = levelInfoRows(*plan, LevelInfoCaptions::current());
    for (int r = 0; r < infoGridRows; ++r)
        gGiris->setTextMatrix(r, 0, rows[static_cast<std::size_t>(r)]);

    pCevap->hide();
    pHazirlik->show();
    // The preparation bar starts at the full width of its box.
    pHazirlikSureIc->setGeometry(0, 0, pHazirlikSureDis->width(), pHazirlikSureDis->height());
    paintPanelFrames();

    // The level's clock starts only after the panel is painted, so the painting does not eat into
    // the preparation.
    levelStart_ = monotonicNow();
    phase_ = Phase::Preparing;
    tmrHazirlik->start();
    // tmrSoru is aimed at the end of the preparation; tmrHazirlik meanwhile ticks every 10 ms to
    // shrink the bar.
    aimAtNextDeadline();
}

std::int64_t FlashAnzanCompetitionWindow::msSince(double start) const
{
    // To the nearest millisecond, as timers count: a reading less than half
    // a millisecond before a deadline counts as the deadline itself.
    return static_cast<std::int64_t>(std::floor((monotonicNow() - start) * 1000.0 + 0.5));
}

void FlashAnzanCompetitionWindow::processDue()
{
    // Once the window has handed over, a stray tick only stops the timers.
    if (handedOver()) {
        stopPhaseTimers();
        return;
    }
    if (phase_ == Phase::Preparing) {
        // Early ticks of the 10-ms bar timer land here and only aim tmrSoru again.
        if (msSince(levelStart_) < LevelTimeline::preparationMs) {
            aimAtNextDeadline();
            return;
        }
        // This falls through to the Flashing check, so the first number can show on this same
        // call.
        endPreparation();
    }
    if (phase_ == Phase::Flashing) {
        // The number due now, on its deadline from the end of the
        // preparation: a late call shows the number of the moment, so the
        // pace never drifts.
        const PhaseMoment due = timeline_.at(msSince(levelStart_));
        if (due.phase == flashanzan::Phase::Flashing) {
            // A due number below numberIndex is already showing and is not flashed again; on a
            // late call, any numbers the moment has passed are skipped, never shown.
            if (due.number >= numberIndex)
                FlashNumber(due.number);
        } else {
            // Once the timeline has left the flashing phase, the answer panel opens; answerStart_
            // is set just now, so the end check below cannot pass on this call.
            ShowAnswerEntry();
        }
    }
    if (phase_ == Phase::Answering && msSince(answerStart_) >= timeline_.answerMs()) {
        endAnswer();
        // StartQuestion begins the next level or, past the last one, ends the stage.
        StartQuestion();
        return;
    }
    aimAtNextDeadline();
}

void FlashAnzanCompetitionWindow::aimAtNextDeadline()
{
    if (handedOver())
        return;
    double due = 0.0;
    switch (phase_) {
    case Phase::Idle: return;
    case Phase::Preparing: due = levelStart_ + LevelTimeline::preparationMs / 1000.0; break;
    case Phase::Flashing: {
        // Past the last number, the next deadline is the opening of the answer phase.
        const std::int64_t ms = numberIndex <= timeline_.numberCount() ? timeline_.numberDeadlineMs(numberIndex)
                                                                       : timeline_.answerStartMs();
        due = levelStart_ + static_cast<double>(ms) / 1000.0;
        break;
    }
    case Phase::Answering: due = answerStart_ + static_cast<double>(timeline_.answerMs()) / 1000.0; break;
    }
    // Aimed at the nearest whole millisecond: what is due is taken from half
    // a millisecond before its deadline.
    const double waitMs = (due - monotonicNow()) * 1000.0;
    // A deadline already past starts the timer at 0, so it fires on the next pass of the event
    // loop; a wait of 12.6 ms becomes 13.
    tmrSoru->start(waitMs <= 0.0 ? 0 : static_cast<int>(std::nearbyint(waitMs)));
}

void FlashAnzanCompetitionWindow::tmrHazirlik_Timer()
{
    // processDue may have ended the preparation, so the bar is resized only while the phase is
    // still Preparing.
    processDue();
    if (phase_ != Phase::Preparing)
        return;
    const int width = timeline_.preparationBarWidth(msSince(levelStart_), pHazirlikSureDis->width());
    pHazirlikSureIc->setGeometry(0, 0, width, pHazirlikSureDis->height());
}

void FlashAnzanCompetitionWindow::endPreparation()
{
    // The bar timer stops with the phase, and the flash area is cleared before the first number.
    tmrHazirlik->stop();
    pHazirlik->hide();
    clearFlashArea();
    phase_ = Phase::Flashing;
}

void FlashAnzanCompetitionWindow::FlashNumber(int j)
{
    if (playBeep)
        soundPlayer().PlaySound(QStringLiteral("BEEP"));
    const CompetitionDocument* doc = app().competitionDoc.get();
    // The text is operation j of level currentQuestion; with no document, an empty text is shown.
    const QString text = doc ? QString::fromUtf8(doc->operation(currentQuestion, j).text().get()) : QString();
    numberOnScreen_ = j;
    // Moving past j lets aimAtNextDeadline aim at number j + 1.
    numberIndex = j + 1;
    pZemin->showNumber(text, flashFont_);
}

void FlashAnzanCompetitionWindow::ShowAnswerEntry()
{
    phase_ = Phase::Answering;
    pCevap->show();
    pCevapSureIc->setGeometry(0, 0, pCevapSureDis->width(), pCevapSureDis->height());
    // Repainting the flash area from its stored picture takes the last
    // number away.
    paintPanelFrames();
    // Cleared and focused so that typing goes straight into the box; the answer clock starts after
    // the repaint.
    txtCevap->clear();
    txtCevap->setFocus(Qt::OtherFocusReason);
    answerStart_ = monotonicNow();
    tmrCevap->start();
}

void FlashAnzanCompetitionWindow::tmrCevap_Timer()
{
    processDue();
    if (phase_ != Phase::Answering)
        return;
    // The bar's width follows the elapsed share of the answer time, with the box width as its full
    // length.
    const int width = shrinkingBarWidth(pCevapSureDis->width(), msSince(answerStart_), timeline_.answerMs());
    pCevapSureIc->setGeometry(0, 0, width, pCevapSureDis->height());
}

void FlashAnzanCompetitionWindow::endAnswer()
{
    tmrCevap->stop();
    // The answer is taken only here, as typed.
    if (CompetitionDocument* doc = app().competitionDoc.get())
        recordAnswer(*doc, currentQuestion, txtCevap->text());
    pCevap->hide();
    clearFlashArea();
    phase_ = Phase::Idle;
    // The level number moves on only after the answer is recorded, so the answer goes to the level
    // it was typed for.
    currentQuestion += 1;
}

void FlashAnzanCompetitionWindow::stopPhaseTimers()
{
    tmrHazirlik->stop();
    tmrSoru->stop();
    tmrCevap->stop();
}

// ------------------------------------------------------------ the stage end

void FlashAnzanCompetitionWindow::FinishCompetition()
{
    // The timers stop first, so none fires into a level being closed.
    stopPhaseTimers();
    // An answer phase that is running gives its text so far; a preparation
    // or flash phase leaves its level unanswered.
    if (phase_ == Phase::Answering)
        if (CompetitionDocument* doc = app().competitionDoc.get())
            recordAnswer(*doc, currentQuestion, txtCevap->text());
    phase_ = Phase::Idle;
    StageWindow::FinishCompetition();
}

void FlashAnzanCompetitionWindow::closeEvent(QCloseEvent* event)
{
    // The timers stop so that none fires into a closing window.
    stopPhaseTimers();
    StageWindow::closeEvent(event);
}

} // namespace talvendo

/*
 * Tests the stage window's clock by opening stages through the fixture and driving them with a
 * fake time-of-day clock. tickAt sets a time in seconds after t0 and runs one timer tick. The
 * tests then read the clock's limit, its face text, whether the timer still runs and whether the
 * window has handed over to the next screen. The clock starts half a second after activation, so a
 * tick at s seconds sees s − 0.5 seconds used. Subclasses that override pacedStep log or draw each
 * step, so that step times can be compared with the clock.
 */
#include "support/StageFixture.h"

#include "core/CategorySettings.h"

#include "platform/gui/PictureBox.h"
#include "stagekit/StageWindowTable.h"

#include <QPainter>
#include <QTimer>
#include <pugixml.hpp>

using namespace talvendo;
using talvendo::testing::StageFixture;

namespace {

// Each test here starts after both the fixture's SetUp and start() have run, so openStage can be
// called straight away.
class StageClockTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        start();
    }
    // Writes one attribute of a category's settings node, creating the attribute if it is missing.
    // An ASSERT here only returns from this helper, so the calling test keeps running after a
    // missing node is reported.
    void setSetting(CategoryId category, const char* attribute, const char* value)
    {
        pugi::xml_node node = categorySettings(category);
        ASSERT_TRUE(node) << categoryName(category);
        // Adding the attribute only when it is absent keeps each name to a single attribute when a
        // case sets the same one twice.
        if (!node.attribute(attribute))
            node.append_attribute(attribute);
        node.attribute(attribute).set_value(value);
    }
};

TEST_F(StageClockTest, ClockStartsAtTheFirstShowingAndRunsHalfASecondBehind)
{
    StageWindow* w = openStage(Category::FlashNumbers, Stage::RecallOrCompetition);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmFlashNumbers_Rec"));
    EXPECT_EQ(w->geometry(), QRect(0, 25, 1280, 743));
    EXPECT_FALSE(w->firstActivation());
    EXPECT_TRUE(w->trmSure->isActive());
    // Activation at t0 puts the start half a second later, so the used time is the tick time minus
    // 0.5.
    EXPECT_FLOAT_EQ(w->clock().startTime, static_cast<float>(t0) + 0.5f);
    EXPECT_EQ(w->picTime->geometry(), QRect(534, 0, 212, 81));
    // The face is drawn at activation, so it is not blank until the first timer tick.
    EXPECT_FALSE(w->picTime->storedPicture().isNull()) << "the face shows before the first tick";

    // 0.01 − 0.5 gives −0.49 s used, and the face still reads zero.
    tickAt(w, 0.01);
    EXPECT_NEAR(w->clock().usedTime, -0.49f, 0.001f);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:00")) << "the first tick draws the face";
    tickAt(w, 1.0);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:00")) << "0.5 s used is still an even zero";
    // 1.02 − 0.5 = 0.52 s used already reads one second, while 0.5 s read zero at the previous
    // tick.
    tickAt(w, 1.02);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:01"));

    // Showing the window again is not a first activation.
    const float started = w->clock().startTime;
    // Hiding and showing again sends a second activation, and the start time it set must stay as
    // it is.
    w->hide();
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->clock().startTime, started);
}

TEST_F(StageClockTest, EveryWindowStopsOnItsLimitText)
{
    // One row per window: a setting to write, the expected limit in seconds, the face text at the
    // stop, and the panel's left edge and the face width, which are checked together.
    const struct {
        CategoryId category;
        StageId stage;
        const char* attribute; // a setting to change first, or null
        const char* value;
        int limit;
        const char* stopText;
        int panelLeft;
        int clockWidth;
    } cases[] = {
        {Category::CalendarDates, Stage::RecallOrCompetition, "set06", "1", 60, "01:00", 660, 162},
        {Category::MentalAddition, Stage::RecallOrCompetition, "set03", "1", 600, "10:00", 630, 162},
        {Category::NamesFaces, Stage::Memorization, "set02", "1", 60, "1:00", 590, 162},
        {Category::NamesFaces, Stage::RecallOrCompetition, "set02", "5", 600, "10:00", 590, 162},
        {Category::NumbersMarathon, Stage::Memorization, "set07", "60", 3600, "60:00", 590, 162},
        {Category::NumbersMarathon, Stage::RecallOrCompetition, "set07", "60", 7200, "2:00:00", 565, 212},
        {Category::BinaryDigits, Stage::Memorization, "set07", "1", 60, "01:00", 590, 162},
        {Category::BinaryDigits, Stage::RecallOrCompetition, "set07", "1", 180, "0:03:00", 565, 212},
        {Category::BinaryDigits, Stage::RecallOrCompetition, "set07", "5", 900, "0:15:00", 565, 212},
        {Category::BinaryDigits, Stage::RecallOrCompetition, "set07", "10", 1200, "0:20:00", 565, 212},
        {Category::FlashNumbers, Stage::RecallOrCompetition, nullptr, nullptr, 1800, "30:00", 465, 212},
        {Category::MentalDivision, Stage::RecallOrCompetition, "set02", "1", 150, "02:30", 630, 162},
    };
    for (const auto& c : cases) {
        if (c.attribute)
            setSetting(c.category, c.attribute, c.value);
        // Windows whose clock can be hidden get their show-clock setting turned on, so every row
        // has a visible face to read.
        if (const char* shows = stageWindowFacts(c.category, c.stage)->showClockSetting)
            setSetting(c.category, shows, "1");
        // The fake clock goes back to t0 before each window, so every limit is measured from the
        // same origin.
        clock.clock().set(t0);
        StageWindow* w = openStage(c.category, c.stage);
        ASSERT_NE(w, nullptr) << c.category << '/' << c.stage;
        const std::string where = w->objectName().toStdString();
        EXPECT_EQ(w->clock().timeLimit, c.limit) << where;
        EXPECT_EQ(w->picTime->geometry(), QRect(c.panelLeft + 69, 0, c.clockWidth, 81)) << where;
        // Division: a click on the face shows the time used (other faces take no clicks).
        QTest::mouseClick(w->picTime, Qt::LeftButton, {}, QPoint(5, 5));
        // One tick before the limit falls due the clock still runs.
        tickAt(w, c.limit + 0.49);
        EXPECT_TRUE(w->trmSure->isActive()) << where;
        // The whole limit has gone once half a second more has passed.
        visits.clear();
        // limit + 0.5 gives exactly the limit used, which stops the timer and hands over.
        tickAt(w, c.limit + 0.5);
        EXPECT_FALSE(w->trmSure->isActive()) << where;
        EXPECT_EQ(w->clock().clockText, QLatin1String(c.stopText)) << where;
        EXPECT_TRUE(w->handedOver()) << where;
        // Division opens its results itself, without the screen builder.
        ASSERT_EQ(visits.size(), c.category == Category::MentalDivision ? 0u : 1u) << where;
        // Lets the hand-over finish before the next row opens a window.
        settle();
    }
}

TEST_F(StageClockTest, HiddenClockDrawsNothingButEndsTheStage)
{
    // A value of 2 hides this category's clock, as the assertion below shows.
    setSetting(Category::MentalMultiplication, "set03", "2");
    StageWindow* w = openStage(Category::MentalMultiplication, Stage::RecallOrCompetition);
    ASSERT_FALSE(w->clock().showClock);
    // With the face hidden, the text stays empty however long the clock runs.
    runTo(w, 30);
    EXPECT_EQ(w->clock().clockText, QString());
    // 900.5 − 0.5 = 900 s used reaches the limit. The stage ends and records 900 as its used time.
    tickAt(w, 900.5);
    EXPECT_TRUE(w->handedOver());
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0], std::make_pair(int(Category::MentalMultiplication), int(Stage::Results)));
    EXPECT_STREQ(app().competitionDoc->category(Category::MentalMultiplication).attribute("used_time").value(), "900");
}

TEST_F(StageClockTest, ClockCountsAcrossMidnight)
{
    // Activated 0.2 s before midnight.
    StageWindow* w = openStage(Category::SpokenNumbers, Stage::RecallOrCompetition, 86399.8);
    clock.clock().set(0.2);
    w->trmSure_Timer();
    // The 6-ms tolerance covers the float start time, which near 86400 s can hold only a few
    // milliseconds of precision.
    EXPECT_NEAR(w->clock().usedTime, -0.1f, 0.006f);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:00"));
    clock.clock().set(10.0);
    w->trmSure_Timer();
    // 10.0 − 0.3 = 9.7 s used, and the face reads ten seconds.
    EXPECT_NEAR(w->clock().usedTime, 9.7f, 0.006f);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:10"));
}

TEST_F(StageClockTest, DivisionShowsTheTimeLeftUntilClicked)
{
    setSetting(Category::MentalDivision, "set02", "1"); // 6-digit dividends: 150 s
    setSetting(Category::MentalDivision, "set03", "1");
    StageWindow* w = openStage(Category::MentalDivision, Stage::RecallOrCompetition);
    // The 150-s limit comes from the set02 value written above.
    EXPECT_EQ(w->clock().timeLimit, 150);
    tickAt(w, 10.6); // 10.1 used
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:10")) << "the clock keeps the time used";
    // A click switches the face at the next new second, not at once.
    QTest::mouseClick(w->picTime, Qt::LeftButton, {}, QPoint(5, 5));
    // Right after the click the face still shows the time used.
    EXPECT_FALSE(w->showsRemaining());
    tickAt(w, 11.6);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:11"));
    // At 11.1 s used the stage is far from its 150-s limit, so it has not ended.
    EXPECT_FALSE(w->handedOver());
}

TEST_F(StageClockTest, FlashAnzanClockNeverStopsByItself)
{
    setSetting(Category::FlashAnzan, "set02", "1");
    StageWindow* w = openStage(Category::FlashAnzan, Stage::RecallOrCompetition);
    // 3600 s used reads as sixty minutes.
    tickAt(w, 3600.5);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("60:00"));
    // 6000 s used is a hundred minutes, and the face is expected to read 00:00. The timer keeps
    // running with no hand-over.
    tickAt(w, 6000.5);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("00:00"));
    EXPECT_TRUE(w->trmSure->isActive());
    EXPECT_FALSE(w->handedOver());
}

// ------------------------------------------------------------ paced clocks

// A kit window that logs its paced steps with the time of each.
class PacedWindow : public KitStageWindow {
public:
    using KitStageWindow::KitStageWindow;
    // Each entry is the step index and its time in seconds after the fixture's t0.
    std::vector<std::pair<int, double>> shown; // (step, seconds since the fixture's start)
    // Set by the factory in openPaced to t0, so the logged times are relative to the fixture's
    // start.
    double origin = 0;

protected:
    void pacedStep(int index) override
    {
        // The step's time is read from the same fake clock the window ticks on.
        shown.emplace_back(index, timeOfDayClock().secondsSinceMidnight() - origin);
    }
};

class PacedClockTest : public StageClockTest {
protected:
    // Registers a factory under the window's table name, so openStage builds a PacedWindow. The
    // static_cast relies on that registration.
    PacedWindow* openPaced(CategoryId category, StageId stage)
    {
        const StageWindowFacts* facts = stageWindowFacts(category, stage);
        const double origin = t0;
        // origin is captured by value, so the factory does not depend on the fixture object
        // outliving it.
        registerStageWindow(facts->name, [origin](const StageWindowFacts& f, QWidget* parent) {
            auto* w = new PacedWindow(f, parent);
            w->origin = origin;
            return w;
        });
        return static_cast<PacedWindow*>(openStage(category, stage));
    }
    // Counts the played sounds named BEEP among everything the fake sound player has logged.
    int beeps() const
    {
        int n = 0;
        for (const auto& p : sounds->played())
            n += p.name == QStringLiteral("BEEP");
        return n;
    }
};

TEST_F(PacedClockTest, FlashDigitsFollowTheSecondsWithABeepEach)
{
    setSetting(Category::FlashNumbers, "set01", "1"); // beep on
    PacedWindow* w = openPaced(Category::FlashNumbers, Stage::Memorization);
    // The first step runs at activation, before any tick.
    ASSERT_EQ(w->shown.size(), 1u) << "digit 1 is on screen before the clock starts";
    EXPECT_EQ(w->shown[0].first, 1);
    runTo(w, 601);
    // Digit 1 again at the first tick, then digit k+1 as the clock reaches k seconds.
    ASSERT_EQ(w->shown.size(), 602u);
    EXPECT_EQ(w->shown[1].first, 1);
    for (int k = 1; k <= 600; ++k) {
        EXPECT_EQ(w->shown[k + 1].first, k + 1);
        // Each digit must come no earlier than a millisecond before its second and less than 20 ms
        // after it.
        EXPECT_GE(w->shown[k + 1].second, k - 1e-3) << "digit " << k + 1;
        EXPECT_LT(w->shown[k + 1].second, k + 0.02) << "digit " << k + 1;
    }
    // The beep is on, so the test expects 601 beeps in all.
    EXPECT_EQ(beeps(), 601);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0], std::make_pair(int(Category::FlashNumbers), int(Stage::RecallOrCompetition)));
}

TEST_F(PacedClockTest, SpokenDigitsGoOnWhileTheClockIsHidden)
{
    setSetting(Category::SpokenNumbers, "set02", "2"); // clock hidden
    PacedWindow* w = openPaced(Category::SpokenNumbers, Stage::Memorization);
    runTo(w, 5.05);
    EXPECT_EQ(w->picTime->storedPicture().isNull(), true) << "no face drawn";
    // One step at activation and one at each face second from 00:00 to 00:05 makes 7, even though
    // no face is drawn.
    ASSERT_EQ(w->shown.size(), 7u); // at the activation, then 00:00 .. 00:05
    EXPECT_EQ(w->shown.back().first, 6);
    // The beep setting was never turned on here, so no beeps are heard.
    EXPECT_EQ(beeps(), 0);
}

TEST_F(PacedClockTest, NumberShapeItemsKeepTheirScheduleDespiteLateTicks)
{
    setSetting(Category::NumbersAndShapes, "set01", "1");
    PacedWindow* w = openPaced(Category::NumbersAndShapes, Stage::Memorization);
    // Ticks that come 10 to 40 ms apart, never on time.
    double t = 0;
    // A linear congruential step gives a repeatable sequence. (seed >> 16) % 1000 / 1000 lies in
    // [0, 0.999], so each gap is between 10 and about 40 ms.
    unsigned seed = 7;
    // The QPointer ends the loop if the window is deleted after handing over.
    QPointer<PacedWindow> alive(w);
    while (alive && !alive->handedOver() && t < 601) {
        seed = seed * 1103515245u + 12345u;
        t += 0.010 + 0.030 * ((seed >> 16) % 1000) / 1000.0;
        tickAt(w, t);
    }
    // The item time is kept to two decimals, so a step may come up to 5 ms
    // before its second.
    ASSERT_GE(w->shown.size(), 300u);
    for (int k = 1; k <= 300; ++k) {
        // Items are two seconds apart, with item 1 due at 0.
        const double due = 2.0 * (k - 1);
        EXPECT_EQ(w->shown[k - 1].first, k);
        EXPECT_GE(w->shown[k - 1].second, due - 0.006) << "item " << k;
        // Up to one tick gap of 40 ms, plus slack, is allowed after the due time.
        EXPECT_LT(w->shown[k - 1].second, due + 0.045) << "item " << k << " late";
    }
    // The first item appears without a beep, and every later one beeps.
    EXPECT_EQ(beeps(), static_cast<int>(w->shown.size()) - 1) << "a beep with every item after the first";
}

TEST_F(PacedClockTest, NumberShapeQuestionDueAtTheLimitComesBeforeTheEnd)
{
    PacedWindow* w = openPaced(Category::NumbersAndShapes, Stage::RecallOrCompetition);
    EXPECT_EQ(w->picTime->width(), 212);
    // At 1200.49 s the clock is still 0.01 s short of the 1200-s end, so nothing has been handed
    // over yet.
    runTo(w, 1200.49);
    // The step due at 1200 s is taken before the stage ends, not dropped.
    ASSERT_EQ(w->shown.size(), 301u); // questions 1 .. 300 and the step at 1200 s
    EXPECT_TRUE(visits.empty());
    tickAt(w, 1200.5);
    EXPECT_TRUE(w->handedOver());
    EXPECT_EQ(visits.size(), 1u);
}

} // namespace

namespace {

// A paced window whose step draws into a box of its own and counts the
// box's paints.
class DrawingWindow : public KitStageWindow {
public:
    // The box is a child picture box at a fixed place. Its paint events are counted through an
    // event filter installed on it.
    DrawingWindow(const StageWindowFacts& facts, QWidget* parent) : KitStageWindow(facts, parent)
    {
        box = new PictureBox(this);
        box->setGeometry(100, 150, 200, 100);
        box->installEventFilter(this);
    }
    PictureBox* box;
    int paints = 0;
    std::vector<int> paintsWhenStepReturned;

protected:
    void pacedStep(int index) override
    {
        // Each step fills the whole box with a colour taken from its index, stored as the box's
        // picture.
        box->paintStored([index](QPainter& p) { p.fillRect(0, 0, 200, 100, QColor(index % 256, 0, 0)); });
        QTimer::singleShot(0, this, [this] { paintsWhenStepReturned.push_back(paints); });
    }
    // Counts only paint events of the box and passes every event on to the base class's filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box && event->type() == QEvent::Paint)
            ++paints;
        return KitStageWindow::eventFilter(watched, event);
    }
};

// A step's picture is painted before control returns to the event loop:
// it is on screen at its deadline, not a turn later.
TEST_F(StageClockTest, APacedStepIsPaintedInTheSameTurn)
{
    // Replaces the kit's memorization window for this category with the drawing window.
    registerStageWindow<DrawingWindow>("frmNumbersAndShapes_Mem");
    auto* w = static_cast<DrawingWindow*>(openStage(Category::NumbersAndShapes, Stage::Memorization));
    ASSERT_NE(w, nullptr);
    // Lets the activation and its first step be painted before the counts are taken.
    QCoreApplication::processEvents();
    for (int k = 2; k <= 4; ++k) {
        const int before = w->paints;
        // Steps 2 to 4 are due at 2, 4 and 6 s. The paint count must rise before tickAt returns,
        // without another trip through the event loop.
        tickAt(w, 2.0 * (k - 1));
        EXPECT_GT(w->paints, before) << "step " << k << " painted when the tick that took it returns";
    }
}

// The steps' deadlines come from the monotonic clock in double precision:
// late in the evening, when single-precision seconds step by 7.8 ms, items
// still fall within a millisecond of their deadlines.
TEST_F(StageClockTest, PacedStepsKeepTheirDeadlinesLateInTheDay)
{
    registerStageWindow<DrawingWindow>("frmNumbersAndShapes_Mem");
    // The clock is set before opening, so activation happens at 84000 s, where float seconds are
    // coarse.
    clock.clock().set(84000.0);
    auto* w = static_cast<DrawingWindow*>(openStage(Category::NumbersAndShapes, Stage::Memorization, 84000.0));
    ASSERT_NE(w, nullptr);
    const double start = clock.clock().monotonicSeconds();
    for (int k = 2; k <= 6; ++k) {
        // nextStep is read before each pair of ticks, so every step is checked on its own.
        const int before = w->nextStep();
        clock.clock().set(84000.0 + 2.0 * (k - 1) - 0.001);
        w->trmSure_Timer();
        EXPECT_EQ(w->nextStep(), before) << "a millisecond early: step " << k << " waits";
        clock.clock().set(84000.0 + 2.0 * (k - 1));
        w->trmSure_Timer();
        EXPECT_EQ(w->nextStep(), before + 1) << "on its deadline: step " << k << " taken";
    }
    // The fake's monotonic seconds follow each set(): from 84000 to 84010 is exactly 10 s.
    EXPECT_NEAR(clock.clock().monotonicSeconds() - start, 10.0, 1e-9);
}

} // namespace

/*
 * Tests the competition window of FlashAnzan by moving a fake clock and calling its timer handlers
 * by hand. Each level passes through preparation, flashing and answering on deadlines counted from
 * its start, and the tests check the phase, the number on screen, the bars, the next wait of
 * tmrSoru and the beeps at set moments. Other tests cover late ticks, the last level ending the
 * stage, the used time, how typed answers are taken, the FINISH and BACK boxes, and the layout.
 * t0, dueAt and followDeadlines come from the fixture.
 */
#include "flashanzan/FlashAnzanFixture.h"

#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

#include <QTimer>

using namespace talvendo;
using talvendo::testing::FlashAnzanStageTest;
using Phase = FlashAnzanCompetitionWindow::Phase;

namespace {

// Gives a readable phase name for failure messages, and "?" for any value outside the four phases.
const char* name(Phase p)
{
    switch (p) {
    case Phase::Idle: return "idle";
    case Phase::Preparing: return "preparing";
    case Phase::Flashing: return "flashing";
    case Phase::Answering: return "answering";
    }
    return "?";
}

class FlashAnzanCompetitionTest : public FlashAnzanStageTest {
protected:
    // Both bar timers tick once at a moment.
    void tickAt(FlashAnzanCompetitionWindow* w, double secondsAfterStart)
    {
        clock.clock().set(t0 + secondsAfterStart);
        w->tmrHazirlik_Timer();
        w->tmrCevap_Timer();
    }
    // Starts level n at once, at a moment after t0.
    void startLevel(FlashAnzanCompetitionWindow* w, int n, double secondsAfterStart)
    {
        clock.clock().set(t0 + secondsAfterStart);
        w->currentQuestion = n;
        w->StartQuestion();
    }
    // The visit lists expected when the stage ends normally (results) or through BACK (the
    // settings page).
    static std::vector<std::pair<int, int>> results() { return {{Category::FlashAnzan, Stage::Results}}; }
    static std::vector<std::pair<int, int>> settingsPage() { return {{Category::FlashAnzan, Stage::SettingsScreen}}; }
};

TEST_F(FlashAnzanCompetitionTest, TheFirstLevelRunsItsThreePhasesOnTheirDeadlines)
{
    FlashAnzanCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentQuestion, 1);
    // gGiris rows 0, 2, 4 and 6 show the level number, digit count, number count and interval of
    // the current level.
    EXPECT_EQ(w->gGiris->TextMatrix(0, 0), caption("SettingsCaption57") + QStringLiteral(" : 1"));
    EXPECT_EQ(w->gGiris->TextMatrix(2, 0), caption("SettingsCaption60") + QStringLiteral(" : 1"));
    EXPECT_EQ(w->gGiris->TextMatrix(4, 0), caption("SettingsCaption59") + QStringLiteral(" : 10"));
    EXPECT_EQ(w->gGiris->TextMatrix(6, 0), caption("SettingsCaption58") + QStringLiteral(" : 0.5"));
    // When the window opens, tmrSoru waits the full 5 s of preparation.
    EXPECT_EQ(w->tmrSoru->interval(), 5000) << "aimed at the end of the preparation";

    // Level 1: 10 one-digit numbers every 0.5 s, a 5-s answer.
    const struct {
        double at;
        Phase phase;
        int number;     // on screen
        int barWidth;   // of the running phase's bar, -1 none
        int aimMs;      // tmrSoru's next wait
        int beeps;      // one with every number flashed so far
    } steps[] = {
        {0.0, Phase::Preparing, 0, 300, 5000, 0},    {1.23, Phase::Preparing, 0, 226, 3770, 0},
        {4.99, Phase::Preparing, 0, 1, 10, 0},       {5.0, Phase::Flashing, 1, -1, 500, 1},
        {5.499, Phase::Flashing, 1, -1, 1, 1},       {5.5, Phase::Flashing, 2, -1, 500, 2},
        // A call this late shows the number of the moment: the pace holds.
        {7.25, Phase::Flashing, 5, -1, 250, 3},      {9.5, Phase::Flashing, 10, -1, 500, 4},
        {9.999, Phase::Flashing, 10, -1, 1, 4},      {10.0, Phase::Answering, 0, 300, 5000, 4},
        {12.5, Phase::Answering, 0, 150, 2500, 4},   {14.99, Phase::Answering, 0, 1, 10, 4},
        {15.0, Phase::Preparing, 0, 300, 5000, 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.at << " s");
        tickAt(w, s.at);
        EXPECT_EQ(w->phase(), s.phase) << name(w->phase());
        EXPECT_EQ(w->numberOnScreen(), s.number);
        EXPECT_EQ(w->tmrSoru->interval(), s.aimMs);
        EXPECT_EQ(w->pHazirlik->isVisible(), s.phase == Phase::Preparing);
        EXPECT_EQ(w->pCevap->isVisible(), s.phase == Phase::Answering);
        EXPECT_EQ(w->tmrHazirlik->isActive(), s.phase == Phase::Preparing);
        EXPECT_EQ(w->tmrCevap->isActive(), s.phase == Phase::Answering);
        if (s.phase == Phase::Preparing) {
            EXPECT_EQ(w->pHazirlikSureIc->width(), s.barWidth);
        }
        if (s.phase == Phase::Answering) {
            EXPECT_EQ(w->pCevapSureIc->width(), s.barWidth);
        }
        // The number shows in black while it is due, and not a moment longer.
        EXPECT_EQ(blackPixels(w->pZemin) > 0, s.number > 0);
        EXPECT_EQ(static_cast<int>(sounds->played().size()), s.beeps);
    }
    EXPECT_EQ(w->currentQuestion, 2);
    EXPECT_EQ(w->gGiris->TextMatrix(0, 0), caption("SettingsCaption57") + QStringLiteral(" : 2"));
    EXPECT_EQ(cevap(1), QString()) << "nothing typed";
    // Four numbers were shown, 1, 2, 5 and 10, so four BEEPs sounded.
    EXPECT_EQ(sounds->names(), QStringList(4, QStringLiteral("BEEP")));
}

TEST_F(FlashAnzanCompetitionTest, NoBeepWhenTheSettingSaysNo)
{
    // With set01 at 2, a whole level is flashed without any sound.
    categorySettings(Category::FlashAnzan).attribute("set01").set_value("2");
    FlashAnzanCompetitionWindow* w = openCompetition();
    followDeadlines(w, 10.0);
    EXPECT_EQ(w->phase(), Phase::Answering);
    EXPECT_TRUE(sounds->played().empty());
}

// Ticks 10 to 19 ms apart through the fastest level: every number comes on
// the first tick at or after its own deadline, once, and the last is as
// punctual as the first.
TEST_F(FlashAnzanCompetitionTest, LateTicksNeitherDriftNorSkipNorRepeat)
{
    FlashAnzanCompetitionWindow* w = openCompetition();
    // Level 13 flashes 15 numbers at 300 ms. After the 5 s of preparation from 100.0, number j is
    // due at 105 + 0.3 × (j − 1) and the answer phase at 109.5.
    startLevel(w, 13, 100.0);
    ASSERT_EQ(w->timeline().intervalMs(), 300);
    ASSERT_EQ(w->timeline().numberCount(), 15);
    sounds->clear();
    std::vector<double> firstShown(16, -1);
    double answerShown = -1;
    int onScreen = 0;
    double at = 100.003;
    // The step is 10 + (i × 7) % 10 ms, which moves between 10 and 19 ms, so the ticks fall at
    // varying distances after each deadline.
    for (int i = 0; at < 100.0 + 9.6; ++i, at += 0.010 + ((i * 7) % 10) / 1000.0) {
        dueAt(w, at);
        if (w->numberOnScreen() != onScreen && w->numberOnScreen() != 0) {
            // A new number must be exactly one more than the last, so none is skipped and none
            // comes back.
            ASSERT_EQ(w->numberOnScreen(), onScreen + 1) << "at " << at;
            onScreen = w->numberOnScreen();
            firstShown[static_cast<std::size_t>(onScreen)] = at;
        }
        if (w->phase() == Phase::Answering && answerShown < 0)
            answerShown = at;
    }
    ASSERT_EQ(onScreen, 15);
    for (int j = 1; j <= 15; ++j) {
        const double late = firstShown[static_cast<std::size_t>(j)] - (100.0 + 5.0 + 0.3 * (j - 1));
        // Each number must appear no earlier than its deadline and less than 20 ms after it, which
        // is within one tick.
        EXPECT_GE(late, -1e-9) << "number " << j;
        EXPECT_LT(late, 0.020) << "number " << j;
    }
    EXPECT_GE(answerShown - 109.5, -1e-9);
    EXPECT_LT(answerShown - 109.5, 0.020);
    EXPECT_EQ(sounds->played().size(), 15u) << "one beep per number";
}

TEST_F(FlashAnzanCompetitionTest, ASixDigitLevelKeepsItsSizeThroughAResize)
{
    FlashAnzanCompetitionWindow* w = openCompetition();
    // Level 91 uses a 220-point font and a 15-second answer phase. Its preparation starts at 50,
    // so flashing starts at 55.
    startLevel(w, 91, 50.0);
    EXPECT_EQ(w->flashFontPoints(), 220);
    EXPECT_EQ(w->answerSeconds, 15);
    EXPECT_EQ(w->gGiris->TextMatrix(2, 0), caption("SettingsCaption60") + QStringLiteral(" : 6"));
    dueAt(w, 55.0);
    ASSERT_EQ(w->numberOnScreen(), 1);
    w->resize(1024, 743);
    // At a width of 1024 the flash area keeps its 100-pixel margins and becomes 824 wide. The font
    // keeps the size of the level that is running.
    EXPECT_EQ(w->pZemin->geometry(), QRect(100, 150, 824, 543));
    EXPECT_EQ(w->flashFontPoints(), 220) << "the running level's size";
    EXPECT_EQ(w->phase(), Phase::Flashing);
    EXPECT_FALSE(w->pHazirlik->isVisible());
    dueAt(w, 55.6);
    EXPECT_EQ(w->numberOnScreen(), 2);
    EXPECT_GT(blackPixels(w->pZemin), 0);
    dueAt(w, 61.0); // 10 numbers of 0.6 s
    EXPECT_EQ(w->phase(), Phase::Answering);
    dueAt(w, 75.99);
    EXPECT_EQ(w->phase(), Phase::Answering) << "the answer phase of six digits lasts 15 s";
    EXPECT_TRUE(visits.empty());
    // Level 91 is the last level, so the end of its answer phase at 61 + 15 = 76 hands over to the
    // results.
    dueAt(w, 76.0);
    EXPECT_EQ(visits, results()) << "no level after the last one: the stage ends";
}

TEST_F(FlashAnzanCompetitionTest, AnUninterruptedStageLastsAsTheLevelTableSays)
{
    FlashAnzanCompetitionWindow* w = openCompetition();
    QPointer<FlashAnzanCompetitionWindow> alive(w);
    // 1874.09 is just before the deadline on which the last level ends, so the window is still
    // alive at that point.
    followDeadlines(w, 1874.09);
    ASSERT_TRUE(alive);
    EXPECT_EQ(w->currentQuestion, 91);
    EXPECT_TRUE(visits.empty());
    followDeadlines(w, 1874.1);
    EXPECT_EQ(visits, results());
    // The stage clock starts half a second behind, as every stage clock does.
    EXPECT_EQ(usedTime(), QStringLiteral("1873.6"));
    int numbers = 0;
    for (int n = 1; n <= flashAnzanLevelCount; ++n) {
        // islem is a level's number count, so the total is the number of beeps that one full stage
        // should give.
        numbers += flashAnzanLevel(n).islem;
        ASSERT_EQ(cevap(n), QString()) << "level " << n;
    }
    EXPECT_EQ(static_cast<int>(sounds->played().size()), numbers) << "every number of every level was flashed";
}

TEST_F(FlashAnzanCompetitionTest, TheAnswerIsTakenAsTypedWhenItsTimeIsUpAndEnterDoesNotEndIt)
{
    FlashAnzanCompetitionWindow* w = openCompetition();
    followDeadlines(w, 10.0);
    ASSERT_EQ(w->phase(), Phase::Answering);
    EXPECT_TRUE(w->txtCevap->hasFocus());
    // The leading space is kept, because the text is stored exactly as typed.
    QTest::keyClicks(w->txtCevap, QStringLiteral(" +12"));
    // Return does not end the answer phase early. The phase still runs its full 5 s to 15.0.
    QTest::keyClick(w->txtCevap, Qt::Key_Return);
    dueAt(w, 14.99);
    EXPECT_EQ(w->phase(), Phase::Answering);
    EXPECT_EQ(cevap(1), QString()) << "taken only when the phase ends";
    dueAt(w, 15.0);
    EXPECT_EQ(cevap(1), QStringLiteral(" +12"));
    EXPECT_EQ(w->currentQuestion, 2);
    runUntil(w, [w] { return w->phase() == Phase::Answering; });
    ASSERT_EQ(w->currentQuestion, 2);
    // runUntil moves through level 2 up to its answer phase, where the answer box must start
    // empty.
    EXPECT_EQ(w->txtCevap->text(), QString()) << "every answer phase starts empty";
}

TEST_F(FlashAnzanCompetitionTest, FinishKeepsTheTypedAnswerOnlyInTheAnswerPhase)
{
    const struct {
        const char* name;
        double at;
        const char* typed; // in level 1's answer phase, when it has begun
        const char* cevap;
        const char* usedTime;
    } cases[] = {
        {"preparation", 2.0, "", "", "1.5"},
        {"flashing", 7.0, "", "", "6.5"},
        {"answer phase", 12.0, "4 5", "4 5", "11.5"},
        {"answer phase, nothing typed", 12.0, "", "", "11.5"},
        {"the first half second", 0.3, "", "", "0"},
        {"at once", 0.499, "", "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        visits.clear();
        FlashAnzanCompetitionWindow* w = openCompetition();
        followDeadlines(w, c.at);
        // followDeadlines moves the window along its deadlines up to the moment, and dueAt then
        // ticks it exactly at that moment.
        dueAt(w, c.at);
        if (w->phase() == Phase::Answering)
            QTest::keyClicks(w->txtCevap, QString::fromUtf8(c.typed));
        whenBoxShows([](QMessageBox* box) {
            // The box counts down 5 ticks of trmMsgBox before it times out.
            EXPECT_EQ(app().msgBoxRequest.timeoutTicks, 5);
            press(box, QMessageBox::Yes);
        });
        w->btnFinish_Click();
        EXPECT_EQ(visits, results());
        EXPECT_EQ(cevap(1), QString::fromUtf8(c.cevap));
        EXPECT_EQ(usedTime(), QString::fromUtf8(c.usedTime));
        for (int n = 2; n <= flashAnzanLevelCount; ++n)
            ASSERT_EQ(cevap(n), QString()) << "level " << n;
    }
}

TEST_F(FlashAnzanCompetitionTest, BackWritesNothingAndNoOrTheTimeOutGoesOn)
{
    FlashAnzanCompetitionWindow* w = openCompetition();
    followDeadlines(w, 12.0);
    dueAt(w, 12.0);
    QTest::keyClicks(w->txtCevap, QStringLiteral("45"));

    // No on FINISH and the time-out of BACK: both boxes wait 5 s, the level
    // goes on behind them.
    whenBoxShows([](QMessageBox* box) {
        EXPECT_EQ(app().msgBoxRequest.timeoutTicks, 5);
        press(box, QMessageBox::No);
    });
    w->btnFinish_Click();
    whenBoxShows([this, w](QMessageBox*) {
        EXPECT_EQ(app().msgBoxRequest.timeoutTicks, 5);
        // The real countdown timer is stopped so that only the five ticks below count and the
        // clock moves with each of them.
        w->trmMsgBox->stop(); // the test gives the countdown its ticks
        for (int s = 1; s <= 5; ++s) {
            dueAt(w, 12.0 + 0.5 * s);
            w->trmMsgBox_Timer();
        }
    });
    w->ConfirmGoBack();
    EXPECT_TRUE(visits.empty());
    EXPECT_EQ(w->phase(), Phase::Answering);
    EXPECT_EQ(w->txtCevap->text(), QStringLiteral("45"));

    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    w->ConfirmGoBack();
    EXPECT_EQ(visits, settingsPage());
    // Going back writes no used time, and the answer typed in the phase is dropped.
    EXPECT_FALSE(usedTimeWritten());
    EXPECT_EQ(cevap(1), QString()) << "the pending answer is not written";
    settle();
    EXPECT_EQ(main->openStageWindow(), nullptr);
}

// The last level's answer phase ends while FINISH waits for its answer: the
// answer is taken, the stage hands over once, the box goes with the window
// and the window is deleted only afterwards.
TEST_F(FlashAnzanCompetitionTest, TheLastLevelEndsBehindTheBoxOnce)
{
    for (const QMessageBox::StandardButton later : {QMessageBox::Yes, QMessageBox::No}) {
        visits.clear();
        FlashAnzanCompetitionWindow* w = openCompetition();
        // Level 91 started at 20 prepares until 25, flashes 10 × 0.6 s until 31, and takes answers
        // until 46.
        startLevel(w, 91, 20.0);
        dueAt(w, 26.0);
        dueAt(w, 31.0);
        ASSERT_EQ(w->phase(), Phase::Answering);
        QTest::keyClicks(w->txtCevap, QStringLiteral("123"));
        QPointer<FlashAnzanCompetitionWindow> asker(w);
        whenBoxShows([this, w, later](QMessageBox* box) {
            // The phase ends while the box is open. The answer is taken and the stage hands over,
            // so the box closes with the window.
            dueAt(w, 46.0); // the answer phase's full 15 s
            EXPECT_EQ(visits, results());
            EXPECT_FALSE(box->isVisible()) << "the box went with the window";
            // An answer arriving now changes nothing.
            if (box->button(later))
                box->button(later)->click();
        });
        w->btnFinish_Click();
        EXPECT_EQ(visits, results());
        EXPECT_EQ(cevap(91), QStringLiteral("123"));
        // 46 − 0.5 = 45.5. The stage ended on the deadline, so the box's later answer did not
        // change the time.
        EXPECT_EQ(usedTime(), QStringLiteral("45.5"));
        EXPECT_EQ(app().msgBoxWindow, nullptr);
        // The window stays alive until settle runs, after its box has gone, and is only deleted
        // then.
        ASSERT_TRUE(asker) << "not deleted under its own box";
        settle();
        EXPECT_TRUE(asker.isNull());
        EXPECT_NE(qobject_cast<FlashAnzanResultsWindow*>(current()), nullptr);
    }
}

TEST_F(FlashAnzanCompetitionTest, TheWindowAtItsUsualSize)
{
    FlashAnzanCompetitionWindow* w = openCompetition();
    ASSERT_EQ(w->size(), QSize(1280, 743));
    const struct {
        const char* name;
        QWidget* control;
        // The rectangles are in the coordinates of each control's parent, for example
        // pHazirlikSureDis inside pHazirlik.
        QRect where; // in its container
    } cases[] = {
        {"pZemin", w->pZemin, QRect(100, 150, 1080, 543)},
        {"btnBack", w->btnBack, QRect(100, 80, 140, 50)},
        {"btnFinish", w->btnFinish, QRect(1040, 80, 140, 50)},
        {"picTime", w->picTime, QRect(699, 0, 162, 81)},
        {"pHazirlik", w->pHazirlik, QRect(100, 100, 880, 343)},
        {"gGiris", w->gGiris, QRect(0, 40, 880, 159)},
        {"pHazirlikSureDis", w->pHazirlikSureDis, QRect(290, 249, 300, 40)},
        {"pCevap", w->pCevap, QRect(150, 150, 780, 243)},
        {"gCevap", w->gCevap, QRect(0, 40, 780, 34)},
        {"txtCevap", w->txtCevap, QRect(280, 104, 220, 50)},
        {"pCevapSureDis", w->pCevapSureDis, QRect(240, 194, 300, 40)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.where) << c.name;
    // gGiris's rows fill its 159-pixel height exactly.
    EXPECT_EQ(w->gGiris->contentHeightPixels(), 159);
    EXPECT_EQ(w->gCevap->TextMatrix(0, 0), caption("SettingsCaption5"));
}

} // namespace

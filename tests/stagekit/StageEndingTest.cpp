/*
 * Tests how a stage ends when BACK or FINISH asks for confirmation. The box can be answered Yes,
 * answered No or left to time out, and the time limit can fall after the box, while it is open, or
 * before it was asked. ask() opens a stage, ticks to the chosen moment, and installs a callback
 * that drives the box's countdown and answers it. It then presses the button. The tests check the
 * screen that follows, that it comes at once or only at the limit, that exactly one hand-over is
 * made and that the old window is deleted. Further tests cover the memorization time recorded, a
 * late Yes, FlashAnzan, division's own results and closing the program while a box is open.
 */
#include "support/StageFixture.h"

#include "core/CategorySettings.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageButton.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>
#include <pugixml.hpp>

using namespace talvendo;
using talvendo::testing::StageFixture;

namespace {

enum class Button { Back, Finish };
enum class Answer { Yes, No, TimeOut };
// When the time runs out: well after the box, while it is open, or
// already before it was asked (the clock has not ticked since).
enum class Timing { After, During, Before };

// The expected result of one row at one timing.
struct Outcome {
    StageId stage;  // the stage the run moves to
    bool atOnce;    // when the box closes; else only when the clock reaches the limit
    bool noticeFirst = false; // memorization: the early-finish notice is shown meanwhile
};

// One button and answer for one stage, with an expected outcome for each of the three timings.
struct Row {
    CategoryId category;
    StageId stage;
    Button button;
    Answer answer;
    Outcome after, during, before;
};

// These names only label failure messages.
const char* name(Button b) { return b == Button::Back ? "BACK" : "FINISH"; }
const char* name(Answer a) { return a == Answer::Yes ? "Yes" : a == Answer::No ? "No" : "time-out"; }
const char* name(Timing t) { return t == Timing::After ? "after" : t == Timing::During ? "during" : "before"; }

class StageEndingTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        start();
        categorySettings(Category::NumbersMarathon).attribute("set07").set_value("1"); // 60 s, then 120 s
    }

    // Asks with the button, answers as the row says at the row's moment, and
    // returns the window that asked.
    QPointer<StageWindow> ask(const Row& row, Timing timing, int& timeoutTicks)
    {
        // The window is opened at t0, so every time below is in seconds after the start.
        StageWindow* w = openStage(row.category, row.stage);
        const double L = w->clock().timeLimit;
        double asked = 0;
        switch (timing) {
        // At L − 30 the box is answered with 29.5 s used, long before the limit.
        case Timing::After: asked = L - 30; break;
        case Timing::During: asked = L - 3.1; break; // 3.6 s left on the clock
        // At L − 0.2, 0.7 s remain when the box is asked for.
        case Timing::Before: asked = L - 0.2; break;
        }
        tickAt(w, asked);
        if (timing == Timing::Before)
            clock.clock().set(t0 + L + 0.6); // the limit has passed, no tick yet
        // The callback runs once the box shows. It records the countdown length the window asked
        // for and then plays out the chosen timing.
        whenBoxShows([&, w, L](QMessageBox* box) {
            timeoutTicks = app().msgBoxRequest.timeoutTicks;
            // From here only the explicit trmMsgBox_Timer calls below advance the countdown.
            w->trmMsgBox->stop(); // the test gives the countdown its ticks
            int seconds = 0;
            // During: four whole seconds take 3.6 s left past the limit, to L + 0.4 used. After
            // with a time-out: five seconds exhaust a five-tick countdown.
            if (timing == Timing::During)
                seconds = 4;
            else if (timing == Timing::After && row.answer == Answer::TimeOut)
                seconds = 5;
            else if (timing == Timing::Before)
                tickAt(w, L + 0.61);
            // Each second moves the stage clock on. For a time-out it also spends one countdown
            // tick.
            for (int s = 1; s <= seconds; ++s) {
                runTo(w, asked + s);
                if (row.answer == Answer::TimeOut)
                    w->trmMsgBox_Timer();
            }
            // When the limit had already passed, the countdown has a single tick, which ends it.
            if (timing == Timing::Before && row.answer == Answer::TimeOut)
                w->trmMsgBox_Timer();
            if (row.answer == Answer::Yes)
                press(box, QMessageBox::Yes);
            else if (row.answer == Answer::No)
                press(box, QMessageBox::No);
        });
        // The window may be deleted once it hands over, so a guarded pointer is returned.
        QPointer<StageWindow> asker(w);
        if (row.button == Button::Finish)
            w->btnFinish_Click();
        else
            w->ConfirmGoBack();
        return asker;
    }
};

TEST_F(StageEndingTest, EveryEndingHandsOverExactlyOnce)
{
    using C = Outcome;
    const StageId mem = Stage::Memorization, rc = Stage::RecallOrCompetition, res = Stage::Results,
                  settings = Stage::SettingsScreen;
    const CategoryId NM = Category::NumbersMarathon, NF = Category::NamesFaces, MA = Category::MentalAddition;
    const Row rows[] = {
        // Memorization: a Yes finishes early; recall follows at the limit, at once if it has passed.
        {NM, mem, Button::Finish, Answer::Yes, C{rc, false, true}, C{rc, true}, C{rc, true}},
        {NM, mem, Button::Finish, Answer::No, C{rc, false}, C{rc, true}, C{rc, true}},
        {NM, mem, Button::Finish, Answer::TimeOut, C{rc, false}, C{rc, true}, C{rc, true}},
        {NM, mem, Button::Back, Answer::Yes, C{settings, true}, C{settings, true}, C{settings, true}},
        {NM, mem, Button::Back, Answer::No, C{rc, false}, C{rc, true}, C{rc, true}},
        {NM, mem, Button::Back, Answer::TimeOut, C{rc, false}, C{rc, true}, C{rc, true}},
        // Recall.
        {NM, rc, Button::Finish, Answer::Yes, C{res, true}, C{res, true}, C{res, true}},
        {NM, rc, Button::Finish, Answer::No, C{res, false}, C{res, true}, C{res, true}},
        {NM, rc, Button::Finish, Answer::TimeOut, C{res, false}, C{res, true}, C{res, true}},
        {NF, rc, Button::Back, Answer::Yes, C{settings, true}, C{settings, true}, C{settings, true}},
        {NF, rc, Button::Back, Answer::No, C{res, false}, C{res, true}, C{res, true}},
        {NF, rc, Button::Back, Answer::TimeOut, C{res, false}, C{res, true}, C{res, true}},
        // Competition.
        {MA, rc, Button::Finish, Answer::Yes, C{res, true}, C{res, true}, C{res, true}},
        {MA, rc, Button::Finish, Answer::No, C{res, false}, C{res, true}, C{res, true}},
        {MA, rc, Button::Finish, Answer::TimeOut, C{res, false}, C{res, true}, C{res, true}},
        {MA, rc, Button::Back, Answer::Yes, C{settings, true}, C{settings, true}, C{settings, true}},
        {MA, rc, Button::Back, Answer::No, C{res, false}, C{res, true}, C{res, true}},
        {MA, rc, Button::Back, Answer::TimeOut, C{res, false}, C{res, true}, C{res, true}},
    };
    // 18 rows times 3 timings gives 54 runs, each on a fresh window.
    for (const Row& row : rows)
        for (const Timing timing : {Timing::After, Timing::During, Timing::Before}) {
            const Outcome& expected = timing == Timing::After ? row.after
                : timing == Timing::During                    ? row.during
                                                              : row.before;
            const std::string where = std::string(categoryName(row.category)) + " stage " +
                std::to_string(row.stage) + ' ' + name(row.button) + ' ' + name(row.answer) + ", limit " +
                name(timing) + " the box";
            int ticks = 0;
            const QPointer<StageWindow> w = ask(row, timing, ticks);
            const int L = w->clock().timeLimit;
            // The countdown is expected to be 5 ticks normally, 4 when 3.6 s are left on the
            // clock, and 1 when the limit has already passed.
            EXPECT_EQ(ticks, timing == Timing::After ? 5 : timing == Timing::During ? 4 : 1) << where;
            // Exactly one visit, to the category and the expected stage, is required.
            const std::vector<std::pair<int, int>> once{{row.category, expected.stage}};
            if (expected.atOnce) {
                EXPECT_EQ(visits, once) << where;
                EXPECT_TRUE(w->handedOver()) << where;
            } else {
                EXPECT_TRUE(visits.empty()) << where;
                // When the move waits for the limit, the early-finish notice's button shows only
                // where the row expects it.
                EXPECT_EQ(w->btnCevabaGec && w->btnCevabaGec->isVisible(), expected.noticeFirst) << where;
                // One second past the limit the deferred hand-over must have happened.
                runTo(w, L + 1);
                EXPECT_EQ(visits, once) << where;
            }
            EXPECT_EQ(app().stageCode, expected.stage) << where;
            // Nothing more comes from the old window.
            visits.clear();
            if (w)
                w->trmSure_Timer();
            EXPECT_TRUE(visits.empty()) << where;
            settle();
            // After settling, the old window is expected to have been deleted.
            EXPECT_TRUE(w.isNull()) << where << ": the window is deleted after its stage";
        }
}

TEST_F(StageEndingTest, MemorizationTimeIsTheEarlyFinishOrTheLimit)
{
    const auto memTime = [] {
        return QString::fromUtf8(app().competitionDoc->category(Category::NumbersMarathon).attribute("mem_time").value());
    };
    int ticks = 0;
    // Outcomes are left empty because this test reads only the recorded time.
    const Row yes{Category::NumbersMarathon, Stage::Memorization, Button::Finish, Answer::Yes, {}, {}, {}};
    ask(yes, Timing::After, ticks);
    // The tick at L − 30 = 30 gives 29.5 s used, which is what a Yes records.
    EXPECT_EQ(memTime(), QStringLiteral("29.5")) << "the time used when FINISH was confirmed";
    ask(yes, Timing::During, ticks);
    // The Yes comes at L + 0.4 used, and the record is capped at the 60-s limit.
    EXPECT_EQ(memTime(), QStringLiteral("60")) << "a Yes after the limit keeps no more than the limit";
    const Row no{Category::NumbersMarathon, Stage::Memorization, Button::Finish, Answer::No, {}, {}, {}};
    ask(no, Timing::During, ticks);
    // With a No, the stage runs to its limit and records the limit.
    EXPECT_EQ(memTime(), QStringLiteral("60"));
}

TEST_F(StageEndingTest, YesInTheLastMomentIsNotTurnedIntoNo)
{
    StageWindow* w = openStage(Category::MentalAddition, Stage::RecallOrCompetition);
    tickAt(w, 100);
    whenBoxShows([w](QMessageBox* box) {
        // Four ticks, then Yes, then the fifth tick, which would be the time-out, still arrives.
        // The test expects the Yes to hold.
        w->trmMsgBox->stop();
        for (int i = 1; i < 5; ++i)
            w->trmMsgBox_Timer();
        press(box, QMessageBox::Yes);
        w->trmMsgBox_Timer(); // the countdown's last tick comes before the box has gone
    });
    w->btnFinish_Click();
    const std::vector<std::pair<int, int>> results{{Category::MentalAddition, Stage::Results}};
    EXPECT_EQ(visits, results);
}

TEST_F(StageEndingTest, FlashAnzanAsksForFiveSecondsAndIgnoresAnAnswerAfterItsEnd)
{
    StageWindow* w = openStage(Category::FlashAnzan, Stage::RecallOrCompetition);
    // FlashAnzan has no limit that stops it, so at 5000 s it is still running.
    tickAt(w, 5000);
    // No leaves the competition running.
    whenBoxShows([](QMessageBox* box) {
        // Even far into the stage, the box counts down five ticks.
        EXPECT_EQ(app().msgBoxRequest.timeoutTicks, 5);
        press(box, QMessageBox::No);
    });
    w->btnFinish_Click();
    EXPECT_TRUE(visits.empty());
    EXPECT_TRUE(w->trmSure->isActive());
    // The last level ends behind the question: one hand-over, and the box goes with the window.
    QPointer<StageWindow> asker(w);
    // The stage ends while the BACK box is open. It must hand over once, close the box with it,
    // and leave no modal widget.
    whenBoxShows([w](QMessageBox*) { w->finishNow(); });
    w->ConfirmGoBack();
    const std::vector<std::pair<int, int>> results{{Category::FlashAnzan, Stage::Results}};
    EXPECT_EQ(visits, results);
    EXPECT_EQ(app().msgBoxWindow, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    settle();
    EXPECT_TRUE(asker.isNull());
}

TEST_F(StageEndingTest, DivisionOpensItsResultsWithTheStageCodeLeftAtFour)
{
    StageWindow* w = openStage(Category::MentalDivision, Stage::RecallOrCompetition);
    // limit + 0.5 is exactly the limit used, which ends the division stage.
    tickAt(w, w->clock().timeLimit + 0.5);
    settle();
    StageWindow* results = current();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->objectName(), QStringLiteral("frmMentalDivision_Fin"));
    // The window opened its results itself, so the stage code stays at recall/competition.
    EXPECT_EQ(app().stageCode, Stage::RecallOrCompetition);
    EXPECT_EQ(results->geometry(), QRect(0, 25, 1280, 743));
    // FINISH goes to the division's settings page.
    results->btnFinish_Click();
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    EXPECT_EQ(app().currentCategory, Category::MentalDivision);
    EXPECT_TRUE(main->gSettings->isVisible());
}

TEST_F(StageEndingTest, ClosingTheProgramWithABoxOpenEndsCleanly)
{
    StageWindow* w = openStage(Category::BinaryDigits, Stage::Memorization);
    tickAt(w, 10);
    QPointer<StageWindow> asker(w);
    // The main window is closed from inside the box's callback, while the box's loop is running.
    whenBoxShows([this](QMessageBox*) { main->close(); });
    w->btnFinish_Click();
    // No results are opened and no time is saved.
    EXPECT_TRUE(visits.empty()) << "nothing is recorded or opened";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    settle();
    EXPECT_TRUE(asker.isNull());
}

// The main window closed while a stage's box is open, by its close button or
// by the window manager: the box, the stage window and the program end, with
// nothing asked, recorded or saved. The input comes through the main window's
// native window, as the competitor's does, so a box that held up the whole
// main window would swallow the close.
enum class CloseWay { CloseButton, WindowManager };

// Each way of closing the program is run as a separate instance of the same test.
class ProgramCloseTest : public StageFixture, public ::testing::WithParamInterface<CloseWay> {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        start();
        // Log messages left over from start-up are cleared, so only this test's own messages fail
        // it.
        messages.clear();
    }
    // A click at a point of the main window, delivered to its native window.
    void clickMain(QPoint at)
    {
        QTest::mouseMove(main->windowHandle(), at);
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, at);
    }
    // Returns the raw bytes of settings.xml, or an empty array if it cannot be opened, so that any
    // save shows up as a difference.
    QByteArray settingsFile() const
    {
        QFile file(folder.filePath(QStringLiteral("settings.xml")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_P(ProgramCloseTest, TheBoxTheStageAndTheProgramEnd)
{
    StageWindow* w = openStage(Category::MentalAddition, Stage::RecallOrCompetition);
    tickAt(w, 10);
    const QPointer<StageWindow> asker(w);
    // Snapshots of the file and the used time are taken before the box, so they can be compared
    // after the program has ended.
    const QByteArray settingsBefore = settingsFile();
    const auto usedTime = [] {
        return QString::fromUtf8(app().competitionDoc->category(Category::MentalAddition).attribute("used_time").value());
    };
    const QString usedTimeBefore = usedTime();

    bool asked = false;
    bool answered = false;
    bool stageLeftTheBoxFirst = false;
    QSignalSpy backClicks(w->btnBack, &StageButton::clicked);
    // Posted with a zero-time single shot so the whole scenario runs inside QApplication::exec
    // below. The close can then end that loop.
    QTimer::singleShot(0, main.get(), [&] {
        whenBoxShows([&](QMessageBox* box) {
            asked = true;
            // Records whether the stage window still existed when the box was destroyed.
            QObject::connect(box, &QObject::destroyed, [&] { stageLeftTheBoxFirst = !asker.isNull(); });
            // No application-modal window may exist: the box must block only its own stage window.
            EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "the box holds up its stage window only";
            // The stage window takes no input while its box is open.
            clickMain(w->btnBack->mapTo(main.get(), w->btnBack->rect().center()));
            EXPECT_EQ(backClicks.count(), 0);
            if (GetParam() == CloseWay::CloseButton)
                clickMain(main->PFormKontrol->mapTo(main.get(), QPoint(60, 7)));
            else {
                QCloseEvent request;
                QApplication::sendEvent(main->windowHandle(), &request);
            }
            ASSERT_FALSE(asker.isNull());
            // Both timers must already be stopped once the close has been handled inside the box.
            EXPECT_FALSE(asker->trmSure->isActive());
            EXPECT_FALSE(asker->trmMsgBox->isActive()) << "no tick comes after the window";
        });
        w->btnFinish_Click();
        // Set only if btnFinish_Click returns, that is, once the box's loop has given back its
        // answer.
        answered = true;
    });
    // A program that does not end is stopped here, and the test fails.
    QTimer stuck;
    // A three-second single shot exits with 1, so a program that does not end fails instead of
    // hanging.
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(3000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program ended";

    EXPECT_TRUE(asked);
    EXPECT_TRUE(answered) << "the asking procedure got its box's answer";
    EXPECT_TRUE(stageLeftTheBoxFirst) << "the stage window is not deleted while its box's loop runs";
    EXPECT_EQ(app().msgBoxWindow, nullptr);
    // Every top-level widget, including the box, must be hidden after exec returns.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->metaObject()->className() << " still on screen";
    EXPECT_TRUE(visits.empty()) << "no screen follows the stage";
    EXPECT_EQ(usedTime(), usedTimeBefore) << "no time recorded";
    EXPECT_EQ(settingsFile(), settingsBefore) << "nothing saved";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    settle();
    EXPECT_TRUE(asker.isNull()) << "the stage window is deleted once its box has gone";
}

// Gives each instance a readable name for the test output.
INSTANTIATE_TEST_SUITE_P(Ways, ProgramCloseTest, ::testing::Values(CloseWay::CloseButton, CloseWay::WindowManager),
                         [](const ::testing::TestParamInfo<CloseWay>& info) {
                             return std::string(info.param == CloseWay::CloseButton ? "CloseButton" : "WindowManager");
                         });

} // namespace

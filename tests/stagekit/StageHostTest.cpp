// The stage kit on its own: windows made and run through a fake host, with
// no main window anywhere.
#include "support/FakeStageHost.h"
#include "support/SettingsFixture.h"

#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "core/SettingsFile.h"
#include "platform/TimeOfDayClock.h"
#include "stagekit/KitWindows.h"

#include <QApplication>

using namespace talvendo;
using talvendo::testing::AppFolderFixture;
using talvendo::testing::FakeStageHost;

namespace {

// Sets up an app folder with default settings and a competition document. The window registry is
// cleared so that factories registered by other tests do not replace the kit's own windows.
class StageHostTest : public AppFolderFixture {
protected:
    void SetUp() override
    {
        AppFolderFixture::SetUp();
        CreateDefaultSettings();
        CreateCompetitionDocument();
        clearStageWindowRegistry();
    }
    void TearDown() override
    {
        // Windows scheduled for deletion with deleteLater are deleted before the folder fixture
        // tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppFolderFixture::TearDown();
    }
    // Lets the window's clock run in 10-ms steps until its stage has ended.
    void runOut(StageWindow* w)
    {
        QPointer<StageWindow> alive(w);
        while (alive && !alive->handedOver()) {
            clock.clock().advance(0.01);
            alive->trmSure_Timer();
        }
    }
    // t0 is 36000 seconds after midnight, and the fake clock starts there.
    const double t0 = 36000.0;
    ScopedFakeClock clock{t0};
};

TEST_F(StageHostTest, MemorizationRecallAndResultsHandOverThroughTheHost)
{
    FakeStageHost host;
    // A value of 1 sets the 60-s memorization limit and the 120-s recall limit checked below.
    categorySettings(Category::NumbersMarathon).attribute("set07").set_value("1");
    app().currentCategory = Category::NumbersMarathon;
    app().stageCode = Stage::Memorization;
    host.showCurrentScreen();
    // Processing events delivers the first activation, which starts the clock.
    QCoreApplication::processEvents(); // the first activation
    ASSERT_NE(host.open, nullptr);
    EXPECT_EQ(host.open->objectName(), QStringLiteral("frmNumberMrth_Mem"));
    EXPECT_EQ(host.open->clock().timeLimit, 60);

    runOut(host.open);
    QCoreApplication::processEvents();
    ASSERT_NE(host.open, nullptr);
    EXPECT_EQ(host.open->objectName(), QStringLiteral("frmNumberMrth_Rec"));
    // Running out to the limit records the full 60 s as the memorization time.
    EXPECT_STREQ(app().competitionDoc->category(Category::NumbersMarathon).attribute("mem_time").value(), "60");

    runOut(host.open);
    QCoreApplication::processEvents();
    ASSERT_NE(host.open, nullptr);
    EXPECT_EQ(host.open->objectName(), QStringLiteral("frmNumberMrth_Fin"));
    EXPECT_STREQ(app().competitionDoc->category(Category::NumbersMarathon).attribute("rec_time").value(), "120");

    host.open->btnFinish_Click();
    // Each entry pairs the current category with a stage code: memorization, recall, results, then
    // the settings screen after FINISH.
    const std::vector<std::pair<int, int>> screens{{2, 3}, {2, 4}, {2, 5}, {2, 1}};
    EXPECT_EQ(host.screens, screens);
    EXPECT_EQ(host.closed, (QStringList{"frmNumberMrth_Mem", "frmNumberMrth_Rec", "frmNumberMrth_Fin"}));
    // Only the return to the settings page takes focus, once.
    EXPECT_EQ(host.focusTaken, 1) << "back on the settings page, the host takes the focus";
}

TEST_F(StageHostTest, AWindowThatOpensItsOwnResultsLeavesTheStageCode)
{
    FakeStageHost host;
    app().currentCategory = Category::MentalDivision;
    app().stageCode = Stage::RecallOrCompetition;
    host.showCurrentScreen();
    QCoreApplication::processEvents();
    // Division hands over by opening its results through the host's launcher rather than by
    // setting a new stage code.
    runOut(host.open);
    EXPECT_EQ(app().stageCode, Stage::RecallOrCompetition);
    ASSERT_NE(host.open, nullptr);
    EXPECT_EQ(host.open->objectName(), QStringLiteral("frmMentalDivision_Fin"));
    // Both the stage window and the results window it opens appear as launches.
    const std::vector<std::pair<int, int>> launched{{12, 4}, {12, 5}};
    EXPECT_EQ(host.launched, launched);
}

// Every window's limit comes from its row of the table, whatever the file
// holds: the same value as the category's own reading of the setting.
TEST_F(StageHostTest, LimitsOfHandEditedSettingsComeFromTheTable)
{
    const struct {
        const char* window;
        const char* attribute;
        const char* stored;
        int limit;
    } cases[] = {
        {"frmNumberMrth_Mem", "set07", "7", 3600},      // not offered: the default hour
        {"frmNumberMrth_Rec", "set07", "7", 7200},
        {"frmNumberMrth_Mem", "set07", " 15 ", 900},    // blanks around a number
        {"frmBinary_Mem", "set07", "1e9", 1800},        // no number: the default
        {"frmBinary_Rec", "set07", "600", 3600},        // far beyond the offer
        {"frmBinary_Rec", "set07", "01", 180},          // one minute however it is written
        {"frmBinary_Rec", "set07", "5", 900},
        {"frmNamesFaces_Mem", "set02", "0", 900},
        {"frmNamesFaces_Rec", "set02", "-5", 1800},
        {"frmMentalDivision_Main", "set02", "9", 360},  // beyond the lengths: the default 5 digits
        {"frmMentalDivision_Main", "set02", "0", 60},
        {"frmSpeedCards_Mem", "set01", "abc", 300},
    };
    for (const auto& c : cases) {
        const StageWindowFacts* facts = stageWindowFacts(QLatin1String(c.window));
        ASSERT_NE(facts, nullptr) << c.window;
        categorySettings(facts->category).attribute(c.attribute).set_value(c.stored);
        // The table row's reading of the settings must give the same limit as the window's clock,
        // built directly below with no parent.
        EXPECT_EQ(facts->limitFromSettings(), c.limit) << c.window << " " << c.attribute << "=\"" << c.stored << '"';
        KitStageWindow w(*facts, nullptr);
        EXPECT_EQ(w.clock().timeLimit, c.limit) << c.window << " " << c.stored;
    }
}

TEST(StageRegistry, AMisspeltWindowNameStopsAtOnce)
{
    // Registering a name that has no row in the table must kill the process, with the name in the
    // message.
    EXPECT_DEATH(registerStageWindow<KitStageWindow>("frmNumbersMarathon_Mem"), "frmNumbersMarathon_Mem");
}

} // namespace

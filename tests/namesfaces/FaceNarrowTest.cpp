// The three windows over a main window narrower than 1280 pixels, run
// through a fake host.
#include "support/FakeStageHost.h"
#include "support/SettingsFixture.h"

#include "categories/namesfaces/FaceMemorizationWindow.h"
#include "categories/namesfaces/FaceRecallWindow.h"
#include "categories/namesfaces/FaceResultsWindow.h"
#include "categories/namesfaces/FaceWindows.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

#include <QApplication>

using namespace talvendo;
using namespace talvendo::namesfaces;
using talvendo::testing::AppFolderFixture;
using talvendo::testing::FakeStageHost;

namespace {

// Runs the three stage windows through a fake host on a 1024-pixel ground, with default settings,
// a competition document and English captions.
class FaceNarrowTest : public AppFolderFixture {
protected:
    void SetUp() override
    {
        AppFolderFixture::SetUp();
        CreateDefaultSettings();
        CreateCompetitionDocument();
        LoadLanguage(Language::English);
        // The registry is emptied first, so it holds only the names-faces windows registered next.
        clearStageWindowRegistry();
        registerNamesFacesStageWindows();
        host.ground.resize(1024, 743);
        // The windows are laid out only once the ground is shown.
        host.ground.show(); // so that the windows are laid out
    }
    void TearDown() override
    {
        if (host.open)
            host.open->close();
        // Pending deferred deletions run here, so a window closed above is gone before the
        // fixture's folder is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppFolderFixture::TearDown();
    }
    // Closes any open window, sets the category and stage, and lets the host open the current
    // screen. The result is null when the host opened a window of another type.
    template <typename Window>
    Window* open(StageId stage)
    {
        if (host.open)
            host.open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app().currentCategory = Category::NamesFaces;
        app().stageCode = stage;
        host.showCurrentScreen();
        return qobject_cast<Window*>(host.open.data());
    }
    ScopedFakeClock clock{36000.0};
    FakeStageHost host;
};

// Narrow: gaps of 480 twips, so the face grid is 912 pixels wide, centred
// at 56; BACK still moves clear of the title; the results grid takes its
// smaller measures and 9-point font, and FINISH goes under it.
TEST_F(FaceNarrowTest, TheGridsTakeTheirNarrowMeasures)
{
    auto* memorization = open<FaceMemorizationWindow>(Stage::Memorization);
    ASSERT_NE(memorization, nullptr);
    ASSERT_EQ(memorization->size(), QSize(1024, 743));
    EXPECT_EQ(memorization->mainInnerWidth, 1024);
    EXPECT_EQ(memorization->gSoru->ColWidth(4), 480);
    // The grid is centred: (1024 - 912) / 2 = 56.
    EXPECT_EQ(memorization->gSoru->geometry(), QRect(56, 110, 912, 524));
    EXPECT_EQ(memorization->btnBack->geometry(), QRect(170, 40, 140, 50));
    // FINISH ends at the grid's right edge: 56 + 912 = 968, and 968 - 140 = 828.
    EXPECT_EQ(memorization->btnFinish->geometry(), QRect(828, 40, 140, 50));
    // The page bar starts at 262 and the previous arrow stands 79 to the right of it.
    EXPECT_EQ(memorization->pagePrev->geometry(), QRect(262 + 79, 665, 60, 60));

    auto* recall = open<FaceRecallWindow>(Stage::RecallOrCompetition);
    ASSERT_NE(recall, nullptr);
    EXPECT_EQ(recall->gSoru->geometry(), QRect(56, 110, 912, 524));
    // The recall grid shares the memorization grid's right edge, 968.
    EXPECT_EQ(recall->btnFinish->geometry().right() + 1, 968);

    auto* results = open<FaceResultsWindow>(Stage::Results);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->gSoru->FontSize(), 9.0);
    EXPECT_EQ(results->gSoru->ColWidth(6), 120);
    EXPECT_EQ(results->gSoru->size(), QSize(964, 466));
    // The results grid is also centred: (1024 - 964) / 2 = 30.
    EXPECT_EQ(results->gSoru->x(), 30);
    // FINISH is right-aligned with the results grid and stands 20 pixels below its bottom edge.
    EXPECT_EQ(results->btnFinish->geometry(),
              QRect(results->gSoru->geometry().right() + 1 - 140, results->gSoru->geometry().bottom() + 1 + 20, 140, 50));
}

} // namespace

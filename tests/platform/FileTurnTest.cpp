#include "platform/FileTurn.h"

#include "support/ChildCopy.h"
#include "support/FileTree.h"

#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace talvendo;

namespace {

// Set for the copy that holds a turn, to the file it holds it at.
const char* const holderVariable = "TALVENDO_TURN_HOLDER";

// The part of the copy: it takes its turn, says so, and holds it until it
// is killed.
TEST(TurnHolder, HoldsItsTurnUntilKilled)
{
    if (!qEnvironmentVariableIsSet(holderVariable))
        GTEST_SKIP() << "run by the copy that FileTurn.ACopyKilledInItsTurnHoldsNothing starts";
    const FileTurn turn(qEnvironmentVariable(holderVariable));
    ASSERT_TRUE(turn.held());
    std::printf("holding\n");
    std::fflush(stdout);
    char told = 0;
    static_cast<void>(::read(STDIN_FILENO, &told, 1));
}

// Counts the waits of every turn taken while it lives.
class FileTurnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        talvendo::testing::makeFolders(folder.path(), "one");
        talvendo::testing::makeFolders(folder.path(), "two");
        talvendo::testing::makeFile(folder.path(), "one/settings.xml", "<Ayarlar/>");
        talvendo::testing::makeLink(folder.path(), "../one/settings.xml", "two/settings.xml");
        talvendo::testing::setTurnWaitHook([this] {
            ++waits;
            if (onWait)
                onWait();
        });
    }
    void TearDown() override
    {
        talvendo::testing::setTurnWaitHook({});
        talvendo::testing::setTurnPatience(std::chrono::milliseconds(0));
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    int waits = 0;
    std::function<void()> onWait;
};

TEST_F(FileTurnTest, OneTurnAtATimeAtAFileHoweverItIsReached)
{
    const struct {
        const char* what;
        const char* first;
        const char* second;
        bool waits;
    } cases[] = {
        {"the same path", "one/settings.xml", "one/settings.xml", true},
        {"a link to it from another folder", "one/settings.xml", "two/settings.xml", true},
        {"a file not there yet, beside it", "one/settings.xml", "one/new.xml", true},
        {"a file in another folder", "one/settings.xml", "two/other.xml", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        waits = 0;
        std::optional<FileTurn> first(std::in_place, path(c.first));
        ASSERT_TRUE(first->held());
        // The first ends its turn while the second waits for it.
        onWait = [&first] { first.reset(); };
        const FileTurn second(path(c.second));
        EXPECT_TRUE(second.held());
        EXPECT_EQ(waits > 0, c.waits);
        EXPECT_EQ(first.has_value(), !c.waits);
    }
}

TEST_F(FileTurnTest, ATurnHeldTooLongIsGoneAheadWithout)
{
    talvendo::testing::setTurnPatience(std::chrono::milliseconds(50));
    const FileTurn first(path("one/settings.xml"));
    ASSERT_TRUE(first.held());
    {
        const FileTurn second(path("two/settings.xml"));
        EXPECT_FALSE(second.held());
        EXPECT_GT(waits, 0);
    }
    EXPECT_TRUE(first.held()) << "the turn that was held is not taken from it";
}

TEST_F(FileTurnTest, ACopyKilledInItsTurnHoldsNothing)
{
    if (qEnvironmentVariableIsSet(holderVariable))
        GTEST_SKIP() << "this is the copy";
    talvendo::testing::setTurnPatience(std::chrono::milliseconds(50));
    talvendo::testing::ChildCopy copy("TurnHolder.*", holderVariable, QFile::encodeName(path("one/settings.xml")));
    ASSERT_TRUE(copy.started());
    ASSERT_TRUE(copy.awaitLine("holding")) << copy.output().constData();
    EXPECT_FALSE(FileTurn(path("two/settings.xml")).held()) << "the copy's turn is a turn here too";

    copy.kill();
    copy.wait();
    waits = 0;
    const FileTurn after(path("two/settings.xml"));
    EXPECT_TRUE(after.held());
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(talvendo::testing::fileTree(path("one")).size(), 1u) << "nothing left behind";
}

} // namespace

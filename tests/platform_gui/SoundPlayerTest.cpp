#include "platform/TimeOfDayClock.h"
#include "platform/gui/SoundPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

using Played = RecordingSoundPlayer::Played;

TEST(SoundPlayer, TheProgramCarriesEveryNamedSound)
{
    const QStringList names = programSoundNames();
    ASSERT_EQ(names.size(), 21);
    EXPECT_EQ(names.first(), QStringLiteral("BEEP"));
    EXPECT_TRUE(names.contains(QStringLiteral("EN_0")) && names.contains(QStringLiteral("EN_9")));
    EXPECT_TRUE(names.contains(QStringLiteral("TR_0")) && names.contains(QStringLiteral("TR_9")));
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(soundResourcePath(name))) << name.toStdString();
}

TEST(SoundPlayer, TheRecordingPlayerLogsEachSoundWithTheTimeItWasAskedFor)
{
    ScopedFakeClock clock(3600.0);
    auto recorder = std::make_shared<RecordingSoundPlayer>();
    auto previous = installSoundPlayer(recorder);

    soundPlayer().PlaySound(QStringLiteral("EN_4"));
    clock.clock().advance(1.0);
    soundPlayer().PlaySound(QStringLiteral("BEEP"));
    soundPlayer().PlaySound(QStringLiteral("NO_SUCH_SOUND"));

    installSoundPlayer(previous);
    const std::vector<Played> expected{
        {3600.0f, QStringLiteral("EN_4")}, {3601.0f, QStringLiteral("BEEP")}, {3601.0f, QStringLiteral("NO_SUCH_SOUND")}};
    EXPECT_EQ(recorder->played(), expected);
    // Once replaced, the recorder hears nothing more.
    soundPlayer().PlaySound(QStringLiteral("EN_5"));
    EXPECT_EQ(recorder->played().size(), 3u);
}

TEST(SoundPlayer, InstallingNoPlayerLeavesASilentOne)
{
    auto previous = installSoundPlayer(nullptr);
    soundPlayer().PlaySound(QStringLiteral("BEEP")); // must not crash
    installSoundPlayer(previous);
}

// On the offscreen platform of the tests there is no audio device: the real
// player must still load, accept every call at once and never crash.
TEST(SoundPlayer, TheRealPlayerNeverBlocksWithoutAudio)
{
    QElapsedTimer made;
    made.start();
    QtSoundPlayer player;
    EXPECT_LT(made.elapsed(), 2000);

    QStringList names = programSoundNames();
    names << QStringLiteral("NO_SUCH_SOUND") << QString();
    QElapsedTimer calls;
    calls.start();
    for (int round = 0; round < 5; ++round)
        for (const QString& name : names)
            player.PlaySound(name);
    EXPECT_LT(calls.elapsed(), 500) << "115 calls took " << calls.elapsed() << " ms";

    // Let the clips load and play out in the event loop, then cut one off
    // with the next as a paced stage does once a second.
    QTest::qWait(300);
    for (int digit = 0; digit <= 9; ++digit) {
        QElapsedTimer one;
        one.start();
        player.PlaySound(QStringLiteral("TR_%1").arg(digit));
        EXPECT_LT(one.elapsed(), 50) << "digit " << digit;
        QTest::qWait(20);
    }
    EXPECT_FALSE(player.isLoaded(QStringLiteral("NO_SUCH_SOUND")));
}

} // namespace

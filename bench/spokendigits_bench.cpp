// Spoken Numbers benchmark, on the real clock: the memorization window of
// Spoken Numbers over its ten minutes (TALVENDO_BENCH_SCALE shortens the
// run), with the clips loaded before the window opens. For every digit it
// reports how long after its second the clip was asked of the sound player
// (the call itself, before the player starts it), and how long the player
// took to start it.
#include "categories/flash/FlashWindows.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/SettingsFile.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberText.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/SoundPlayer.h"
#include "stagekit/StageRegistry.h"
#include "stagekit/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace talvendo;

namespace {

QElapsedTimer wall;

double now()
{
    return static_cast<double>(wall.nsecsElapsed()) / 1e9;
}

// The program's player, with the moment of every call and its length.
class TimingPlayer final : public SoundPlayer {
public:
    struct Call {
        double at;
        double took;
        QString name;
    };
    std::vector<Call> calls;

    void PlaySound(const QString& name) override
    {
        const double at = now();
        real_.PlaySound(name);
        calls.push_back({at, now() - at, name});
    }
    bool loaded(const QString& name) const { return real_.isLoaded(name); }

private:
    QtSoundPlayer real_;
};

double seconds(double full)
{
    const double scale = qEnvironmentVariableIsSet("TALVENDO_BENCH_SCALE")
        ? qEnvironmentVariable("TALVENDO_BENCH_SCALE").toDouble()
        : 1.0;
    return full * scale;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerProgramFonts();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir folder;
    setApplicationFolder(folder.path());
    initSharedState(userDecimalSeparator());
    CreateDefaultSettings();
    app().competitionDoc = std::make_unique<CompetitionDocument>(app().decimalSeparator);
    registerFlashStageWindows();
    wall.start();

    // The clips are loaded here, before the stage starts; a machine without
    // audio never gets them ready, and the calls are measured all the same.
    const double loadStart = now();
    auto player = std::make_shared<TimingPlayer>();
    const auto loaded = [&player] {
        int n = 0;
        for (const QString& name : programSoundNames())
            n += player->loaded(name);
        return n;
    };
    {
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
            if (loaded() == programSoundNames().size() || now() - loadStart >= 3.0)
                wait.quit();
        });
        poll.start(10);
        wait.exec();
    }
    std::printf("clips ready before the stage: %d of %lld after %.0f ms\n", loaded(),
                static_cast<long long>(programSoundNames().size()), (now() - loadStart) * 1000);
    std::shared_ptr<SoundPlayer> previous = installSoundPlayer(player);

    app().currentCategory = Category::SpokenNumbers;
    app().stageCode = Stage::Memorization;
    QPointer<QWidget> window = stageWindowFor(Category::SpokenNumbers, Stage::Memorization, nullptr);
    window->resize(1280, 743);
    window->show();

    const double length = seconds(601);
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(length * 1000), &loop, &QEventLoop::quit);
    loop.exec();

    // The first call is digit 1 at the activation, the second digit 1 again
    // at the first tick; digit k + 1 is due k seconds after the activation.
    const std::vector<TimingPlayer::Call>& calls = player->calls;
    if (calls.size() < 3) {
        std::printf("too few clips: %zu\n", calls.size());
        return 1;
    }
    const double activated = calls[0].at;
    std::vector<double> late;
    std::vector<double> took;
    double worst = 0;
    int over20 = 0;
    for (std::size_t i = 2; i < calls.size(); ++i) {
        const double due = activated + static_cast<double>(i - 1);
        const double off = calls[i].at - due;
        late.push_back(off);
        worst = std::max(worst, std::abs(off));
        over20 += std::abs(off) > 0.020;
    }
    for (const auto& c : calls)
        took.push_back(c.took);
    std::printf("spoken digits: %zu clips after the first, lateness at the player's call: median %.1f ms, 99th "
                "percentile %.1f ms, worst %.1f ms off the second; %d beyond 20 ms\n",
                late.size(), percentile(late, 0.5) * 1000, percentile(late, 0.99) * 1000, worst * 1000, over20);
    std::printf("the player's call itself: median %.3f ms, worst %.3f ms\n", percentile(took, 0.5) * 1000,
                percentile(took, 1.0) * 1000);
    delete window.data();
    installSoundPlayer(previous);
    return 0;
}

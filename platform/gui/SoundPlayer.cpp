#include "platform/gui/SoundPlayer.h"

#include "platform/TimeOfDayClock.h"

#include <QSoundEffect>
#include <QUrl>

namespace talvendo {

QStringList programSoundNames()
{
    QStringList names{QStringLiteral("BEEP")};
    for (const char* language : {"EN", "TR"})
        for (int digit = 0; digit <= 9; ++digit)
            names << QStringLiteral("%1_%2").arg(QLatin1String(language)).arg(digit);
    return names;
}

QString soundResourcePath(const QString& name)
{
    return QStringLiteral(":/sounds/%1.wav").arg(name);
}

QtSoundPlayer::QtSoundPlayer(const QStringList& names, QObject* parent)
    : QObject(parent)
{
    for (const QString& name : names) {
        auto* clip = new QSoundEffect(this);
        clip->setSource(QUrl(QStringLiteral("qrc") + soundResourcePath(name)));
        clips_.emplace(name, clip);
    }
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlaySound(const QString& name)
{
    const auto it = clips_.find(name);
    if (it == clips_.end() || it->second->status() == QSoundEffect::Error)
        return;
    if (playing_ != nullptr && playing_ != it->second)
        playing_->stop();
    playing_ = it->second;
    // Playing a clip again from its start: stop first, or a clip that is
    // still playing would just go on.
    playing_->stop();
    playing_->play();
}

bool QtSoundPlayer::isLoaded(const QString& name) const
{
    const auto it = clips_.find(name);
    return it != clips_.end() && it->second->status() == QSoundEffect::Ready;
}

void RecordingSoundPlayer::PlaySound(const QString& name)
{
    played_.push_back({timeOfDay(), name});
}

QStringList RecordingSoundPlayer::names() const
{
    QStringList result;
    for (const Played& p : played_)
        result << p.name;
    return result;
}

namespace {
std::shared_ptr<SoundPlayer>& currentPlayer()
{
    static std::shared_ptr<SoundPlayer> player = std::make_shared<SilentSoundPlayer>();
    return player;
}
} // namespace

SoundPlayer& soundPlayer()
{
    return *currentPlayer();
}

std::shared_ptr<SoundPlayer> installSoundPlayer(std::shared_ptr<SoundPlayer> player)
{
    auto previous = std::move(currentPlayer());
    currentPlayer() = player ? std::move(player) : std::make_shared<SilentSoundPlayer>();
    return previous;
}

} // namespace talvendo

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QSoundEffect;

namespace talvendo {

// The program's own sounds: "BEEP" and the spoken digits "EN_0" to "EN_9"
// and "TR_0" to "TR_9", carried as WAVE resources.
QStringList programSoundNames();
QString soundResourcePath(const QString& name);

// Plays one of the program's sounds by name, at once and without waiting:
// a new sound cuts off the one still playing, and an unknown name or a
// machine without audio plays nothing. There is no fallback sound.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlaySound(const QString& name) = 0;
};

// Plays nothing; the player until the program installs its own.
class SilentSoundPlayer final : public SoundPlayer {
public:
    void PlaySound(const QString&) override {}
};

// The real player on Qt Multimedia. Every clip is loaded when the player is
// made, so that a paced stage hears its digit the moment it asks for it.
// Make it after the application object and install it for the run; put the
// previous player back before the application object goes away.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(const QStringList& names = programSoundNames(), QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void PlaySound(const QString& name) override;

    // Whether a clip of that name was loaded and can be played.
    bool isLoaded(const QString& name) const;

private:
    std::map<QString, QSoundEffect*> clips_;
    QSoundEffect* playing_ = nullptr;
};

// Records what would have been played, with the time of day it was asked
// for, for the tests of paced stages.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    struct Played {
        float time;
        QString name;
        bool operator==(const Played&) const = default;
    };

    void PlaySound(const QString& name) override;
    const std::vector<Played>& played() const { return played_; }
    QStringList names() const;
    void clear() { played_.clear(); }

private:
    std::vector<Played> played_;
};

// The player the whole program plays through.
SoundPlayer& soundPlayer();

// Replaces the program's player; the previous one is returned.
std::shared_ptr<SoundPlayer> installSoundPlayer(std::shared_ptr<SoundPlayer> player);

} // namespace talvendo

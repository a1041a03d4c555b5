#include "platform/FileTurn.h"

#include "platform/AtomicFile.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talvendo {

namespace {

// Long enough for any save of another copy, which takes milliseconds even
// where every sync is slow; short enough that a copy stopped in its turn
// holds the others up only briefly.
constexpr std::chrono::milliseconds defaultPatience{3000};
constexpr std::chrono::milliseconds pollInterval{10};

std::chrono::milliseconds& patience()
{
    static std::chrono::milliseconds value{0};
    return value;
}

std::function<void()>& waitHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

FileTurn::FileTurn(const QString& path)
{
    const std::optional<QByteArray> file = fileTheSystemOpens(QFile::encodeName(path));
    if (!file)
        return;
    const QByteArray folder = file->left(file->lastIndexOf('/') + 1);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    const auto waited = patience().count() > 0 ? patience() : defaultPatience;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            folder_ = fd;
            return;
        }
        // Anything but another copy's turn (a file system without locks)
        // is gone ahead without, as is a turn held too long.
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() - start >= waited)
            break;
        if (waitHook())
            waitHook()();
        std::this_thread::sleep_for(pollInterval);
    }
    ::close(fd);
}

FileTurn::~FileTurn()
{
    // Closing the folder ends the turn.
    if (folder_ >= 0)
        ::close(folder_);
}

namespace testing {

void setTurnWaitHook(std::function<void()> hook)
{
    waitHook() = std::move(hook);
}

void setTurnPatience(std::chrono::milliseconds value)
{
    patience() = value;
}

} // namespace testing

} // namespace talvendo

#pragma once

#include <QByteArray>

#include <sys/inotify.h>
#include <unistd.h>

namespace talvendo::testing {

// Whether anything has opened a file since the watch began, told by the
// system's own notice of every open: for a device or a pipe the opening
// is itself what matters, and leaves no other trace.
class OpenWatch {
public:
    explicit OpenWatch(const QByteArray& path)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ok_ = fd_ >= 0 && ::inotify_add_watch(fd_, path.constData(), IN_OPEN | IN_DONT_FOLLOW) >= 0;
    }
    ~OpenWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool ok() const { return ok_; }

    // Every open since the watch began, or since this was last asked.
    bool opened()
    {
        alignas(inotify_event) char buffer[4096];
        bool any = false;
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                any = any || (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return any;
    }

private:
    int fd_;
    bool ok_ = false;
};

} // namespace talvendo::testing

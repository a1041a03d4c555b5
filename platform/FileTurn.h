#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace talvendo {

// One copy of the program at a time at a file: while a turn is held, no
// other copy's turn at the same file begins, so that a read, its change and
// the write that follows are one copy's. The turn is a lock on the folder
// that holds the file (at the end of a link, the folder of the link's
// target): no rename of the file moves it, it leaves nothing behind, and a
// copy that is killed holds nothing. A copy waits for another's turn a few
// seconds at most, and then goes ahead without one, as it does where the
// file system keeps no locks or the folder cannot be opened.
class FileTurn {
public:
    explicit FileTurn(const QString& path);
    ~FileTurn();
    FileTurn(const FileTurn&) = delete;
    FileTurn& operator=(const FileTurn&) = delete;

    // Whether the turn was taken (false where the copy went ahead without).
    bool held() const { return folder_ >= 0; }

private:
    int folder_ = -1;
};

namespace testing {
// Called each time a turn finds another copy's and waits; empty to call
// nothing. Lets a test act as the other copy in its turn.
void setTurnWaitHook(std::function<void()> hook);
// How long a turn waits for another before going ahead; the default when
// zero.
void setTurnPatience(std::chrono::milliseconds patience);
} // namespace testing

} // namespace talvendo

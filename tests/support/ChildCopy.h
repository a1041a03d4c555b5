#pragma once

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace talvendo::testing {

// Another copy of this test program, running the tests `filter` names with
// `variable` set to `value` (the tests that play the copy's part skip
// without it), talked to line by line through its standard input and
// output. Killed, if still running, when it goes.
class ChildCopy {
public:
    ChildCopy(const char* filter, const char* variable, const QByteArray& value)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0)
            return;
        if (::pipe2(fromChild, O_CLOEXEC) != 0) {
            ::close(toChild[0]);
            ::close(toChild[1]);
            return;
        }
        const QByteArray filterArgument = QByteArray("--gtest_filter=") + filter;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            ::setenv(variable, value.constData(), 1);
            char* const arguments[] = {const_cast<char*>("copy"), const_cast<char*>(filterArgument.constData()),
                                       nullptr};
            ::execv("/proc/self/exe", arguments);
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~ChildCopy()
    {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (in_ >= 0)
            ::close(in_);
        if (out_ >= 0)
            ::close(out_);
    }
    ChildCopy(const ChildCopy&) = delete;
    ChildCopy& operator=(const ChildCopy&) = delete;

    bool started() const { return pid_ > 0; }

    // Waits up to `limit` for a line of the copy's that is exactly `line`;
    // whatever it writes on the way is kept in output().
    bool awaitLine(const QByteArray& line, std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const qsizetype at = output_.indexOf(line + '\n', read_);
            if (at >= 0 && (at == 0 || output_[at - 1] == '\n')) {
                read_ = at + line.size() + 1;
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            output_.append(buffer, n);
        }
    }

    void writeLine(const QByteArray& line)
    {
        const QByteArray bytes = line + '\n';
        static_cast<void>(::write(in_, bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }

    void kill() { ::kill(pid_, SIGKILL); }

    // The copy's end, as waitpid tells it, with the rest of its output read.
    int wait()
    {
        if (status_ < 0) {
            char buffer[4096];
            for (ssize_t n; (n = ::read(out_, buffer, sizeof buffer)) > 0;)
                output_.append(buffer, n);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            status_ = status;
        }
        return status_;
    }

    bool passed() { const int status = wait(); return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

    const QByteArray& output() const { return output_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int status_ = -1;
    QByteArray output_;
    qsizetype read_ = 0;
};

} // namespace talvendo::testing

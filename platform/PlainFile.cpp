#include "platform/PlainFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvendo {

QString notPlainFileReason(unsigned mode)
{
    return S_ISDIR(mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is not a plain file");
}

FileStamp fileStampOf(const struct stat& st)
{
    const auto nanoseconds = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

QString systemErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

namespace {

// A plain file of the system's opened to read, as openPlainFile opens it:
// its descriptor and what the system says of it, or -1 with the outcome,
// `why` and the system's error number in `code`.
struct PlainDescriptor {
    int fd = -1;
    struct stat st {};
    PlainFileOpening outcome = PlainFileOpening::Failed;
};

PlainDescriptor openPlainDescriptor(const QString& path, QString* why, int* code)
{
    PlainDescriptor opened;
    const auto refuse = [why, &opened](PlainFileOpening outcome, const QString& text) {
        if (why)
            *why = text;
        opened.outcome = outcome;
        return opened;
    };
    const auto failed = [&refuse, code](int error) {
        if (code)
            *code = error;
        return refuse(error == ENOENT || error == ENOTDIR ? PlainFileOpening::Missing : PlainFileOpening::Failed,
                      systemErrorText(error));
    };
    const QByteArray name = QFile::encodeName(path);
    // What a look shows is not a plain file is not opened at all: opening
    // a device can do something of its own (a watchdog arms, a tape
    // rewinds, a terminal becomes the program's).
    if (::stat(name.constData(), &opened.st) != 0)
        return failed(errno);
    if (!S_ISREG(opened.st.st_mode))
        return refuse(PlainFileOpening::NotPlain, notPlainFileReason(opened.st.st_mode));
    // Without O_NONBLOCK the open of a pipe put there since the look waits
    // for a writer, for good. A plain file reads the same with or without.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return failed(errno);
    if (::fstat(fd, &opened.st) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (!S_ISREG(opened.st.st_mode)) {
        ::close(fd);
        return refuse(PlainFileOpening::NotPlain, notPlainFileReason(opened.st.st_mode));
    }
    opened.fd = fd;
    opened.outcome = PlainFileOpening::Opened;
    return opened;
}

// Up to `limit` bytes from the descriptor, in a buffer the size the file
// was said to hold (not of the limit): a file that grows meanwhile still
// ends the read at the limit. False with errno where a read failed.
bool readAtMost(int fd, qint64 size, qint64 limit, QByteArray& bytes)
{
    bytes.reserve(std::min(size + 1, limit));
    char buffer[64 * 1024];
    while (bytes.size() < limit) {
        const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(std::min<qint64>(sizeof buffer, limit - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return true;
}

} // namespace

PlainFileOpening openPlainFile(QFile& file, const QString& path, QString* why)
{
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            return PlainFileOpening::Opened;
        if (why)
            *why = file.errorString();
        return file.exists() ? PlainFileOpening::Failed : PlainFileOpening::Missing;
    }
    const PlainDescriptor opened = openPlainDescriptor(path, why, nullptr);
    if (opened.fd < 0)
        return opened.outcome;
    // From here the descriptor is the QFile's to close.
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (why)
            *why = file.errorString();
        return PlainFileOpening::Failed;
    }
    return PlainFileOpening::Opened;
}

PlainFileBytes readPlainFile(const QString& path, qint64 maxBytes)
{
    PlainFileBytes result;
    const bool bounded = maxBytes >= 0;
    const auto tooLarge = [&result, maxBytes] {
        result.tooLarge = true;
        result.bytes.clear();
        result.why = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
        return result;
    };
    if (path.startsWith(QLatin1Char(':'))) {
        // The program's own resources, as Qt opens them.
        QFile file;
        result.opening = openPlainFile(file, path, &result.why);
        if (result.opening == PlainFileOpening::Opened)
            result.bytes = file.readAll();
        return bounded && result.bytes.size() > maxBytes ? tooLarge() : result;
    }
    const PlainDescriptor opened = openPlainDescriptor(path, &result.why, &result.code);
    result.opening = opened.outcome;
    if (opened.fd < 0) {
        if (result.code == ENOENT)
            result.stamp = FileStamp{};
        return result;
    }
    result.mode = opened.st.st_mode;
    result.stamp = fileStampOf(opened.st);
    // The size is judged before anything is read, and the read is bounded
    // too, for a file that grows meanwhile.
    const qint64 size = opened.st.st_size;
    if (bounded && size > maxBytes) {
        ::close(opened.fd);
        return tooLarge();
    }
    const bool read =
        readAtMost(opened.fd, size, bounded ? maxBytes + 1 : std::numeric_limits<qint64>::max(), result.bytes);
    const int error = errno;
    ::close(opened.fd);
    if (!read) {
        result.opening = PlainFileOpening::Failed;
        result.code = error;
        result.bytes.clear();
        result.why = systemErrorText(error);
        return result;
    }
    if (bounded && result.bytes.size() > maxBytes)
        return tooLarge();
    return result;
}

} // namespace talvendo

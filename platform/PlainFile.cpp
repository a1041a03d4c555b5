#include "platform/PlainFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvendo {

QString notPlainFileReason(unsigned mode)
{
    return S_ISDIR(mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is not a plain file");
}

QString systemErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

namespace {

// openPlainFile, with the system's error number in `code` where the look or
// the open failed.
PlainFileOpening openPlain(QFile& file, const QString& path, QString* why, int* code)
{
    const auto refuse = [why](PlainFileOpening outcome, const QString& text) {
        if (why)
            *why = text;
        return outcome;
    };
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            return PlainFileOpening::Opened;
        return refuse(file.exists() ? PlainFileOpening::Failed : PlainFileOpening::Missing, file.errorString());
    }
    const auto notPlain = [&refuse](const struct stat& st) {
        return refuse(PlainFileOpening::NotPlain, notPlainFileReason(st.st_mode));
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
    struct stat seen {};
    if (::stat(name.constData(), &seen) != 0)
        return failed(errno);
    if (!S_ISREG(seen.st_mode))
        return notPlain(seen);
    // Without O_NONBLOCK the open of a pipe put there since the look waits
    // for a writer, for good.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return failed(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notPlain(st);
    }
    // A plain file reads the same with or without O_NONBLOCK. From here the
    // descriptor is the QFile's to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return refuse(PlainFileOpening::Failed, file.errorString());
    return PlainFileOpening::Opened;
}

// Up to `limit` bytes of the file, in a buffer the size of what it holds
// (not of the limit): a file that grows meanwhile still ends the read at
// the limit.
QByteArray readAtMost(QFile& file, qint64 limit)
{
    QByteArray bytes;
    bytes.reserve(std::min(file.size() + 1, limit));
    char buffer[64 * 1024];
    for (qint64 n = 1; n > 0 && bytes.size() < limit;) {
        n = file.read(buffer, std::min<qint64>(sizeof buffer, limit - bytes.size()));
        if (n > 0)
            bytes.append(buffer, n);
    }
    return bytes;
}

} // namespace

PlainFileOpening openPlainFile(QFile& file, const QString& path, QString* why)
{
    return openPlain(file, path, why, nullptr);
}

PlainFileBytes readPlainFile(const QString& path, qint64 maxBytes)
{
    PlainFileBytes result;
    QFile file;
    result.opening = openPlain(file, path, &result.why, &result.code);
    if (result.opening != PlainFileOpening::Opened)
        return result;
    struct stat st {};
    if (::fstat(file.handle(), &st) == 0)
        result.mode = st.st_mode;
    const bool bounded = maxBytes >= 0;
    result.tooLarge = bounded && file.size() > maxBytes;
    if (!result.tooLarge) {
        result.bytes = bounded ? readAtMost(file, maxBytes + 1) : file.readAll();
        result.tooLarge = bounded && result.bytes.size() > maxBytes;
    }
    if (result.tooLarge) {
        result.bytes.clear();
        result.why = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
    } else if (file.error() != QFileDevice::NoError) {
        result.opening = PlainFileOpening::Failed;
        result.bytes.clear();
        result.why = file.errorString();
    }
    return result;
}

} // namespace talvendo

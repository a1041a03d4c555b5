#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvendo {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The file a save replaces: the target of a symbolic link, followed to its
// end, so that a settings file kept elsewhere through a link stays there.
QString replacedFile(const QString& path)
{
    QString file = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            break;
        file = info.symLinkTarget();
    }
    return file;
}

// Whether the file already holds exactly these bytes. Anything that cannot
// be read counts as different: the save goes ahead and meets the problem.
bool holdsExactly(const QString& file, std::string_view bytes)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == bytes.size();
    char buffer[64 * 1024];
    std::size_t at = 0;
    while (same) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The end must come where the bytes end; a read error is no match.
            same = n == 0 && at == bytes.size();
            break;
        }
        const auto count = static_cast<std::size_t>(n);
        same = at + count <= bytes.size() && std::memcmp(buffer, bytes.data() + at, count) == 0;
        at += count;
    }
    ::close(fd);
    return same;
}

bool writeAll(int fd, std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        at += static_cast<std::size_t>(n);
    }
    return true;
}

// Some file systems keep no distinction between written and synced; their
// refusal to sync is no failure of the save.
bool syncFile(int fd)
{
    if (::fsync(fd) == 0)
        return true;
    return errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates a temporary of our own form beside the file; -1 with errno set
// when none can be made.
int createTemporary(const QString& file, QString& temporary)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        temporary = file + QLatin1String(unfinishedSaveMarker) + suffix;
        const int fd = ::open(QFile::encodeName(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool replaceFileContents(const QString& path, std::string_view bytes, QString* error)
{
    const QString file = replacedFile(path);
    if (holdsExactly(file, bytes))
        return true;

    QString temporary;
    const int fd = createTemporary(file, temporary);
    if (fd < 0)
        return fail(error, systemError(errno));
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // A replaced file keeps who may read and write it.
    struct stat old {};
    if (::stat(QFile::encodeName(file).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    const bool written = writeAll(fd, bytes) && syncFile(fd);
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure == 0 && ::rename(temporaryName.constData(), QFile::encodeName(file).constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporaryName.constData());
        return fail(error, systemError(failure));
    }
    syncFolder(QFileInfo(file).absolutePath());
    return true;
}

bool isUnfinishedSaveOf(const QString& candidateName, const QString& fileName)
{
    const QString prefix = fileName + QLatin1String(unfinishedSaveMarker);
    if (candidateName.size() != prefix.size() + 6 || !candidateName.startsWith(prefix))
        return false;
    for (const QChar c : QStringView(candidateName).sliced(prefix.size())) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            return false;
    }
    return true;
}

void removeUnfinishedSaves(const QString& path)
{
    const QFileInfo file(replacedFile(path));
    const QDir folder = file.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.isSymLink() && entry.isFile() && isUnfinishedSaveOf(entry.fileName(), file.fileName()))
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace talvendo

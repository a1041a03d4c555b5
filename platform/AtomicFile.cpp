#include "platform/AtomicFile.h"

#include "platform/PlainFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvendo {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// As many links as the system follows in one path before it gives up.
constexpr int linksTheSystemFollows = 40;

QByteArray readLink(const QByteArray& link)
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link.constData(), target, sizeof target);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) == sizeof target) {
        errno = ENAMETOOLONG;
        return {};
    }
    return QByteArray(target, n);
}

// Gives the temporary the replaced file's owner and group, so that a save
// by the superuser leaves a user's file the user's. Where the system lets
// the program give the file its group only, or nothing, it keeps that.
void keepOwner(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), old.st_gid));
}

// Whether the plain file already holds exactly these bytes. Anything that
// cannot be read counts as different: the save goes ahead and meets the
// problem. What was opened is judged again: something else may have taken
// the file's place since it was looked at.
bool holdsExactly(const QByteArray& file, std::string_view bytes)
{
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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

// Syncs the folder that holds `file`, so that a name given to it lasts.
void syncFolderOf(const QByteArray& file)
{
    const QByteArray folder = file.left(file.lastIndexOf('/') + 1);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The start of the name of a temporary of the file `name`: as much of the
// name as leaves room for the marker and six letters in the longest name
// the system takes.
QByteArray temporaryPrefix(const QByteArray& name)
{
    constexpr qsizetype room = NAME_MAX - std::char_traits<char>::length(unfinishedSaveMarker) - 6;
    return name.left(room) + unfinishedSaveMarker;
}

using testing::ReplacementStep;

std::function<void(ReplacementStep, const QByteArray&)>& stepHook()
{
    static std::function<void(ReplacementStep, const QByteArray&)> hook;
    return hook;
}

void reached(ReplacementStep step, const QByteArray& temporary)
{
    if (stepHook())
        stepHook()(step, temporary);
}

// Creates a temporary of our own form beside the file, with `mode`, and
// locks it before anything is written: the start's clean-up takes only a
// temporary it can lock for a leftover, so another copy of the program
// starting meanwhile leaves this one alone. Should a clean-up lock it
// between its creation and the lock, it goes, and another is made. Where
// the file system keeps no locks the temporary is used unlocked. -1 with
// errno set when none can be made.
int createTemporary(const QByteArray& file, mode_t mode, QByteArray& temporary)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype nameAt = file.lastIndexOf('/') + 1;
    const QByteArray prefix = file.left(nameAt) + temporaryPrefix(file.mid(nameAt));
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = prefix;
        for (int i = 0; i < 6; ++i)
            temporary += letters[QRandomGenerator::global()->bounded(62)];
        const int fd = ::open(temporary.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// What replaceOnce returns where its temporary was removed by someone else
// before the rename, and where the file was no longer as the caller read it.
constexpr int temporaryRemoved = -1;
constexpr int fileChangedMeanwhile = -2;

// Whether a look at the path shows the file as a read found it. A look
// that fails for another reason than nothing being there cannot tell; the
// rename then meets the problem.
bool stillAsRead(const QByteArray& file, const FileStamp& asRead)
{
    struct stat st {};
    if (::lstat(file.constData(), &st) != 0)
        return errno != ENOENT || !asRead.exists;
    return fileStampOf(st) == asRead;
}

// One try at the replacement: a new temporary with the bytes, renamed over
// the file. `old` describes the file replaced, or is null for a new file;
// `asRead`, where given, is how the file must still look just before the
// rename. 0, the system's error number, temporaryRemoved or
// fileChangedMeanwhile.
int replaceOnce(const QByteArray& file, std::string_view bytes, const struct stat* old, const FileStamp* asRead)
{
    // The bytes of a file others may not read are never theirs to read,
    // not even while they are written or in what a stopped save leaves:
    // the temporary is its owner's alone until it takes the file's mode. A
    // new file's bytes will be as readable as files are made here, so its
    // temporary is made as any new file is.
    QByteArray temporary;
    const int fd = createTemporary(file, old ? 0600 : 0666, temporary);
    if (fd < 0)
        return errno;
    reached(ReplacementStep::TemporaryMade, temporary);
    // A second descriptor of the same open file holds the lock until after
    // the rename, while the first is closed before it: some file systems
    // report a failed write only at the close, and it must be known before
    // the file is replaced. Like every descriptor of the program's files it
    // is closed on exec, so that nothing the program starts meanwhile
    // holds the temporary or its lock.
    const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool written = held >= 0 && writeAll(fd, bytes);
    if (written && old) {
        // After the bytes: a write by a plain user clears the set-id bits.
        // Owner before mode: giving a file away clears them as well.
        keepOwner(fd, *old);
        ::fchmod(fd, old->st_mode & 07777);
    }
    written = written && syncFile(fd);
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure == 0)
        reached(ReplacementStep::BytesWritten, temporary);
    // The last moment before the rename: a save another copy made since
    // the caller's read (one that went ahead without waiting for its turn,
    // or that this copy did not wait for) is not undone.
    if (failure == 0 && asRead && !stillAsRead(file, *asRead))
        failure = fileChangedMeanwhile;
    if (failure == 0 && ::rename(temporary.constData(), file.constData()) != 0) {
        failure = errno;
        struct stat st {};
        if (failure == ENOENT && ::fstat(held, &st) == 0 && st.st_nlink == 0)
            failure = temporaryRemoved;
    }
    // A temporary someone else removed is not looked for again: its name
    // may be another save's by now.
    if (failure != 0 && failure != temporaryRemoved)
        ::unlink(temporary.constData());
    if (held >= 0)
        ::close(held);
    return failure;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the entry `name` of `folder` if it is a leftover: a plain file no
// running save is writing, which is one that can be locked. A stopped
// program holds no lock, so its leftovers go. What cannot be opened or
// locked stays, as does anything that takes the name meanwhile. A shared
// lock is enough to meet a save's, and is what a file opened only to read
// can take on every file system, network ones included.
void removeIfLeftover(int folder, const char* name)
{
    struct stat seen {};
    // Only a plain file is opened: opening some devices does something.
    if (::fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode))
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat opened {};
    struct stat still {};
    if (::fstat(fd, &opened) == 0 && sameFile(opened, seen) && ::flock(fd, LOCK_SH | LOCK_NB) == 0
        && ::fstatat(folder, name, &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(still, opened))
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

} // namespace

std::optional<QByteArray> fileTheSystemOpens(QByteArray path)
{
    struct stat st {};
    // The system's own verdict on the whole path; a missing file, or a link
    // to one, is where a first save creates it.
    if (::stat(path.constData(), &st) != 0 && errno != ENOENT)
        return std::nullopt;
    for (int links = 0;; ++links) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
        const QByteArray name = path.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..") {
            errno = EISDIR;
            return std::nullopt;
        }
        char* resolved = ::realpath(folder.constData(), nullptr);
        if (!resolved)
            return std::nullopt;
        QByteArray file(resolved);
        std::free(resolved);
        if (!file.endsWith('/'))
            file += '/';
        const qsizetype nameAt = file.size();
        file += name;
        if (::lstat(file.constData(), &st) != 0)
            return errno == ENOENT ? std::optional(file) : std::nullopt;
        if (!S_ISLNK(st.st_mode))
            return file;
        if (links == linksTheSystemFollows) {
            errno = ELOOP;
            return std::nullopt;
        }
        const QByteArray target = readLink(file);
        if (target.isEmpty())
            return std::nullopt;
        path = target.startsWith('/') ? target : file.left(nameAt) + target;
    }
}

namespace {

// The replacement, with the comparison that spares writing unchanged bytes,
// or, given `asRead`, only while the file is still as the caller read it.
Replacement replace(const QString& path, std::string_view bytes, QString* error, const FileStamp* asRead)
{
    const auto failed = [error](const QString& text) {
        fail(error, text);
        return Replacement::Failed;
    };
    const std::optional<QByteArray> resolved = fileTheSystemOpens(QFile::encodeName(path));
    if (!resolved)
        return failed(systemErrorText(errno));
    const QByteArray& file = *resolved;

    // Only a plain file is compared or replaced, and what is not one is
    // not even opened: opening some devices does something of its own.
    struct stat old {};
    const bool replacing = ::lstat(file.constData(), &old) == 0;
    if (asRead && (replacing ? fileStampOf(old) != *asRead : asRead->exists && errno == ENOENT))
        return Replacement::FileChangedMeanwhile;
    if (replacing) {
        if (S_ISDIR(old.st_mode))
            return failed(systemErrorText(EISDIR));
        if (!S_ISREG(old.st_mode))
            return failed(notPlainFileReason(old.st_mode));
        // A caller that read the file knows it holds other bytes.
        if (!asRead && holdsExactly(file, bytes))
            return Replacement::Made;
        // Making the file read-only is how a user keeps the program from
        // changing it.
        if (::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0)
            return failed(systemErrorText(errno));
    }

    // Another copy of the program starting may take a temporary for a
    // leftover and remove it; a second one is written before giving up.
    int failure = replaceOnce(file, bytes, replacing ? &old : nullptr, asRead);
    if (failure == temporaryRemoved)
        failure = replaceOnce(file, bytes, replacing ? &old : nullptr, asRead);
    if (failure == temporaryRemoved)
        return failed(QStringLiteral("what was being written was removed by another program before it could take "
                                     "the file's place"));
    if (failure == fileChangedMeanwhile)
        return Replacement::FileChangedMeanwhile;
    if (failure != 0)
        return failed(systemErrorText(failure));
    syncFolderOf(file);
    return Replacement::Made;
}

} // namespace

bool replaceFileContents(const QString& path, std::string_view bytes, QString* error)
{
    return replace(path, bytes, error, nullptr) == Replacement::Made;
}

Replacement replaceFileIfUnchanged(const QString& path, std::string_view bytes, const FileStamp& asRead,
                                   QString* error)
{
    return replace(path, bytes, error, &asRead);
}

bool isUnfinishedSaveOf(const QByteArray& candidateName, const QByteArray& fileName)
{
    const QByteArray prefix = temporaryPrefix(fileName);
    if (candidateName.size() != prefix.size() + 6 || !candidateName.startsWith(prefix))
        return false;
    for (const char c : candidateName.sliced(prefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

void removeUnfinishedSaves(const QString& path)
{
    const std::optional<QByteArray> resolved = fileTheSystemOpens(QFile::encodeName(path));
    if (!resolved)
        return;
    const qsizetype nameAt = resolved->lastIndexOf('/') + 1;
    const QByteArray name = resolved->mid(nameAt);
    DIR* folder = ::opendir(resolved->left(nameAt).constData());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        // The file itself is never its own leftover, though a name of the
        // longest length can have the form of its shortened temporaries.
        const QByteArray candidate(entry->d_name);
        if (candidate != name && isUnfinishedSaveOf(candidate, name))
            removeIfLeftover(::dirfd(folder), entry->d_name);
    }
    ::closedir(folder);
}

namespace testing {

void setReplacementStepHook(std::function<void(ReplacementStep, const QByteArray& temporary)> hook)
{
    stepHook() = std::move(hook);
}

} // namespace testing

int renameToFreeName(const QString& from, const QString& to)
{
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        != 0)
        return errno;
    syncFolderOf(target);
    return 0;
}

int writeNewFile(const QString& to, std::string_view bytes, unsigned mode)
{
    const QByteArray target = QFile::encodeName(to);
    const int copy = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (copy < 0)
        return errno;
    int failure = 0;
    if (!writeAll(copy, bytes) || ::fchmod(copy, mode & 0777) != 0 || !syncFile(copy))
        failure = errno;
    if (::close(copy) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure != 0) {
        ::unlink(target.constData());
        return failure;
    }
    syncFolderOf(target);
    return 0;
}

} // namespace talvendo

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace talvendo::testing {

// Trees of files, folders and links built and read by their names' bytes,
// as the system keeps them: names that are not UTF-8 have no QString.

// Everything under `root` by relative path: a file's bytes, a link's target
// as written, and what a folder or anything else is.
inline void addFileTree(const QByteArray& root, const QByteArray& relative, std::map<std::string, std::string>& entries)
{
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        const QByteArray full = root + '/' + path;
        struct stat st {};
        ::lstat(full.constData(), &st);
        std::string what;
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(full.constData(), target, sizeof target);
            what = "link to " + std::string(target, n > 0 ? static_cast<std::size_t>(n) : 0);
        } else if (S_ISREG(st.st_mode)) {
            QFile f;
            const int fd = ::open(full.constData(), O_RDONLY | O_CLOEXEC);
            what = fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) ? f.readAll().toStdString()
                                                                                             : "unreadable";
        } else if (S_ISDIR(st.st_mode)) {
            what = "folder";
            addFileTree(root, path, entries);
        } else {
            what = "other";
        }
        entries[path.toStdString()] = what;
    }
    ::closedir(dir);
}

inline std::map<std::string, std::string> fileTree(const QString& root)
{
    std::map<std::string, std::string> entries;
    addFileTree(QFile::encodeName(root), {}, entries);
    return entries;
}

// A folder, with the folders it lies in, under `root`.
inline void makeFolders(const QString& root, const QByteArray& path)
{
    const QByteArray base = QFile::encodeName(root) + '/';
    for (qsizetype at = 0; at >= 0;) {
        at = path.indexOf('/', at + 1);
        const QByteArray folder = base + (at < 0 ? path : path.left(at));
        ASSERT_TRUE(::mkdir(folder.constData(), 0755) == 0 || errno == EEXIST) << folder.constData();
    }
}

inline void makeFile(const QString& root, const QByteArray& name, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(root) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

inline void makeLink(const QString& root, const QByteArray& target, const QByteArray& name)
{
    ASSERT_EQ(::symlink(target.constData(), (QFile::encodeName(root) + '/' + name).constData()), 0) << name.constData();
}

// A device made like /dev/null, or a pipe, at `path`; false with errno
// set where the system does not let it be made (a device needs CAP_MKNOD).
inline bool makeNode(const QByteArray& path, bool device)
{
    return device ? ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                  : ::mkfifo(path.constData(), 0666) == 0;
}

// Removes `name` in the folder `parent` and whatever it holds, by names'
// bytes and relative to open folders, so that a tree deeper than the
// longest path the system takes goes too.
inline void removeTreeAt(int parent, const char* name)
{
    struct stat st {};
    if (::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlinkat(parent, name, 0);
        return;
    }
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (entryName != "." && entryName != "..")
            names.push_back(entryName);
    }
    for (const QByteArray& entryName : names)
        removeTreeAt(::dirfd(dir), entryName.constData());
    ::closedir(dir);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// A temporary folder emptied by its names' bytes when it goes: Qt's own
// removal cannot name what is not text, and would leave it behind.
class TemporaryTree {
public:
    ~TemporaryTree() { removeTreeAt(AT_FDCWD, QFile::encodeName(dir_.path()).constData()); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace talvendo::testing

#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>

struct stat;

namespace talvendo {

// Opens a file to read without ever waiting on it, and opens nothing but a
// plain file. What a look at the path shows is something else (a pipe, a
// device, a folder) is refused without being opened; what was opened is
// judged again, so that one put in the file's place between the look and
// the open is refused at once instead of holding the program up.
// Paths of the program's own resources (":/...") open as Qt opens them.
// Missing is nothing there at all; `why` says why a file did not open.
enum class PlainFileOpening { Opened, Missing, NotPlain, Failed };
PlainFileOpening openPlainFile(QFile& file, const QString& path, QString* why = nullptr);

// What a look at a file tells of the state it is in: which file it is, its
// size and its times; or that nothing was there. A file another program
// has saved since, by renaming a new one into its place or by writing it
// where it is, looks different (short of a write of the same size within
// one tick of the file system's clock).
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStampOf(const struct stat& st);

// A plain file's bytes as openPlainFile opens it, read whole unless it
// holds more than `maxBytes` (where that is not negative): such a file is
// not read, its size being judged before any byte is read, and the read is
// bounded for a file that grows meanwhile. `code` is the system's error
// number where the look, the open or the read failed, and `mode` the
// opened file's type and permissions. `stamp` is the opened file's, from
// its own descriptor; where nothing was there, the stamp of no file; none
// where neither is known.
struct PlainFileBytes {
    PlainFileOpening opening = PlainFileOpening::Failed;
    int code = 0;
    unsigned mode = 0;
    std::optional<FileStamp> stamp;
    bool tooLarge = false;
    QByteArray bytes;
    QString why;
    bool read() const { return opening == PlainFileOpening::Opened && !tooLarge; }
};
PlainFileBytes readPlainFile(const QString& path, qint64 maxBytes);

// Why something of this mode is not read as a file: "it is a folder", or
// "it is not a plain file".
QString notPlainFileReason(unsigned mode);

// The system's own words for an error number, as messages quote them.
QString systemErrorText(int code);

} // namespace talvendo

#pragma once

#include "platform/PlainFile.h"

#include <QString>
#include <functional>
#include <optional>
#include <string_view>

namespace talvendo {

// Puts `bytes` in the file at `path` so that, whatever fails on the way (a
// full disk, a write refused, the program stopped), the file holds either
// all its old bytes or all the new ones. The bytes go to a temporary file
// beside it, are written, flushed and synced, and only then is it renamed
// over the file; the folder is synced after. A file that already holds
// exactly these bytes is not touched, so a folder that may not be written
// is no obstacle while nothing changes. The file replaced is the one the
// system opens for `path`: a symbolic link is followed as the system
// follows it and its target replaced, and a path the system cannot follow
// (a loop of links) is refused. Only a plain file the program's user may
// write is replaced, and it keeps its mode, and its owner and group where
// the system allows; what is not a plain file is not even opened. The
// temporary is readable by its owner alone until it takes the file's
// mode, and locked until the rename, so that no other copy of the program
// takes it for a leftover. Returns whether the file holds the bytes;
// `error` says why not.
bool replaceFileContents(const QString& path, std::string_view bytes, QString* error = nullptr);

// The same replacement, for a caller that has just read the file and holds
// other bytes for it: made only while the file is still as that read found
// it (`asRead`, the stamp of the read's own descriptor, or of no file).
// Just before the rename one look at the path tells; where another program
// has saved meanwhile, nothing is replaced and the caller is told, so that
// it can read the file again and take in what was saved.
enum class Replacement { Made, Failed, FileChangedMeanwhile };
Replacement replaceFileIfUnchanged(const QString& path, std::string_view bytes, const FileStamp& asRead,
                                   QString* error);

// The file the system opens for `path`, so that a save replaces exactly the
// file a start reads: through a settings file kept elsewhere by a link, the
// file at the link's end. Each link is read as written and a relative
// target taken from the link's own folder; the folders are resolved by the
// system, so that `..` after a linked folder leads where the system's own
// walk leads. Where the system cannot follow the path (a loop of links, a
// chain longer than it follows, a folder it may not search), there is no
// such file: nothing, with errno saying why. A missing file, or a link to
// one, is where a first save creates it.
std::optional<QByteArray> fileTheSystemOpens(QByteArray path);

// What a replacement of a file calls its temporary: the file's name, this
// marker and six letters or digits, a name nobody gives a file of their
// own. Of a name too long for that to fit the longest name the system
// takes, only as much as fits. Names are compared as the system keeps them,
// byte for byte, whether they are text or not.
inline constexpr const char* unfinishedSaveMarker = ".talvendo-unfinished-save-";
bool isUnfinishedSaveOf(const QByteArray& candidateName, const QByteArray& fileName);

// Removes the temporaries that interrupted replacements of `path` left
// beside the file a replacement writes (at the end of a link, the link's
// target). Only plain files of the temporaries' form go, and of those only
// the ones no running replacement holds locked: whatever else lies there,
// named like the file or not, is the user's or another save's, and the
// file itself is never taken for a temporary.
void removeUnfinishedSaves(const QString& path);

// Ways of keeping a file under a second name that never touch what already
// has that name: something there, even a link that leads nowhere, is
// EEXIST, and nothing is written through a link. Each returns 0, or the
// system's error number.
//
// Gives the file or link `from` the name `to`, as one step.
int renameToFreeName(const QString& from, const QString& to);
// Keeps the bytes a file was read with as a new file `to`, with the
// permissions of the file's `mode`, synced; a failed write leaves no file
// behind.
int writeNewFile(const QString& to, std::string_view bytes, unsigned mode);

namespace testing {
// Called by every replacement with its temporary's path once the temporary
// is made, and again once it holds the bytes, just before the rename: lets
// a test look there, or do there what another program might. Empty to
// call nothing.
enum class ReplacementStep { TemporaryMade, BytesWritten };
void setReplacementStepHook(std::function<void(ReplacementStep, const QByteArray& temporary)> hook);
} // namespace testing

} // namespace talvendo

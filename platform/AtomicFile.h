#pragma once

#include <QString>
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
// the system allows. Returns whether the file holds the bytes; `error`
// says why not.
bool replaceFileContents(const QString& path, std::string_view bytes, QString* error = nullptr);

// What a replacement of `fileName` calls its temporary: the name, this
// marker and six letters or digits, a name nobody gives a file of their own.
inline constexpr const char* unfinishedSaveMarker = ".talvendo-unfinished-save-";
bool isUnfinishedSaveOf(const QString& candidateName, const QString& fileName);

// Removes the temporaries that interrupted replacements of `path` left
// beside it. Only plain files of the temporaries' form go: whatever else
// lies there, named like the file or not, is the user's.
void removeUnfinishedSaves(const QString& path);

} // namespace talvendo

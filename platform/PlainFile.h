#pragma once

#include <QFile>
#include <QString>

namespace talvendo {

// Opens a file to read without ever waiting on it. What was opened is what
// is judged, not what a look at the path found a moment before: a pipe, a
// device or a folder in the file's place, put there even between the look
// and the open, is refused at once instead of holding the program up.
// Paths of the program's own resources (":/...") open as Qt opens them.
// Missing is nothing there at all; `why` says why a file did not open.
enum class PlainFileOpening { Opened, Missing, NotPlain, Failed };
PlainFileOpening openPlainFile(QFile& file, const QString& path, QString* why = nullptr);

} // namespace talvendo

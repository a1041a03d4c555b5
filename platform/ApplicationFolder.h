#pragma once

#include <QString>

namespace talvendo {

// The folder of the program: settings.xml, the help files and the shape
// sheets lie there. Tests point it at a temporary folder. Empty where the
// program cannot name its folder: a folder whose name holds bytes that are
// not UTF-8 (unpacked from an archive made on another system) has no name
// as text, and a name made of it by guessing would be another folder's, or
// the current folder's.
QString applicationFolder();
void setApplicationFolder(const QString& folder);

// A file of the application folder; empty where the folder has no name.
QString applicationFile(const QString& name);

// What the start says where the folder has no name; empty where it has one.
QString applicationFolderProblem();

} // namespace talvendo

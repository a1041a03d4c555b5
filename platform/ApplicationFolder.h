#pragma once

#include <QByteArray>
#include <QString>

namespace talvendo {

// The folder of the program: settings.xml, the help files and the shape
// sheets lie there. Tests point it at a temporary folder. It is only what
// the system says of the running program, never a guess from the first
// argument or the current folder, which would be another folder's. Empty
// where the system does not say it (no /proc, a path longer than it
// names) or says it in a form that cannot be used: a folder whose name
// holds bytes that are not UTF-8 (unpacked from an archive made on
// another system) has no name as text.
QString applicationFolder();
void setApplicationFolder(const QString& folder);

// A file of the application folder; empty where the folder has no name.
QString applicationFile(const QString& name);

// What the start says where the folder has no name; empty where it has one.
QString applicationFolderProblem();

// What the system answered when asked where the running program lies: its
// path, or the error number it gave instead.
struct ProgramPathAnswer {
    QByteArray path;
    int error = 0;
};

// The folder taken from that answer, or no folder and the reason why.
struct ProgramFolder {
    QString folder;
    QString problem;
};
ProgramFolder programFolderFrom(const ProgramPathAnswer& answer);

} // namespace talvendo

#pragma once

#include <QString>

namespace talvendo {

// The folder of the program: settings.xml, the help files and the shape
// sheets lie there. Tests point it at a temporary folder.
QString applicationFolder();
void setApplicationFolder(const QString& folder);

// A file of the application folder.
QString applicationFile(const QString& name);

} // namespace talvendo

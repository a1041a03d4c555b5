#include "platform/ApplicationFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <climits>
#include <unistd.h>

namespace talvendo {

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

// The folder of the running program as the system names it, in bytes: a
// name that does not come back to the same bytes from text has no text.
QString programFolder()
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof target)
        return QCoreApplication::applicationDirPath();
    const QByteArray bytes(target, n);
    const QString program = QFile::decodeName(bytes);
    if (QFile::encodeName(program) != bytes || !program.startsWith(QLatin1Char('/')))
        return {};
    return program.left(std::max<qsizetype>(program.lastIndexOf(QLatin1Char('/')), 1));
}

} // namespace

QString applicationFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    static const QString folder = programFolder();
    return folder;
}

void setApplicationFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

QString applicationFile(const QString& name)
{
    const QString folder = applicationFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QString applicationFolderProblem()
{
    if (!applicationFolder().isEmpty())
        return {};
    return QStringLiteral("The name of the program's folder cannot be read as text, so the settings are neither read "
                          "nor saved there, and the shape sheets and the help pages are not available. The program "
                          "runs on the default settings. Moving the program to a folder whose name is in UTF-8 "
                          "mends this.");
}

} // namespace talvendo

#include "platform/ApplicationFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace talvendo {

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString applicationFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QCoreApplication::applicationDirPath();
}

void setApplicationFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

QString applicationFile(const QString& name)
{
    return QDir(applicationFolder()).filePath(name);
}

} // namespace talvendo

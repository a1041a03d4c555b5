/*
 * Finds the folder that holds the running program by reading the /proc/self/exe link once and
 * caching the result, and lets setApplicationFolder put another folder in its place.
 * programFolderFrom turns the system's raw answer into either a folder or a problem text, never
 * both. applicationFile joins a name onto whichever folder is in force, and
 * applicationFolderProblem reports the lookup's text only while no folder is known.
 */
#include "platform/ApplicationFolder.h"

#include "platform/PlainFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace talvendo {

namespace {

// Function-local static, so it exists before first use; empty means no override is in force.
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

const char* const programPathLink = "/proc/self/exe";

ProgramPathAnswer askTheSystem()
{
    char target[PATH_MAX];
    // readlink writes no terminating zero, so only the returned count n of bytes is used below.
    const ssize_t n = ::readlink(programPathLink, target, sizeof target);
    if (n < 0)
        return {{}, errno};
    // A path that fills the buffer may have been cut short.
    if (static_cast<std::size_t>(n) == sizeof target)
        return {{}, ENAMETOOLONG};
    return {QByteArray(target, n), 0};
}

const ProgramFolder& runningProgramFolder()
{
    // Asked once on the first call and kept for the whole run; later calls reuse the same answer.
    static const ProgramFolder folder = programFolderFrom(askTheSystem());
    return folder;
}

} // namespace

ProgramFolder programFolderFrom(const ProgramPathAnswer& answer)
{
    if (answer.error != 0 || !answer.path.startsWith('/')) {
        const QString reason = answer.error != 0 ? systemErrorText(answer.error)
                                                 : QStringLiteral("not a full path");
        return {{},
                QStringLiteral("The program could not learn from the system which folder it lies in (%1: %2), so "
                               "the settings are neither read nor saved, and the shape sheets and the help pages are "
                               "not available. The program runs on the default settings.")
                    .arg(QLatin1String(programPathLink), reason)};
    }
    // A name that does not come back to the same bytes from text has no
    // text; its lossy reading may name another folder that exists.
    const QString program = QFile::decodeName(answer.path);
    if (QFile::encodeName(program) != answer.path)
        return {{},
                QStringLiteral("The name of the program's folder cannot be read as text, so the settings are "
                               "neither read nor saved there, and the shape sheets and the help pages are not "
                               "available. The program runs on the default settings. Moving the program to a folder "
                               "whose name is in UTF-8 mends this.")};
    // Cuts at the last slash: "/opt/x/prog" gives "/opt/x". A program at "/prog" has its slash at
    // index 0, which max raises to 1, giving "/" rather than an empty folder.
    return {program.left(std::max<qsizetype>(program.lastIndexOf(QLatin1Char('/')), 1)), {}};
}

QString applicationFolder()
{
    // An override set through setApplicationFolder wins over the system's answer.
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return runningProgramFolder().folder;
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
    return runningProgramFolder().problem;
}

} // namespace talvendo

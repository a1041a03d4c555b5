#include "platform/ApplicationFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace talvendo;

namespace {

// The folder is what the system says of the running program, and nothing
// else: where it says nothing usable there is no folder, and the reason is
// the true one.
TEST(ApplicationFolder, IsTakenOnlyFromWhatTheSystemSays)
{
    const struct {
        const char* answer;
        ProgramPathAnswer given;
        const char* folder;  // empty where there is none
        const char* problem; // what the reason holds
    } cases[] = {
        {"the program's path", {"/opt/talvendo/talvendo", 0}, "/opt/talvendo", ""},
        {"a program at the root", {"/talvendo", 0}, "/", ""},
        {"a path longer than the system names", {{}, ENAMETOOLONG}, "",
         "could not learn from the system which folder it lies in (/proc/self/exe: File name too long)"},
        {"no /proc", {{}, ENOENT}, "",
         "could not learn from the system which folder it lies in (/proc/self/exe: No such file or directory)"},
        {"a path that is not a full one", {"talvendo", 0}, "", "(/proc/self/exe: not a full path)"},
        {"a folder whose name is not text", {"/opt/app\xff/talvendo", 0}, "",
         "The name of the program's folder cannot be read as text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const ProgramFolder taken = programFolderFrom(c.given);
        EXPECT_EQ(taken.folder, QLatin1String(c.folder));
        if (*c.problem == '\0') {
            EXPECT_TRUE(taken.problem.isEmpty()) << taken.problem.toStdString();
        } else {
            EXPECT_TRUE(taken.problem.contains(QLatin1String(c.problem))) << taken.problem.toStdString();
            EXPECT_TRUE(taken.problem.contains(QLatin1String("the settings are neither read nor saved")));
        }
    }
}

} // namespace

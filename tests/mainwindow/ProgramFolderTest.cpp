// The program where it cannot name its own folder: unpacked into a folder
// whose name is not text (bytes that are not UTF-8, from an archive made on
// another system), or lying at the end of a path longer than the system
// names, and started from some other folder. It takes no other folder for
// its own: the folder it was started from is left exactly as it was, one
// message says why there are no settings, shape sheets or help pages, and
// the menu comes up on the defaults.
#include "core/Links.h"
#include "core/SettingsFile.h"
#include "platform/gui/FlexGrid.h"
#include "support/FileTree.h"
#include "support/MainWindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace talvendo;

namespace {

// Set for the copy, to what its one message must say.
const char* const childVariable = "TALVENDO_FOLDER_UNNAMED";

// The part run by the copy of this program that cannot name its folder.
class UnnamedFolderTest : public talvendo::testing::MainWindowFixture {};

TEST_F(UnnamedFolderTest, TheCopyComesToItsMenuAndSaysWhyOnce)
{
    if (!qEnvironmentVariableIsSet(childVariable))
        GTEST_SKIP() << "run by the copies that ProgramFolder.AnUnnamedFolderIsTakenForNoOther starts";
    setApplicationFolder(QString()); // the folder the system gives this copy
    ASSERT_TRUE(applicationFolder().isEmpty());
    EXPECT_TRUE(applicationFolderProblem().contains(qEnvironmentVariable(childVariable)))
        << applicationFolderProblem().toStdString();

    start();
    EXPECT_EQ(app().currentCategory, Category::MainMenu);
    EXPECT_TRUE(main->pGirisButonlar->isVisible());
    const QImage shot = main->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20) << "the menu is painted";
    EXPECT_EQ(app().languageIndex, Language::English);
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Talvendo: ") + applicationFolderProblem());

    // A change of language is not saved anywhere, and says nothing more.
    main->gLanguage->setCell(CellProperty::Data, 0, 0, QString::number(Language::German));
    main->LoadLanguage();
    EXPECT_FALSE(SaveSettingsFile());
    EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();

    // Help says the same reason, and opens nothing.
    ShowHelp(0);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], QStringLiteral("TALVENDO: ") + applicationFolderProblem());
    EXPECT_TRUE(opened.isEmpty());
}

// Copies this test program into the open folder `folder`.
bool copyThisProgram(int folder, const QByteArray& name)
{
    QFile source(QCoreApplication::applicationFilePath());
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// A folder `name` made in the open folder `parent`, opened; -1 on failure.
int makeFolderAt(int parent, const QByteArray& name)
{
    if (::mkdirat(parent, name.constData(), 0755) != 0)
        return -1;
    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Where the copy lies: its folder, open, and what W starts it by.
struct PlacedCopy {
    int folder = -1;
    QByteArray started;
};

// root/app\xff, the copy started by its full path in bytes.
PlacedCopy inAFolderNotText(const QByteArray& root, const QByteArray& program)
{
    const int folder = makeFolderAt(AT_FDCWD, root + "/app\xff");
    return {folder, root + "/app\xff/" + program};
}

// root/deep/ and 22 folders of 200 bytes, 4,400 bytes and more in all, more
// than the system names; reached from W through two links, each short
// enough to be one, and started as ./tv.
PlacedCopy atTheEndOfALongPath(const QByteArray& root, const QByteArray& program)
{
    int folder = makeFolderAt(AT_FDCWD, root + "/deep");
    QByteArray firstHalf = root + "/deep";
    QByteArray secondHalf;
    for (int n = 0; n < 22 && folder >= 0; ++n) {
        const QByteArray name = QByteArray(198, 'd') + QByteArray::number(10 + n);
        (n < 11 ? firstHalf : secondHalf) += '/' + name;
        const int inner = makeFolderAt(folder, name);
        ::close(folder);
        folder = inner;
    }
    if (folder >= 0
        && (::symlink(firstHalf.constData(), (root + "/W/a").constData()) != 0
            || ::symlink(("a" + secondHalf + '/' + program).constData(), (root + "/W/tv").constData()) != 0)) {
        ::close(folder);
        return {};
    }
    return {folder, "./tv"};
}

TEST(ProgramFolder, AnUnnamedFolderIsTakenForNoOther)
{
    if (qEnvironmentVariableIsSet(childVariable))
        GTEST_SKIP() << "this is the copy";
    const struct {
        const char* where;
        PlacedCopy (*place)(const QByteArray& root, const QByteArray& program);
        const char* said; // what the copy's one message must say
    } cases[] = {
        {"a folder whose name is not text", inAFolderNotText, "cannot be read as text"},
        {"a path longer than the system names", atTheEndOfALongPath, "(/proc/self/exe: File name too long)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const talvendo::testing::TemporaryTree root;
        const QByteArray rootName = QFile::encodeName(root.path());
        talvendo::testing::makeFolders(root.path(), "W");
        // The folder it is started from holds settings the program would
        // rewrite (they lack most of what it needs) and both shape sheets.
        talvendo::testing::makeFile(root.path(), "W/settings.xml", "<Ayarlar language=\"5\"/>");
        for (const char* sheet : {"150x150-All.tvd", "400x400-All.tvd"}) {
            QFile built(QStringLiteral(TALVENDO_BUILD_DIR "/") + QLatin1String(sheet));
            ASSERT_TRUE(built.open(QIODevice::ReadOnly));
            talvendo::testing::makeFile(root.path(), QByteArray("W/") + sheet, built.readAll());
        }
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationName());
        const PlacedCopy copy = c.place(rootName, program);
        ASSERT_GE(copy.folder, 0) << std::strerror(errno);
        ASSERT_TRUE(copyThisProgram(copy.folder, program));
        const QString started = root.filePath(QStringLiteral("W"));
        const auto before = talvendo::testing::fileTree(started);

        const QByteArray command = "cd '" + rootName + "/W' && " + childVariable + "='" + c.said + "' exec '"
            + copy.started + "' --gtest_filter=UnnamedFolderTest.* 2>&1";
        FILE* child = ::popen(command.constData(), "r");
        ASSERT_NE(child, nullptr);
        QByteArray output;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, child)) > 0;)
            output.append(buffer, static_cast<qsizetype>(n));
        const int status = ::pclose(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.constData();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.constData();

        EXPECT_EQ(talvendo::testing::fileTree(started), before) << "nothing written, created or removed there";
        std::set<QByteArray> beside;
        if (DIR* folder = ::fdopendir(copy.folder)) {
            while (const dirent* entry = ::readdir(folder))
                beside.insert(entry->d_name);
            ::closedir(folder);
        }
        EXPECT_EQ(beside.size(), 3u) << "the copy alone, and nothing of its making";
    }
}

} // namespace

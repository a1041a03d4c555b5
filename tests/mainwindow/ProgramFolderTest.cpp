// The program unpacked into a folder whose name is not text (bytes that are
// not UTF-8, from an archive made on another system) and started by its
// full path from some other folder. It cannot name its own folder, and
// takes no other folder for it: the folder it was started from is left
// exactly as it was, one message says why there are no settings, shape
// sheets or help pages, and the menu comes up on the defaults.
#include "core/Links.h"
#include "core/SettingsFile.h"
#include "platform/gui/FlexGrid.h"
#include "support/FileTree.h"
#include "support/MainWindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <dirent.h>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace talvendo;

namespace {

const char* const childVariable = "TALVENDO_FOLDER_NOT_TEXT";

// The part run by the copy of this program in the folder that is not text.
class FolderNotTextTest : public talvendo::testing::MainWindowFixture {};

TEST_F(FolderNotTextTest, TheCopyComesToItsMenuAndSaysWhyOnce)
{
    if (!qEnvironmentVariableIsSet(childVariable))
        GTEST_SKIP() << "run by the copy that ProgramFolder.ANameThatIsNotTextTakesNoOtherFolder starts";
    setApplicationFolder(QString()); // the folder the system gives this copy
    ASSERT_TRUE(applicationFolder().isEmpty());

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

bool copyFile(const QByteArray& from, const QByteArray& to)
{
    QFile source(QFile::decodeName(from));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

TEST(ProgramFolder, ANameThatIsNotTextTakesNoOtherFolder)
{
    if (qEnvironmentVariableIsSet(childVariable))
        GTEST_SKIP() << "this is the copy";
    const talvendo::testing::TemporaryTree root;
    const QByteArray rootName = QFile::encodeName(root.path());
    talvendo::testing::makeFolders(root.path(), "app\xff");
    talvendo::testing::makeFolders(root.path(), "W");
    // The folder it is started from holds settings the program would
    // rewrite (they lack most of what it needs) and both shape sheets.
    talvendo::testing::makeFile(root.path(), "W/settings.xml", "<Ayarlar language=\"5\"/>");
    for (const char* sheet : {"150x150-All.tvd", "400x400-All.tvd"}) {
        QFile built(QStringLiteral(TALVENDO_BUILD_DIR "/") + QLatin1String(sheet));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        talvendo::testing::makeFile(root.path(), QByteArray("W/") + sheet, built.readAll());
    }
    const QByteArray copy = rootName + "/app\xff/" + QFile::encodeName(QCoreApplication::applicationName());
    ASSERT_TRUE(copyFile(QFile::encodeName(QCoreApplication::applicationFilePath()), copy));
    const QString started = root.filePath(QStringLiteral("W"));
    const auto before = talvendo::testing::fileTree(started);

    // Started by its full path, in bytes, from W.
    const QByteArray command = "cd '" + rootName + "/W' && " + childVariable + "=1 exec '" + copy
        + "' --gtest_filter=FolderNotTextTest.* 2>&1";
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
    if (DIR* folder = ::opendir((rootName + "/app\xff").constData())) {
        while (const dirent* entry = ::readdir(folder))
            beside.insert(entry->d_name);
        ::closedir(folder);
    }
    EXPECT_EQ(beside.size(), 3u) << "the copy alone, and nothing of its making";
}

} // namespace

// The program started as an unlucky or a hostile user starts it: on a full
// disk, beside copies of the settings made by hand, from a folder nobody may
// write, from a file that grows when it is written back. It comes to its
// menu, loses none of the user's bytes and says what went wrong once.
#include "core/SettingsFile.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "support/FileSystemLimits.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvendo;

namespace {

QByteArray latin5Head() { return "<?xml version='1.0' encoding='iso-8859-9'?>\n"; }

class SettingsSavesTest : public talvendo::testing::MainWindowFixture {
protected:
    // The shape sheets lie beside the program, as they do after a build.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        for (const char* name : {"150x150-All.tvd", "400x400-All.tvd"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVENDO_BUILD_DIR "/") + QLatin1String(name), file(name)));
    }

    QString file(const char* name) const { return folder.filePath(QLatin1String(name)); }
    QByteArray read(const char* name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const char* name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every file beside the program but the shape sheets.
    QStringList filesLeft() const
    {
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        left.removeAll(QStringLiteral("150x150-All.tvd"));
        left.removeAll(QStringLiteral("400x400-All.tvd"));
        return left;
    }

    // The program ended and started again from the same folder.
    void restart()
    {
        main.reset();
        backdrop.reset();
        resetAppState();
        initSharedState(QStringLiteral("."));
        messages.clear();
        setUpProgram(windows);
        start();
    }

    void expectMenu()
    {
        EXPECT_EQ(app().currentCategory, Category::MainMenu);
        EXPECT_TRUE(main->pGirisButonlar->isVisible());
    }
};

// A file the user wrote by hand: the program has something to save at
// every start (it adds what the file lacks), which a full disk refuses.
const QByteArray handWritten = "<Ayarlar language=\"5\"><SpeedCards set01=\"3\"/></Ayarlar>";

TEST_F(SettingsSavesTest, AFullDiskAtStartLeavesTheFileAsItWas)
{
    write("settings.xml", handWritten);
    {
        talvendo::testing::FileSizeLimit full(0);
        ASSERT_TRUE(full.ok());
        start();
    }
    expectMenu();
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved"))) << messages[0].toStdString();
    EXPECT_EQ(app().languageIndex, Language::Turkish) << "the settings are used all the same";
    EXPECT_EQ(read("settings.xml"), handWritten);
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("settings.xml")});

    // With room again, the next start saves them, whole.
    restart();
    EXPECT_TRUE(messages.isEmpty());
    pugi::xml_document saved;
    ASSERT_TRUE(xml::loadFile(saved, file("settings.xml")));
    EXPECT_STREQ(saved.child("Ayarlar").child("SpeedCards").attribute("set01").value(), "3");
}

TEST_F(SettingsSavesTest, AFirstStartOnAFullDiskCreatesNoEmptyFile)
{
    {
        talvendo::testing::FileSizeLimit full(0);
        ASSERT_TRUE(full.ok());
        start();
    }
    expectMenu();
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(app().languageIndex, Language::English);
    EXPECT_TRUE(filesLeft().isEmpty()) << filesLeft().join(QLatin1Char(' ')).toStdString();
}

TEST_F(SettingsSavesTest, TheUsersCopiesOfTheSettingsSurviveAStart)
{
    const char* copies[] = {"settings.xml.backup", "settings.xml.before", "settings.xml.orig01", "settings.xml.bak",
                            "settings.xml.mine"};
    for (const char* name : copies)
        write(name, name);
    write("settings.xml.talvendo-unfinished-save-x1Y2z3", "half a save");
    start();
    expectMenu();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    for (const char* name : copies)
        EXPECT_EQ(read(name), QByteArray(name)) << name;
    EXPECT_FALSE(QFile::exists(file("settings.xml.talvendo-unfinished-save-x1Y2z3")));
}

// From a folder and a file nobody may write, a start that changes nothing
// says nothing; a language chosen then cannot be saved, and says so once.
TEST_F(SettingsSavesTest, AReadOnlyFolderSaysNothingUntilSomethingChanges)
{
    start(); // the first start writes the settings
    const QByteArray written = read("settings.xml");
    ASSERT_FALSE(written.isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(file("settings.xml")).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    {
        talvendo::testing::WithoutSuperuserRights bound;
        ASSERT_TRUE(bound.ok());
        restart();
        expectMenu();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

        // As the chooser does when a language is picked.
        for (const LanguageId language : {Language::German, Language::French}) {
            main->gLanguage->setCell(CellProperty::Data, 0, 0, QString::number(language));
            main->LoadLanguage();
        }
        EXPECT_EQ(app().languageIndex, Language::French);
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved"))) << messages[0].toStdString();
    EXPECT_EQ(read("settings.xml"), written);
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("settings.xml")});
}

// A settings file kept elsewhere through a link that passes a linked
// folder and then goes up: the program reads and saves the file the system
// opens there, and the user's unrelated file of that name beside the
// program is never touched.
TEST_F(SettingsSavesTest, ALinkThroughALinkedFolderSavesWhereTheSystemReads)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(elsewhere.path()).mkpath(QStringLiteral("deep/dir")));
    const QString kept = QDir(elsewhere.path()).filePath(QStringLiteral("deep/x.xml"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(handWritten);
    }
    write("x.xml", "an unrelated file");
    ASSERT_EQ(::symlink(QFile::encodeName(QDir(elsewhere.path()).filePath(QStringLiteral("deep/dir"))).constData(),
                        QFile::encodeName(file("dirlink")).constData()), 0);
    ASSERT_EQ(::symlink("dirlink/../x.xml", QFile::encodeName(file("settings.xml")).constData()), 0);

    start();
    expectMenu();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(app().languageIndex, Language::Turkish) << "the settings come from the file the system opens";
    main->gLanguage->setCell(CellProperty::Data, 0, 0, QString::number(Language::German));
    main->LoadLanguage();

    EXPECT_EQ(read("x.xml"), QByteArray("an unrelated file"));
    char target[64] = {};
    ASSERT_GT(::readlink(QFile::encodeName(file("settings.xml")).constData(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "dirlink/../x.xml");
    EXPECT_TRUE(QFileInfo(file("dirlink")).isSymLink());
    pugi::xml_document saved;
    ASSERT_TRUE(xml::loadFile(saved, kept));
    EXPECT_STREQ(saved.child("Ayarlar").attribute("language").value(), "2");
    EXPECT_STREQ(saved.child("Ayarlar").child("SpeedCards").attribute("set01").value(), "3");
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::Name),
              QStringList{QStringLiteral("deep")});
    EXPECT_EQ(QDir(elsewhere.filePath(QStringLiteral("deep"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("x.xml")});
}

// A loop of links in the place of the settings: the program comes to its
// menu on the defaults, says so once, and leaves the link a link.
TEST_F(SettingsSavesTest, ALoopOfLinksIsLeftAsItIs)
{
    ASSERT_EQ(::symlink("settings.xml", QFile::encodeName(file("settings.xml")).constData()), 0);
    start();
    expectMenu();
    main->gLanguage->setCell(CellProperty::Data, 0, 0, QString::number(Language::German));
    main->LoadLanguage();
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Too many levels of symbolic links"))) << messages[0].toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(file("settings.xml")).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(QFile::symLinkTarget(file("settings.xml")), file("settings.xml"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                            QDir::Name),
              (QStringList{QStringLiteral("150x150-All.tvd"), QStringLiteral("400x400-All.tvd"),
                           QStringLiteral("settings.xml")}));
}

// Files the reader takes, which written back would be more than it takes.
struct GrowingFile {
    const char* name;
    std::function<QByteArray()> bytes;
};

const GrowingFile growingFiles[] = {
    {"QuotesInAValue",
     [] { return latin5Head() + "<Ayarlar language=\"5\"><SpeedCards note='" + QByteArray(180000, '"') + "'/></Ayarlar>"; }},
    {"EmptyElements",
     [] { return latin5Head() + "<Ayarlar language=\"5\">" + QByteArray("<ab/>").repeated(200000) + "</Ayarlar>"; }},
    {"ExactlyTheSizeLimit",
     [] {
         const qint64 limit = 1024 * 1024;
         const QByteArray head = latin5Head() + "<Ayarlar language=\"5\"><SpeedCards note=\"";
         const QByteArray tail = "\"/></Ayarlar>";
         return head + QByteArray("a>").repeated((limit - head.size() - tail.size()) / 2).leftJustified(limit - head.size() - tail.size(), 'a')
             + tail;
     }},
};

void PrintTo(const GrowingFile& file, std::ostream* out) { *out << file.name; }

class GrowingFileTest : public SettingsSavesTest, public ::testing::WithParamInterface<GrowingFile> {};

TEST_P(GrowingFileTest, IsKeptAndTheNextStartReadsWhatTheProgramWrote)
{
    const QByteArray bytes = GetParam().bytes();
    ASSERT_LE(bytes.size(), 1024 * 1024);
    write("settings.xml", bytes);
    start();
    expectMenu();
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(app().languageIndex, Language::English);
    EXPECT_EQ(read("settings.xml.bak"), bytes);

    restart();
    expectMenu();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filesLeft(), (QStringList{QStringLiteral("settings.xml"), QStringLiteral("settings.xml.bak")}));
}

INSTANTIATE_TEST_SUITE_P(Files, GrowingFileTest, ::testing::ValuesIn(growingFiles),
                         [](const ::testing::TestParamInfo<GrowingFile>& info) { return std::string(info.param.name); });

} // namespace

// The files beside the program as a hostile user leaves them: whatever they
// hold, the program starts to its main menu, says what it found once, keeps
// the user's file and goes on with usable settings.
#include "categories/Categories.h"
#include "categories/numbershapes/NumberShapeMemorizationWindow.h"
#include "core/SettingsFile.h"
#include "platform/gui/PictureAsset.h"
#include "support/FileTree.h"
#include "support/JpegFixtures.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWatch.h"
#include "support/StageFixture.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

using namespace talvendo;

namespace {

QByteArray latin5Head() { return "<?xml version='1.0' encoding='iso-8859-9'?>\n"; }

QByteArray utf16WithLoneSurrogate()
{
    const std::u16string text = u"<Ayarlar language=\"5\"><SpeedCards set01=\"2\" note=\"a" + std::u16string(1, char16_t(0xD800))
        + u"b\"/></Ayarlar>";
    QByteArray bytes("\xFF\xFE", 2);
    for (const char16_t u : text) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

struct HostileFile {
    const char* name;
    const char* file;
    // The bytes written; none for a file that is one big hole.
    std::function<QByteArray()> bytes;
    qint64 holeSize; // a sparse file of this size instead
};

const HostileFile hostileFiles[] = {
    {"NestedFortyThousandDeep", "settings.xml",
     [] {
         return latin5Head() + "<Ayarlar language=\"5\">" + QByteArray("<a>").repeated(40000)
             + QByteArray("</a>").repeated(40000) + "</Ayarlar>";
     },
     0},
    {"AReferenceToNulInAValue", "settings.xml",
     [] { return latin5Head() + "<Ayarlar language=\"5\"><SpeedCards set01=\"ab&#0;cd\"/></Ayarlar>"; }, 0},
    {"Utf16WithALoneSurrogate", "settings.xml", [] { return utf16WithLoneSurrogate(); }, 0},
    {"EntitiesDeclaredByTheFile", "settings.xml",
     [] {
         return QByteArray("<?xml version='1.0'?><!DOCTYPE Ayarlar [<!ENTITY y \"z\">]><Ayarlar language=\"5\">"
                           "<SpeedCards set01=\"&y;\"/></Ayarlar>");
     },
     0},
    {"ASettingsFileOfAGigabyte", "settings.xml", [] { return latin5Head(); }, qint64(1) << 30},
    {"ASheetOfThreeGigabytes", "150x150-All.tvd", [] { return QByteArray(); }, qint64(3) << 30},
    {"ASheetWhoseHeaderLiesAboutItsBody", "150x150-All.tvd", [] { return protectPictureAsset(talvendo::testing::lyingSmallSheet()); }, 0},
};

// Both shape sheets, as built, into the program's folder.
void copyBuiltSheets(const QTemporaryDir& folder)
{
    for (const char* name : {"150x150-All.tvd", "400x400-All.tvd"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVENDO_BUILD_DIR "/") + QLatin1String(name), folder.filePath(QLatin1String(name))));
}

void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.name; }

class HostileFilesTest : public talvendo::testing::MainWindowFixture,
                         public ::testing::WithParamInterface<HostileFile> {};

TEST_P(HostileFilesTest, TheProgramStartsToItsMenuWithOneMessageAndTheFileKept)
{
    const HostileFile& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(copyBuiltSheets(folder));
    const QString file = folder.filePath(QLatin1String(c.file));
    const bool sheet = file.endsWith(QLatin1String(".tvd"));
    QFile::remove(file);
    const QByteArray bytes = c.bytes();
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        if (c.holeSize > 0)
            ASSERT_TRUE(f.resize(c.holeSize)); // nothing written, nothing to read
        else
            ASSERT_FALSE(bytes.isEmpty());
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);

    start();
    EXPECT_EQ(app().currentCategory, Category::MainMenu);
    EXPECT_TRUE(main->pGirisButonlar->isVisible());
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(app().settingsDoc);
    const auto root = app().settingsDoc->child("Ayarlar");
    ASSERT_TRUE(root);
    for (const CategoryId category : settingsFileOrder())
        EXPECT_TRUE(isLateSettingsCategory(category) || root.child(categoryName(category))) << categoryName(category);
    if (sheet) {
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral(" dosyası okunamadı!"))) << messages[0].toStdString();
        EXPECT_EQ(QFileInfo(file).size(), before.st_size) << "the sheet is left as it is";
        return;
    }
    EXPECT_EQ(app().languageIndex, 1);
    const QString backup = folder.filePath(QStringLiteral("settings.xml.bak"));
    struct stat kept {};
    ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &kept), 0);
    if (c.holeSize > 0) {
        EXPECT_EQ(kept.st_ino, before.st_ino) << "renamed, not copied";
        EXPECT_EQ(kept.st_size, before.st_size);
    } else {
        QFile f(backup);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFilesTest, ::testing::ValuesIn(hostileFiles),
                         [](const ::testing::TestParamInfo<HostileFile>& info) { return std::string(info.param.name); });

// A sheet whose coded data is cut short is whole by its structure and passes
// the start; its decoding, when Number-Shape Recognition starts, finds the
// damage. It is reported then, once, and the category goes on without its
// shapes, as it does without the file.
class DamagedSheetTest : public talvendo::testing::StageFixture {};

TEST_F(DamagedSheetTest, ASheetCutShortIsReportedWhenItsCategoryStartsAndNotUsed)
{
    QFile real(QStringLiteral(TALVENDO_BUILD_DIR "/150x150-All.tvd"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray jpeg = restorePictureAsset(real.readAll());
    const QByteArray cut = protectPictureAsset(jpeg.left(jpeg.size() / 2) + "\xFF\xD9");
    const QString sheet = folder.filePath(QStringLiteral("150x150-All.tvd"));
    {
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(cut), cut.size());
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVENDO_BUILD_DIR "/400x400-All.tvd"), folder.filePath(QStringLiteral("400x400-All.tvd"))));
    registerCategories(); // the real stage windows, over the kit's

    start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    clickPanel(buttonCentre(6)); // Number-Shape Recognition, the seventh of the memory column
    ASSERT_EQ(app().currentCategory, Category::NumbersAndShapes);
    main->btnControl_MouseMove(2, 0, 10, 10);
    main->btnControl_Click(2); // START: the countdown, while the sheets are decoded
    EXPECT_EQ(app().stageCode, Stage::Concentration);
    clock.clock().advance(100);
    main->trmSure_Timer();
    auto* memorization = qobject_cast<NumberShapeMemorizationWindow*>(current());
    ASSERT_NE(memorization, nullptr);
    QCoreApplication::processEvents(); // the first activation shows the first item

    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Talvendo: ") + sheet + QStringLiteral(" dosyası okunamadı!"));
    EXPECT_EQ(memorization->itemOnScreen(), 1);
    EXPECT_TRUE(main->picture("pNumbersShapes150").isNull());
    EXPECT_EQ(main->picture("pNumbersShapes400").size(), QSize(2000, 25200));
    // Like a missing sheet, never looked at again.
    main->prepareStagePictures(Category::NumbersAndShapes);
    EXPECT_TRUE(main->picture("pNumbersShapes150").isNull());
    EXPECT_EQ(messages.size(), 1);
    QFile kept(sheet);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll() == cut) << "the sheet is left as it is";
}

// A pipe or a device put in the place of the settings or of a shape sheet,
// through a link, is refused at the start without being opened, since
// opening some devices does something of its own; the start says so once
// and comes to its menu.
struct NodeInPlace {
    const char* name;
    const char* file;
    bool device; // or a pipe
};

void PrintTo(const NodeInPlace& c, std::ostream* out) { *out << c.name; }

class NodeInPlaceTest : public talvendo::testing::MainWindowFixture,
                        public ::testing::WithParamInterface<NodeInPlace> {};

TEST_P(NodeInPlaceTest, IsNeverOpened)
{
    const NodeInPlace& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(copyBuiltSheets(folder));
    QTemporaryDir elsewhere;
    const QByteArray node = QFile::encodeName(elsewhere.filePath(QStringLiteral("node")));
    if (!talvendo::testing::makeNode(node, c.device))
        GTEST_SKIP() << "no such node can be made here: " << std::strerror(errno);
    const QString file = folder.filePath(QLatin1String(c.file));
    QFile::remove(file);
    ASSERT_TRUE(QFile::link(QFile::decodeName(node), file));
    talvendo::testing::OpenWatch watch(node);
    ASSERT_TRUE(watch.ok());

    start();
    EXPECT_EQ(app().currentCategory, Category::MainMenu);
    EXPECT_TRUE(main->pGirisButonlar->isVisible());
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    if (file.endsWith(QLatin1String(".tvd"))) {
        EXPECT_EQ(messages[0], QStringLiteral("Talvendo: ") + file + QStringLiteral(" dosyası bulunamadı!"));
    } else {
        EXPECT_EQ(messages[0], QStringLiteral("Talvendo: The settings file '%1' could not be read (it is not a plain "
                                              "file) and could not be kept. The program runs on the default settings "
                                              "and leaves the file as it is.")
                                   .arg(file));
        EXPECT_FALSE(SaveSettingsFile());
    }
    EXPECT_FALSE(watch.opened());
    EXPECT_TRUE(QFileInfo(file).isSymLink());
}

const NodeInPlace nodesInPlace[] = {
    {"APipeForTheSettings", "settings.xml", false},
    {"ADeviceForTheSettings", "settings.xml", true},
    {"APipeForASheet", "150x150-All.tvd", false},
    {"ADeviceForASheet", "150x150-All.tvd", true},
};

INSTANTIATE_TEST_SUITE_P(Nodes, NodeInPlaceTest, ::testing::ValuesIn(nodesInPlace),
                         [](const ::testing::TestParamInfo<NodeInPlace>& info) { return std::string(info.param.name); });

} // namespace

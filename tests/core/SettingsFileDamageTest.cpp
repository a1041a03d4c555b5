// settings.xml as users leave it: damaged, hand-edited, copied between
// machines. Whatever the file holds, the program starts on usable settings,
// never loses the user's file and never writes one it cannot read back.
#include "core/CategorySettings.h"
#include "core/SettingsFile.h"

#include "platform/Xml.h"
#include "support/FileSystemLimits.h"
#include "support/FileTree.h"
#include "support/SettingsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sys/stat.h>

using namespace talvendo;

namespace {

class SettingsFileDamageTest : public talvendo::testing::AppFolderFixture {
protected:
    // The settings in memory are what the program needs: the root, a
    // language, and every early category with its attributes.
    void expectUsable()
    {
        ASSERT_TRUE(app().settingsDoc);
        const auto root = app().settingsDoc->child("Ayarlar");
        ASSERT_TRUE(root);
        EXPECT_GE(app().languageIndex, 1);
        EXPECT_LE(app().languageIndex, 7);
        for (const CategoryId category : settingsFileOrder()) {
            if (isLateSettingsCategory(category))
                continue;
            const auto element = root.child(categoryName(category));
            ASSERT_TRUE(element) << categoryName(category);
            for (std::size_t i = 0; i < settingsDefaults(category).size(); ++i)
                EXPECT_TRUE(element.attribute(("set0" + std::to_string(i + 1)).c_str())) << categoryName(category);
        }
    }
    // The file on disk reads back to exactly the settings in memory.
    void expectFileMatchesMemory()
    {
        pugi::xml_document onDisk;
        QString error;
        ASSERT_TRUE(xml::loadFile(onDisk, path(QStringLiteral("settings.xml")), &error)) << error.toStdString();
        EXPECT_TRUE(xml::sameDocument(onDisk, *app().settingsDoc));
        EXPECT_TRUE(read(QStringLiteral("settings.xml")).startsWith("<?xml version='1.0' encoding='iso-8859-9'?>"));
    }
};

QByteArray latin5Head() { return "<?xml version='1.0' encoding='iso-8859-9'?>\n"; }

// UTF-16 little-endian under its byte-order mark; `units` may hold a lone
// surrogate, which no encoder would write.
QByteArray utf16File(const std::u16string& units)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const char16_t u : units) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

// Elements nested `depth` deep inside the settings root.
QByteArray nested(int depth)
{
    return latin5Head() + "<Ayarlar language=\"5\">" + QByteArray("<a>").repeated(depth)
        + QByteArray("</a>").repeated(depth) + "</Ayarlar>";
}

// Everything a user's file may hold, and what becomes of it.
TEST_F(SettingsFileDamageTest, EveryKindOfFileLeavesUsableSettingsAndTheOriginalKept)
{
    const QByteArray cards = "<SpeedCards set01=\"2\"";
    const struct {
        const char* name;
        QByteArray bytes;
        bool replaced;       // kept as a backup and replaced by the defaults
        int language;        // in memory afterwards
        const char* noteUtf8; // SpeedCards/@note as read back, when it is kept
    } cases[] = {
        {"empty", "", true, 1, nullptr},
        {"truncated", latin5Head() + "<Ayarlar language=\"5\"><SpeedCards set01=", true, 1, nullptr},
        {"not xml", "language = 5\nset01 = 2\n", true, 1, nullptr},
        {"binary", QByteArray("\x00\x01\xFF\xFE<\x00A\x00", 8) + QByteArray(300, '\x9C'), true, 1, nullptr},
        {"wrong root", latin5Head() + "<Settings language=\"5\"/>", true, 1, nullptr},
        {"several roots", latin5Head() + "<Ayarlar language=\"5\"/><Ayarlar language=\"2\"/>", true, 1, nullptr},
        {"an attribute twice", latin5Head() + "<Ayarlar language=\"5\" language=\"2\"/>", true, 1, nullptr},
        {"a Chinese element name", "<?xml version='1.0' encoding='UTF-8'?><Ayarlar language=\"5\"><\xE4\xB8\xAD/></Ayarlar>",
         true, 1, nullptr},
        {"UTF-8 bytes declared as UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ayarlar language=\"5\">" + cards
             + " note=\"\xC5\x9E\xC5\x9F\xC4\x9E\xC4\x9F\xC4\xB0\xC4\xB1\"/></Ayarlar>",
         false, 5, "\xC5\x9E\xC5\x9F\xC4\x9E\xC4\x9F\xC4\xB0\xC4\xB1"},
        {"UTF-8 without a declaration, Turkish and Chinese",
         "<Ayarlar language=\"7\">" + cards + " note=\"\xC4\xB0stanbul \xE4\xB8\xAD\xE6\x96\x87\"/></Ayarlar>", false, 7,
         "\xC4\xB0stanbul \xE4\xB8\xAD\xE6\x96\x87"},
        {"a Turkish attribute name", latin5Head() + "<Ayarlar language=\"5\" \xFE\xEE=\"1\"/>", false, 5, nullptr},
        {"Latin-5 declared in another spelling", "<?xml version='1.0' encoding='ISO-8859-9'?><Ayarlar language=\"5\">"
             + cards + " note=\"\xDD\xFD\"/></Ayarlar>", false, 5, "\xC4\xB0\xC4\xB1"},
        {"a Windows code page", "<?xml version='1.0' encoding='windows-1254'?><Ayarlar language=\"5\">" + cards
             + " note=\"\xDE\x80\"/></Ayarlar>", false, 5, "\xC5\x9E\xE2\x82\xAC"},
        {"UTF-8 declared but not UTF-8", "<?xml version='1.0' encoding='UTF-8'?><Ayarlar language=\"5\" x=\"\xFE\"/>", true, 1,
         nullptr},
        {"an unknown encoding", "<?xml version='1.0' encoding='x-no-such'?><Ayarlar language=\"5\"/>", true, 1, nullptr},
        {"a value with line ends and tabs", latin5Head() + "<Ayarlar language=\"5\">" + cards
             + " note=\"a&#9;b&#10;c&#13;d\"/></Ayarlar>", false, 5, "a\tb\nc\rd"},
        {"numbers beyond reason", latin5Head() + "<Ayarlar language=\"5\"><NamesFaces set01=\"nan\" set02=\"-2147483648\" "
             "set03=\"1e300\"/><NumbersMarathon set07=\"600\" set08=\"inf\"/></Ayarlar>", false, 5, nullptr},
        {"language out of range", latin5Head() + "<Ayarlar language=\"9\"/>", false, 1, nullptr},
        // Elements nested too deep for any walk that recurses on them.
        {"elements nested 140,000 deep", nested(140000), true, 1, nullptr},
        {"elements nested as deep as a file may", nested(98), false, 5, nullptr},
        // A reference to a character XML does not allow, which would cut the
        // value short.
        {"a reference to NUL in a value", latin5Head() + "<Ayarlar language=\"5\">" + cards + " note=\"ab&#0;cd\"/></Ayarlar>",
         true, 1, nullptr},
        {"a reference to U+FFFE in a text", latin5Head() + "<Ayarlar language=\"5\">x&#xFFFE;</Ayarlar>", true, 1, nullptr},
        {"a control character written out", latin5Head() + "<Ayarlar language=\"5\">" + cards + " note=\"a\x01b\"/></Ayarlar>",
         true, 1, nullptr},
        {"UTF-16 with a lone surrogate",
         utf16File(u"<Ayarlar language=\"5\"><SpeedCards set01=\"2\" note=\"a" + std::u16string(1, char16_t(0xD800))
                   + u"b\"/></Ayarlar>"), true, 1, nullptr},
        {"UTF-16, whole", utf16File(u"<Ayarlar language=\"5\"><SpeedCards set01=\"2\" note=\"\u0130\u4E2D\"/></Ayarlar>"),
         false, 5, "\xC4\xB0\xE4\xB8\xAD"},
        // Declarations of its own would be dropped on saving and their
        // entities written back as text.
        {"entities declared by the file", "<?xml version='1.0'?><!DOCTYPE Ayarlar [<!ENTITY y \"z\">]><Ayarlar language=\"5\">"
             + cards + " note=\"&y;\"/></Ayarlar>", true, 1, nullptr},
        {"an entity nobody declared", latin5Head() + "<Ayarlar language=\"5\">" + cards + " note=\"&y;\"/></Ayarlar>", true, 1,
         nullptr},
        {"a document type naming the root", "<?xml version='1.0'?><!DOCTYPE Ayarlar><Ayarlar language=\"5\">" + cards
             + " note=\"&amp;&#x4E2D;\"/></Ayarlar>", false, 5, "&\xE4\xB8\xAD"},
    };
    int backups = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetAppState();
        messages.clear();
        write(QStringLiteral("settings.xml"), c.bytes);
        LoadSettings();
        expectUsable();
        EXPECT_EQ(app().languageIndex, c.language);
        EXPECT_EQ(messages.size(), c.replaced ? 1 : 0) << messages.join(QLatin1Char('\n')).toStdString();
        if (c.replaced) {
            const QString backup = backups == 0 ? QStringLiteral("settings.xml.bak")
                                                : QStringLiteral("settings.xml.bak.%1").arg(backups + 1);
            ++backups;
            EXPECT_EQ(read(backup), c.bytes) << "the original bytes are kept";
        } else {
            ASSERT_TRUE(SaveSettingsFile());
        }
        expectFileMatchesMemory();
        if (c.noteUtf8) {
            EXPECT_STREQ(app().settingsDoc->child("Ayarlar").child("SpeedCards").attribute("note").value(), c.noteUtf8);
        }
        // A second start reads what the first one wrote, unchanged.
        const auto before = std::make_unique<pugi::xml_document>();
        before->reset(*app().settingsDoc);
        messages.clear();
        LoadSettings();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(xml::sameDocument(*before, *app().settingsDoc));
    }
}

// Values nobody would offer read as the category's defaults wherever they
// are used, with nothing out of range on the way.
TEST_F(SettingsFileDamageTest, HandEditedNumbersReadAsTheDefaults)
{
    write(QStringLiteral("settings.xml"), latin5Head() + "<Ayarlar language=\"1\"><NamesFaces set01=\"nan\" "
                                                         "set02=\"-2147483648\" set03=\"1e300\"/><NumbersMarathon "
                                                         "set07=\"600\" set08=\"inf\"/><CalendarDates set01=\"-1\"/></Ayarlar>");
    LoadSettings();
    EXPECT_EQ(validatedSetting(Category::NamesFaces, "set02"), 15);
    EXPECT_EQ(validatedSetting(Category::NamesFaces, "set03"), 60);
    EXPECT_EQ(validatedSetting(Category::NumbersMarathon, "set07"), 60);
    EXPECT_EQ(validatedSetting(Category::NumbersMarathon, "set08"), 60);
    EXPECT_EQ(validatedSetting(Category::CalendarDates, "set01"), 1);
    EXPECT_FALSE(settingIs(categorySettings(Category::NamesFaces), "set01", 1));
}

// A file larger than any settings file is neither read nor copied: it is
// renamed to the backup, whole, and the defaults take its place. One at the
// limit is read, but refused all the same: written back it would not fit
// (see WhatTheProgramWritesItReadsAgain); one well inside it is used.
TEST_F(SettingsFileDamageTest, AFileLargerThanAnySettingsFileIsRenamedUnread)
{
    const qint64 limit = 1024 * 1024;
    const QByteArray head = latin5Head() + "<Ayarlar language=\"5\"><SpeedCards note=\"";
    const QByteArray tail = "\"/></Ayarlar>";
    enum class Outcome { Used, Copied, Renamed };
    const struct {
        const char* name;
        qint64 size;
        Outcome outcome;
    } cases[] = {
        {"well inside the limit", limit - 16 * 1024, Outcome::Used},
        {"at the limit", limit, Outcome::Copied},
        {"a byte over", limit + 1, Outcome::Renamed},
        {"a gigabyte, sparse", qint64(1) << 30, Outcome::Renamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetAppState();
        messages.clear();
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("settings.xml*")}, QDir::Files))
            QFile::remove(path(name));
        const QString file = path(QStringLiteral("settings.xml"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(head);
            if (c.size < (qint64(1) << 20) * 2) {
                f.write(QByteArray(c.size - head.size() - tail.size(), 'x'));
                f.write(tail);
            } else {
                ASSERT_TRUE(f.resize(c.size)); // a hole: nothing written, nothing to read
            }
        }
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
        LoadSettings();
        expectUsable();
        if (c.outcome == Outcome::Used) {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(app().languageIndex, 5);
            continue;
        }
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(app().languageIndex, 1);
        struct stat backup {};
        ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("settings.xml.bak"))).constData(), &backup), 0);
        EXPECT_EQ(backup.st_ino == before.st_ino, c.outcome == Outcome::Renamed) << "renamed, or read and copied";
        EXPECT_EQ(backup.st_size, c.size);
        expectFileMatchesMemory();
    }
}

// Escaping and indentation make some files larger when the program writes
// them back. A file that would come out larger than the reader takes is
// unusable at once, and is kept; what the program then writes, it reads
// again at the next start, with nothing to say.
TEST_F(SettingsFileDamageTest, WhatTheProgramWritesItReadsAgain)
{
    const qint64 limit = 1024 * 1024;
    QByteArray exactlyTheLimit = latin5Head() + "<Ayarlar language=\"5\"><SpeedCards note=\"";
    const QByteArray tail = "\"/></Ayarlar>";
    exactlyTheLimit += QByteArray("a>").repeated((limit - exactlyTheLimit.size() - tail.size()) / 2);
    exactlyTheLimit += QByteArray(limit - exactlyTheLimit.size() - tail.size(), 'a') + tail;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        // Each quote is written as &quot;: 180 KB grow to 1.08 MB.
        {"180,000 quotes in a value", latin5Head() + "<Ayarlar language=\"5\"><SpeedCards note='"
                                          + QByteArray(180000, '"') + "'/></Ayarlar>"},
        // Each element gets a line and an indent of its own.
        {"200,000 empty elements", latin5Head() + "<Ayarlar language=\"5\">" + QByteArray("<ab/>").repeated(200000)
                                       + "</Ayarlar>"},
        {"a file of exactly the limit", exactlyTheLimit},
    };
    ASSERT_EQ(cases[2].bytes.size(), limit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.bytes.size(), limit) << "the reader takes the file as it is";
        resetAppState();
        messages.clear();
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("settings.xml*")}, QDir::Files))
            QFile::remove(path(name));
        write(QStringLiteral("settings.xml"), c.bytes);

        LoadSettings();
        expectUsable();
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(app().languageIndex, 1);
        EXPECT_EQ(read(QStringLiteral("settings.xml.bak")), c.bytes);
        expectFileMatchesMemory();

        pugi::xml_document first;
        first.reset(*app().settingsDoc);
        resetAppState();
        messages.clear();
        LoadSettings();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(xml::sameDocument(first, *app().settingsDoc));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("settings.xml.bak.2"))));
    }
}

// Nor does a save write what the reader would refuse: settings grown that
// large in memory are not saved, and the file stays as it was.
TEST_F(SettingsFileDamageTest, ASaveTheReaderWouldRefuseIsNotWritten)
{
    LoadSettings();
    const QByteArray before = read(QStringLiteral("settings.xml"));
    app().settingsDoc->child("Ayarlar").child("SpeedCards").append_attribute("note") = std::string(1024 * 1024, 'x').c_str();
    EXPECT_FALSE(SaveSettingsFile());
    EXPECT_EQ(read(QStringLiteral("settings.xml")), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved"))) << messages[0].toStdString();
}

// A file that cannot be kept is never written over: the run goes on with
// the defaults in memory, says so once, and saves nothing.
TEST_F(SettingsFileDamageTest, AFileThatCannotBeKeptIsNeverOverwritten)
{
    const QByteArray damaged = "<Ayarlar language=";
    write(QStringLiteral("settings.xml"), damaged);
    // Every backup name is taken.
    write(QStringLiteral("settings.xml.bak"), "first");
    for (int n = 2; n <= 999; ++n)
        write(QStringLiteral("settings.xml.bak.%1").arg(n), "old");
    LoadSettings();
    expectUsable();
    EXPECT_TRUE(app().settingsWriteBlocked);
    EXPECT_FALSE(SaveSettingsFile());
    AddMissingSettingsElement(Category::FlashAnzan);
    EXPECT_EQ(read(QStringLiteral("settings.xml")), damaged);
    EXPECT_EQ(read(QStringLiteral("settings.xml.bak")), QByteArray("first"));
    EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsFileDamageTest, AFolderOrAPipeInThePlaceOfTheFileIsLeftAlone)
{
    for (const char* kind : {"folder", "pipe"}) {
        SCOPED_TRACE(kind);
        resetAppState();
        messages.clear();
        const QString file = path(QStringLiteral("settings.xml"));
        QDir(folder.path()).rmdir(QStringLiteral("settings.xml"));
        QFile::remove(file);
        if (std::string(kind) == "folder")
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.xml")));
        else
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        LoadSettings();
        expectUsable();
        // Later saves (the language, START, a late category) say nothing more.
        SaveSettingsFile();
        AddMissingSettingsElement(Category::FlashAnzan);
        SaveSettingsFile();
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        const QFileInfo after(file);
        EXPECT_EQ(after.isDir(), std::string(kind) == "folder");
        EXPECT_FALSE(after.isFile());
    }
}

// What the user may not read or write is left alone, also when the tests
// run as the superuser.
TEST_F(SettingsFileDamageTest, AnUnreadableFileAndAReadOnlyFolderAreNotOverwritten)
{
    const QByteArray original = latin5Head() + "<Ayarlar language=\"5\"/>";
    write(QStringLiteral("settings.xml"), original);
    ::chmod(QFile::encodeName(path(QStringLiteral("settings.xml"))).constData(), 0200);
    {
        talvendo::testing::WithoutSuperuserRights bound;
        ASSERT_TRUE(bound.ok());
        LoadSettings();
    }
    expectUsable();
    EXPECT_EQ(messages.size(), 1);
    ::chmod(QFile::encodeName(path(QStringLiteral("settings.xml"))).constData(), 0644);
    EXPECT_EQ(read(QStringLiteral("settings.xml")), original);

    resetAppState();
    messages.clear();
    write(QStringLiteral("settings.xml"), "<damaged");
    ::chmod(QFile::encodeName(folder.path()).constData(), 0555);
    {
        talvendo::testing::WithoutSuperuserRights bound;
        LoadSettings();
        SaveSettingsFile();
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    expectUsable();
    EXPECT_EQ(read(QStringLiteral("settings.xml")), QByteArray("<damaged"));
    EXPECT_EQ(messages.size(), 1);
}

// Every start saves the settings (the language is stored as it loads).
// From a folder and a file the user may not write, a start that changes
// nothing has nothing to save and nothing to say; a change that cannot be
// saved is said once.
TEST_F(SettingsFileDamageTest, AReadOnlyFolderIsNoProblemWhileNothingChanges)
{
    const struct {
        const char* what;
        std::function<void()> during; // after the start's own save
        int messages;
    } cases[] = {
        {"nothing changed", [] {}, 0},
        {"the language chosen again", [] { SaveSettingsFile(); }, 0},
        {"another language", [] {
             xml::setAttribute(app().settingsDoc->child("Ayarlar"), "language", std::string_view("2"));
             SaveSettingsFile();
             SaveSettingsFile();
         }, 1},
        {"a category's setting changed", [] {
             xml::setAttribute(app().settingsDoc->child("Ayarlar").child("SpeedCards"), "set01", std::string_view("3"));
             SaveSettingsFile();
         }, 1},
    };
    LoadSettings(); // the first start, in a folder that could be written
    SaveSettingsFile();
    const QByteArray written = read(QStringLiteral("settings.xml"));
    ::chmod(QFile::encodeName(path(QStringLiteral("settings.xml"))).constData(), 0444);
    ::chmod(QFile::encodeName(folder.path()).constData(), 0555);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetAppState();
        messages.clear();
        {
            talvendo::testing::WithoutSuperuserRights bound;
            ASSERT_TRUE(bound.ok());
            LoadSettings();
            SaveSettingsFile();
            c.during();
        }
        expectUsable();
        EXPECT_EQ(messages.size(), c.messages) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(read(QStringLiteral("settings.xml")), written);
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.xml")});
}

// A save either puts every byte in place or leaves the file exactly as it
// was: with writes failing at every offset of the new file (as on a full
// disk), the file is the old one or the new one, whole, with no temporary
// beside it and one message for the run. A first start creates no empty
// file either.
TEST_F(SettingsFileDamageTest, EveryFailingWriteLeavesTheOldFileOrTheNewWhole)
{
    // In memory where the machine has it: a save for every offset, each synced.
    QTemporaryDir memory(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/talvendo-XXXXXX")
                                                                    : QDir::tempPath() + QStringLiteral("/talvendo-XXXXXX"));
    ASSERT_TRUE(memory.isValid());
    setApplicationFolder(memory.path());
    const QString file = memory.filePath(QStringLiteral("settings.xml"));
    const auto contents = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    };
    const auto onlyTheSettings = [&memory] {
        const QStringList left = QDir(memory.path()).entryList(QDir::Files | QDir::Hidden);
        return left.isEmpty() || left == QStringList{QStringLiteral("settings.xml")};
    };

    // A changed setting saved over a good file.
    LoadSettings();
    const QByteArray old = contents();
    auto root = app().settingsDoc->child("Ayarlar");
    xml::setAttribute(root, "language", std::string_view("5"));
    xml::setAttribute(root.child("SpeedCards"), "set01", std::string_view("3"));
    const QByteArray changed = QByteArray::fromStdString(xml::fileBytes(*app().settingsDoc));
    ASSERT_NE(old, changed);
    int leftOld = 0;
    int leftNew = 0;
    for (qint64 offset = 0; offset <= changed.size(); ++offset) {
        SCOPED_TRACE(offset);
        QFile::remove(file);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        bool saved = false;
        {
            talvendo::testing::FileSizeLimit limit(static_cast<rlim_t>(offset));
            ASSERT_TRUE(limit.ok());
            saved = SaveSettingsFile();
        }
        const bool whole = offset >= changed.size();
        EXPECT_EQ(saved, whole);
        ASSERT_EQ(contents(), whole ? changed : old);
        ASSERT_TRUE(onlyTheSettings());
        (whole ? leftNew : leftOld) += 1;
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved"))) << messages[0].toStdString();

    // The first start, writing the defaults where there was no file.
    QFile::remove(file);
    LoadSettings();
    const QByteArray defaults = contents();
    int leftNone = 0;
    for (qint64 offset = 0; offset <= defaults.size(); ++offset) {
        SCOPED_TRACE(offset);
        QFile::remove(file);
        resetAppState();
        messages.clear();
        {
            talvendo::testing::FileSizeLimit limit(static_cast<rlim_t>(offset));
            LoadSettings();
        }
        expectUsable();
        const bool whole = offset >= defaults.size();
        ASSERT_EQ(QFile::exists(file), whole) << "no empty or partial file";
        ASSERT_EQ(contents(), whole ? defaults : QByteArray("(no file)"));
        ASSERT_EQ(messages.size(), whole ? 0 : 1);
        ASSERT_TRUE(onlyTheSettings());
        (whole ? leftNew : leftNone) += 1;
    }
    std::printf("%lld failing-write offsets: %d left the old file, %d no file (first start), %d the new file; no "
                "temporary left\n",
                static_cast<long long>(changed.size() + 1 + defaults.size() + 1), leftOld, leftNone, leftNew);
}

// An interrupted save leaves a temporary of the program's own form, which
// the next start clears away; files a user named after the settings stay.
TEST_F(SettingsFileDamageTest, AStartRemovesOnlyTheProgramsOwnTemporaries)
{
    const char* usersFiles[] = {"settings.xml.backup", "settings.xml.before", "settings.xml.orig01", "settings.xml.bak",
                                "settings.xml.mine"};
    for (const char* name : usersFiles)
        write(QLatin1String(name), name);
    write(QStringLiteral("settings.xml.talvendo-unfinished-save-Ab3dE9"), "half a file");
    LoadSettings();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("settings.xml.talvendo-unfinished-save-Ab3dE9"))));
    for (const char* name : usersFiles)
        EXPECT_EQ(read(QLatin1String(name)), QByteArray(name)) << name;
    EXPECT_TRUE(messages.isEmpty());
}

// Links the system cannot follow lead to no file that can be read or
// saved: the start runs on the defaults, says so once with the system's
// reason, and writes, renames and removes nothing, then or later.
TEST_F(SettingsFileDamageTest, LinksTheSystemCannotFollowAreLeftAsTheyAre)
{
    using Links = std::vector<std::pair<std::string, std::string>>; // name, target
    Links chain{{"settings.xml", "L1"}};
    for (int n = 1; n <= 45; ++n)
        chain.emplace_back(QByteArray("L" + QByteArray::number(n)).toStdString(),
                           n == 45 ? "real.xml" : QByteArray("L" + QByteArray::number(n + 1)).toStdString());
    const struct {
        const char* shape;
        Links links;
    } cases[] = {
        {"a loop of one", {{"settings.xml", "settings.xml"}}},
        {"a loop of two", {{"settings.xml", "a"}, {"a", "b"}, {"b", "a"}}},
        {"a chain of 45 to a real file", chain},
    };
    const QByteArray real = latin5Head() + "<Ayarlar language=\"5\"/>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        QTemporaryDir dir;
        setApplicationFolder(dir.path());
        resetAppState();
        messages.clear();
        for (const auto& [name, target] : c.links)
            ASSERT_EQ(::symlink(target.c_str(), QFile::encodeName(QDir(dir.path()).filePath(QString::fromStdString(name))).constData()), 0);
        QFile realFile(QDir(dir.path()).filePath(QStringLiteral("real.xml")));
        ASSERT_TRUE(realFile.open(QIODevice::WriteOnly));
        realFile.write(real);
        realFile.close();
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

        LoadSettings();
        expectUsable();
        EXPECT_EQ(app().languageIndex, Language::English);
        SaveSettingsFile();
        AddMissingSettingsElement(Category::FlashAnzan);
        ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages[0].contains(QStringLiteral("(Too many levels of symbolic links) and could not be kept")))
            << messages[0].toStdString();

        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
        for (const auto& [name, target] : c.links)
            EXPECT_EQ(QFileInfo(QDir(dir.path()).filePath(QString::fromStdString(name))).symLinkTarget(),
                      QDir(dir.path()).filePath(QString::fromStdString(target)))
                << name;
        ASSERT_TRUE(realFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(realFile.readAll(), real);
        realFile.close();
    }
}

// A settings file its user made read-only, in a folder the user may write,
// keeps its bytes and its inode: a change cannot be saved, and says so once.
TEST_F(SettingsFileDamageTest, AReadOnlyFileIsNotReplaced)
{
    LoadSettings();
    const QByteArray written = read(QStringLiteral("settings.xml"));
    const QByteArray name = QFile::encodeName(path(QStringLiteral("settings.xml")));
    ASSERT_EQ(::chmod(name.constData(), 0444), 0);
    struct stat before {};
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    resetAppState();
    {
        talvendo::testing::WithoutSuperuserRights bound;
        ASSERT_TRUE(bound.ok());
        LoadSettings();
        EXPECT_TRUE(messages.isEmpty()) << "nothing changed, nothing to save";
        for (const char* language : {"2", "3"}) {
            xml::setAttribute(app().settingsDoc->child("Ayarlar"), "language", std::string_view(language));
            SaveSettingsFile();
        }
    }
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved"))) << messages[0].toStdString();
    EXPECT_EQ(read(QStringLiteral("settings.xml")), written);
    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.xml")});
}

// Keeping a file the start cannot use touches nothing but the backup it
// makes: a link of the user's is never renamed or replaced, nothing is
// written through a link where the backup goes, and a file that could not
// be replaced stays the very same file. One message says what happened.
TEST_F(SettingsFileDamageTest, KeepingAnUnusableFileTouchesNothingButItsBackup)
{
    using talvendo::testing::makeFile;
    using talvendo::testing::makeFolders;
    using talvendo::testing::makeLink;
    using Tree = std::map<std::string, std::string>;
    const QByteArray big = latin5Head() + "<Ayarlar language=\"5\"><SpeedCards note=\"" + QByteArray(1100000, 'x')
        + "\"/></Ayarlar>";
    const QByteArray damaged = "<Ayarlar language=\"5\"";
    const struct {
        const char* shape;
        std::function<void(const QString&)> build; // under the root; the program's folder is app
        std::function<void(Tree&, const std::string& defaults)> after;
        const char* message;
        bool withoutSuperuserRights = false;
    } cases[] = {
        {"a link to a file too large to read",
         [&](const QString& root) {
             makeFolders(root, "O");
             makeFile(root, "O/big.xml", big);
             makeLink(root, "../O/big.xml", "app/settings.xml");
         },
         [](Tree&, const std::string&) {}, "could not be kept. The program runs on the default settings and leaves the "
                                            "file as it is."},
        {"a file too large to read, and a link to nowhere where its backup would go",
         [&](const QString& root) {
             makeFile(root, "app/settings.xml", big);
             makeLink(root, "../O/victim.xml", "app/settings.xml.bak");
         },
         [&](Tree& tree, const std::string& defaults) {
             tree["app/settings.xml.bak.2"] = big.toStdString();
             tree["app/settings.xml"] = defaults;
         },
         "settings.xml.bak.2' and the default settings take its place."},
        {"a damaged file, and a link to nowhere where its copy would go",
         [&](const QString& root) {
             makeFile(root, "app/settings.xml", damaged);
             makeLink(root, "../O/victim.xml", "app/settings.xml.bak");
         },
         [&](Tree& tree, const std::string& defaults) {
             tree["app/settings.xml.bak.2"] = damaged.toStdString();
             tree["app/settings.xml"] = defaults;
         },
         "settings.xml.bak.2' and the default settings take its place."},
        {"a damaged file at a link's end",
         [&](const QString& root) {
             makeFolders(root, "O");
             makeFile(root, "O/small.xml", damaged);
             makeLink(root, "../O/small.xml", "app/settings.xml");
         },
         [&](Tree& tree, const std::string& defaults) {
             tree["app/settings.xml.bak"] = damaged.toStdString();
             tree["O/small.xml"] = defaults;
         },
         "settings.xml.bak' and the default settings take its place."},
        {"a damaged file its user may not write",
         [&](const QString& root) {
             makeFile(root, "app/settings.xml", damaged);
             ASSERT_EQ(::chmod(QFile::encodeName(root + QStringLiteral("/app/settings.xml")).constData(), 0444), 0);
         },
         [&](Tree& tree, const std::string&) { tree["app/settings.xml.bak"] = damaged.toStdString(); },
         "settings.xml.bak', and the default settings could not be saved in its place (Permission denied).", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const talvendo::testing::TemporaryTree root;
        makeFolders(root.path(), "app");
        c.build(root.path());
        setApplicationFolder(root.filePath(QStringLiteral("app")));
        resetAppState();
        messages.clear();
        const Tree initial = talvendo::testing::fileTree(root.path());
        Tree expected = initial;
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(root.filePath(QStringLiteral("app/settings.xml"))).constData(), &before), 0);

        std::optional<talvendo::testing::WithoutSuperuserRights> bound;
        if (c.withoutSuperuserRights) {
            bound.emplace();
            ASSERT_TRUE(bound->ok());
        }
        LoadSettings();
        expectUsable();
        EXPECT_EQ(app().languageIndex, Language::English);
        ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages[0].endsWith(QLatin1String(c.message))) << messages[0].toStdString();
        c.after(expected, xml::fileBytes(*app().settingsDoc));
        EXPECT_EQ(talvendo::testing::fileTree(root.path()), expected);
        if (expected["app/settings.xml"] == initial.at("app/settings.xml")) {
            struct stat after {};
            ASSERT_EQ(::lstat(QFile::encodeName(root.filePath(QStringLiteral("app/settings.xml"))).constData(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, or link, as before";
        }
        // Later saves say nothing more.
        xml::setAttribute(app().settingsDoc->child("Ayarlar"), "language", std::string_view("2"));
        SaveSettingsFile();
        AddMissingSettingsElement(Category::FlashAnzan);
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

namespace {

// The elements of a document in document order, each with its attributes,
// as an independent reader (Qt's) sees them; nothing when that reader finds
// the bytes not well formed.
std::optional<QStringList> readIndependently(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false); // a colon in a name is no concern of the settings
    QStringList elements;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        QString element = reader.qualifiedName().toString();
        for (const QXmlStreamAttribute& a : reader.attributes())
            element += QLatin1Char(' ') + a.qualifiedName().toString() + QLatin1Char('=') + a.value().toString();
        elements << element;
    }
    if (reader.hasError())
        return std::nullopt;
    return elements;
}

QStringList elementsOf(const pugi::xml_document& document)
{
    QStringList elements;
    std::vector<pugi::xml_node> pending{document.document_element()};
    while (!pending.empty()) {
        const pugi::xml_node element = pending.back();
        pending.pop_back();
        QString line = QString::fromUtf8(element.name());
        for (const auto& a : element.attributes())
            line += QLatin1Char(' ') + QString::fromUtf8(a.name()) + QLatin1Char('=') + QString::fromUtf8(a.value());
        elements << line;
        std::vector<pugi::xml_node> children;
        for (const auto& child : element.children(/* all */))
            if (child.type() == pugi::node_element)
                children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return elements;
}

// The text of a file, written again as UTF-16 under its byte-order mark.
QByteArray asUtf16(const QByteArray& latin5, bool bigEndian)
{
    QStringDecoder decoder("ISO-8859-9");
    const QString text = decoder(latin5);
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

// Seeded mutations of a good file: whatever the bytes become, a load, a
// save and a second load agree, and a replaced file is kept byte for byte.
// A file that is used must also be one an independent XML reader reads the
// same: the values the program goes on with are the file's values. Besides
// bytes changed, cut, moved and XML pieces put in, the files are nested
// deep, carry references to characters XML does not allow, declare their
// own entities or come as UTF-16 with or without broken units.
// Each file is then started from again with writes failing at a random
// offset. TALVENDO_SETTINGS_MUTATIONS sets the count (a few thousand here;
// run it by hand with more).
TEST_F(SettingsFileDamageTest, MutatedFilesLoadSaveAndLoadAlike)
{
    // Thousands of saves, each synced: in memory where the machine has it.
    QTemporaryDir memory(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/talvendo-XXXXXX")
                                                                    : QDir::tempPath() + QStringLiteral("/talvendo-XXXXXX"));
    ASSERT_TRUE(memory.isValid());
    setApplicationFolder(memory.path());
    const auto path = [&memory](const QString& name) { return memory.filePath(name); };
    const auto read = [&path](const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto write = [&path](const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    LoadSettings(); // the defaults, written
    ASSERT_TRUE(SaveSettingsFile());
    app().settingsDoc->child("Ayarlar").child("SpeedCards").append_attribute("note").set_value("\xC5\x9E\xC4\xB0 \xE4\xB8\xAD");
    ASSERT_TRUE(SaveSettingsFile());
    const QByteArray good = read(QStringLiteral("settings.xml"));
    const int runs = qEnvironmentVariableIsSet("TALVENDO_SETTINGS_MUTATIONS")
        ? qEnvironmentVariableIntValue("TALVENDO_SETTINGS_MUTATIONS")
        : 2000;
    const QByteArray pieces[] = {"<", ">", "/>", "\"", "'", "&", "&#20013;", "&#0;", "<Ayarlar>", "</Ayarlar>",
                                 " set01=\"1\"", "<?xml version='1.0' encoding='utf-8'?>", "\xC5\x9E", "\xE4\xB8\xAD",
                                 "\xFF", "\r\n", "\t", "<![CDATA[x]]>", "<!-- c -->", "nan", "-2147483648",
                                 // references XML does not allow, or that name what nobody declared
                                 "&#1;", "&#x0;", "&#xFFFE;", "&#xD800;", "&#1114112;", "&#xDFFF;", "&y;", "&amp;",
                                 "&#x10FFFF;", "&#;", "&#x;",
                                 // declarations of a document type
                                 "<!DOCTYPE Ayarlar [<!ENTITY y \"z\">]>", "<!DOCTYPE Ayarlar>", "<!ENTITY y \"z\">",
                                 "\x01", QByteArray(1, '\0'),
                                 // nesting, as deep as may be and deeper
                                 QByteArray("<a>").repeated(98), QByteArray("</a>").repeated(98),
                                 QByteArray("<a>").repeated(3000) + QByteArray("</a>").repeated(3000)};
    std::mt19937 random(20261213);
    // Where writes fail, drawn apart so that the files stay those of the seed.
    std::mt19937 failing(20261214);
    int failedLeftOld = 0;
    int failedLeftNew = 0;
    int replaced = 0;
    int readAlike = 0;
    int refusedThoughRead = 0;
    for (int run = 0; run < runs; ++run) {
        QByteArray bytes = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size() + 1));
            switch (random() % 5) {
            case 0: if (at < bytes.size()) bytes[at] = static_cast<char>(random() % 256); break;
            case 1: bytes.remove(at, static_cast<qsizetype>(random() % 12)); break;
            case 2: bytes.insert(at, pieces[random() % std::size(pieces)]); break;
            case 3:
                if (!bytes.isEmpty())
                    bytes.insert(at, bytes.mid(static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size())), 20));
                break;
            default: bytes.truncate(at); break;
            }
        }
        // One file in four as UTF-16, some of them with a unit broken.
        if (random() % 4 == 0) {
            bytes = asUtf16(bytes.replace("encoding='iso-8859-9'", "encoding='utf-16'"), random() % 2 == 0);
            if (random() % 2 == 0 && bytes.size() > 2) {
                const auto at = 2 + static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size() - 2));
                bytes[at] = static_cast<char>(random() % 256);
            }
        }
        resetAppState();
        for (const QString& name : QDir(memory.path()).entryList({QStringLiteral("settings.xml.*")}, QDir::Files))
            QFile::remove(path(name));
        write(QStringLiteral("settings.xml"), bytes);
        LoadSettings();
        const bool kept = QFile::exists(path(QStringLiteral("settings.xml.bak")));
        if (kept) {
            ++replaced;
            ASSERT_EQ(read(QStringLiteral("settings.xml.bak")), bytes) << "run " << run;
            const auto independent = readIndependently(bytes);
            if (independent && !independent->isEmpty() && independent->front().startsWith(QLatin1String("Ayarlar ")))
                ++refusedThoughRead;
        } else {
            ASSERT_TRUE(SaveSettingsFile()) << "run " << run << ": " << bytes.toStdString();
            // What was loaded is what the file says, before anything the
            // program adds for what is missing.
            pugi::xml_document loaded;
            ASSERT_TRUE(xml::parseFileBytes(loaded, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
            // The other reader is stricter about syntax that carries no value
            // (text beside the root, a "<" in a value, odd names): such files
            // are counted, not compared.
            if (const auto independent = readIndependently(bytes)) {
                ASSERT_EQ(*independent, elementsOf(loaded)) << "run " << run << ": " << bytes.toStdString();
                ++readAlike;
            }
        }
        pugi::xml_document first;
        first.reset(*app().settingsDoc);
        resetAppState();
        LoadSettings();
        ASSERT_FALSE(QFile::exists(path(QStringLiteral("settings.xml.bak"))) && !kept) << "run " << run;
        ASSERT_TRUE(xml::sameDocument(first, *app().settingsDoc)) << "run " << run << ": " << bytes.toStdString();

        // The same start with writes failing from a random offset on, as on
        // a full disk: the file is the user's or the program's, whole, a
        // backup is the user's file, nothing else is left, and the next
        // start comes to the same settings.
        for (const QString& name : QDir(memory.path()).entryList({QStringLiteral("settings.xml*")}, QDir::Files))
            QFile::remove(path(name));
        write(QStringLiteral("settings.xml"), bytes);
        resetAppState();
        const auto offset = static_cast<rlim_t>(failing() % static_cast<unsigned>(2 * std::max(bytes.size(), good.size()) + 1));
        {
            talvendo::testing::FileSizeLimit limit(offset);
            LoadSettings();
            SaveSettingsFile();
        }
        const QByteArray left = read(QStringLiteral("settings.xml"));
        const bool leftNew = left.toStdString() == xml::fileBytes(*app().settingsDoc);
        ASSERT_TRUE(left == bytes || leftNew) << "run " << run << " failing at " << offset;
        if (QFile::exists(path(QStringLiteral("settings.xml.bak")))) {
            ASSERT_EQ(read(QStringLiteral("settings.xml.bak")), bytes) << "run " << run << " failing at " << offset;
        }
        for (const QString& name : QDir(memory.path()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(name == QLatin1String("settings.xml") || name == QLatin1String("settings.xml.bak"))
                << "run " << run << " failing at " << offset << " left " << name.toStdString();
        ++(left == bytes && !leftNew ? failedLeftOld : failedLeftNew);
        resetAppState();
        LoadSettings();
        ASSERT_TRUE(xml::sameDocument(first, *app().settingsDoc)) << "run " << run << " failing at " << offset;
    }
    std::printf("%d mutated files: %d replaced by the defaults (%d of them read by another XML reader), %d used, %d of "
                "them read alike by another XML reader; started again with writes failing at a random offset: %d "
                "left the file as it was, %d the program's file whole\n",
                runs, replaced, refusedThoughRead, runs - replaced, readAlike, failedLeftOld, failedLeftNew);
}

} // namespace

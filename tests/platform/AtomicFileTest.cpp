#include "platform/AtomicFile.h"

#include "support/FileSystemLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace talvendo;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

ino_t inodeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Bytes already in the file are not written again: nothing is replaced,
// and a folder nobody may write is no obstacle; different bytes there are
// refused and the old file stays.
TEST(AtomicFile, TheSameBytesAreNotWrittenAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    writeAll(path, "<Ayarlar/>\n");
    const ino_t before = inodeOf(path);
    QString error;
    EXPECT_TRUE(replaceFileContents(path, "<Ayarlar/>\n", &error)) << error.toStdString();
    EXPECT_EQ(inodeOf(path), before) << "the file was not replaced";

    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    {
        talvendo::testing::WithoutSuperuserRights bound;
        ASSERT_TRUE(bound.ok());
        EXPECT_TRUE(replaceFileContents(path, "<Ayarlar/>\n", &error)) << error.toStdString();
        EXPECT_FALSE(replaceFileContents(path, "<Ayarlar language=\"2\"/>\n", &error));
        EXPECT_FALSE(error.isEmpty());
        // Not a prefix of the file, nor the file with more after it.
        EXPECT_FALSE(replaceFileContents(path, "<Ayarlar/>", &error));
        EXPECT_FALSE(replaceFileContents(path, "<Ayarlar/>\n\n", &error));
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(readAll(path), QByteArray("<Ayarlar/>\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.xml")});
}

// A replaced file keeps who may read it, and a link keeps pointing at the
// replaced file.
TEST(AtomicFile, AReplacedFileKeepsItsModeAndItsLink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept/settings.xml"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    writeAll(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    const QString link = dir.filePath(QStringLiteral("settings.xml"));
    ASSERT_TRUE(QFile::link(target, link));

    QString error;
    ASSERT_TRUE(replaceFileContents(link, "new", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("kept"))).entryList(QDir::Files), QStringList{QStringLiteral("settings.xml")});
}

// Only what the program made itself is cleared away: files a user named
// after the settings stay, whatever they are called.
TEST(AtomicFile, OnlyTheProgramsOwnTemporariesAreRemoved)
{
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {"settings.xml.talvendo-unfinished-save-Ab3dE9", true},
        {"settings.xml.talvendo-unfinished-save-000000", true},
        // What a user makes by hand, or another program leaves.
        {"settings.xml.backup", false},
        {"settings.xml.before", false},
        {"settings.xml.orig01", false},
        {"settings.xml.Ab3dE9", false},
        {"settings.xml.bak", false},
        {"settings.xml.mine", false},
        {"settings.xml.talvendo-unfinished-save-Ab3dE", false},
        {"settings.xml.talvendo-unfinished-save-Ab3dE9x", false},
        {"settings.xml.talvendo-unfinished-save-Ab3-E9", false},
        {"other.xml.talvendo-unfinished-save-Ab3dE9", false},
        {"settings.xml", false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases)
        writeAll(dir.filePath(QLatin1String(c.name)), c.name);
    // Things of the temporaries' form that are not plain files stay too.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.xml.talvendo-unfinished-save-Folder")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("settings.xml.mine")),
                            dir.filePath(QStringLiteral("settings.xml.talvendo-unfinished-save-Linked"))));

    removeUnfinishedSaves(dir.filePath(QStringLiteral("settings.xml")));

    for (const auto& c : cases) {
        EXPECT_EQ(isUnfinishedSaveOf(QLatin1String(c.name), QStringLiteral("settings.xml")), c.ours) << c.name;
        EXPECT_EQ(QFile::exists(dir.filePath(QLatin1String(c.name))), !c.ours) << c.name;
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("settings.xml.talvendo-unfinished-save-Folder"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("settings.xml.talvendo-unfinished-save-Linked"))).isSymLink());
}

} // namespace

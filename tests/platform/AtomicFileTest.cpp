#include "platform/AtomicFile.h"
#include "platform/PlainFile.h"

#include "support/FileSystemLimits.h"
#include "support/FileTree.h"
#include "support/OpenWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

// The mode a replaced file keeps includes the set-id bits, also where a
// plain user saves it: such a user's write clears them.
TEST(AtomicFile, ASaveByAPlainUserKeepsTheSetIdBits)
{
    for (const mode_t mode : {mode_t{04644}, mode_t{02644}}) {
        SCOPED_TRACE(mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.xml"));
        writeAll(path, "old");
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        QString error;
        {
            talvendo::testing::WithoutSuperuserRights bound;
            ASSERT_TRUE(bound.ok());
            ASSERT_TRUE(replaceFileContents(path, "new", &error)) << error.toStdString();
        }
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(readAll(path), QByteArray("new"));
    }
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
        EXPECT_EQ(isUnfinishedSaveOf(QByteArray(c.name), "settings.xml"), c.ours) << c.name;
        EXPECT_EQ(QFile::exists(dir.filePath(QLatin1String(c.name))), !c.ours) << c.name;
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("settings.xml.talvendo-unfinished-save-Folder"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("settings.xml.talvendo-unfinished-save-Linked"))).isSymLink());
}

using talvendo::testing::fileTree;
using talvendo::testing::makeFile;
using talvendo::testing::makeFolders;
using talvendo::testing::makeLink;

// app/settings.xml -> L1 -> L2 ... -> real.xml: `links` links in all.
void chain(const QString& root, int links)
{
    makeFolders(root, "app");
    makeFile(root, "app/real.xml", "the settings");
    for (int n = 0; n < links; ++n) {
        const QByteArray name = n == 0 ? "app/settings.xml" : "app/L" + QByteArray::number(n);
        const QByteArray target = n == links - 1 ? "real.xml" : "L" + QByteArray::number(n + 1);
        makeLink(root, target, name);
    }
}

// A name of `length` bytes ending in ".xml".
QByteArray longName(int length)
{
    return QByteArray(length - 4, 'n') + ".xml";
}

// The shapes of links a user may leave in the place of the settings, and the
// file a save replaces through each: always the one the system opens for
// the path, every link left a link, and nothing touched where the system
// cannot follow the path.
TEST(AtomicFile, ASaveReplacesTheFileTheSystemOpensAndNoOther)
{
    const struct {
        const char* shape;
        std::function<void(const QString&)> build; // under the root; the settings are app/settings.xml
        std::string replaced;                      // relative to the root; empty where the save is refused
        const char* error;                         // what a refusal says
        std::string cleared = {};                  // what the start's clean-up removes: a leftover of ours
    } cases[] = {
        {"a link through a linked folder, then ..",
         [](const QString& root) {
             makeFolders(root, "app");
             makeFolders(root, "O/deep/dir");
             makeFile(root, "O/deep/x.xml", "the settings");
             makeFile(root, "app/x.xml", "an unrelated file");
             makeLink(root, "../O/deep/dir", "app/dirlink");
             makeLink(root, "dirlink/../x.xml", "app/settings.xml");
         },
         "O/deep/x.xml", nullptr},
        {"a link to a file in another folder",
         [](const QString& root) {
             makeFolders(root, "app");
             makeFolders(root, "other");
             makeFile(root, "other/settings.xml", "the settings");
             makeLink(root, "../other/settings.xml", "app/settings.xml");
         },
         "other/settings.xml", nullptr},
        {"a dangling link whose folder exists",
         [](const QString& root) {
             makeFolders(root, "app/kept");
             makeLink(root, "kept/new.xml", "app/settings.xml");
         },
         "app/kept/new.xml", nullptr},
        {"a chain of 40 links, as many as the system follows", [](const QString& root) { chain(root, 40); },
         "app/real.xml", nullptr},
        {"a chain of 46 links", [](const QString& root) { chain(root, 46); }, {},
         "Too many levels of symbolic links"},
        {"a loop of one link",
         [](const QString& root) {
             makeFolders(root, "app");
             makeLink(root, "settings.xml", "app/settings.xml");
         },
         {}, "Too many levels of symbolic links"},
        {"a loop of two links",
         [](const QString& root) {
             makeFolders(root, "app");
             makeLink(root, "a", "app/settings.xml");
             makeLink(root, "b", "app/a");
             makeLink(root, "a", "app/b");
         },
         {}, "Too many levels of symbolic links"},
        {"a pipe at the link's end",
         [](const QString& root) {
             makeFolders(root, "app");
             ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("/app/x.xml")).constData(), 0644), 0);
             makeLink(root, "x.xml", "app/settings.xml");
         },
         {}, "it is not a plain file"},
        {"a folder and a file named with bytes that are not UTF-8",
         [](const QString& root) {
             makeFolders(root, "app");
             makeFolders(root, "O/s\xff");
             makeFile(root, "O/s\xff/real\xfe.xml", "the settings");
             makeFile(root, "O/s\xff/real\xfe.xml.talvendo-unfinished-save-ABCdef", "our leftover");
             // The same names read as text and written back: another folder.
             makeFolders(root, "O/s\xef\xbf\xbd");
             makeFile(root, "O/s\xef\xbf\xbd/real\xef\xbf\xbd.xml.talvendo-unfinished-save-ABCdef", "someone's");
             makeLink(root, "../O/s\xff/real\xfe.xml", "app/settings.xml");
         },
         "O/s\xff/real\xfe.xml", nullptr, "O/s\xff/real\xfe.xml.talvendo-unfinished-save-ABCdef"},
        {"a name of 230 bytes, too long to take the temporary's 32 more",
         [](const QString& root) {
             makeFolders(root, "app");
             makeFolders(root, "O");
             makeFile(root, "O/" + longName(230), "the settings");
             makeFile(root, "O/" + longName(230).left(223) + ".talvendo-unfinished-save-ABCdef", "our leftover");
             makeLink(root, "../O/" + longName(230), "app/settings.xml");
         },
         ("O/" + longName(230)).toStdString(), nullptr,
         ("O/" + longName(230).left(223) + ".talvendo-unfinished-save-ABCdef").toStdString()},
        {"a name of 255 bytes, the longest the system takes",
         [](const QString& root) {
             makeFolders(root, "app");
             makeFile(root, "app/" + longName(255), "the settings");
             makeLink(root, longName(255), "app/settings.xml");
         },
         ("app/" + longName(255)).toStdString(), nullptr},
        {"a name of 255 bytes of the temporaries' own form",
         [](const QString& root) {
             makeFolders(root, "app");
             makeFolders(root, "O");
             makeFile(root, "O/" + QByteArray(223, 's') + ".talvendo-unfinished-save-ABCDEF", "the settings");
             makeFile(root, "O/" + QByteArray(223, 's') + ".talvendo-unfinished-save-XYZxyz", "our leftover");
             makeLink(root, "../O/" + QByteArray(223, 's') + ".talvendo-unfinished-save-ABCDEF", "app/settings.xml");
         },
         ("O/" + QByteArray(223, 's') + ".talvendo-unfinished-save-ABCDEF").toStdString(), nullptr,
         ("O/" + QByteArray(223, 's') + ".talvendo-unfinished-save-XYZxyz").toStdString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const talvendo::testing::TemporaryTree dir;
        c.build(dir.path());
        if (::testing::Test::HasFatalFailure())
            return;
        const QString settings = dir.filePath(QStringLiteral("app/settings.xml"));
        std::map<std::string, std::string> expected = fileTree(dir.path());
        if (!c.replaced.empty())
            expected[c.replaced] = "new";

        QString error;
        EXPECT_EQ(replaceFileContents(settings, "new", &error), !c.replaced.empty()) << error.toStdString();
        if (c.replaced.empty()) {
            EXPECT_EQ(error, QLatin1String(c.error));
        }
        EXPECT_EQ(fileTree(dir.path()), expected);
        if (!c.replaced.empty()) {
            // The system itself reads the new bytes through the path.
            EXPECT_EQ(readAll(settings), QByteArray("new"));
        }
        // What the start clears away is looked for beside the same file, by
        // the names' bytes.
        removeUnfinishedSaves(settings);
        if (!c.cleared.empty()) {
            EXPECT_EQ(expected.erase(c.cleared), 1u);
        }
        EXPECT_EQ(fileTree(dir.path()), expected);
    }
}

using talvendo::testing::ReplacementStep;

// Calls `hook` at every step of the replacements made while it lives.
class StepHook {
public:
    explicit StepHook(std::function<void(ReplacementStep, const QByteArray&)> hook)
    {
        talvendo::testing::setReplacementStepHook(std::move(hook));
    }
    ~StepHook() { talvendo::testing::setReplacementStepHook({}); }
};

// A second copy of the program starting while a save is between writing
// its temporary and renaming it: its clean-up leaves the temporary alone
// and clears a real leftover beside it; and where something removes the
// temporary after all, the save writes a new one once, and where that goes
// too, says so truly and leaves the old file.
TEST(AtomicFile, ASaveBeingWrittenIsNoLeftover)
{
    const QByteArray leftover = "settings.xml.talvendo-unfinished-save-Left00";
    enum Meanwhile { CleanUp, RemoveTheFirst, RemoveEvery };
    const struct {
        const char* what;
        Meanwhile meanwhile;
        bool saved;
    } cases[] = {
        {"another copy's start clears leftovers", CleanUp, true},
        {"something removes the temporary once", RemoveTheFirst, true},
        {"something removes every temporary", RemoveEvery, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.xml"));
        writeAll(path, "old");
        writeAll(dir.filePath(QString::fromLatin1(leftover)), "stopped save");
        int written = 0;
        StepHook hook([&](ReplacementStep step, const QByteArray& temporary) {
            if (step != ReplacementStep::BytesWritten)
                return;
            ++written;
            if (c.meanwhile == CleanUp) {
                removeUnfinishedSaves(path);
                EXPECT_TRUE(QFile::exists(QFile::decodeName(temporary))) << "the save being written stays";
                EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(leftover)))) << "the leftover goes";
            } else if (written == 1 || c.meanwhile == RemoveEvery) {
                ASSERT_EQ(::unlink(temporary.constData()), 0);
            }
        });
        QString error;
        EXPECT_EQ(replaceFileContents(path, "new", &error), c.saved) << error.toStdString();
        EXPECT_EQ(written, c.meanwhile == CleanUp ? 1 : 2);
        EXPECT_EQ(readAll(path), c.saved ? QByteArray("new") : QByteArray("old"));
        if (!c.saved) {
            EXPECT_EQ(error, QStringLiteral("what was being written was removed by another program before it "
                                            "could take the file's place"));
        }
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        left.removeAll(QString::fromLatin1(leftover));
        EXPECT_EQ(left, QStringList{QStringLiteral("settings.xml")});
    }
}

// A replacement made for what was read is made only while the file is as
// the read found it: what another program saved between the read and the
// rename, by renaming a file over it, writing it, removing it or making it
// where there was none, stays, and no temporary is left; with nothing
// done meanwhile, the replacement is made.
TEST(AtomicFile, AReplacementForWhatWasReadLeavesASaveMadeSince)
{
    enum Meanwhile { Nothing, RenameOver, WriteInPlace, Remove };
    enum Moment { BeforeTheReplacement, OnceTheBytesAreWritten };
    const struct {
        const char* what;
        bool wasThere;
        Meanwhile meanwhile;
        Moment moment;
        Replacement outcome;
        const char* left; // the file's bytes afterwards; null for no file
    } cases[] = {
        {"nothing done meanwhile", true, Nothing, OnceTheBytesAreWritten, Replacement::Made, "mine"},
        {"another save renamed over it", true, RenameOver, OnceTheBytesAreWritten,
         Replacement::FileChangedMeanwhile, "theirs"},
        {"written where it is", true, WriteInPlace, OnceTheBytesAreWritten, Replacement::FileChangedMeanwhile,
         "read, and theirs"},
        {"removed", true, Remove, OnceTheBytesAreWritten, Replacement::FileChangedMeanwhile, nullptr},
        {"saved before the replacement began", true, RenameOver, BeforeTheReplacement,
         Replacement::FileChangedMeanwhile, "theirs"},
        {"there was none, and still is none", false, Nothing, OnceTheBytesAreWritten, Replacement::Made, "mine"},
        {"there was none, and another save made it", false, RenameOver, OnceTheBytesAreWritten,
         Replacement::FileChangedMeanwhile, "theirs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.xml"));
        if (c.wasThere)
            writeAll(path, "read");
        const PlainFileBytes read = readPlainFile(path, 1024);
        ASSERT_TRUE(read.stamp);
        const auto saveMeanwhile = [&] {
            switch (c.meanwhile) {
            case Nothing: break;
            case RenameOver:
                writeAll(dir.filePath(QStringLiteral("theirs")), "theirs");
                ASSERT_EQ(::rename(QFile::encodeName(dir.filePath(QStringLiteral("theirs"))).constData(),
                                   QFile::encodeName(path).constData()),
                          0);
                break;
            case WriteInPlace: {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::Append));
                f.write(", and theirs");
                break;
            }
            case Remove: ASSERT_TRUE(QFile::remove(path)); break;
            }
        };
        int temporaries = 0;
        StepHook hook([&](ReplacementStep step, const QByteArray&) {
            temporaries += step == ReplacementStep::TemporaryMade;
            if (step == ReplacementStep::BytesWritten && c.moment == OnceTheBytesAreWritten)
                saveMeanwhile();
        });
        if (c.moment == BeforeTheReplacement)
            saveMeanwhile();
        QString error;
        EXPECT_EQ(replaceFileIfUnchanged(path, "mine", *read.stamp, &error), c.outcome) << error.toStdString();
        if (c.left)
            EXPECT_EQ(readAll(path), QByteArray(c.left));
        else
            EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(temporaries, c.moment == BeforeTheReplacement ? 0 : 1) << "one try, and none where the file "
                                                                            "had changed before it";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  c.left ? QStringList{QStringLiteral("settings.xml")} : QStringList{})
            << "no temporary is left";
    }
}

// While its bytes are written, and in whatever a stopped save leaves, the
// temporary of a file others may not read is its owner's alone; a new
// file is made as files are made, with the usual mode.
TEST(AtomicFile, OthersCannotReadATemporaryTheFileWouldNotLetThemRead)
{
    const struct {
        const char* file;
        int mode; // of the file there, or -1 for none
        mode_t umask;
        mode_t made;  // the temporary's mode at its making
        mode_t after; // the file's after the save
    } cases[] = {
        {"a file for its owner alone", 0600, 0, 0600, 0600},
        {"a file all may read", 0644, 0, 0600, 0644},
        {"a new file", -1, 022, 0644, 0644},
        {"a new file, under a stricter umask", -1, 077, 0600, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.xml"));
        if (c.mode >= 0) {
            writeAll(path, "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(c.mode)), 0);
        }
        const mode_t umaskBefore = ::umask(c.umask);
        mode_t made = 07777;
        {
            StepHook hook([&](ReplacementStep step, const QByteArray& temporary) {
                struct stat st {};
                if (step == ReplacementStep::TemporaryMade && ::lstat(temporary.constData(), &st) == 0)
                    made = st.st_mode & 07777;
            });
            QString error;
            EXPECT_TRUE(replaceFileContents(path, "new", &error)) << error.toStdString();
        }
        ::umask(umaskBefore);
        EXPECT_EQ(made, c.made);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(readAll(path), QByteArray("new"));
    }
}

// A pipe or a device at the end of the settings link is refused without
// being opened: opening some devices does something of its own.
TEST(AtomicFile, ANodeAtTheLinksEndIsNotOpened)
{
    for (const bool device : {false, true}) {
        SCOPED_TRACE(device ? "a device made like /dev/null" : "a pipe");
        QTemporaryDir dir;
        const QByteArray node = QFile::encodeName(dir.filePath(QStringLiteral("node")));
        if (!talvendo::testing::makeNode(node, device)) {
            ASSERT_TRUE(device) << std::strerror(errno);
            std::cout << "no device made here: " << std::strerror(errno) << '\n';
            continue;
        }
        const QString link = dir.filePath(QStringLiteral("settings.xml"));
        ASSERT_TRUE(QFile::link(QFile::decodeName(node), link));
        talvendo::testing::OpenWatch watch(node);
        ASSERT_TRUE(watch.ok());

        QString error;
        EXPECT_FALSE(replaceFileContents(link, "new", &error));
        EXPECT_EQ(error, QStringLiteral("it is not a plain file"));
        EXPECT_FALSE(watch.opened());
    }
}

// A file its user made read-only is not replaced, even from a folder the
// user may write: that is how a user keeps the program from changing it.
TEST(AtomicFile, AFileTheUserMayNotWriteIsNotReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    writeAll(path, "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const ino_t before = inodeOf(path);
    QString error;
    {
        talvendo::testing::WithoutSuperuserRights bound;
        ASSERT_TRUE(bound.ok());
        EXPECT_TRUE(replaceFileContents(path, "kept", &error)) << "the bytes it holds need no writing";
        EXPECT_FALSE(replaceFileContents(path, "changed", &error));
    }
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_EQ(readAll(path), QByteArray("kept"));
    EXPECT_EQ(inodeOf(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.xml")});
}

// A save by the superuser leaves a user's file the user's: owner, group and
// mode as they were, so that the user's next start can read it.
TEST(AtomicFile, ASaveByTheSuperuserKeepsTheFilesOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    writeAll(path, "old");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(name.constData(), 0600), 0);
    QString error;
    ASSERT_TRUE(replaceFileContents(path, "new", &error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(readAll(path), QByteArray("new"));
}

} // namespace

// Copies of the program started from one folder, and hand edits made while
// it runs: each save keeps what the others saved, the copies take turns at
// the file, and a file damaged meanwhile is kept before its place is taken.
#include "core/Languages.h"
#include "core/SettingsFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileTurn.h"
#include "platform/Xml.h"
#include "support/ChildCopy.h"
#include "support/FileTree.h"
#include "support/SettingsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace talvendo;

namespace {

std::string raw(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

TEST(TakeInOtherChanges, EachValueIsTheLastChangeMadeToIt)
{
    const struct {
        const char* what;
        const char* seen; // as this copy last read or wrote the file
        const char* mine; // this copy's settings now
        const char* file; // the file now
        const char* taken; // what this copy's settings become
        SettingsChoices chosen = {}; // what the user chose here since the last write
    } cases[] = {
        {"changed here only", R"(<Ayarlar language="1"><SpeedCards set01="1" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="1" set02="2"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="1" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="1" set02="2"/></Ayarlar>)"},
        {"changed there only", R"(<Ayarlar language="1"><SpeedCards set01="1" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="1" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="3" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="3" set02="1"/></Ayarlar>)"},
        {"changed in both: this copy's stands", R"(<Ayarlar language="1"><SpeedCards set01="1" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="2" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="3" set02="2"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="2" set02="2"/></Ayarlar>)"},
        {"the language, chosen there", R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="2"/></Ayarlar>)",
         R"(<Ayarlar language="2"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="2"><SpeedCards set02="2"/></Ayarlar>)"},
        {"the language, chosen here", R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="2"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="2"/></Ayarlar>)",
         R"(<Ayarlar language="2"><SpeedCards set02="2"/></Ayarlar>)"},
        {"an element another copy added", R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><FlashAnzan set01="2" set02="1"/><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/><FlashAnzan set01="2" set02="1"/></Ayarlar>)"},
        {"an element added in both: this copy's values",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/><FlashAnzan set01="1" set02="2"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/><FlashAnzan set01="2" set02="1" set03="5"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/><FlashAnzan set01="1" set02="2" set03="5"/></Ayarlar>)"},
        {"what the file no longer has stays", R"(<Ayarlar language="1" theme="dark"><Extra a="b"/></Ayarlar>)",
         R"(<Ayarlar language="1" theme="dark"><Extra a="b"/></Ayarlar>)", R"(<Ayarlar language="3"/>)",
         R"(<Ayarlar language="3" theme="dark"><Extra a="b"/></Ayarlar>)"},
        {"an attribute another copy added, and the first of two elements of a name",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1" theme="dark"><SpeedCards set02="2"/><SpeedCards set02="3"/></Ayarlar>)",
         R"(<Ayarlar language="1" theme="dark"><SpeedCards set02="2"/></Ayarlar>)"},
        {"chosen here as it was read, while the file holds another's value",
         R"(<Ayarlar language="1"><SpeedCards set01="1" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="1" set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="3" set02="2"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set01="3" set02="1"/></Ayarlar>)",
         {{"SpeedCards", "set02"}}},
        {"the language chosen again", R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/></Ayarlar>)",
         R"(<Ayarlar language="2"><SpeedCards set02="2"/></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="2"/></Ayarlar>)", {{"Ayarlar", "language"}}},
        {"a choice holds for its own element only",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/><Extra><SpeedCards set02="1"/></Extra></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/><Extra><SpeedCards set02="1"/></Extra></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="2"/><Extra><SpeedCards set02="2"/></Extra></Ayarlar>)",
         R"(<Ayarlar language="1"><SpeedCards set02="1"/><Extra><SpeedCards set02="2"/></Extra></Ayarlar>)",
         {{"SpeedCards", "set02"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pugi::xml_document seen, mine, file;
        ASSERT_TRUE(seen.load_string(c.seen) && mine.load_string(c.mine) && file.load_string(c.file));
        takeInOtherChanges(mine.document_element(), seen.document_element(), file.document_element(), c.chosen);
        EXPECT_EQ(raw(mine.document_element()), c.taken);
    }
}

// A settings page as START reads it: the text and the data of the value
// cell of each row.
class Page : public SettingsCells {
public:
    Page(std::map<int, QString> texts, std::map<int, QString> data)
        : texts_(std::move(texts))
        , data_(std::move(data))
    {
    }
    QString cellText(int row, int) const override { return texts_.contains(row) ? texts_.at(row) : QString(); }
    QString cellData(int row, int) const override { return data_.contains(row) ? data_.at(row) : QString(); }

private:
    std::map<int, QString> texts_;
    std::map<int, QString> data_;
};

// START on the Speed Cards page as first shown, with the card symbol system
// `symbols` chosen, and the memorisation time `seconds`.
void saveSpeedCardsPage(int symbols, const char* seconds = "60")
{
    app().currentCategory = Category::SpeedCards;
    SaveCategorySettings(Page({{0, "1"}, {6, seconds}}, {{2, QString::number(symbols)}, {4, "0"}}));
}

// The Flash Anzan screen opened, and START on its page with the beep off.
void saveFlashAnzanPageSilent()
{
    AddMissingSettingsElement(Category::FlashAnzan);
    app().currentCategory = Category::FlashAnzan;
    SaveCategorySettings(Page({{4, "60"}}, {{0, "1"}, {2, "0"}}));
}

class SettingsCopiesTest : public talvendo::testing::AppFolderFixture {
protected:
    void TearDown() override
    {
        talvendo::testing::setTurnWaitHook({});
        talvendo::testing::setTurnPatience(std::chrono::milliseconds(0));
        talvendo::testing::setReplacementStepHook({});
        AppFolderFixture::TearDown();
    }

    QString settingsPath() const { return path(QStringLiteral("settings.xml")); }

    // An attribute as the file holds it: "Ayarlar/language", "SpeedCards/set02".
    QString inFile(const char* element, const char* attribute)
    {
        pugi::xml_document doc;
        EXPECT_TRUE(xml::loadFile(doc, settingsPath()));
        const auto root = doc.child("Ayarlar");
        return xml::getAttribute(std::string_view(element) == "Ayarlar" ? root : root.child(element), attribute);
    }

    // What another copy, or a hand edit, saves: the file with one value set.
    void saveElsewhere(const char* element, const char* attribute, const char* value)
    {
        pugi::xml_document doc;
        ASSERT_TRUE(xml::loadFile(doc, settingsPath()));
        auto root = doc.child("Ayarlar");
        xml::setAttribute(std::string_view(element) == "Ayarlar" ? root : root.child(element), attribute,
                          std::string_view(value));
        ASSERT_TRUE(xml::saveFile(doc, settingsPath()));
    }
};

// A second copy of the program in this process: its own state, swapped in
// while it acts.
class OtherCopy {
public:
    template <typename Act>
    void act(Act&& action)
    {
        std::swap(app(), state_);
        action();
        std::swap(app(), state_);
    }

private:
    AppState state_;
};

TEST_F(SettingsCopiesTest, TwoCopiesKeepEachOthersSaves)
{
    const struct {
        const char* what;
        void (*first)();  // what copy A does
        void (*then)();   // what copy B, started before, then does
        std::vector<std::tuple<const char*, const char*, const char*>> saved; // element, attribute, value
        LanguageId shownByB;
    } cases[] = {
        {"A saves the Speed Cards page, then B chooses Deutsch", [] { saveSpeedCardsPage(2); },
         [] { LoadLanguage(Language::German); }, {{"Ayarlar", "language", "2"}, {"SpeedCards", "set02", "2"}},
         Language::German},
        {"A chooses Deutsch, then B saves the Speed Cards page", [] { LoadLanguage(Language::German); },
         [] { saveSpeedCardsPage(2); }, {{"Ayarlar", "language", "2"}, {"SpeedCards", "set02", "2"}},
         Language::English},
        {"A saves the Flash Anzan page, then B opens the Flash Anzan screen", saveFlashAnzanPageSilent,
         [] { AddMissingSettingsElement(Category::FlashAnzan); }, {{"FlashAnzan", "set01", "2"}}, Language::English},
        // What the user chooses is saved as chosen, also where it is what
        // this copy read: its stage runs with what its page showed.
        {"A saves the second card symbol system, then B chooses the first on its page",
         [] { saveSpeedCardsPage(2); }, [] { saveSpeedCardsPage(1); }, {{"SpeedCards", "set02", "1"}},
         Language::English},
        {"A saves 90 seconds, then B presses START on its page showing 60", [] { saveSpeedCardsPage(1, "90"); },
         [] { saveSpeedCardsPage(1); }, {{"SpeedCards", "set04", "60"}}, Language::English},
        {"A chooses Deutsch, then B chooses English again", [] { LoadLanguage(Language::German); },
         [] { LoadLanguage(Language::English); }, {{"Ayarlar", "language", "1"}}, Language::English},
        // The language a start loads from its settings is no choice.
        {"A chooses Deutsch, then B shows the language it read", [] { LoadLanguage(Language::German); },
         [] { LoadLanguage(Language::English, LanguageFrom::Settings); }, {{"Ayarlar", "language", "2"}},
         Language::English},
        // Nor are the defaults of a screen's missing element.
        {"A saves the Flash Anzan page, then B opens its screen and saves the Speed Cards page",
         saveFlashAnzanPageSilent,
         [] {
             AddMissingSettingsElement(Category::FlashAnzan);
             saveSpeedCardsPage(1);
         },
         {{"FlashAnzan", "set01", "2"}, {"SpeedCards", "set02", "1"}}, Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A file of an older version, without the later categories.
        write(QStringLiteral("settings.xml"), "<?xml version='1.0' encoding='iso-8859-9'?>\n<Ayarlar language=\"1\"/>\n");
        resetAppState();
        LoadSettings();
        OtherCopy b;
        b.act([] { LoadSettings(); });
        c.first();
        b.act(c.then);
        for (const auto& [element, attribute, value] : c.saved) {
            SCOPED_TRACE(std::string(element) + " " + attribute);
            EXPECT_EQ(inFile(element, attribute), QLatin1String(value));
            // B, which saved last, took A's value in, and shows the
            // language it had.
            b.act([&] {
                const auto root = app().settingsDoc->child("Ayarlar");
                EXPECT_EQ(xml::getAttribute(std::string_view(element) == "Ayarlar" ? root : root.child(element),
                                            attribute),
                          QLatin1String(value));
                EXPECT_EQ(app().languageIndex, c.shownByB);
            });
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(SettingsCopiesTest, AHandEditMadeWhileTheProgramRunsOutlivesItsNextSave)
{
    LoadSettings();
    saveElsewhere("Ayarlar", "language", "3");
    saveElsewhere("NamesFaces", "set02", "5");
    saveSpeedCardsPage(2);
    EXPECT_EQ(inFile("Ayarlar", "language"), QStringLiteral("3"));
    EXPECT_EQ(inFile("NamesFaces", "set02"), QStringLiteral("5"));
    EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2"));
    EXPECT_EQ(app().languageIndex, Language::English) << "the run keeps showing its language";
    EXPECT_EQ(xml::getAttribute(app().settingsDoc->child("Ayarlar").child("NamesFaces"), "set02"), QStringLiteral("5"))
        << "its pages show what was taken in";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsCopiesTest, ASaveWaitsForAnotherCopysTurnAndTakesInWhatItSaved)
{
    LoadSettings();
    std::optional<FileTurn> other(std::in_place, settingsPath());
    ASSERT_TRUE(other->held());
    int waits = 0;
    talvendo::testing::setTurnWaitHook([&] {
        if (waits++ == 0) {
            // The other copy's save, in its turn, while this one waits.
            saveElsewhere("Ayarlar", "language", "4");
            other.reset();
        }
    });
    saveSpeedCardsPage(2);
    EXPECT_GT(waits, 0);
    EXPECT_EQ(inFile("Ayarlar", "language"), QStringLiteral("4"));
    EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2"));
}

TEST_F(SettingsCopiesTest, ACopyStoppedInItsTurnHoldsASaveUpOnlyBriefly)
{
    LoadSettings();
    talvendo::testing::setTurnPatience(std::chrono::milliseconds(50));
    const FileTurn stopped(settingsPath());
    saveSpeedCardsPage(2);
    EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsCopiesTest, AStartWaitsWhileAnotherCopyKeepsTheSameDamagedFile)
{
    const QByteArray damaged = "<?xml version='1.0' encoding='iso-8859-9'?>\n<Ayarlar language=\"5\">\n<SpeedCa";
    write(QStringLiteral("settings.xml"), damaged);
    std::optional<FileTurn> other(std::in_place, settingsPath());
    ASSERT_TRUE(other->held());
    int waits = 0;
    talvendo::testing::setTurnWaitHook([&] {
        if (waits++ == 0) {
            // The other copy's start, in its turn: it keeps the file and
            // puts its settings in its place.
            ASSERT_EQ(writeNewFile(path(QStringLiteral("settings.xml.bak")), damaged.toStdString(), 0644), 0);
            ASSERT_TRUE(replaceFileContents(settingsPath(), "<?xml version='1.0' encoding='iso-8859-9'?>\n"
                                                            "<Ayarlar language=\"4\"/>\n"));
            other.reset();
        }
    });
    LoadSettings();
    EXPECT_GT(waits, 0);
    EXPECT_EQ(app().languageIndex, 4);
    EXPECT_TRUE(messages.isEmpty()) << "the file this copy read is whole: " << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read(QStringLiteral("settings.xml.bak")), damaged);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("settings.xml.bak.2"))));
}

TEST_F(SettingsCopiesTest, AFileDamagedWhileTheProgramRunsIsKeptBeforeItsPlaceIsTaken)
{
    const struct {
        const char* what;
        bool link; // the file lies at the end of a link from the folder
        QByteArray (*damage)(const QByteArray& file);
        const char* why;
        bool kept;
    } cases[] = {
        {"cut short", false, [](const QByteArray& file) { return file.left(200); }, "could no longer be read (", true},
        {"grown larger than any settings file", false,
         [](const QByteArray& file) { return file + QByteArray(2 * 1024 * 1024, ' '); },
         "could no longer be read (it is larger than any settings file)", true},
        {"cut short, through a link", true, [](const QByteArray& file) { return file.left(200); },
         "could no longer be read (", true},
        // Too large to copy and not to be renamed from under the link.
        {"grown too large at the end of a link", true,
         [](const QByteArray& file) { return file + QByteArray(2 * 1024 * 1024, ' '); }, "and could not be kept",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir elsewhere;
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        const QString file = c.link ? elsewhere.filePath(QStringLiteral("settings.xml")) : settingsPath();
        if (c.link)
            talvendo::testing::makeLink(folder.path(), QFile::encodeName(file), "settings.xml");
        resetAppState();
        messages.clear();
        LoadSettings();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        const QByteArray damaged = c.damage(written.readAll());
        written.resize(0);
        written.seek(0);
        written.write(damaged);
        written.close();

        saveSpeedCardsPage(2);
        ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.why))) << messages[0].toStdString();
        const QString backup = path(QStringLiteral("settings.xml.bak"));
        if (c.kept) {
            EXPECT_TRUE(messages[0].contains(backup)) << messages[0].toStdString();
            EXPECT_EQ(read(QStringLiteral("settings.xml.bak")), damaged);
            EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2"));
            EXPECT_EQ(inFile("Ayarlar", "language"), QStringLiteral("1"));
            EXPECT_EQ(QFileInfo(settingsPath()).isSymLink(), c.link) << "a link stays where it is";
        } else {
            EXPECT_FALSE(QFileInfo::exists(backup));
            QFile left(file);
            ASSERT_TRUE(left.open(QIODevice::ReadOnly));
            EXPECT_EQ(left.readAll(), damaged) << "a file that could not be kept is not written over";
        }
        // The same run saves again: nothing more is told, and a kept file
        // is not kept twice.
        saveSpeedCardsPage(1);
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("settings.xml.bak.2"))));
        if (c.kept) {
            EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("1"));
        }
    }
}

// Another copy may save between a save's read and its write (it went ahead
// without waiting for the turn, or the turn was not waited out): the save
// then takes in what it saved and writes anew, and the file holds both
// copies' values. A file that keeps changing is given up on after a few
// tries, and that is told once; the choice waits for the next save.
TEST_F(SettingsCopiesTest, ASaveMadeMeanwhileByAnotherCopyIsTakenIn)
{
    const struct {
        const char* what;
        bool removedFirst; // settings.xml removed by hand before A's save
        bool everyTime;    // B saves again before each of A's writes
    } cases[] = {
        {"B saves once, once A's bytes are written", false, false},
        {"the file was removed, and B saves it anew", true, false},
        {"B saves before every one of A's writes", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        resetAppState();
        messages.clear();
        LoadSettings();
        OtherCopy b;
        b.act([] { LoadSettings(); });
        if (c.removedFirst) {
            ASSERT_TRUE(QFile::remove(settingsPath()));
        }
        int saves = 0;
        bool bSaving = false;
        talvendo::testing::setReplacementStepHook([&](talvendo::testing::ReplacementStep step, const QByteArray&) {
            if (step != talvendo::testing::ReplacementStep::BytesWritten || bSaving || (saves > 0 && !c.everyTime))
                return;
            ++saves;
            bSaving = true;
            b.act([&] { LoadLanguage(saves % 2 ? Language::German : Language::French); });
            bSaving = false;
        });
        saveSpeedCardsPage(2);
        talvendo::testing::setReplacementStepHook({});
        const QString bsLanguage = saves % 2 ? QStringLiteral("2") : QStringLiteral("3");
        EXPECT_EQ(inFile("Ayarlar", "language"), bsLanguage) << "B's save stays";
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.xml")})
            << "no temporary is left";
        if (!c.everyTime) {
            EXPECT_EQ(saves, 1);
            EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2")) << "A's save holds B's and its own";
            EXPECT_EQ(xml::getAttribute(app().settingsDoc->child("Ayarlar"), "language"), bsLanguage);
            EXPECT_EQ(app().languageIndex, Language::English);
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        EXPECT_EQ(saves, 5) << "A tried five times";
        ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(messages[0], QStringLiteral("The settings could not be saved to '%1': another program saved it "
                                              "again each time before this save could take its place")
                                   .arg(settingsPath()));
        EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("1"));
        // The next save, left alone, writes A's choice, and is told nothing.
        EXPECT_TRUE(SaveSettingsFile());
        EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2"));
        EXPECT_EQ(inFile("Ayarlar", "language"), bsLanguage);
        EXPECT_EQ(messages.size(), 1);
    }
}

// After a save that kept a damaged file but could not write its own, what
// this copy chose is still its own at the next save, whatever the file put
// back in its place holds.
TEST_F(SettingsCopiesTest, AChoiceAFailedSaveDidNotWriteOutlivesTheNextSave)
{
    LoadSettings();
    const QByteArray whole = read(QStringLiteral("settings.xml"));
    write(QStringLiteral("settings.xml"), whole.left(200));
    talvendo::testing::setReplacementStepHook([](talvendo::testing::ReplacementStep step, const QByteArray& temporary) {
        if (step == talvendo::testing::ReplacementStep::BytesWritten)
            ::unlink(temporary.constData()); // every write is lost
    });
    saveSpeedCardsPage(2);
    talvendo::testing::setReplacementStepHook({});
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages[0].contains(QLatin1String("could not be saved in its place"))) << messages[0].toStdString();
    EXPECT_EQ(read(QStringLiteral("settings.xml.bak")), whole.left(200));

    // Another copy puts a usable file back, with a value of its own.
    write(QStringLiteral("settings.xml"), whole);
    saveElsewhere("NamesFaces", "set02", "5");
    LoadLanguage(Language::German);
    EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2")) << "the choice the failed save did not write";
    EXPECT_EQ(inFile("NamesFaces", "set02"), QStringLiteral("5"));
    EXPECT_EQ(inFile("Ayarlar", "language"), QStringLiteral("2"));
    EXPECT_EQ(messages.size(), 1);
}

// A message waits for the user: it is shown once the start's or the save's
// turn has ended, so that another copy takes its turn while it is open.
TEST_F(SettingsCopiesTest, AMessageIsShownOnlyOnceTheTurnHasEnded)
{
    const QByteArray damaged = "<?xml version='1.0' encoding='iso-8859-9'?>\n<Ayarlar language=\"5\">\n<SpeedCa";
    const struct {
        const char* what;
        bool atStart;
    } cases[] = {
        {"a damaged file found at the start", true},
        {"a file damaged while the program runs, found at a save", false},
    };
    talvendo::testing::setTurnPatience(std::chrono::milliseconds(50));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        resetAppState();
        if (!c.atStart)
            LoadSettings();
        write(QStringLiteral("settings.xml"), damaged);
        std::vector<bool> othersTurn;
        const MessageHandler recorder = installMessageHandler([&](const QString& text, const QString&, MessageIcon) {
            messages << text;
            const FileTurn other(settingsPath());
            othersTurn.push_back(other.held());
        });
        if (c.atStart)
            LoadSettings();
        else
            saveSpeedCardsPage(2);
        installMessageHandler(recorder);
        EXPECT_EQ(othersTurn, std::vector<bool>{true}) << "one message, while another copy could take its turn";
        EXPECT_EQ(read(QStringLiteral("settings.xml.bak")), damaged);
    }
}

// Every descriptor the process holds on the folder or a file in it: its
// target, and whether it is closed on exec.
std::map<std::string, bool> descriptorsIn(const QString& folder)
{
    std::map<std::string, bool> found;
    const std::string prefix = QFile::encodeName(folder).toStdString();
    DIR* fds = ::opendir("/proc/self/fd");
    while (const dirent* entry = fds ? ::readdir(fds) : nullptr) {
        char target[4096];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
        const std::string name(target, n > 0 ? static_cast<std::size_t>(n) : 0);
        if (name.rfind(prefix, 0) != 0)
            continue;
        const int flags = ::fcntl(std::atoi(entry->d_name), F_GETFD);
        found[name] = found.contains(name) ? found[name] && (flags & FD_CLOEXEC) : (flags & FD_CLOEXEC) != 0;
    }
    if (fds)
        ::closedir(fds);
    return found;
}

TEST_F(SettingsCopiesTest, NoDescriptorOfASaveIsLeftToWhatTheProgramStarts)
{
    LoadSettings();
    std::map<std::string, bool> held;
    talvendo::testing::setReplacementStepHook([&](talvendo::testing::ReplacementStep step, const QByteArray&) {
        if (step == talvendo::testing::ReplacementStep::BytesWritten)
            held = descriptorsIn(folder.path());
    });
    saveSpeedCardsPage(2);
    const std::string folderName = QFile::encodeName(folder.path()).toStdString();
    ASSERT_TRUE(held.contains(folderName)) << "the turn";
    EXPECT_EQ(held.size(), 2u) << "the turn and the temporary";
    for (const auto& [target, closedOnExec] : held)
        EXPECT_TRUE(closedOnExec) << target;
}

// A line a copy says to the test that started it.
void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// A copy's start: the folder `variable` names, its settings loaded, then
// "started", and the wait until it is told to go on. Whether it was told.
bool startAsTheCopy(const char* variable)
{
    setApplicationFolder(qEnvironmentVariable(variable));
    LoadSettings();
    say("started");
    char told = 0;
    return ::read(STDIN_FILENO, &told, 1) == 1;
}

// Set for the copy that saves its page when told, to its folder.
const char* const copyVariable = "TALVENDO_SETTINGS_COPY";

// The part of the copy: it starts, waits to be told, saves the Speed Cards
// page with the second symbol system, saying so if it has to wait for a
// turn, and ends.
class SettingsCopy : public talvendo::testing::AppFolderFixture {};

TEST_F(SettingsCopy, SavesItsPageWhenTold)
{
    if (!qEnvironmentVariableIsSet(copyVariable))
        GTEST_SKIP() << "run by the copy that SettingsCopiesTest.TwoRunningCopiesTakeTurns starts";
    ASSERT_TRUE(startAsTheCopy(copyVariable));
    bool said = false;
    // However slow the machine, the other copy's turn ends before this one
    // would give up waiting.
    talvendo::testing::setTurnPatience(std::chrono::seconds(60));
    talvendo::testing::setTurnWaitHook([&said] {
        if (!std::exchange(said, true))
            say("waiting");
    });
    saveSpeedCardsPage(2);
    talvendo::testing::setTurnWaitHook({});
    talvendo::testing::setTurnPatience(std::chrono::milliseconds(0));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsCopiesTest, TwoRunningCopiesTakeTurns)
{
    if (qEnvironmentVariableIsSet(copyVariable))
        GTEST_SKIP() << "this is the copy";
    LoadSettings();
    talvendo::testing::ChildCopy copy("SettingsCopy.*", copyVariable, QFile::encodeName(folder.path()));
    ASSERT_TRUE(copy.started());
    ASSERT_TRUE(copy.awaitLine("started")) << copy.output().constData();
    {
        // This copy's turn: the other is told to save, and waits for it.
        const FileTurn turn(settingsPath());
        ASSERT_TRUE(turn.held());
        copy.writeLine("save");
        ASSERT_TRUE(copy.awaitLine("waiting")) << copy.output().constData();
        saveElsewhere("Ayarlar", "language", "2"); // what this copy saves in its turn
    }
    EXPECT_TRUE(copy.passed()) << copy.output().constData();
    EXPECT_EQ(inFile("Ayarlar", "language"), QStringLiteral("2"));
    EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2"));
}

// Set for the copy whose save is slow to reach the disk, to its folder.
const char* const slowCopyVariable = "TALVENDO_SLOW_SETTINGS_COPY";

// The part of that copy: it starts, waits to be told, and saves the Speed
// Cards page with the second symbol system; once its bytes are written it
// says so and holds on, in its turn, until told to go on.
class SlowSettingsCopy : public talvendo::testing::AppFolderFixture {};

TEST_F(SlowSettingsCopy, SavesItsPageSlowlyWhenTold)
{
    if (!qEnvironmentVariableIsSet(slowCopyVariable))
        GTEST_SKIP() << "run by the copy that SettingsCopiesTest.ACopyThatWentAheadKeepsItsSave starts";
    ASSERT_TRUE(startAsTheCopy(slowCopyVariable));
    bool held = false;
    talvendo::testing::setReplacementStepHook([&](talvendo::testing::ReplacementStep step, const QByteArray&) {
        if (step != talvendo::testing::ReplacementStep::BytesWritten || std::exchange(held, true))
            return;
        say("written");
        char go = 0;
        while (go != 'g' && ::read(STDIN_FILENO, &go, 1) == 1) {
        }
    });
    saveSpeedCardsPage(2);
    talvendo::testing::setReplacementStepHook({});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// A copy whose save holds its turn longer than another waits: the other
// goes ahead and saves, and the slow save then takes that in rather than
// undo it.
TEST_F(SettingsCopiesTest, ACopyThatWentAheadKeepsItsSave)
{
    if (qEnvironmentVariableIsSet(slowCopyVariable))
        GTEST_SKIP() << "this is the copy";
    LoadSettings();
    talvendo::testing::ChildCopy copy("SlowSettingsCopy.*", slowCopyVariable, QFile::encodeName(folder.path()));
    ASSERT_TRUE(copy.started());
    ASSERT_TRUE(copy.awaitLine("started")) << copy.output().constData();
    copy.writeLine("save");
    ASSERT_TRUE(copy.awaitLine("written")) << copy.output().constData();
    talvendo::testing::setTurnPatience(std::chrono::milliseconds(50));
    LoadLanguage(Language::German);
    EXPECT_EQ(inFile("Ayarlar", "language"), QStringLiteral("2")) << "this copy went ahead without the turn";
    copy.writeLine("go");
    EXPECT_TRUE(copy.passed()) << copy.output().constData();
    EXPECT_EQ(inFile("Ayarlar", "language"), QStringLiteral("2"));
    EXPECT_EQ(inFile("SpeedCards", "set02"), QStringLiteral("2"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace

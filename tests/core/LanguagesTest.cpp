#include "core/Languages.h"

#include "core/SettingsFile.h"
#include "platform/Xml.h"
#include "support/SettingsFixture.h"

#include <QStringList>
#include <string>
#include <vector>

using namespace talvendo;

namespace {

struct Document {
    pugi::xml_document doc;
    pugi::xml_node text;
    QString operator[](const char* key) const { return xml::text(text.child(key)); }
    QString operator[](const QString& key) const { return (*this)[key.toUtf8().constData()]; }
};

std::unique_ptr<Document> parse(LanguageId language)
{
    auto d = std::make_unique<Document>();
    const QByteArray bytes = languageDocumentText(language);
    QString error;
    EXPECT_TRUE(xml::parseText(d->doc, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &error))
        << "language " << language << ": " << error.toStdString();
    d->text = d->doc.child("Talvendo").child("Text");
    return d;
}

std::vector<std::string> keysOf(const Document& d)
{
    std::vector<std::string> keys;
    for (const auto& child : d.text.children())
        if (child.type() == pugi::node_element)
            keys.emplace_back(child.name());
    return keys;
}

// The 147 keys in their order.
std::vector<std::string> expectedKeys()
{
    std::vector<std::string> keys{"Title"};
    auto range = [&](const char* prefix, int from, int to, std::vector<int> skip = {}) {
        for (int i = from; i <= to; ++i)
            if (std::find(skip.begin(), skip.end(), i) == skip.end())
                keys.push_back(prefix + std::to_string(i));
    };
    range("Category", 1, 14);
    range("SettingsCaption", 0, 61, {21, 22, 46});
    keys.emplace_back("ConsantrationCaption");
    range("ButtonCaption", 1, 15);
    range("Warning", 1, 2);
    range("ResultTitle", 0, 6);
    range("StageCaption", 1, 4);
    range("DateAbbrev", 1, 14);
    range("MonthAbbrev", 1, 12);
    range("Aciklama", 2, 20, {9});
    return keys;
}

TEST(LanguageDocuments, AllSevenCarryTheSameKeysWithText)
{
    const auto keys = expectedKeys();
    ASSERT_EQ(keys.size(), 147u);
    for (LanguageId language = 1; language <= Language::count; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        const auto d = parse(language);
        EXPECT_EQ(keysOf(*d), keys);
        for (const auto& key : keys) {
            const QString text = (*d)[key.c_str()];
            if (language == Language::German && key == "Aciklama5")
                EXPECT_TRUE(text.isEmpty()) << "the German notice leaves row 3 empty";
            else
                EXPECT_FALSE(text.isEmpty()) << key;
            EXPECT_EQ(text, text.trimmed()) << key;
        }
    }
}

TEST(LanguageDocuments, DerivedTextsAgreeWithTheirParts)
{
    for (LanguageId language = 1; language <= Language::count; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        const auto d = parse(language);
        QStringList longDays, shortDays, months;
        for (int i = 1; i <= 7; ++i) {
            longDays << (*d)[QStringLiteral("DateAbbrev%1").arg(i)];
            shortDays << (*d)[QStringLiteral("DateAbbrev%1").arg(i + 7)];
        }
        for (int i = 1; i <= 12; ++i)
            months << (*d)[QStringLiteral("MonthAbbrev%1").arg(i)];
        // The weekday answer buttons and the date texts must be told apart.
        EXPECT_EQ(QStringList(longDays).removeDuplicates(), 0);
        EXPECT_EQ(QStringList(shortDays).removeDuplicates(), 0);
        EXPECT_EQ(QStringList(months).removeDuplicates(), 0);
        EXPECT_EQ((*d)["SettingsCaption33"], longDays.join(QLatin1Char('-')));
        EXPECT_EQ((*d)["SettingsCaption34"], shortDays.join(QLatin1Char('-')));
        const QString may = months[4];
        EXPECT_EQ((*d)["SettingsCaption47"], QStringLiteral("18-05-1972"));
        EXPECT_EQ((*d)["SettingsCaption48"], QStringLiteral("18-%1-1972").arg(may));
        EXPECT_EQ((*d)["SettingsCaption50"], QStringLiteral("05-18-1972"));
        EXPECT_EQ((*d)["SettingsCaption51"], QStringLiteral("%1-18-1972").arg(may));
        EXPECT_EQ((*d)["SettingsCaption52"], QStringLiteral("1972-05-18"));
        EXPECT_EQ((*d)["SettingsCaption53"], QStringLiteral("1972-%1-18").arg(may));
        EXPECT_EQ((*d)["SettingsCaption54"], QStringLiteral("1972-18-05"));
        EXPECT_EQ((*d)["SettingsCaption55"], QStringLiteral("1972-18-%1").arg(may));
        // The notice quotes the button it talks about.
        EXPECT_TRUE((*d)["Aciklama13"].contains((*d)["ButtonCaption8"]));
        EXPECT_TRUE((*d)["Aciklama17"].contains((*d)["ButtonCaption8"]));
        // The page number goes in place of a capital X only in Chinese.
        const bool chinese = language >= Language::ChineseTraditional;
        EXPECT_EQ((*d)["SettingsCaption14"].contains(QLatin1Char('X')), chinese);
    }
    EXPECT_EQ((*parse(Language::ChineseTraditional))["SettingsCaption14"], QString::fromUtf8("第X頁"));
    EXPECT_EQ((*parse(Language::ChineseSimplified))["SettingsCaption14"], QString::fromUtf8("第X页"));
}

TEST(LanguageDocuments, EnglishKeepsTheProgramsOwnWording)
{
    const auto d = parse(Language::English);
    const std::pair<const char*, const char*> quoted[] = {
        {"Title", "TALVENDO COMPETITION SIMULATOR"},
        {"Category13", "NUMBER - SHAPE RECOGNITION"},
        {"Category14", "SPEED 1-DIGIT ADDITION"},
        {"SettingsCaption12", "The last line(s) of the each page"},
        {"ConsantrationCaption", "CONCENTRATION STAGE"},
        {"ButtonCaption8", "START RECALL STAGE"},
        {"Warning2", "Do you want to finish this stage?"},
        {"ResultTitle3", "# of Correct Answers"},
        {"Aciklama3", "ABOUT NAMES and FACES CATEGORY"},
        {"Aciklama12", "ATTENTION !"},
        {"DateAbbrev14", "SU"},
    };
    for (const auto& [key, text] : quoted)
        EXPECT_EQ((*d)[key], QString::fromUtf8(text)) << key;
}

using LanguageLoading = talvendo::testing::AppFolderFixture;

TEST_F(LanguageLoading, ChoosingALanguageStoresItAndLoadsItsCaptions)
{
    LoadSettings();
    LoadLanguage(Language::Turkish);
    EXPECT_EQ(app().languageIndex, Language::Turkish);
    EXPECT_EQ(caption("Category1"), (*parse(Language::Turkish))["Category1"]);
    EXPECT_EQ(caption("Category", 13), (*parse(Language::Turkish))["Category13"]);
    pugi::xml_document file;
    ASSERT_TRUE(xml::loadFile(file, settingsFilePath()));
    EXPECT_EQ(xml::getAttribute(file.child("Ayarlar"), "language"), QStringLiteral("5"));

    // Choosing it again writes the file again and changes nothing else.
    QFile::remove(settingsFilePath());
    LoadLanguage(Language::Turkish);
    EXPECT_TRUE(QFile::exists(settingsFilePath()));
    EXPECT_EQ(caption("Category1"), (*parse(Language::Turkish))["Category1"]);

    LoadLanguage(Language::ChineseTraditional);
    int keys = 0;
    for (const auto& child : app().languageText.children())
        keys += child.type() == pugi::node_element;
    EXPECT_EQ(keys, 147);

    LoadLanguage(9);
    EXPECT_EQ(app().languageIndex, Language::English);
    EXPECT_EQ(caption("ButtonCaption1"), QStringLiteral("BACK"));
}

TEST(LanguageChooser, ListsTheSevenLanguagesNumberedFromZero)
{
    const auto contents = languageChooserContents(Language::ChineseTraditional);
    EXPECT_EQ(contents.listText,
              QString::fromUtf8("#0; English|#1; Deutsch (German)|#2; Español (Spanish)|#3; Français (French)|"
                                "#4; Türkçe (Turkish)|#5; 繁體中文 (Traditional Chinese)|#6; 简体中文(Simplified Chinese)|"));
    EXPECT_EQ(contents.cellText, QString::fromUtf8(" 繁體中文 (Traditional Chinese)"));
    EXPECT_EQ(contents.cellData, 6);
    const auto none = languageChooserContents(0);
    EXPECT_TRUE(none.cellText.isEmpty());
    EXPECT_EQ(none.cellData, 0);
}

} // namespace

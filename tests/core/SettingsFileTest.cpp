#include "core/SettingsFile.h"

#include "platform/Xml.h"
#include "support/SettingsFixture.h"

#include <map>
#include <string>
#include <vector>

using namespace talvendo;

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

Attributes attributesOf(const pugi::xml_node& node)
{
    Attributes list;
    for (const auto& a : node.attributes())
        list.emplace_back(a.name(), a.value());
    return list;
}

// The settings document as it lies in the file.
class SettingsFileTest : public talvendo::testing::AppFolderFixture {
protected:
    pugi::xml_document fileDocument()
    {
        pugi::xml_document doc;
        EXPECT_TRUE(xml::loadFile(doc, path(QStringLiteral("settings.xml"))));
        return doc;
    }
    pugi::xml_node fileElement(pugi::xml_document& doc, CategoryId category)
    {
        return doc.child("Ayarlar").child(categoryName(category));
    }
};

const std::vector<std::pair<std::string, Attributes>> defaultFile{
    {"SpeedCards", {{"set01", "1"}, {"set02", "1"}, {"set03", "1"}, {"set04", "60"}}},
    {"NamesFaces", {{"set01", "1"}, {"set02", "15"}, {"set03", "60"}}},
    {"CalendarDates",
     {{"set01", "1"}, {"set02", "1"}, {"set03", "1"}, {"set04", "1"}, {"set05", "1"}, {"set06", "1"}, {"set07", "60"}}},
    {"MentalAddition", {{"set01", "1"}, {"set02", "1"}, {"set03", "1"}, {"set04", "60"}}},
    {"MentalMultiplication", {{"set01", "1"}, {"set02", "1"}, {"set03", "1"}, {"set04", "60"}}},
    {"MentalSquareRoot", {{"set01", "1"}, {"set02", "60"}}},
    {"NumbersMarathon",
     {{"set01", "2"}, {"set02", "1"}, {"set03", "1"}, {"set04", "1"}, {"set05", "1"}, {"set06", "1"}, {"set07", "60"},
      {"set08", "60"}, {"set09", "2"}}},
    {"BinaryDigits",
     {{"set01", "3"}, {"set02", "1"}, {"set03", "1"}, {"set04", "1"}, {"set05", "1"}, {"set06", "1"}, {"set07", "30"},
      {"set08", "60"}, {"set09", "3"}}},
    {"FlashNumbers", {{"set01", "1"}, {"set02", "1"}, {"set03", "60"}}},
    {"FlashAnzan", {{"set01", "1"}, {"set02", "1"}, {"set03", "60"}}},
    {"SpokenNumbers", {{"set01", "1"}, {"set02", "1"}, {"set03", "60"}}},
    {"MentalDivision", {{"set01", "1"}, {"set02", "3"}, {"set03", "1"}, {"set04", "60"}}},
    {"NumbersAndShapes", {{"set01", "1"}, {"set02", "1"}, {"set03", "60"}}},
};

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsAreWritten)
{
    LoadSettings();
    EXPECT_EQ(app().languageIndex, 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("settings.xml.bak"))));

    EXPECT_TRUE(read(QStringLiteral("settings.xml")).startsWith("<?xml version='1.0' encoding='iso-8859-9'?>"));
    auto doc = fileDocument();
    const auto root = doc.document_element();
    EXPECT_STREQ(root.name(), "Ayarlar");
    EXPECT_EQ(attributesOf(root), (Attributes{{"language", "1"}}));
    std::vector<std::pair<std::string, Attributes>> elements;
    for (const auto& child : root.children())
        elements.emplace_back(child.name(), attributesOf(child));
    EXPECT_EQ(elements, defaultFile);
}

TEST_F(SettingsFileTest, UnusableFilesAreKeptAsBackupAndReplaced)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"another root", "<?xml version='1.0' encoding='iso-8859-9'?><Settings language='5'/>"},
        {"truncated", "<?xml version='1.0' encoding='iso-8859-9'?>\n<Ayarlar language=\"5\">\n<SpeedCards set01=\"2\""},
        {"empty", ""},
        {"not xml", "language=5"},
    };
    // Each bad start keeps its file in a backup of its own.
    const QString backups[] = {"settings.xml.bak", "settings.xml.bak.2", "settings.xml.bak.3", "settings.xml.bak.4"};
    int n = 0;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        resetAppState();
        messages.clear();
        write(QStringLiteral("settings.xml"), bytes);
        LoadSettings();
        EXPECT_EQ(app().languageIndex, 1);
        EXPECT_EQ(read(backups[n]), bytes);
        for (int earlier = 0; earlier < n; ++earlier)
            EXPECT_EQ(read(backups[earlier]), cases[earlier].second) << "an earlier backup is kept";
        ++n;
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(path(backups[n - 1]))) << messages[0].toStdString();
        auto doc = fileDocument();
        EXPECT_EQ(attributesOf(doc.child("Ayarlar")), (Attributes{{"language", "1"}}));
        EXPECT_EQ(attributesOf(fileElement(doc, Category::SpeedCards)), defaultFile[0].second);
    }
}

TEST_F(SettingsFileTest, UnknownContentSurvivesASave)
{
    write(QStringLiteral("settings.xml"),
          "<?xml version='1.0' encoding='iso-8859-9'?>\n"
          "<Ayarlar language=\"5\" theme=\"dark\">"
          "<SpeedCards set01=\"3\" set02=\"2\" set03=\"2\" set04=\"15\" note=\"\xFE\xF0\"/>"
          "<Extra a=\"b\"/>"
          "<NamesFaces set01=\"1\" set02=\"15\" set03=\"60\"/><CalendarDates set01=\"1\" set02=\"1\" set03=\"1\" "
          "set04=\"1\" set05=\"1\" set06=\"1\" set07=\"60\"/><MentalAddition set01=\"1\" set02=\"1\" set03=\"1\" "
          "set04=\"60\"/><MentalMultiplication set01=\"1\" set02=\"1\" set03=\"1\" set04=\"60\"/><MentalSquareRoot "
          "set01=\"1\" set02=\"60\"/><NumbersMarathon set01=\"2\" set02=\"1\" set03=\"1\" set04=\"1\" set05=\"1\" "
          "set06=\"1\" set07=\"60\" set08=\"60\" set09=\"2\"/><BinaryDigits set01=\"3\" set02=\"1\" set03=\"1\" "
          "set04=\"1\" set05=\"1\" set06=\"1\" set07=\"30\" set08=\"60\" set09=\"3\"/></Ayarlar>");
    LoadSettings();
    EXPECT_EQ(app().languageIndex, 5);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("settings.xml.bak"))));
    ASSERT_TRUE(SaveSettingsFile());

    auto doc = fileDocument();
    EXPECT_EQ(xml::getAttribute(doc.child("Ayarlar"), "theme"), QStringLiteral("dark"));
    EXPECT_EQ(xml::getAttribute(doc.child("Ayarlar"), "language"), QStringLiteral("5"));
    EXPECT_EQ(xml::getAttribute(doc.child("Ayarlar").child("Extra"), "a"), QStringLiteral("b"));
    const auto cards = fileElement(doc, Category::SpeedCards);
    EXPECT_EQ(xml::getAttribute(cards, "set01"), QStringLiteral("3"));
    EXPECT_EQ(xml::getAttribute(cards, "note"), QString::fromUtf8("şğ"));
    // The late elements wait for their screens.
    EXPECT_FALSE(fileElement(doc, Category::FlashAnzan));
}

TEST_F(SettingsFileTest, ALoadedFileGetsWhatThePagesNeed)
{
    const struct {
        const char* what;
        const char* language;
        LanguageId expected;
    } languages[] = {{"outside", "language=\"9\"", 1}, {"zero", "language=\"0\"", 1}, {"text", "language=\"tr\"", 1},
                     {"missing", "", 1},                 {"seven", "language=\"7\"", 7}};
    for (const auto& c : languages) {
        SCOPED_TRACE(c.what);
        resetAppState();
        // Only Speed Cards, and that without set02: the rest comes from the defaults.
        write(QStringLiteral("settings.xml"),
              QByteArray("<?xml version='1.0' encoding='iso-8859-9'?><Ayarlar ") + c.language
                  + "><SpeedCards set01=\"2\" set03=\"2\" set04=\"10\"/><FlashAnzan set01=\"2\"/></Ayarlar>");
        LoadSettings();
        EXPECT_EQ(app().languageIndex, c.expected);
        const auto root = app().settingsDoc->child("Ayarlar");
        EXPECT_EQ(xml::getAttribute(root, "language"), QString::number(c.expected));
        EXPECT_EQ(attributesOf(root.child("SpeedCards")),
                  (Attributes{{"set01", "2"}, {"set03", "2"}, {"set04", "10"}, {"set02", "1"}}));
        EXPECT_EQ(attributesOf(root.child("FlashAnzan")), (Attributes{{"set01", "2"}, {"set02", "1"}, {"set03", "60"}}));
        EXPECT_EQ(attributesOf(root.child("BinaryDigits")), defaultFile[7].second);
        EXPECT_FALSE(root.child("FlashNumbers"));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("settings.xml.bak"))));
    }
}

TEST_F(SettingsFileTest, LateElementsAreAddedOnceAndSaved)
{
    write(QStringLiteral("settings.xml"), "<Ayarlar language=\"2\"/>");
    LoadSettings();
    EXPECT_FALSE(AddMissingSettingsElement(Category::SpeedCards)) << "not a late category";
    for (const CategoryId late : {Category::FlashNumbers, Category::FlashAnzan, Category::SpokenNumbers,
                                  Category::MentalDivision, Category::NumbersAndShapes}) {
        EXPECT_TRUE(AddMissingSettingsElement(late)) << late;
        EXPECT_FALSE(AddMissingSettingsElement(late)) << late;
        auto doc = fileDocument();
        const auto& expected = std::find_if(defaultFile.begin(), defaultFile.end(),
                                            [&](const auto& e) { return e.first == categoryName(late); })->second;
        EXPECT_EQ(attributesOf(fileElement(doc, late)), expected) << late;
    }
}

// Every cell reads back distinctly: text "T<row>_<col>", data row * 10 + col.
class DistinctCells : public SettingsCells {
public:
    QString cellText(int row, int column) const override { return QStringLiteral("T%1_%2").arg(row).arg(column); }
    QString cellData(int row, int column) const override { return QString::number(row * 10 + column); }
};

TEST_F(SettingsFileTest, StartStoresEachPageCellIntoItsAttribute)
{
    const struct {
        CategoryId category;
        std::vector<std::string> stored; // set01, set02, ...
    } cases[] = {
        {Category::SpeedCards, {"T0_2", "22", "43", "T6_2"}},
        {Category::NumbersMarathon, {"T0_2", "23", "T4_2", "63", "83", "103", "T12_2", "T14_2", "T0_3"}},
        {Category::BinaryDigits, {"T0_2", "23", "T4_2", "63", "83", "103", "T12_2", "T14_2", "T0_3"}},
        {Category::NamesFaces, {"3", "T2_2", "T4_2"}},
        {Category::FlashNumbers, {"3", "23", "T4_2"}},
        {Category::FlashAnzan, {"3", "23", "T4_2"}},
        {Category::SpokenNumbers, {"3", "23", "T4_2"}},
        {Category::NumbersAndShapes, {"3", "23", "T4_2"}},
        {Category::MentalAddition, {"3", "T2_2", "43", "T6_2"}},
        {Category::MentalMultiplication, {"3", "22", "43", "T6_2"}},
        {Category::MentalSquareRoot, {"3", "T2_2"}},
        {Category::CalendarDates, {"3", "23", "43", "63", "83", "103", "T12_2"}},
        // set02 has no row: it keeps what the file holds.
        {Category::MentalDivision, {"3", "5", "23", "T4_2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        resetAppState();
        QFile::remove(path(QStringLiteral("settings.xml")));
        LoadSettings();
        AddMissingSettingsElement(c.category);
        xml::setAttribute(app().settingsDoc->child("Ayarlar").child("MentalDivision"), "set02", QStringLiteral("5"));
        app().currentCategory = c.category;
        SaveCategorySettings(DistinctCells());

        auto doc = fileDocument();
        Attributes expected;
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            expected.emplace_back("set0" + std::to_string(i + 1), c.stored[i]);
        EXPECT_EQ(attributesOf(fileElement(doc, c.category)), expected);
    }
}

TEST_F(SettingsFileTest, AFailedSaveIsReportedAndTheSettingsStayInMemory)
{
    LoadSettings();
    const QString missingFolder = path(QStringLiteral("gone"));
    setApplicationFolder(missingFolder);
    app().currentCategory = Category::SpeedCards;
    SaveCategorySettings(DistinctCells());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(missingFolder + QStringLiteral("/settings.xml"))) << messages[0].toStdString();
    EXPECT_EQ(xml::getAttribute(app().settingsDoc->child("Ayarlar").child("SpeedCards"), "set01"), QStringLiteral("T0_2"));
}

} // namespace

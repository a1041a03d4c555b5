#include "core/SettingsFile.h"

#include "core/AppState.h"
#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"
#include "platform/Xml.h"

#include <QFile>
#include <array>
#include <map>
#include <string>

namespace talvendo {

namespace {

const char* const settingsFileName = "settings.xml";

std::string attributeName(std::size_t index)
{
    return "set0" + std::to_string(index + 1);
}

// How START turns a cell into an attribute.
enum class Store { Text, DataPlusOne, Data };

struct StoredCell {
    int attribute; // 1 for set01
    Store store;
    int row;
    int column;
};

const std::vector<StoredCell>& storedCells(CategoryId category)
{
    using enum Store;
    static const std::vector<StoredCell> speedCards{{1, Text, 0, 2}, {2, Data, 2, 2}, {3, DataPlusOne, 4, 2}, {4, Text, 6, 2}};
    static const std::vector<StoredCell> digits{{1, Text, 0, 2},        {2, DataPlusOne, 2, 2},  {3, Text, 4, 2},
                                                {4, DataPlusOne, 6, 2}, {5, DataPlusOne, 8, 2},  {6, DataPlusOne, 10, 2},
                                                {7, Text, 12, 2},       {8, Text, 14, 2},        {9, Text, 0, 3}};
    static const std::vector<StoredCell> namesFaces{{1, DataPlusOne, 0, 2}, {2, Text, 2, 2}, {3, Text, 4, 2}};
    static const std::vector<StoredCell> flashLike{{1, DataPlusOne, 0, 2}, {2, DataPlusOne, 2, 2}, {3, Text, 4, 2}};
    static const std::vector<StoredCell> addition{{1, DataPlusOne, 0, 2}, {2, Text, 2, 2}, {3, DataPlusOne, 4, 2}, {4, Text, 6, 2}};
    static const std::vector<StoredCell> multiplication{{1, DataPlusOne, 0, 2}, {2, Data, 2, 2}, {3, DataPlusOne, 4, 2}, {4, Text, 6, 2}};
    static const std::vector<StoredCell> squareRoot{{1, DataPlusOne, 0, 2}, {2, Text, 2, 2}};
    static const std::vector<StoredCell> calendar{{1, DataPlusOne, 0, 2}, {2, DataPlusOne, 2, 2}, {3, DataPlusOne, 4, 2},
                                                  {4, DataPlusOne, 6, 2}, {5, DataPlusOne, 8, 2}, {6, DataPlusOne, 10, 2},
                                                  {7, Text, 12, 2}};
    // set02 of Mental Division has no row: START leaves it as the file holds it.
    static const std::vector<StoredCell> division{{1, DataPlusOne, 0, 2}, {3, DataPlusOne, 2, 2}, {4, Text, 4, 2}};
    static const std::vector<StoredCell> none;

    switch (category) {
    case Category::SpeedCards: return speedCards;
    case Category::NumbersMarathon:
    case Category::BinaryDigits: return digits;
    case Category::NamesFaces: return namesFaces;
    case Category::FlashNumbers:
    case Category::FlashAnzan:
    case Category::SpokenNumbers:
    case Category::NumbersAndShapes: return flashLike;
    case Category::MentalAddition: return addition;
    case Category::MentalMultiplication: return multiplication;
    case Category::MentalSquareRoot: return squareRoot;
    case Category::CalendarDates: return calendar;
    case Category::MentalDivision: return division;
    default: return none;
    }
}

pugi::xml_node settingsRoot()
{
    return app().settingsDoc ? app().settingsDoc->child("Ayarlar") : pugi::xml_node();
}

pugi::xml_node appendCategoryElement(pugi::xml_node root, CategoryId category)
{
    auto element = root.append_child(categoryName(category));
    const auto& defaults = settingsDefaults(category);
    for (std::size_t i = 0; i < defaults.size(); ++i)
        element.append_attribute(attributeName(i).c_str()) = defaults[i];
    return element;
}

// Language 1 to 7 from the attribute's text, 0 when it is anything else.
LanguageId storedLanguage(const pugi::xml_node& root)
{
    bool ok = false;
    const int value = xml::getAttribute(root, "language").trimmed().toInt(&ok);
    return ok && value >= 1 && value <= Language::count ? static_cast<LanguageId>(value) : LanguageId{0};
}

// A file the program did not write itself may lack what the pages and stage
// windows rely on; add it from the defaults and keep everything else.
void completeLoadedSettings(pugi::xml_node root)
{
    if (storedLanguage(root) == 0)
        xml::setAttribute(root, "language", std::string_view("1"));
    for (const CategoryId category : settingsFileOrder()) {
        auto element = root.child(categoryName(category));
        if (!element) {
            if (!isLateSettingsCategory(category))
                appendCategoryElement(root, category);
            continue;
        }
        const auto& defaults = settingsDefaults(category);
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            const std::string name = attributeName(i);
            if (!element.attribute(name.c_str()))
                element.append_attribute(name.c_str()) = defaults[i];
        }
    }
}

void reportFileProblem(const QString& text)
{
    showMessage(text, QStringLiteral("Talvendo"), MessageIcon::Stop);
}

// Keeps an unusable settings file beside the new one instead of losing it.
void keepUnusableFile(const QString& path)
{
    if (!QFile::exists(path))
        return;
    const QString backup = path + QStringLiteral(".bak");
    QFile::remove(backup);
    QFile original(path);
    if (!original.copy(backup))
        reportFileProblem(QStringLiteral("The settings file '%1' could not be read and could not be kept as '%2': %3")
                              .arg(path, backup, original.errorString()));
}

} // namespace

const std::vector<const char*>& settingsDefaults(CategoryId category)
{
    static const std::map<CategoryId, std::vector<const char*>> defaults{
        {Category::SpeedCards, {"1", "1", "1", "60"}},
        {Category::NamesFaces, {"1", "15", "60"}},
        {Category::CalendarDates, {"1", "1", "1", "1", "1", "1", "60"}},
        {Category::MentalAddition, {"1", "1", "1", "60"}},
        {Category::MentalMultiplication, {"1", "1", "1", "60"}},
        {Category::MentalSquareRoot, {"1", "60"}},
        {Category::NumbersMarathon, {"2", "1", "1", "1", "1", "1", "60", "60", "2"}},
        {Category::BinaryDigits, {"3", "1", "1", "1", "1", "1", "30", "60", "3"}},
        {Category::FlashNumbers, {"1", "1", "60"}},
        {Category::FlashAnzan, {"1", "1", "60"}},
        {Category::SpokenNumbers, {"1", "1", "60"}},
        {Category::MentalDivision, {"1", "3", "1", "60"}},
        {Category::NumbersAndShapes, {"1", "1", "60"}},
    };
    static const std::vector<const char*> none;
    const auto it = defaults.find(category);
    return it == defaults.end() ? none : it->second;
}

const std::vector<CategoryId>& settingsFileOrder()
{
    static const std::vector<CategoryId> order{
        Category::SpeedCards,      Category::NamesFaces,       Category::CalendarDates, Category::MentalAddition,
        Category::MentalMultiplication, Category::MentalSquareRoot, Category::NumbersMarathon, Category::BinaryDigits,
        Category::FlashNumbers,    Category::FlashAnzan,       Category::SpokenNumbers, Category::MentalDivision,
        Category::NumbersAndShapes,
    };
    return order;
}

bool isLateSettingsCategory(CategoryId category)
{
    return category == Category::FlashNumbers || category == Category::FlashAnzan
        || category == Category::SpokenNumbers || category == Category::MentalDivision
        || category == Category::NumbersAndShapes;
}

QString settingsFilePath()
{
    return applicationFile(QString::fromLatin1(settingsFileName));
}

void LoadSettings()
{
    app().settingsDoc = std::make_unique<pugi::xml_document>();
    const QString path = settingsFilePath();
    if (xml::loadFile(*app().settingsDoc, path)) {
        auto root = app().settingsDoc->document_element();
        if (root && std::string_view(root.name()) == "Ayarlar") {
            completeLoadedSettings(root);
            app().languageIndex = storedLanguage(root);
            return;
        }
    }
    keepUnusableFile(path);
    CreateDefaultSettings();
}

void CreateDefaultSettings()
{
    app().settingsDoc = std::make_unique<pugi::xml_document>();
    auto& doc = *app().settingsDoc;
    xml::appendProcessingInstruction(doc);
    auto root = doc.append_child("Ayarlar");
    root.append_attribute("language") = "1";
    app().languageIndex = Language::English;
    for (const CategoryId category : settingsFileOrder())
        appendCategoryElement(root, category);
    SaveSettingsFile();
}

bool SaveSettingsFile()
{
    if (!app().settingsDoc)
        return false;
    const QString path = settingsFilePath();
    QString error;
    if (xml::saveFile(*app().settingsDoc, path, &error))
        return true;
    reportFileProblem(QStringLiteral("The settings could not be saved to '%1': %2").arg(path, error));
    return false;
}

bool AddMissingSettingsElement(CategoryId category)
{
    auto root = settingsRoot();
    if (!root || !isLateSettingsCategory(category) || root.child(categoryName(category)))
        return false;
    appendCategoryElement(root, category);
    SaveSettingsFile();
    return true;
}

void SaveCategorySettings(const SettingsCells& cells)
{
    const CategoryId category = app().currentCategory;
    if (const char* name = categoryName(category)) {
        auto root = settingsRoot();
        auto element = root.child(name);
        if (!element)
            element = root.append_child(name);
        for (const StoredCell& cell : storedCells(category)) {
            QString value;
            switch (cell.store) {
            case Store::Text: value = cells.cellText(cell.row, cell.column); break;
            case Store::Data: value = cells.cellData(cell.row, cell.column); break;
            case Store::DataPlusOne:
                value = QString::number(cells.cellData(cell.row, cell.column).trimmed().toLongLong() + 1);
                break;
            }
            xml::setAttribute(element, attributeName(static_cast<std::size_t>(cell.attribute - 1)).c_str(), value);
        }
    }
    SaveSettingsFile();
}

} // namespace talvendo

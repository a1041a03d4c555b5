#include "core/SettingsFile.h"

#include "core/AppState.h"
#include "platform/ApplicationFolder.h"
#include "platform/AtomicFile.h"
#include "platform/FileTurn.h"
#include "platform/Messages.h"
#include "platform/PlainFile.h"
#include "platform/Xml.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>

namespace talvendo {

namespace {

const char* const settingsFileName = "settings.xml";

// The program writes about a kilobyte; a settings file of more than this is
// no settings file, and is neither read nor copied.
constexpr qint64 settingsFileSizeLimit = 1024 * 1024;

// What the program may add to a loaded file during a run: the late elements
// and the short values START writes, a few hundred bytes, with room to spare.
// A file is used only if, written back, it still fits the limit with this
// added, so that whatever the program writes it reads again at the next
// start (and the save itself never writes more than the limit).
constexpr qint64 settingsGrowthAllowance = 8 * 1024;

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

// The start and every save hold the settings file's turn through their
// read, their change and their write, so that two copies of the program
// never read one's file while the other writes it. A save within the
// start (its defaults) is made in the start's turn. What is to be told
// meanwhile waits for the turn's end: a message waits for the user, and
// the other copies must not wait with it.
class SettingsTurn {
public:
    SettingsTurn()
    {
        if (depth++ == 0)
            turn.emplace(settingsFilePath());
    }
    ~SettingsTurn()
    {
        if (--depth > 0)
            return;
        turn.reset();
        for (const QString& text : std::exchange(held, {}))
            showMessage(text, QStringLiteral("Talvendo"), MessageIcon::Stop);
    }
    SettingsTurn(const SettingsTurn&) = delete;
    SettingsTurn& operator=(const SettingsTurn&) = delete;

    // Shows `text` now outside a turn, and at the turn's end within one.
    static void tell(const QString& text)
    {
        if (depth > 0)
            held << text;
        else
            showMessage(text, QStringLiteral("Talvendo"), MessageIcon::Stop);
    }

private:
    static inline int depth = 0;
    static inline std::optional<FileTurn> turn;
    static inline QStringList held;
};

// A problem with the files is shown once a run, however often it recurs.
void reportFileProblem(const QString& text)
{
    QStringList& shown = app().reportedFileProblems;
    if (shown.contains(text))
        return;
    shown << text;
    SettingsTurn::tell(text);
}

// Keeps an unusable settings file beside the new one instead of losing it:
// settings.xml.bak, or the first free of settings.xml.bak.2, .bak.3 ... A
// name is free only where nothing at all has it, not even a link that
// leads nowhere, so that an earlier backup, or a file a link leads to, is
// never written over. What is kept is the file as it was judged: the bytes
// that were read, with its permissions; a file too large to be read is
// renamed instead. A link in the file's place is the user's and stays
// where it is: the bytes read through it are kept, and a file too large
// at its end is left alone. The backup's path, or empty when the file
// could not be kept.
QString keepUnusableFile(const QString& path, const PlainFileBytes& judged)
{
    if (judged.tooLarge) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return {};
    } else if (!judged.read()) {
        return {};
    }
    const std::string_view bytes(judged.bytes.constData(), static_cast<std::size_t>(judged.bytes.size()));
    for (int n = 1; n <= 999; ++n) {
        const QString backup = path + (n == 1 ? QStringLiteral(".bak") : QStringLiteral(".bak.%1").arg(n));
        const int failure =
            judged.tooLarge ? renameToFreeName(path, backup) : writeNewFile(backup, bytes, judged.mode);
        if (failure == 0)
            return backup;
        if (failure != EEXIST)
            return {};
    }
    return {};
}

// Reads the settings of a file's bytes into `doc`, with what the file lacks
// added; false, with `why`, where the file cannot be used.
bool judgeSettingsFile(const PlainFileBytes& file, pugi::xml_document& doc, QString& why)
{
    // What was not read says why: a folder, a pipe or a device of that name
    // is never opened (a pipe would hold the start up for good), and what
    // the system cannot follow (a loop of links, a chain longer than it
    // follows) is told in its own words.
    if (file.tooLarge) {
        why = QStringLiteral("it is larger than any settings file");
        return false;
    }
    if (!file.read()) {
        why = file.why;
        return false;
    }
    if (!xml::parseFileBytes(doc, std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())),
                             &why))
        return false;
    auto root = doc.document_element();
    if (std::string_view(root.name()) != "Ayarlar") {
        why = QStringLiteral("its root element is not Ayarlar");
        return false;
    }
    completeLoadedSettings(root);
    // Escaping and indentation can make the file larger when it is written
    // back (a value of quotes grows sixfold).
    const qint64 written = xml::namesFitLatin5(doc) ? static_cast<qint64>(xml::bytesThatReadBack(doc).size()) : 0;
    if (written == 0)
        why = QStringLiteral("it holds what cannot be written back");
    else if (written > settingsFileSizeLimit - settingsGrowthAllowance)
        why = QStringLiteral("written back, it would be larger than any settings file");
    return why.isEmpty();
}

pugi::xml_node buildDefaults(pugi::xml_document& doc)
{
    doc.reset();
    xml::appendProcessingInstruction(doc);
    auto root = doc.append_child("Ayarlar");
    root.append_attribute("language") = "1";
    for (const CategoryId category : settingsFileOrder())
        appendCategoryElement(root, category);
    return root;
}

// The defaults in memory, in the language they name.
void useDefaults()
{
    buildDefaults(*app().settingsDoc);
    app().languageIndex = Language::English;
}

// The start could neither use the settings file nor put the defaults in its
// place: the defaults, never saved this run.
void runOnUnsavedDefaults()
{
    app().settingsWriteBlocked = true;
    useDefaults();
}

QString saveFailure(const QString& path, const QString& error)
{
    return QStringLiteral("The settings could not be saved to '%1': %2").arg(path, error);
}

// What this copy now knows the file holds, and the settings it took from it.
void remember(std::optional<QByteArray> fileBytes, const pugi::xml_document& settings)
{
    AppState& state = app();
    state.settingsFileSeen = std::move(fileBytes);
    if (!state.settingsSeen)
        state.settingsSeen = std::make_unique<pugi::xml_document>();
    state.settingsSeen->reset(settings);
}

// Says once what became of an unusable file found at the start (the
// defaults take its place) or at a save (this run's settings do): not kept
// (`backup` empty), and then not written over; or kept, and replaced, or not
// replaced for `saveError`.
enum class Found { AtStart, AtSave };
void tellOfUnusableFile(Found when, const QString& path, const QString& why, const QString& backup,
                        const QString& saveError)
{
    const bool atStart = when == Found::AtStart;
    const QString unreadable = atStart ? QStringLiteral("could not be read") : QStringLiteral("could no longer be read");
    const QString settings = atStart ? QStringLiteral("the default settings") : QStringLiteral("the settings of this run");
    if (backup.isEmpty()) {
        reportFileProblem(QStringLiteral("The settings file '%1' %2 (%3) and could not be kept. ").arg(path, unreadable, why)
                          + (atStart ? QStringLiteral("The program runs on the default settings and leaves the file "
                                                      "as it is.")
                                     : QStringLiteral("The settings of this run are not saved in its place, and the "
                                                      "file is left as it is.")));
        return;
    }
    if (saveError.isEmpty()) {
        reportFileProblem(QStringLiteral("The settings file '%1' %2 (%3). It has been kept as '%4' and %5 take its "
                                         "place.")
                              .arg(path, unreadable, why, backup, settings));
        return;
    }
    // One message for the whole of it; the same failure at a later save has
    // been told.
    app().reportedFileProblems << saveFailure(path, saveError);
    reportFileProblem(QStringLiteral("The settings file '%1' %2 (%3). It has been kept as '%4', and %5 could not be "
                                     "saved in its place (%6).")
                          .arg(path, unreadable, why, backup, settings, saveError));
}

bool sameBytes(const QByteArray& a, std::string_view b)
{
    return QByteArrayView(a) == QByteArrayView(b.data(), static_cast<qsizetype>(b.size()));
}

// An unusable file a save found and kept: why it could not be used, and
// the backup's path.
struct KeptFile {
    QString why;
    QString backup;
};

// What one try at a save came to.
enum class SaveTry { Saved, Failed, FileChangedMeanwhile };

// One try at writing settingsDoc to the file: read it, take in what
// another copy or a hand edit changed there since this copy last read or
// wrote it (except what the user chose here, and what this copy changed
// itself), or keep it where it became unusable, and write, unless the file
// changes again before the write takes its place. A file as this copy
// left it is read once, as the comparison that spares writing unchanged
// bytes always read it.
SaveTry trySave(const QString& path, QString* error, std::vector<KeptFile>& kept)
{
    AppState& state = app();
    const PlainFileBytes file = readPlainFile(path, settingsFileSizeLimit);
    const bool changed =
        state.settingsSeen && (file.tooLarge || (file.read() && state.settingsFileSeen != file.bytes));
    // How the file must still look when the write takes its place: as read,
    // or still not there. A file that could not be read is compared first,
    // as ever.
    std::optional<FileStamp> asRead;
    if (file.read() || (file.stamp && !file.stamp->exists))
        asRead = file.stamp;
    if (changed) {
        pugi::xml_document theirs;
        QString why;
        if (judgeSettingsFile(file, theirs, why)) {
            takeInOtherChanges(state.settingsDoc->document_element(), state.settingsSeen->document_element(),
                               theirs.document_element(), state.settingsChosen);
            remember(file.bytes, theirs);
        } else {
            const QString backup = keepUnusableFile(path, file);
            if (backup.isEmpty()) {
                tellOfUnusableFile(Found::AtSave, path, why, backup, {});
                return SaveTry::Failed;
            }
            kept.push_back({why, backup});
            // Its bytes were read, and are kept; the settings last seen
            // stay the ones last read or written, so that what this copy
            // changed since stays its own should the write fail.
            state.settingsFileSeen = file.read() ? std::optional(file.bytes) : std::nullopt;
            if (file.tooLarge)
                asRead = FileStamp{}; // renamed to the backup
        }
    }
    const std::string bytes = xml::bytesToSave(*state.settingsDoc, error, settingsFileSizeLimit);
    if (bytes.empty())
        return SaveTry::Failed;
    if (!(file.read() && sameBytes(file.bytes, bytes))) {
        if (!asRead) {
            if (!replaceFileContents(path, bytes, error))
                return SaveTry::Failed;
        } else {
            switch (replaceFileIfUnchanged(path, bytes, *asRead, error)) {
            case Replacement::Made: break;
            case Replacement::Failed: return SaveTry::Failed;
            case Replacement::FileChangedMeanwhile: return SaveTry::FileChangedMeanwhile;
            }
        }
    }
    remember(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), *state.settingsDoc);
    state.settingsChosen.clear();
    return SaveTry::Saved;
}

// How often a save reads the file again, where another copy saved it
// between this save's read and its write, before it gives up.
constexpr int saveTries = 5;

// Writes settingsDoc to the file in this copy's turn; false with the reason
// when it could not, false and no reason when saves are blocked for the run
// or the problem has been told. Another copy that went ahead without
// waiting for the turn, or whose turn this copy did not wait out, may save
// between this save's read and its write: what it saved is then taken in
// and the save made again, so that whichever save lands last holds both.
// A file that became unusable is kept first, and one that cannot be kept
// is not written over.
bool writeSettings(QString* error)
{
    AppState& state = app();
    if (!state.settingsDoc || state.settingsWriteBlocked)
        return false;
    const QString path = settingsFilePath();
    const SettingsTurn turn;
    std::vector<KeptFile> kept;
    SaveTry outcome = SaveTry::FileChangedMeanwhile;
    for (int n = 0; n < saveTries && outcome == SaveTry::FileChangedMeanwhile; ++n)
        outcome = trySave(path, error, kept);
    if (outcome == SaveTry::FileChangedMeanwhile)
        *error = QStringLiteral("another program saved it again each time before this save could take its place");
    const bool saved = outcome == SaveTry::Saved;
    for (const KeptFile& file : kept)
        tellOfUnusableFile(Found::AtSave, path, file.why, file.backup, saved ? QString() : *error);
    if (!kept.empty())
        error->clear();
    return saved;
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
    AppState& state = app();
    state.settingsDoc = std::make_unique<pugi::xml_document>();
    state.settingsFileSeen.reset();
    state.settingsSeen.reset();
    const QString path = settingsFilePath();
    if (path.isEmpty()) {
        // No folder of the program to read from or save to, and no other
        // folder is taken for it.
        runOnUnsavedDefaults();
        reportFileProblem(applicationFolderProblem());
        return;
    }
    // The read, the judgement, the keeping and the replacement are this
    // copy's alone: another copy starting on the same damaged file keeps
    // it once, and what is kept is the file that was judged.
    const SettingsTurn turn;
    removeUnfinishedSaves(path);
    const PlainFileBytes file = readPlainFile(path, settingsFileSizeLimit);
    if (file.code == ENOENT) {
        // The first start: the defaults, saved.
        CreateDefaultSettings();
        return;
    }
    QString why;
    if (judgeSettingsFile(file, *state.settingsDoc, why)) {
        state.languageIndex = storedLanguage(state.settingsDoc->document_element());
        remember(file.bytes, *state.settingsDoc);
        return;
    }
    const QString backup = keepUnusableFile(path, file);
    if (backup.isEmpty()) {
        runOnUnsavedDefaults();
        tellOfUnusableFile(Found::AtStart, path, why, backup, {});
        return;
    }
    useDefaults();
    remember(file.read() ? std::optional(file.bytes) : std::nullopt, *state.settingsDoc);
    QString error;
    writeSettings(&error);
    tellOfUnusableFile(Found::AtStart, path, why, backup, error);
}

void CreateDefaultSettings()
{
    app().settingsDoc = std::make_unique<pugi::xml_document>();
    useDefaults();
    // No file was read: should one be there at the save, what it holds is
    // taken in wherever the defaults are unchanged.
    remember(std::nullopt, *app().settingsDoc);
    SaveSettingsFile();
}

bool SaveSettingsFile()
{
    QString error;
    if (writeSettings(&error))
        return true;
    if (!error.isEmpty())
        reportFileProblem(saveFailure(settingsFilePath(), error));
    return false;
}

namespace {

// takeInOtherChanges at any depth: `chosen` holds only for the root and the
// elements directly in it.
void takeIn(pugi::xml_node mine, pugi::xml_node seen, pugi::xml_node file, const SettingsChoices* chosen)
{
    for (const pugi::xml_attribute theirs : file.attributes()) {
        pugi::xml_attribute own = mine.attribute(theirs.name());
        if (!own) {
            mine.append_attribute(theirs.name()) = theirs.value();
            continue;
        }
        if (chosen && chosen->contains({mine.name(), theirs.name()}))
            continue;
        const pugi::xml_attribute before = seen.attribute(theirs.name());
        if (before && std::strcmp(before.value(), own.value()) == 0)
            own.set_value(theirs.value());
    }
    // Elements are found by name, as every reader finds them: the first of
    // each name.
    const bool root = mine.parent().type() == pugi::node_document;
    std::set<std::string_view> taken;
    for (const pugi::xml_node theirs : file.children()) {
        if (theirs.type() != pugi::node_element || !taken.insert(theirs.name()).second)
            continue;
        if (pugi::xml_node own = mine.child(theirs.name()))
            takeIn(own, seen.child(theirs.name()), theirs, root ? chosen : nullptr);
        else
            mine.append_copy(theirs);
    }
}

} // namespace

void takeInOtherChanges(pugi::xml_node mine, pugi::xml_node seen, pugi::xml_node file, const SettingsChoices& chosen)
{
    takeIn(mine, seen, file, &chosen);
}

bool AddMissingSettingsElement(CategoryId category)
{
    auto root = settingsRoot();
    if (!root || !isLateSettingsCategory(category) || root.child(categoryName(category)))
        return false;
    appendCategoryElement(root, category);
    // The defaults are no choice of this copy's: where another copy has
    // added the element and saved its page meanwhile, the save takes its
    // values in.
    if (app().settingsSeen) {
        auto seen = app().settingsSeen->child("Ayarlar");
        if (seen && !seen.child(categoryName(category)))
            appendCategoryElement(seen, category);
    }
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
            const std::string attribute = attributeName(static_cast<std::size_t>(cell.attribute - 1));
            xml::setAttribute(element, attribute.c_str(), value);
            // The page as it shows is what the user chose, touched or not.
            app().settingsChosen.insert({name, attribute});
        }
    }
    SaveSettingsFile();
}

} // namespace talvendo

#include "core/CompetitionDocument.h"

#include "core/AppState.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Xml.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace talvendo {

namespace {

// The 91 levels: digits per number (one character a level), count of
// numbers and tenths of a second per number (two characters a level).
constexpr std::string_view levelDigits =
    "1111111111111112222222222222222222222233333333333333333333444444444444444444444444455556666";
constexpr std::string_view levelCounts =
    "10152025406010152025401015202505101520254005101520250510152005101520051015200305101503051015030510150305101503"
    "051015020406081002040608100204060810020406081002040608100406081004060810";
constexpr std::string_view levelTenths =
    "05050505050504040404040303030310101010101008080808080606060604040404030303031010101008080808060606060404040403"
    "030303101010101008080808080606060606040404040403030303030505050506060606";

static_assert(levelDigits.size() == flashAnzanLevelCount);
static_assert(levelCounts.size() == 2 * flashAnzanLevelCount);
static_assert(levelTenths.size() == 2 * flashAnzanLevelCount);

int twoDigits(std::string_view s, int level)
{
    const auto i = static_cast<std::size_t>(2 * level - 2);
    return (s[i] - '0') * 10 + (s[i + 1] - '0');
}

std::string numbered(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

pugi::xml_node appendSlot(pugi::xml_node parent, const std::string& name, std::initializer_list<const char*> attributes)
{
    auto slot = parent.append_child(name.c_str());
    for (const char* a : attributes)
        slot.append_attribute(a) = "";
    return slot;
}

// The categories in document order with their numbered slots.
struct Layout {
    CategoryId category;
    const char* prefix;
    int count;
    std::initializer_list<const char*> attributes;
};

const std::initializer_list<const char*> questionAnswer{"soru", "cevap"};

} // namespace

FlashAnzanLevel flashAnzanLevel(int level)
{
    FlashAnzanLevel l;
    l.hane = levelDigits[static_cast<std::size_t>(level - 1)] - '0';
    l.islem = twoDigits(levelCounts, level);
    l.hiz = static_cast<float>(twoDigits(levelTenths, level) / 10.0);
    const double hiz = l.hiz;
    const double points = l.hane * l.islem * std::pow(2.0, l.hane - 1) / (hiz * hiz);
    l.puan = static_cast<float>(roundHalfEven(points, 2));
    return l;
}

CompetitionDocument::CompetitionDocument(const QString& decimalSeparator)
{
    build(decimalSeparator);
}

void CompetitionDocument::build(const QString& decimalSeparator)
{
    xml::appendProcessingInstruction(document_);
    auto root = document_.append_child("Talvendo");

    auto addCategory = [&](CategoryId id) {
        auto element = root.append_child(categoryName(id));
        categories_[static_cast<std::size_t>(id)] = element;
        return element;
    };
    auto addNumbered = [&](const Layout& layout) {
        auto element = addCategory(layout.category);
        auto& index = slots_[static_cast<std::size_t>(layout.category)];
        index.reserve(static_cast<std::size_t>(layout.count));
        for (int n = 1; n <= layout.count; ++n)
            index.push_back(appendSlot(element, numbered(layout.prefix, n), layout.attributes));
    };
    auto addRows = [&](CategoryId id, int rows, int columns) {
        auto element = addCategory(id);
        auto& rowIndex = slots_[static_cast<std::size_t>(id)];
        auto& cellIndex = cells_[static_cast<std::size_t>(id)];
        for (int r = 1; r <= rows; ++r) {
            auto row = element.append_child(numbered("Satir_", r).c_str());
            rowIndex.push_back(row);
            auto& rowCells = cellIndex.emplace_back();
            rowCells.reserve(static_cast<std::size_t>(columns));
            for (int c = 1; c <= columns; ++c)
                rowCells.push_back(appendSlot(row, numbered("Soru_", c), questionAnswer));
        }
    };

    addNumbered({Category::SpeedCards, "Kart_", 52, questionAnswer});
    addNumbered({Category::MentalAddition, "Soru_", 10,
                 {"sayi_1", "sayi_2", "sayi_3", "sayi_4", "sayi_5", "sayi_6", "sayi_7", "sayi_8", "sayi_9", "sayi_10",
                  "dogrucevap", "cevap"}});
    addNumbered({Category::MentalMultiplication, "Soru_", 10, {"sayi_1", "sayi_2", "dogrucevap", "cevap"}});
    addNumbered({Category::MentalSquareRoot, "Soru_", 10, {"soru", "dogrucevap", "cevap", "hanesayisi", "puan"}});
    addNumbered({Category::CalendarDates, "Soru_", 125, {"soru", "dogrucevap", "cevap"}});
    addRows(Category::NumbersMarathon, 125, 40);
    addRows(Category::BinaryDigits, 175, 30);
    addNumbered({Category::NamesFaces, "Soru_", 110,
                 {"sex", "name", "surname", "cevapname", "cevapsurname", "fotono", "cevappos"}});
    addNumbered({Category::FlashNumbers, "Soru_", 600, questionAnswer});

    {
        auto element = addCategory(Category::FlashAnzan);
        auto& index = slots_[Category::FlashAnzan];
        operations_.resize(flashAnzanLevelCount);
        for (int level = 1; level <= flashAnzanLevelCount; ++level) {
            const FlashAnzanLevel l = flashAnzanLevel(level);
            auto slot = element.append_child(numbered("Soru_", level).c_str());
            slot.append_attribute("hane") = std::to_string(l.hane).c_str();
            slot.append_attribute("hiz") = singleText(l.hiz, decimalSeparator).toUtf8().constData();
            slot.append_attribute("islem") = std::to_string(l.islem).c_str();
            slot.append_attribute("soru") = "";
            slot.append_attribute("cevap") = "";
            slot.append_attribute("puan") = singleText(l.puan, decimalSeparator).toUtf8().constData();
            auto& ops = operations_[static_cast<std::size_t>(level - 1)];
            for (int n = 1; n <= l.islem; ++n)
                ops.push_back(slot.append_child(numbered("Islem_", n).c_str()));
            index.push_back(slot);
        }
    }

    addNumbered({Category::SpokenNumbers, "Soru_", 600, questionAnswer});
    addNumbered({Category::MentalDivision, "Soru_", 10, {"sayi_1", "sayi_2", "dogrucevap", "cevap"}});

    {
        // Found by their sorupos or hatirlamapos values, not by number.
        auto element = addCategory(Category::NumbersAndShapes);
        for (int n = 0; n < 300; ++n) {
            auto question = appendSlot(element, "Soru", {"sorupos", "sayi", "sekilno", "cevapno", "hatirlamapos"});
            for (int option = 0; option < 6; ++option)
                appendSlot(question, "Siklar", {"sekilno", "optionpos"});
        }
    }
}

pugi::xml_node CompetitionDocument::category(int category) const
{
    if (category < 0 || category >= static_cast<int>(categories_.size()))
        return {};
    return categories_[static_cast<std::size_t>(category)];
}

pugi::xml_node CompetitionDocument::slot(int category, int number) const
{
    if (category < 0 || category >= static_cast<int>(slots_.size()))
        return {};
    const auto& index = slots_[static_cast<std::size_t>(category)];
    if (number < 1 || number > static_cast<int>(index.size()))
        return {};
    return index[static_cast<std::size_t>(number - 1)];
}

pugi::xml_node CompetitionDocument::cell(int category, int row, int column) const
{
    if (category < 0 || category >= static_cast<int>(cells_.size()))
        return {};
    const auto& rows = cells_[static_cast<std::size_t>(category)];
    if (row < 1 || row > static_cast<int>(rows.size()))
        return {};
    const auto& columns = rows[static_cast<std::size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(columns.size()))
        return {};
    return columns[static_cast<std::size_t>(column - 1)];
}

pugi::xml_node CompetitionDocument::operation(int level, int number) const
{
    if (level < 1 || level > static_cast<int>(operations_.size()))
        return {};
    const auto& ops = operations_[static_cast<std::size_t>(level - 1)];
    if (number < 1 || number > static_cast<int>(ops.size()))
        return {};
    return ops[static_cast<std::size_t>(number - 1)];
}

void CreateCompetitionDocument()
{
    app().competitionDoc = std::make_unique<CompetitionDocument>(app().decimalSeparator);
}

} // namespace talvendo

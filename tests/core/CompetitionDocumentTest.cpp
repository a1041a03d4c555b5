#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace talvendo;

namespace {

int countElements(const pugi::xml_node& node, const char* prefix = nullptr)
{
    int n = 0;
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (!prefix || std::string(child.name()).rfind(prefix, 0) == 0)
            ++n;
        n += countElements(child, prefix);
    }
    return n;
}

std::vector<std::string> attributeNames(const pugi::xml_node& node)
{
    std::vector<std::string> names;
    for (const auto& a : node.attributes())
        names.emplace_back(a.name());
    return names;
}

class CompetitionDocumentTest : public ::testing::Test {
protected:
    CompetitionDocument doc{QStringLiteral(".")};
};

TEST_F(CompetitionDocumentTest, SkeletonHasEveryCategoryInOrder)
{
    const auto root = doc.root();
    ASSERT_TRUE(root);
    EXPECT_EQ(doc.document().first_child().type(), pugi::node_declaration);
    EXPECT_STREQ(doc.document().first_child().attribute("encoding").value(), "iso-8859-9");

    std::vector<std::string> names;
    for (const auto& child : root.children())
        names.emplace_back(child.name());
    EXPECT_EQ(names, (std::vector<std::string>{"SpeedCards", "MentalAddition", "MentalMultiplication",
                                               "MentalSquareRoot", "CalendarDates", "NumbersMarathon", "BinaryDigits",
                                               "NamesFaces", "FlashNumbers", "FlashAnzan", "SpokenNumbers",
                                               "MentalDivision", "NumbersAndShapes"}));
    EXPECT_EQ(1 + countElements(root), 15343);
    EXPECT_EQ(countElements(root, "Islem_"), 1061);
}

TEST_F(CompetitionDocumentTest, SlotsAndTheirAttributes)
{
    const struct {
        CategoryId category;
        const char* firstSlot;
        const char* lastSlot;
        int count;
        std::vector<std::string> attributes;
    } cases[] = {
        {Category::SpeedCards, "Kart_1", "Kart_52", 52, {"soru", "cevap"}},
        {Category::MentalAddition, "Soru_1", "Soru_10", 10,
         {"sayi_1", "sayi_2", "sayi_3", "sayi_4", "sayi_5", "sayi_6", "sayi_7", "sayi_8", "sayi_9", "sayi_10",
          "dogrucevap", "cevap"}},
        {Category::MentalMultiplication, "Soru_1", "Soru_10", 10, {"sayi_1", "sayi_2", "dogrucevap", "cevap"}},
        {Category::MentalSquareRoot, "Soru_1", "Soru_10", 10, {"soru", "dogrucevap", "cevap", "hanesayisi", "puan"}},
        {Category::CalendarDates, "Soru_1", "Soru_125", 125, {"soru", "dogrucevap", "cevap"}},
        {Category::NamesFaces, "Soru_1", "Soru_110", 110,
         {"sex", "name", "surname", "cevapname", "cevapsurname", "fotono", "cevappos"}},
        {Category::FlashNumbers, "Soru_1", "Soru_600", 600, {"soru", "cevap"}},
        {Category::SpokenNumbers, "Soru_1", "Soru_600", 600, {"soru", "cevap"}},
        {Category::MentalDivision, "Soru_1", "Soru_10", 10, {"sayi_1", "sayi_2", "dogrucevap", "cevap"}},
    };
    for (const auto& c : cases) {
        const auto element = doc.category(c.category);
        ASSERT_STREQ(element.name(), categoryName(c.category));
        const std::string prefix = std::string(c.firstSlot).substr(0, 5); // "Kart_" or "Soru_"
        int count = 0;
        for (const auto& slot : element.children()) {
            ++count;
            EXPECT_EQ(std::string(slot.name()), prefix + std::to_string(count));
            EXPECT_EQ(attributeNames(slot), c.attributes) << slot.name();
            for (const auto& a : slot.attributes())
                EXPECT_STREQ(a.value(), "") << slot.name() << "@" << a.name();
        }
        EXPECT_EQ(count, c.count) << categoryName(c.category);
        EXPECT_STREQ(doc.slot(c.category, 1).name(), c.firstSlot);
        EXPECT_STREQ(doc.slot(c.category, c.count).name(), c.lastSlot);
        EXPECT_FALSE(doc.slot(c.category, c.count + 1));
        EXPECT_FALSE(doc.slot(c.category, 0));
    }
}

TEST_F(CompetitionDocumentTest, DigitRowsHoldFortyOrThirtyCells)
{
    const struct {
        CategoryId category;
        int rows;
        int columns;
    } cases[] = {{Category::NumbersMarathon, 125, 40}, {Category::BinaryDigits, 175, 30}};
    for (const auto& c : cases) {
        int rows = 0;
        for (const auto& row : doc.category(c.category).children()) {
            ++rows;
            EXPECT_EQ(std::string(row.name()), "Satir_" + std::to_string(rows));
            EXPECT_TRUE(attributeNames(row).empty());
            EXPECT_EQ(countElements(row), c.columns) << row.name();
        }
        EXPECT_EQ(rows, c.rows);
        const auto last = doc.cell(c.category, c.rows, c.columns);
        EXPECT_STREQ(last.name(), ("Soru_" + std::to_string(c.columns)).c_str());
        EXPECT_STREQ(last.parent().name(), ("Satir_" + std::to_string(c.rows)).c_str());
        EXPECT_EQ(attributeNames(last), (std::vector<std::string>{"soru", "cevap"}));
        EXPECT_FALSE(doc.cell(c.category, c.rows, c.columns + 1));
        EXPECT_FALSE(doc.cell(c.category, c.rows + 1, 1));
    }
}

TEST_F(CompetitionDocumentTest, NumberShapePairsAreUnnumbered)
{
    const auto element = doc.category(Category::NumbersAndShapes);
    int questions = 0;
    for (const auto& q : element.children()) {
        ++questions;
        EXPECT_STREQ(q.name(), "Soru");
        EXPECT_EQ(attributeNames(q), (std::vector<std::string>{"sorupos", "sayi", "sekilno", "cevapno", "hatirlamapos"}));
        int options = 0;
        for (const auto& o : q.children()) {
            ++options;
            EXPECT_STREQ(o.name(), "Siklar");
            EXPECT_EQ(attributeNames(o), (std::vector<std::string>{"sekilno", "optionpos"}));
        }
        EXPECT_EQ(options, 6);
    }
    EXPECT_EQ(questions, 300);
}

// The points of all 91 levels, in order.
const QStringList expectedPoints = QStringLiteral(
    "40 60 80 100 160 240 62.5 93.75 125 156.25 250 111.11 166.67 222.22 277.78 "
    "20 40 60 80 100 160 31.25 62.5 93.75 125 156.25 55.56 111.11 166.67 222.22 125 250 375 500 "
    "222.22 444.44 666.67 888.89 36 60 120 180 56.25 93.75 187.5 281.25 100 166.67 333.33 500 "
    "225 375 750 1125 400 666.67 1333.33 2000 64 128 192 256 320 100 200 300 400 500 "
    "177.78 355.56 533.33 711.11 888.89 400 800 1200 1600 2000 711.11 1422.22 2133.33 2844.44 3555.56 "
    "1280 1920 2560 3200 2133.33 3200 4266.67 5333.33").split(QLatin1Char(' '));

TEST_F(CompetitionDocumentTest, FlashAnzanLevelsCarryTheirValues)
{
    ASSERT_EQ(expectedPoints.size(), flashAnzanLevelCount);
    const auto element = doc.category(Category::FlashAnzan);
    int level = 0;
    for (const auto& slot : element.children()) {
        ++level;
        EXPECT_EQ(attributeNames(slot), (std::vector<std::string>{"hane", "hiz", "islem", "soru", "cevap", "puan"}));
        EXPECT_EQ(QString::fromUtf8(slot.attribute("puan").value()), expectedPoints[level - 1]) << "level " << level;
        EXPECT_STREQ(slot.attribute("soru").value(), "");
        EXPECT_STREQ(slot.attribute("cevap").value(), "");
        const int count = std::stoi(slot.attribute("islem").value());
        int operations = 0;
        for (const auto& op : slot.children()) {
            ++operations;
            EXPECT_EQ(std::string(op.name()), "Islem_" + std::to_string(operations));
            EXPECT_FALSE(op.first_child()) << "no text";
            EXPECT_FALSE(op.first_attribute());
        }
        EXPECT_EQ(operations, count) << "level " << level;
        EXPECT_EQ(doc.operation(level, count), slot.last_child());
    }
    EXPECT_EQ(level, 91);
}

TEST(CompetitionDocument, LevelTextsFollowTheLocale)
{
    const struct {
        const char* separator;
        int level;
        const char* hane;
        const char* hiz;
        const char* islem;
        const char* puan;
    } cases[] = {
        {".", 1, "1", "0.5", "10", "40"},    {",", 1, "1", "0,5", "10", "40"},
        {",", 7, "1", "0,4", "10", "62,5"},  {".", 16, "2", "1", "5", "20"},
        {".", 27, "2", "0.6", "5", "55.56"}, {",", 27, "2", "0,6", "5", "55,56"},
        {".", 91, "6", "0.6", "10", "5333.33"}, {".", 84, "5", "0.5", "4", "1280"},
    };
    for (const auto& c : cases) {
        const CompetitionDocument doc(QString::fromLatin1(c.separator));
        const auto slot = doc.slot(Category::FlashAnzan, c.level);
        EXPECT_STREQ(slot.attribute("hane").value(), c.hane) << "level " << c.level;
        EXPECT_STREQ(slot.attribute("hiz").value(), c.hiz) << "level " << c.level << " '" << c.separator << "'";
        EXPECT_STREQ(slot.attribute("islem").value(), c.islem) << "level " << c.level;
        EXPECT_STREQ(slot.attribute("puan").value(), c.puan) << "level " << c.level << " '" << c.separator << "'";
    }
}

TEST(CompetitionDocument, CreateReplacesTheSharedDocument)
{
    resetAppState();
    initSharedState(QStringLiteral(","));
    CreateCompetitionDocument();
    ASSERT_TRUE(app().competitionDoc);
    auto* first = app().competitionDoc.get();
    xml::setAttribute(first->slot(Category::SpeedCards, 1), "soru", QStringLiteral("5"));
    CreateCompetitionDocument();
    EXPECT_NE(app().competitionDoc.get(), first);
    EXPECT_STREQ(app().competitionDoc->slot(Category::SpeedCards, 1).attribute("soru").value(), "");
    EXPECT_STREQ(app().competitionDoc->slot(Category::FlashAnzan, 7).attribute("hiz").value(), "0,4");
    resetAppState();
}

} // namespace

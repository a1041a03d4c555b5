#include "categories/namesfaces/NameList.h"

#include "platform/Xml.h"

#include <gtest/gtest.h>

using namespace talvendo;
using namespace talvendo::namesfaces;

namespace {

// The list carried inside the program holds exactly what a run draws, and
// no name is blank or carries a blank that the competitor could not see.
TEST(NameList, TheBuiltInListHoldsExactlyTheNamesARunDraws)
{
    QString error;
    const std::optional<NameList> names = readNameList(&error);
    ASSERT_TRUE(names) << error.toStdString();
    EXPECT_EQ(names->male.size(), 55u);
    EXPECT_EQ(names->female.size(), 55u);
    EXPECT_EQ(names->surnames.size(), 110u);
    for (const auto* list : {&names->male, &names->female, &names->surnames})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const QString& name = (*list)[i];
            EXPECT_FALSE(name.trimmed().isEmpty()) << "entry " << i + 1 << " is blank";
            EXPECT_EQ(name, name.simplified().remove(QLatin1Char(' '))) << "entry " << i + 1 << ": '"
                                                                        << name.toStdString() << "'";
        }
}

std::optional<NameList> parse(const std::string& text, QString* error = nullptr)
{
    pugi::xml_document doc;
    if (!xml::parseText(doc, text, error))
        return std::nullopt;
    return parseNameList(doc, error);
}

std::string names(const char* element, int count, const char* first = "A")
{
    std::string out = std::string("<") + element + ">\n";
    out += std::string("  <Name>") + first + "</Name>\n";
    for (int i = 2; i <= count; ++i)
        out += "  <Name>N" + std::to_string(i) + "</Name>\n";
    return out + "</" + element + ">\n";
}

// Names are taken as written, counted by their elements only, and a list
// too short to draw from is refused rather than read past its end.
TEST(NameList, ReadsNamesAsWrittenAndRefusesListsTooShort)
{
    const std::string good =
        "<NamesFaces>" + names("Erkek", 55, "Ali ") + names("Kadin", 56) + names("Soyad", 110) + "</NamesFaces>";
    const std::optional<NameList> list = parse(good);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->male.front(), QStringLiteral("Ali ")); // the trailing blank stays
    EXPECT_EQ(list->male.size(), 55u);
    EXPECT_EQ(list->female.size(), 56u);
    EXPECT_TRUE(list->complete());

    const struct {
        const char* what;
        std::string text;
    } bad[] = {
        {"no root", "<Names>" + names("Erkek", 55) + names("Kadin", 55) + names("Soyad", 110) + "</Names>"},
        {"short Erkek", "<NamesFaces>" + names("Erkek", 54) + names("Kadin", 55) + names("Soyad", 110) + "</NamesFaces>"},
        {"short Soyad", "<NamesFaces>" + names("Erkek", 55) + names("Kadin", 55) + names("Soyad", 109) + "</NamesFaces>"},
        {"no Kadin", "<NamesFaces>" + names("Erkek", 55) + names("Soyad", 110) + "</NamesFaces>"},
    };
    for (const auto& c : bad) {
        QString error;
        EXPECT_FALSE(parse(c.text, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

} // namespace

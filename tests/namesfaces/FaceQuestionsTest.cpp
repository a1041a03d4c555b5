#include "categories/namesfaces/FaceQuestions.h"

#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace talvendo;
using namespace talvendo::namesfaces;

namespace {

// A draw takes the field under the character r x length and closes the gap.
TEST(DrawPool, TakesTheFieldUnderTheDrawnCharacter)
{
    const struct {
        int width;
        int count;
        double r;
        const char* drawn;
        const char* left;
    } cases[] = {
        {2, 3, 0.0, "01", "0203"},
        {2, 3, 0.5, "02", "0103"},   // k = 4, even: back to 3
        {2, 3, 0.34, "02", "0103"},  // k = 3
        {2, 3, 0.999, "03", "0102"}, // k = 6, the last character
        {3, 3, 0.0, "001", "002003"},
        {3, 3, 0.45, "002", "001003"}, // k = 5, remainder 2: back to 4
        {3, 3, 0.6, "002", "001003"},  // k = 6, remainder 0: back to 4
        {3, 3, 0.7, "003", "001002"},  // k = 7
        {3, 3, 0.99999, "003", "001002"},
    };
    for (const auto& c : cases) {
        DrawPool pool = DrawPool::numbers(c.count, c.width);
        EXPECT_EQ(pool.draw(c.r), c.drawn) << "width " << c.width << " r " << c.r;
        EXPECT_EQ(pool.text(), c.left) << "width " << c.width << " r " << c.r;
    }
    DrawPool sexes = DrawPool::sexes();
    EXPECT_EQ(sexes.fieldsLeft(), 110);
    EXPECT_EQ(sexes.draw(0.5), "F"); // k = 56, an even place
    EXPECT_EQ(sexes.fieldsLeft(), 109);
    EXPECT_EQ(DrawPool::numbers(110, 3).text().substr(0, 9), "001002003");
}

TEST(PhotoSheet, FacesFindTheirPhotoBySexAndNumber)
{
    const struct {
        const char* sex;
        int fotono;
        int photo;
        QRect rect;
    } cases[] = {
        {"M", 1, 1, {0, 0, 120, 140}},
        {"M", 11, 11, {1200, 0, 120, 140}},
        {"M", 12, 12, {0, 140, 120, 140}},
        {"M", 55, 55, {1200, 560, 120, 140}},
        {"F", 1, 56, {0, 700, 120, 140}},
        {"F", 3, 58, {240, 700, 120, 140}},
        {"F", 9, 64, {960, 700, 120, 140}},
        {"F", 55, 110, {1200, 1260, 120, 140}},
        {"F", 0, 0, {}},
        {"M", 56, 0, {}},
        {"", 5, 0, {}},
    };
    for (const auto& c : cases) {
        const int photo = photoNumber(QString::fromLatin1(c.sex), c.fotono);
        EXPECT_EQ(photo, c.photo) << c.sex << " " << c.fotono;
        EXPECT_EQ(photoRect(photo), c.rect) << c.sex << " " << c.fotono;
    }
}

NameList sampleNames()
{
    NameList names;
    for (int i = 1; i <= 55; ++i) {
        names.male.push_back(QStringLiteral("M%1").arg(i));
        names.female.push_back(QStringLiteral("F%1").arg(i));
    }
    for (int i = 1; i <= 110; ++i)
        names.surnames.push_back(QStringLiteral("S%1").arg(i));
    return names;
}

// Position in its list of a sample name ("M7" -> 7).
int listPosition(const QString& name)
{
    return name.mid(1).toInt();
}

bool isPlainNumber(const QString& text)
{
    return !text.isEmpty() && !text.startsWith(QLatin1Char('0')) && text.toInt() > 0;
}

class FaceQuestionsTest : public ::testing::Test {
protected:
    void TearDown() override { randomSource().unfixSeed(); }
    CompetitionDocument doc{QStringLiteral(".")};
};

// Over many seeds: 55 faces of each sex, each sex's photos and first names
// and all surnames and recall places used once, numbers without leading
// zeros, and the attributes in their order.
TEST_F(FaceQuestionsTest, EveryRunUsesEveryPhotoNameAndPlaceOnce)
{
    const NameList names = sampleNames();
    const char* const order[] = {"sex", "name", "surname", "cevapname", "cevapsurname", "fotono", "cevappos"};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        randomSource().fixSeed(seed);
        ASSERT_TRUE(GenerateQuestions(doc, names));
        std::map<char, QSet<int>> photos, firstNames;
        QSet<int> surnames, places;
        int males = 0;
        for (int n = 1; n <= faceCount; ++n) {
            const pugi::xml_node face = doc.slot(Category::NamesFaces, n);
            int i = 0;
            for (const pugi::xml_attribute& a : face.attributes()) {
                if (i < 7) {
                    EXPECT_STREQ(a.name(), order[i]) << "seed " << seed << " face " << n;
                }
                ++i;
            }
            const FaceRecord f = readFace(doc, n);
            ASSERT_TRUE(f.sex == QLatin1String("M") || f.sex == QLatin1String("F")) << f.sex.toStdString();
            const char sex = f.sex.at(0).toLatin1();
            males += sex == 'M';
            EXPECT_TRUE(isPlainNumber(xml::getAttribute(face, "fotono"))) << "seed " << seed << " face " << n;
            EXPECT_TRUE(isPlainNumber(xml::getAttribute(face, "cevappos"))) << "seed " << seed << " face " << n;
            EXPECT_EQ(f.name.at(0).toLatin1(), sex) << "a first name from the other sex's list";
            photos[sex].insert(f.fotono);
            firstNames[sex].insert(listPosition(f.name));
            surnames.insert(listPosition(f.surname));
            places.insert(f.cevappos);
            EXPECT_TRUE(f.cevapname.isEmpty() && f.cevapsurname.isEmpty());
        }
        EXPECT_EQ(males, 55) << "seed " << seed;
        for (char sex : {'M', 'F'}) {
            EXPECT_EQ(photos[sex].size(), 55) << "seed " << seed << " " << sex;
            EXPECT_EQ(firstNames[sex].size(), 55) << "seed " << seed << " " << sex;
            EXPECT_TRUE(photos[sex].contains(1) && photos[sex].contains(55));
        }
        EXPECT_EQ(surnames.size(), 110) << "seed " << seed;
        EXPECT_EQ(places.size(), 110) << "seed " << seed;
        EXPECT_TRUE(places.contains(1) && places.contains(110));
    }
}

// A fixed seed draws the same run; another seed a different one; a new run
// clears the answers typed in the last.
TEST_F(FaceQuestionsTest, ANewRunRedrawsAndClearsTheTypedAnswers)
{
    const NameList names = sampleNames();
    randomSource().fixSeed(7);
    GenerateQuestions(doc, names);
    const FaceRecord first = readFace(doc, 1);
    for (int n = 1; n <= faceCount; ++n) {
        xml::setAttribute(doc.slot(Category::NamesFaces, n), "cevapname", QStringLiteral("typed"));
        xml::setAttribute(doc.slot(Category::NamesFaces, n), "cevapsurname", QStringLiteral("typed"));
    }
    GenerateQuestions(doc, names);
    const FaceRecord again = readFace(doc, 1);
    EXPECT_EQ(again.name, first.name);
    EXPECT_EQ(again.cevappos, first.cevappos);
    for (int n = 1; n <= faceCount; ++n) {
        EXPECT_TRUE(readFace(doc, n).cevapname.isEmpty()) << n;
        EXPECT_TRUE(readFace(doc, n).cevapsurname.isEmpty()) << n;
    }
    randomSource().fixSeed(8);
    GenerateQuestions(doc, names);
    int same = 0;
    for (int n = 1; n <= faceCount; ++n)
        same += readFace(doc, n).cevappos == n;
    EXPECT_LT(same, 20);
}

TEST_F(FaceQuestionsTest, AListTooShortWritesNothing)
{
    NameList names = sampleNames();
    names.surnames.pop_back();
    EXPECT_FALSE(GenerateQuestions(doc, names));
    EXPECT_TRUE(readFace(doc, 1).sex.isEmpty());
}

// The built-in list feeds a run: every surname of the list is used.
TEST_F(FaceQuestionsTest, TheBuiltInListFeedsARun)
{
    const std::optional<NameList> names = readNameList();
    ASSERT_TRUE(names);
    randomSource().fixSeed(3);
    ASSERT_TRUE(GenerateQuestions(doc, *names));
    QSet<QString> surnames;
    for (int n = 1; n <= faceCount; ++n)
        surnames.insert(readFace(doc, n).surname);
    EXPECT_EQ(surnames, QSet<QString>(names->surnames.begin(), names->surnames.end()));
}

// The recall order finds each place's face by number, the first in
// document order; a place no face holds stays 0.
TEST_F(FaceQuestionsTest, RecallOrderFindsEachPlacesFaceByNumber)
{
    for (int n = 1; n <= faceCount; ++n)
        xml::setAttribute(doc.slot(Category::NamesFaces, n), "cevappos", QString::number(faceCount + 1 - n));
    RecallOrder order = recallOrder(doc);
    EXPECT_EQ(order[0], 110);
    EXPECT_EQ(order[109], 1);

    xml::setAttribute(doc.slot(Category::NamesFaces, 5), "cevappos", QStringLiteral("007")); // a number all the same
    xml::setAttribute(doc.slot(Category::NamesFaces, 104), "cevappos", QStringLiteral("7"));  // place 7 twice
    order = recallOrder(doc);
    EXPECT_EQ(order[6], 5);    // the first in document order
    EXPECT_EQ(order[105], 0);  // face 5 gave its place 106 away
    xml::setAttribute(doc.slot(Category::NamesFaces, 1), "cevappos", QStringLiteral("x"));
    EXPECT_EQ(recallOrder(doc)[109], 0);
}

} // namespace

/*
 * Checks flash anzan scoring on a competition document: whether each level's answer is right, the
 * total points as exact hundredths, and how scores, used times and the level grid are formatted.
 * The fixture gives every level a known sum so tests only set answers. A subclass repeats the
 * checks with a comma as decimal separator. The PrintTo overloads make gtest show colours and grid
 * cells readably when a comparison fails.
 */
#include "categories/flashanzan/FlashAnzanScoring.h"

#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "platform/Xml.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace talvendo {
// gtest finds this overload through the type's namespace, so a failed comparison shows the three
// channels instead of raw bytes.
void PrintTo(const Colour& c, std::ostream* os)
{
    *os << "RGB(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ")";
}
namespace flashanzan {
// An empty optional colour prints as the grid's own colour, which is how the expected cells below
// mean "no colour of its own".
void PrintTo(const LevelGridCell& c, std::ostream* os)
{
    *os << '"' << c.text.toStdString() << "\" on ";
    if (c.background)
        PrintTo(*c.background, os);
    else
        *os << "the grid's ground";
    *os << " in ";
    if (c.foreground)
        PrintTo(*c.foreground, os);
    else
        *os << "the grid's text colour";
}
} // namespace flashanzan
} // namespace talvendo

using namespace talvendo;
using namespace talvendo::flashanzan;

namespace {

// A competition document whose levels all have the sum "100" + level, with
// the answers a test types.
class FlashAnzanScoringTest : public ::testing::Test {
protected:
    // Sets each level's soru to 100 + n, e.g. "107" for level 7, so a right answer is always a
    // known sum.
    explicit FlashAnzanScoringTest(const char* separator = ".") : doc(QString::fromLatin1(separator))
    {
        for (int n = 1; n <= flashAnzanLevelCount; ++n)
            level(n).attribute("soru").set_value(sum(n).c_str());
    }
    pugi::xml_node level(int n) const { return doc.slot(Category::FlashAnzan, n); }
    static std::string sum(int n) { return std::to_string(100 + n); }
    void answer(int n, const std::string& text) { level(n).attribute("cevap").set_value(text.c_str()); }
    void answerRight(int n) { answer(n, sum(n)); }
    // The sum with one character before it.
    static std::string prefixed(char first, int n)
    {
        std::string text(1, first);
        text += sum(n);
        return text;
    }

    CompetitionDocument doc;
};

TEST_F(FlashAnzanScoringTest, OnlyTheExactSumIsRight)
{
    // Only text identical to the sum is Right; spaces, a leading zero, a sign, decimals or a
    // thousands separator make it Wrong. An empty cevap is Unanswered, even when soru is empty
    // too.
    const struct {
        const char* soru;
        const char* cevap;
        LevelOutcome outcome;
    } cases[] = {
        {"12", "12", LevelOutcome::Right},         {"12", " 12", LevelOutcome::Wrong},
        {"12", "12 ", LevelOutcome::Wrong},        {"12", "012", LevelOutcome::Wrong},
        {"12", "+12", LevelOutcome::Wrong},        {"12", "12.0", LevelOutcome::Wrong},
        {"1234", "1,234", LevelOutcome::Wrong},    {"1234", "1 234", LevelOutcome::Wrong},
        {"12", "13", LevelOutcome::Wrong},         {"12", "x", LevelOutcome::Wrong},
        {"12", "", LevelOutcome::Unanswered},      {"5432109", "5432109", LevelOutcome::Right},
        {"", "", LevelOutcome::Unanswered},
    };
    // Every case reuses level 1, overwriting both attributes, so no earlier case can leak into the
    // next.
    for (const auto& c : cases) {
        level(1).attribute("soru").set_value(c.soru);
        answer(1, c.cevap);
        EXPECT_EQ(levelOutcome(level(1)), c.outcome) << "soru \"" << c.soru << "\", cevap \"" << c.cevap << "\"";
    }
}

TEST_F(FlashAnzanScoringTest, TheScoreIsTheExactSumOfTheRightLevelsPoints)
{
    // "others" fills every level first, then "answers" overrides single levels, with "=" standing
    // for the level's sum.
    const struct {
        const char* name;
        const char* others; // the answer of every level not listed
        std::map<int, std::string> answers; // "=" types the sum, "0=" the sum after a zero
        std::int64_t hundredths;
        const char* text;
    } cases[] = {
        {"nothing answered", "", {}, 0, "0"},
        {"every level wrong", "0", {}, 0, "0"},
        {"level 1 right", "", {{1, "="}}, 4000, "40"},
        {"levels 1 and 7 right, 2 wrong", "", {{1, "="}, {2, "999"}, {7, "="}}, 10250, "102.5"},
        {"level 27 right", "", {{27, "="}}, 5556, "55.56"},
        {"level 91 right, 90 with a leading zero", "", {{90, "0="}, {91, "="}}, 533333, "5333.33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting all levels at the start of each case clears the answers the previous case set.
        for (int n = 1; n <= flashAnzanLevelCount; ++n)
            answer(n, c.others);
        for (const auto& [n, typed] : c.answers)
            answer(n, typed == "=" ? sum(n) : typed == "0=" ? prefixed('0', n) : typed);
        const FlashAnzanScore score = ScoreAnswers(doc, QStringLiteral("."));
        EXPECT_EQ(score.hundredths, c.hundredths);
        EXPECT_EQ(scoreText(score.hundredths, QStringLiteral(".")), QString::fromLatin1(c.text));
    }
}

TEST_F(FlashAnzanScoringTest, AllLevelsRightScore61778Point22Exactly)
{
    // With every level right, the total is held as the integer 6177822 hundredths, so the text
    // comes out as exactly "61778.22".
    for (int n = 1; n <= flashAnzanLevelCount; ++n)
        answerRight(n);
    const FlashAnzanScore score = ScoreAnswers(doc, QStringLiteral("."));
    EXPECT_EQ(score.hundredths, 6177822);
    EXPECT_EQ(scoreText(score.hundredths, QStringLiteral(".")), QStringLiteral("61778.22"))
        << "a single-precision sum would show 61778.219";
}

// The same fixture with "," as the document's decimal separator.
class FlashAnzanCommaScoringTest : public FlashAnzanScoringTest {
protected:
    FlashAnzanCommaScoringTest() : FlashAnzanScoringTest(",") {}
};

TEST_F(FlashAnzanCommaScoringTest, PointsAndTimesReadInTheLocalesSeparator)
{
    for (int n = 1; n <= flashAnzanLevelCount; ++n)
        answerRight(n);
    // The used time is stored with the comma and read back as 123.5.
    xml::setAttribute(doc.category(Category::FlashAnzan), "used_time", QStringLiteral("123,5"));
    const FlashAnzanScore score = ScoreAnswers(doc, QStringLiteral(","));
    EXPECT_EQ(score.hundredths, 6177822);
    EXPECT_FLOAT_EQ(score.usedTime, 123.5f);
    const ScoreGridTexts texts =
        scoreGridTexts(score, QStringLiteral(","), QStringLiteral("SCORE"), QStringLiteral("Used Time (sec.)"));
    EXPECT_EQ(texts.scoreTitle, QStringLiteral("SCORE"));
    EXPECT_EQ(texts.score, QStringLiteral("61778,22"));
    // The label gets " : " appended, and the time always shows two decimals, so 123.5 becomes
    // "123,50".
    EXPECT_EQ(texts.usedTimeLabel, QStringLiteral("Used Time (sec.) : "));
    EXPECT_EQ(texts.usedTime, QStringLiteral("123,50"));
}

TEST(FlashAnzanScoreText, PlainDecimalsWithoutTrailingZeros)
{
    // The integer part, then the separator and up to two decimals, with trailing zeros dropped: 5
    // gives "0.05", 50 gives "0.5", 4000 gives "40", and 6177800 gives "61778" with no separator.
    const struct {
        std::int64_t hundredths;
        const char* separator;
        const char* text;
    } cases[] = {
        {0, ".", "0"},          {5, ".", "0.05"},       {50, ".", "0.5"},       {4000, ".", "40"},
        {6250, ".", "62.5"},    {5556, ".", "55.56"},   {9375, ",", "93,75"},   {6177822, ".", "61778.22"},
        {6177800, ",", "61778"}, {123456789, ".", "1234567.89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scoreText(c.hundredths, QString::fromLatin1(c.separator)), QString::fromLatin1(c.text))
            << c.hundredths << " hundredths";
}

TEST_F(FlashAnzanScoringTest, TheUsedTimeAlwaysShowsTwoDecimals)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"123.5", "123.50"}, {"1874.13", "1874.13"}, {"0", "0.00"}, {"7", "7.00"}, {"", "0.00"}};
    for (const auto& c : cases) {
        xml::setAttribute(doc.category(Category::FlashAnzan), "used_time", QString::fromLatin1(c.stored));
        const ScoreGridTexts texts =
            scoreGridTexts(ScoreAnswers(doc, QStringLiteral(".")), QStringLiteral("."), QString(), QString());
        EXPECT_EQ(texts.usedTime, QString::fromLatin1(c.shown)) << "used_time \"" << c.stored << "\"";
    }
}

TEST(FlashAnzanLevelGrid, RowsComeInBandsOfHeaderPointsAndSpacer)
{
    const struct {
        int row;
        LevelGridRow kind;
    } kinds[] = {{0, LevelGridRow::BandHeader}, {1, LevelGridRow::Points},      {2, LevelGridRow::Spacer},
                 {3, LevelGridRow::BandHeader}, {20, LevelGridRow::Spacer},     {21, LevelGridRow::BandHeader},
                 {22, LevelGridRow::Points}};
    for (const auto& k : kinds)
        EXPECT_EQ(levelGridRowKind(k.row), k.kind) << "row " << k.row;

    const struct {
        int row;
        int column;
        int level;
    } levels[] = {{0, 1, 1},  {1, 12, 12}, {3, 1, 13},  {4, 5, 17}, {21, 7, 91}, {22, 8, 92},
                  {22, 12, 96}, {1, 0, 0},  {2, 3, 0},   {0, 13, 0}, {23, 1, 0}};
    for (const auto& l : levels)
        EXPECT_EQ(levelGridLevel(l.row, l.column), l.level) << "cell (" << l.row << ", " << l.column << ")";
}

TEST_F(FlashAnzanScoringTest, LevelGridCellsShowNumbersPointsAndOutcomes)
{
    answerRight(1);
    answer(2, "12345");
    // level 3 unanswered
    answerRight(13);
    // The leading space makes level 14 wrong, so its points cell shows "0" on the red ground.
    answer(14, prefixed(' ', 14));
    answerRight(91);
    // Level 90 with an empty answer counts as unanswered, so its cell is empty like level 3's.
    answer(90, "");

    const QString points = QStringLiteral("Points");
    // Header cells share the band colours, and only columns that hold a level carry its number.
    const LevelGridCell header{QString(), colours::bandHeaderGround, colours::bandHeaderText};
    auto headerWith = [&](const char* text) {
        LevelGridCell c = header;
        c.text = QString::fromLatin1(text);
        return c;
    };
    const LevelGridCell empty{};
    const struct {
        int row;
        int column;
        LevelGridCell cell;
    } cases[] = {
        {0, 0, header},
        {0, 1, headerWith("1")},
        {0, 12, headerWith("12")},
        {1, 0, {points, {}, {}}},
        {1, 1, {QStringLiteral("40"), colours::rightGround, {}}},
        {1, 2, {QStringLiteral("0"), colours::wrongGround, {}}},
        {1, 3, empty},
        {2, 0, {QString(), colours::spacerGround, {}}},
        {2, 7, {QString(), colours::spacerGround, {}}},
        {3, 1, headerWith("13")},
        {4, 0, {points, {}, {}}},
        {4, 1, {QStringLiteral("166.67"), colours::rightGround, {}}},
        {4, 2, {QStringLiteral("0"), colours::wrongGround, {}}},
        {21, 0, header},
        {21, 7, headerWith("91")},
        {21, 8, header},
        {21, 12, header},
        {22, 6, empty},
        {22, 7, {QStringLiteral("5333.33"), colours::rightGround, {}}},
        {22, 8, empty},
        {22, 12, empty},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelGridCell(doc, c.row, c.column, points), c.cell) << "cell (" << c.row << ", " << c.column << ")";
}

TEST_F(FlashAnzanCommaScoringTest, PointsCellsShowThePointsAsStored)
{
    answerRight(7);
    // The points text keeps the document's comma, so level 7's 62.5 shows as "62,5".
    EXPECT_EQ(levelGridCell(doc, 1, 7, QString()).text, QStringLiteral("62,5"));
}

} // namespace

/*
 * Tests the Flash Anzan level data, with no window involved. GenerateQuestions fills each level's
 * numbers and stored sum, and the tests check these over several fixed seeds. levelPlan turns a
 * level's stored text into a pace, a number count and traits, and falls back when a value can't be
 * read. haneTraits and flashIntervalMs parse single fields strictly. levelInfoRows and
 * recordAnswer cover what is shown and stored. Seeds are fixed per test and released in TearDown
 * so draws don't leak between tests.
 */
#include "categories/flashanzan/FlashAnzanLevels.h"

#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <string>

using namespace talvendo;
using namespace talvendo::flashanzan;

namespace {

class FlashAnzanLevelsTest : public ::testing::Test {
protected:
    // Without unfixing, a seed fixed by one test would make every later draw in the run repeat it.
    void TearDown() override { randomSource().unfixSeed(); }

    pugi::xml_node level(CompetitionDocument& doc, int n) { return doc.slot(Category::FlashAnzan, n); }
    QString attribute(CompetitionDocument& doc, int n, const char* name) { return xml::getAttribute(level(doc, n), name); }
};

// True only for a non-empty run of ASCII digits; empty text counts as not a number.
bool plainDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The sum of digit strings, column by column, independent of any integer type.
std::string addDigitStrings(const std::string& a, const std::string& b)
{
    // Digits are added from the right, with carry, and each one is put at the front. "95" + "7"
    // gives 2 carry 1, then 9+1 = 10 gives 0 carry 1, then the leftover carry adds 1, so the
    // result is "102". Two empty inputs never loop and return "0".
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int d = da + db + carry;
        sum.insert(sum.begin(), static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    return sum.empty() ? "0" : sum;
}

TEST_F(FlashAnzanLevelsTest, EveryLevelHasItsNumbersAndTheirExactSumOverSeeds)
{
    // These flags are gathered across all seeds, since any one seed may not draw a 1, a 9, or a
    // repeat across a level boundary.
    bool lowestOneDigitSeen = false;
    bool highestOneDigitSeen = false;
    bool levelStartRepeatsLastNumber = false;
    for (const std::uint64_t seed : {1ULL, 7ULL, 42ULL, 2024ULL, 0xDEADBEEFULL, 987654321ULL}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        CompetitionDocument doc{QStringLiteral(".")};
        // A stale answer is planted to show that generating questions clears earlier answers;
        // level 5 is checked like every other level.
        level(doc, 5).attribute("cevap").set_value("stale answer");
        randomSource().fixSeed(seed);
        GenerateQuestions(doc);

        std::string lastOfPrevious;
        for (int n = 1; n <= flashAnzanLevelCount; ++n) {
            SCOPED_TRACE(::testing::Message() << "level " << n);
            const FlashAnzanLevel table = flashAnzanLevel(n);
            std::string sum = "0";
            std::string previous;
            for (int j = 1; j <= table.islem; ++j) {
                const std::string x = doc.operation(n, j).text().get();
                ASSERT_TRUE(plainDigits(x)) << "Islem_" << j << " \"" << x << "\"";
                ASSERT_EQ(x.size(), static_cast<std::size_t>(table.hane)) << "Islem_" << j << " " << x;
                ASSERT_NE(x[0], '0') << "Islem_" << j << " " << x;
                // The no-repeat rule holds only within a level; previous is reset for each level.
                ASSERT_NE(x, previous) << "Islem_" << j << " repeats the number before it";
                if (table.hane == 1) {
                    lowestOneDigitSeen |= x == "1";
                    highestOneDigitSeen |= x == "9";
                }
                // The flag counts only when both levels use the same digit count, since otherwise
                // the numbers could never match.
                if (n > 1 && j == 1 && x == lastOfPrevious && table.hane == flashAnzanLevel(n - 1).hane)
                    levelStartRepeatsLastNumber = true;
                sum = addDigitStrings(sum, x);
                previous = x;
            }
            // An operation node past islem would be flashed as an extra number, so its absence is
            // checked.
            EXPECT_FALSE(doc.operation(n, table.islem + 1)) << "more numbers than islem";
            // The stored answer is checked against the string sum, so a sum too big for an integer
            // type still compares exactly.
            EXPECT_EQ(attribute(doc, n, "soru").toStdString(), sum);
            EXPECT_EQ(attribute(doc, n, "cevap"), QString());
            lastOfPrevious = previous;
        }
    }
    EXPECT_TRUE(lowestOneDigitSeen && highestOneDigitSeen) << "one-digit numbers run from 1 to 9";
    // The expected repeat shows that the no-repeat rule doesn't carry across levels; if it did,
    // this flag would stay false for every seed.
    EXPECT_TRUE(levelStartRepeatsLastNumber) << "a level's first number is not compared with the level before";
}

TEST_F(FlashAnzanLevelsTest, AFixedSeedDrawsTheSameLevelsAndAnotherSeedOthers)
{
    // Each draw builds a fresh document after fixing the seed, so two calls with one seed start
    // from the same state.
    auto draw = [](std::uint64_t seed) {
        randomSource().fixSeed(seed);
        auto doc = std::make_unique<CompetitionDocument>(QStringLiteral("."));
        GenerateQuestions(*doc);
        std::string all;
        for (int n = 1; n <= flashAnzanLevelCount; ++n)
            all += xml::getAttribute(doc->slot(Category::FlashAnzan, n), "soru").toStdString() + ";";
        return all;
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

TEST_F(FlashAnzanLevelsTest, DrawnNumbersStayInTheirRangeAndNeverRepeatTheOneBefore)
{
    randomSource().fixSeed(11);
    const struct {
        int digits;
        std::int64_t low;
        std::int64_t high;
    } cases[] = {{1, 1, 9}, {2, 10, 99}, {3, 100, 999}, {4, 1000, 9999}, {5, 10000, 99999}, {6, 100000, 999999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.digits << " digits");
        const std::vector<std::int64_t> numbers = drawLevelNumbers(c.digits, 5000);
        ASSERT_EQ(numbers.size(), 5000u);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ASSERT_GE(numbers[i], c.low);
            ASSERT_LE(numbers[i], c.high);
            if (i > 0) {
                ASSERT_NE(numbers[i], numbers[i - 1]) << "at " << i;
            }
        }
    }
    // Digit counts outside 1 to 6 are tested at both ends and give no numbers rather than failing.
    EXPECT_TRUE(drawLevelNumbers(0, 3).empty());
    EXPECT_TRUE(drawLevelNumbers(10, 3).empty());
}

TEST_F(FlashAnzanLevelsTest, TheDigitCountSetsAnswerTimeAndFlashFont)
{
    // The answer time is 2 * hane + 3 seconds; the font is 320 up to four digits, then 270 and
    // 220. The parse is strict: a space, a leading zero, empty text or a count outside 1 to 6
    // gives no traits.
    const struct {
        const char* hane;
        std::optional<HaneTraits> traits;
    } cases[] = {
        {"1", HaneTraits{5, 320}},  {"2", HaneTraits{7, 320}},  {"3", HaneTraits{9, 320}},
        {"4", HaneTraits{11, 320}}, {"5", HaneTraits{13, 270}}, {"6", HaneTraits{15, 220}},
        {"0", std::nullopt},        {"7", std::nullopt},        {"", std::nullopt},
        {" 1", std::nullopt},       {"01", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(haneTraits(QString::fromLatin1(c.hane)), c.traits) << "hane \"" << c.hane << "\"";
}

TEST_F(FlashAnzanLevelsTest, ThePaceIsTheStoredSecondsInWholeMilliseconds)
{
    const struct {
        const char* hiz;
        const char* separator;
        std::optional<int> ms;
    } cases[] = {
        {"0.5", ".", 500}, {"0,3", ",", 300}, {"0.3", ".", 300},      {"1", ".", 1000},
        {"0.8", ".", 800}, {"0,6", ",", 600}, {"0.3", ",", std::nullopt}, {"", ".", std::nullopt},
        {"fast", ".", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flashIntervalMs(QString::fromLatin1(c.hiz), QString::fromLatin1(c.separator)), c.ms)
            << "hiz \"" << c.hiz << "\" with \"" << c.separator << "\"";
}

TEST_F(FlashAnzanLevelsTest, EveryLevelOfTheDocumentHasAPlanInEitherSeparator)
{
    for (const char* separator : {".", ","}) {
        const QString sep = QString::fromLatin1(separator);
        CompetitionDocument doc{sep};
        for (int n = 1; n <= flashAnzanLevelCount; ++n) {
            const FlashAnzanLevel table = flashAnzanLevel(n);
            // A fresh document must carry a readable plan for every level in either separator,
            // with the pace, count and answer time taken from the level table.
            const std::optional<LevelPlan> plan = levelPlan(doc, n, sep);
            ASSERT_TRUE(plan) << "level " << n;
            EXPECT_EQ(plan->level, n);
            EXPECT_EQ(plan->numberCount, table.islem) << "level " << n;
            EXPECT_EQ(plan->intervalMs, flashIntervalMs(table.hiz)) << "level " << n;
            EXPECT_EQ(plan->traits.answerSeconds, 2 * table.hane + 3) << "level " << n;
        }
        // Level numbers past the last, and zero, give no plan; the test names the first as the end
        // of the stage.
        EXPECT_FALSE(levelPlan(doc, flashAnzanLevelCount + 1, sep)) << "the stage ends after the last level";
        EXPECT_FALSE(levelPlan(doc, 0, sep));
    }

    CompetitionDocument comma{QStringLiteral(",")};
    const LevelPlan first = *levelPlan(comma, 1, QStringLiteral(","));
    EXPECT_EQ(first.intervalMs, 500);
    EXPECT_EQ(first.traits, (HaneTraits{5, 320}));
    // hizText keeps the stored text with its comma, for display, apart from the parsed
    // milliseconds.
    EXPECT_EQ(first.hizText, QStringLiteral("0,5"));
    const LevelPlan last = *levelPlan(comma, 91, QStringLiteral(","));
    EXPECT_EQ(last.intervalMs, 600);
    EXPECT_EQ(last.traits, (HaneTraits{15, 220}));
}

TEST_F(FlashAnzanLevelsTest, UnreadableLevelValuesKeepTheLevelRunning)
{
    CompetitionDocument doc{QStringLiteral(".")};
    level(doc, 30).attribute("hane").set_value("x");
    level(doc, 30).attribute("hiz").set_value("?");
    // The last argument is the previous level's traits, used when hane can't be read. An
    // unreadable hiz falls back to the level table's pace instead.
    const LevelPlan plan = *levelPlan(doc, 30, QStringLiteral("."), HaneTraits{9, 320});
    EXPECT_EQ(plan.traits, (HaneTraits{9, 320})) << "the traits of the level before stay";
    EXPECT_EQ(plan.intervalMs, flashIntervalMs(flashAnzanLevel(30).hiz)) << "the table's pace";
}

TEST_F(FlashAnzanLevelsTest, TheInfoGridShowsTheStoredValues)
{
    CompetitionDocument doc{QStringLiteral(",")};
    const LevelInfoCaptions captions{QStringLiteral("Question #"), QStringLiteral("Number of Digits"),
                                     QStringLiteral("Number of Problems"), QStringLiteral("Duration (sec.)")};
    // Seven rows alternate text and blank spacers. Each text row is "caption : value", and the
    // duration is shown as stored ("0,4"), not reformatted.
    const std::array<QString, 7> rows = levelInfoRows(*levelPlan(doc, 7, QStringLiteral(",")), captions);
    const std::array<QString, 7> expected{QStringLiteral("Question # : 7"),        QString(),
                                          QStringLiteral("Number of Digits : 1"),  QString(),
                                          QStringLiteral("Number of Problems : 10"), QString(),
                                          QStringLiteral("Duration (sec.) : 0,4")};
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r], expected[r]) << "row " << r;
}

TEST_F(FlashAnzanLevelsTest, AnAnswerIsStoredExactlyAsTyped)
{
    CompetitionDocument doc{QStringLiteral(".")};
    // Leading zeros, thousands separators, non-ASCII digits and empty text are all kept as typed;
    // judging them is left to scoring.
    for (const QString& typed : {QStringLiteral("45"), QStringLiteral("045"), QStringLiteral("1,234"),
                                 QStringLiteral("四十五"), QString()}) {
        recordAnswer(doc, 3, typed);
        EXPECT_EQ(attribute(doc, 3, "cevap"), typed);
    }
    // A level past the last has no slot, and recording an answer there doesn't create one.
    recordAnswer(doc, 92, QStringLiteral("1"));
    EXPECT_FALSE(doc.slot(Category::FlashAnzan, 92));
}

} // namespace

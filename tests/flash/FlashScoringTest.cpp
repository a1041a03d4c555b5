/*
 * Tests the flash scoring functions on a competition document without any window. ScoreAnswers,
 * resultCell and resultCellOf, recordedTime and scoreTableTexts are each checked on their own. The
 * fixture draws the 600 digits once per category, and answer resets and writes the typed runs
 * before each case. The scoring cases run for both digit categories, and the score table texts are
 * checked in two languages.
 */
#include "categories/flash/FlashScoring.h"

#include "FlashTestSupport.h"
#include "core/Languages.h"
#include "support/SettingsFixture.h"

#include <vector>

using namespace talvendo;
using talvendo::testing::FlashDocumentTest;
using talvendo::testing::nameOf;

namespace {

// What was typed for a run of positions.
enum class Typed { Right, Wrong, Empty };
struct Typing {
    int from;
    int to;
    Typed typed;
};

// Unlike the window test's helper, this answer clears all 600 positions itself, so cases can
// follow one another on the same drawn digits.
class FlashScoringTest : public FlashDocumentTest {
protected:
    // Every position starts empty; the runs are applied in order.
    void answer(const FlashCategoryParams& p, const std::vector<Typing>& runs)
    {
        for (int n = 1; n <= 600; ++n)
            setCevap(p, n, QString());
        for (const Typing& r : runs)
            for (int n = r.from; n <= r.to; ++n) {
                const int digit = soru(p, n)[0].digitValue();
                switch (r.typed) {
                case Typed::Right: setCevap(p, n, soru(p, n)); break;
                // (digit + 3) % 10 always differs from the digit, so a Wrong run never matches by
                // chance.
                case Typed::Wrong: setCevap(p, n, QString::number((digit + 3) % 10)); break;
                case Typed::Empty: setCevap(p, n, QString()); break;
                }
            }
    }
};

// The score toplampuan counts matching answers from position 1 up to the first miss, while
// toplamdogru counts all matches. A gap at position 1, as in "first digit empty" or "right digits
// only after a gap", makes the score 0.
TEST_F(FlashScoringTest, TheScoreCountsRightDigitsBeforeTheFirstMiss)
{
    const struct {
        const char* name;
        std::vector<Typing> runs;
        int toplamdogru;
        int toplampuan;
    } cases[] = {
        {"all right", {{1, 600, Typed::Right}}, 600, 600},
        {"nothing typed", {}, 0, 0},
        {"first digit wrong, the rest right", {{1, 600, Typed::Right}, {1, 1, Typed::Wrong}}, 599, 0},
        {"first digit empty, the rest right", {{2, 600, Typed::Right}}, 599, 0},
        {"100 right, 101 wrong, the rest right", {{1, 600, Typed::Right}, {101, 101, Typed::Wrong}}, 599, 100},
        {"100 right, 101 empty, the rest right", {{1, 600, Typed::Right}, {101, 101, Typed::Empty}}, 599, 100},
        {"stopped after 250, all right", {{1, 250, Typed::Right}}, 250, 250},
        {"only the last digit wrong", {{1, 599, Typed::Right}, {600, 600, Typed::Wrong}}, 599, 599},
        {"right digits only after a gap", {{11, 40, Typed::Right}}, 30, 0},
        {"everything wrong", {{1, 600, Typed::Wrong}}, 0, 0},
    };
    // The digits are drawn once per category, and every case reuses them, because answer resets
    // only the typed side.
    for (const FlashCategoryParams* p : {&flashNumbersParams(), &spokenNumbersParams()}) {
        generate(*p);
        for (const auto& c : cases) {
            SCOPED_TRACE(nameOf(*p) + ": " + c.name);
            answer(*p, c.runs);
            // ScoreAnswers returns the two counts and also writes them to the category element as
            // attributes, which the next checks read back.
            const FlashScore score = ScoreAnswers(*p, doc);
            EXPECT_EQ(score.toplamdogru, c.toplamdogru);
            EXPECT_EQ(score.toplampuan, c.toplampuan);
            EXPECT_EQ(attribute(*p, "toplamdogru"), QString::number(c.toplamdogru));
            EXPECT_EQ(attribute(*p, "toplampuan"), QString::number(c.toplampuan));
        }
    }
}

// Matching is by text equality, not by numeric value.
TEST_F(FlashScoringTest, AnAnswerMustBeTheVeryDigit)
{
    const FlashCategoryParams& p = flashNumbersParams();
    generate(p);
    answer(p, {{1, 600, Typed::Right}});
    // Texts are compared, so a digit with anything around it is wrong.
    setCevap(p, 3, soru(p, 3) + QLatin1Char(' '));
    setCevap(p, 9, soru(p, 9) + soru(p, 9));
    EXPECT_EQ(ScoreAnswers(p, doc).toplamdogru, 598);
    // Position 3 is the first miss, so the score is 2, while toplamdogru loses only positions 3
    // and 9.
    EXPECT_EQ(attribute(p, "toplampuan"), QStringLiteral("2"));
}

// A match shows only the digit. A mismatch shows the digit, "/", and the answer. An empty answer
// shows the digit and "/ - ", even when the digit is empty too. An answer of "0" matching "0"
// counts as right, not empty.
TEST(FlashResultCellTest, TextsAndColours)
{
    const struct {
        const char* soru;
        const char* cevap;
        ResultKind kind;
        const char* text;
        Colour colour;
    } cases[] = {
        {"7", "7", ResultKind::Right, "7", {160, 221, 140}},
        {"0", "0", ResultKind::Right, "0", {160, 221, 140}},
        {"7", "3", ResultKind::Wrong, "7/3", {255, 89, 89}},
        {"0", "9", ResultKind::Wrong, "0/9", {255, 89, 89}},
        {"7", "", ResultKind::Empty, "7/ - ", {255, 185, 185}},
        {"", "", ResultKind::Empty, "/ - ", {255, 185, 185}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.soru) + " / " + c.cevap);
        const ResultCell cell = resultCell(QString::fromLatin1(c.soru), QString::fromLatin1(c.cevap));
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_EQ(cell.text, QString::fromLatin1(c.text));
        EXPECT_EQ(cell.colour, c.colour);
    }
}

// resultCellOf builds the same cell as resultCell from slot n of the document. Position 5 was
// overwritten as wrong after the run of right answers.
TEST_F(FlashScoringTest, ResultCellsOfTheDocument)
{
    const FlashCategoryParams& p = spokenNumbersParams();
    generate(p);
    answer(p, {{1, 250, Typed::Right}, {5, 5, Typed::Wrong}});
    EXPECT_EQ(resultCellOf(p, doc, 1).text, soru(p, 1));
    EXPECT_EQ(resultCellOf(p, doc, 5).text, soru(p, 5) + QLatin1Char('/') + cevap(p, 5));
    for (int n = 251; n <= 600; ++n) {
        const ResultCell cell = resultCellOf(p, doc, n);
        ASSERT_EQ(cell.text, soru(p, n) + QStringLiteral("/ - ")) << n;
        ASSERT_EQ(cell.colour, emptyCellColour) << n;
    }
}

// recordedTime reads the named attribute as seconds using the given separator, and returns nullopt
// when the attribute is absent or empty.
TEST_F(FlashScoringTest, RecordedTimesAreReadBackUnderTheirSeparator)
{
    const FlashCategoryParams& p = flashNumbersParams();
    const struct {
        const char* stored; // nullptr: never written
        const char* separator;
        std::optional<float> seconds;
    } cases[] = {
        {"600", ".", 600.0f}, {"123.4", ".", 123.4f}, {"123,4", ",", 123.4f},
        {"1", ",", 1.0f},     {nullptr, ".", std::nullopt}, {"", ".", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // The attribute is removed first, so each case starts from an absent mem_time and only the
        // case's own value is present.
        doc.category(p.category).remove_attribute("mem_time");
        if (c.stored)
            xml::setAttribute(doc.category(p.category), "mem_time", QString::fromLatin1(c.stored));
        EXPECT_EQ(recordedTime(p, doc, "mem_time", QString::fromLatin1(c.separator)), c.seconds);
    }
}

// Only texts are built here, with no document, so the plain application folder fixture is enough.
class FlashScoreTableTest : public talvendo::testing::AppFolderFixture {};

TEST_F(FlashScoreTableTest, TheScoreAndTheTwoTimesInEachLanguage)
{
    const struct {
        LanguageId language;
        const char* separator;
        const char* score;
        const char* memTitle;
        const char* recTitle;
        const char* memTime;
        const char* recTime;
        const char* hint;
    } cases[] = {
        {Language::English, ".", "SCORE", "Memorization Time (sec.) : ", "Recall Time (sec.) : ", "600.00", "123.40",
         "Question is written at the left of the each cell and your answer at the right."},
        {Language::Turkish, ",", "PUAN", "Ezberleme Süresi (sn.) : ", "Hatırlama Süresi (sn.) : ", "600,00",
         "123,40", "Soru her hücrenin sol tarafında, cevabınız ise sağ tarafında yazılıdır."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        LoadLanguage(c.language);
        // texts is two rows by three columns: the score title and value in column 0, the time
        // titles in column 1, and the times with two decimals in column 2.
        const ScoreTableTexts t = scoreTableTexts(250, 600.0f, 123.4f, QString::fromLatin1(c.separator));
        EXPECT_EQ(t.texts[0][0], QString::fromUtf8(c.score));
        EXPECT_EQ(t.texts[1][0], QStringLiteral("250"));
        EXPECT_EQ(t.texts[0][1], QString::fromUtf8(c.memTitle));
        EXPECT_EQ(t.texts[0][2], QString::fromUtf8(c.memTime));
        EXPECT_EQ(t.texts[1][1], QString::fromUtf8(c.recTitle));
        EXPECT_EQ(t.texts[1][2], QString::fromUtf8(c.recTime));
        EXPECT_EQ(caption(resultsHintKey), QString::fromUtf8(c.hint));
    }
    // A missing memorization time leaves its cell empty, while its title and the recall time are
    // still filled in.
    const ScoreTableTexts none = scoreTableTexts(0, std::nullopt, 1.0f, QStringLiteral("."));
    EXPECT_EQ(none.texts[1][0], QStringLiteral("0"));
    EXPECT_EQ(none.texts[0][2], QString());
    EXPECT_EQ(none.texts[1][2], QStringLiteral("1.00"));
}

} // namespace

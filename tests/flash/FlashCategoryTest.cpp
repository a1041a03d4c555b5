#include "categories/flash/FlashCategory.h"

#include "FlashTestSupport.h"

#include <set>

using namespace talvendo;
using talvendo::testing::FlashDocumentTest;
using talvendo::testing::nameOf;

namespace {

TEST(FlashCategoryTest, TheTwoParameterSets)
{
    const struct {
        CategoryId asked;
        CategoryId category;
        const char* element;
        bool spoken;
        const char* mem;
        const char* rec;
        const char* fin;
    } cases[] = {
        {Category::FlashNumbers, 5, "FlashNumbers", false, "frmFlashNumbers_Mem", "frmFlashNumbers_Rec",
         "frmFlashNumbers_Fin"},
        {Category::SpokenNumbers, 11, "SpokenNumbers", true, "frmSpokenNumbers_Mem", "frmSpokenNumbers_Rec",
         "frmSpokenNumbers_Fin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        const FlashCategoryParams& p = flashParams(c.asked);
        EXPECT_EQ(p.category, c.category);
        EXPECT_STREQ(p.element, c.element);
        EXPECT_STREQ(categoryName(p.category), c.element);
        EXPECT_EQ(p.spoken, c.spoken);
        EXPECT_STREQ(p.memorizationWindow, c.mem);
        EXPECT_STREQ(p.recallWindow, c.rec);
        EXPECT_STREQ(p.resultsWindow, c.fin);
    }
}

TEST(FlashCategoryTest, TheVoiceOfAValidatedSetting)
{
    const struct {
        int set01;
        Voice voice;
    } cases[] = {{1, Voice::English}, {2, Voice::Turkish}, {0, Voice::English}, {3, Voice::English}};
    for (const auto& c : cases)
        EXPECT_EQ(voiceOfSetting(c.set01), c.voice) << "set01 " << c.set01;
}

TEST(FlashCategoryTest, SpokenClipNames)
{
    EXPECT_EQ(spokenClipName(Voice::English, QLatin1Char('0')), QStringLiteral("EN_0"));
    EXPECT_EQ(spokenClipName(Voice::English, QLatin1Char('9')), QStringLiteral("EN_9"));
    EXPECT_EQ(spokenClipName(Voice::Turkish, QLatin1Char('0')), QStringLiteral("TR_0"));
    EXPECT_EQ(spokenClipName(Voice::Turkish, QLatin1Char('7')), QStringLiteral("TR_7"));
}

class FlashGenerationTest : public FlashDocumentTest {};

TEST_F(FlashGenerationTest, SixHundredDigitsWithoutEqualNeighboursAndEmptyAnswers)
{
    for (const FlashCategoryParams* p : {&flashNumbersParams(), &spokenNumbersParams()}) {
        SCOPED_TRACE(nameOf(*p));
        // Answers of an earlier run must not survive into this one.
        for (int n = 1; n <= FlashCategoryParams::digitCount; ++n)
            setCevap(*p, n, QStringLiteral("4"));
        for (std::uint64_t seed : {1u, 2u, 3u, 26u}) {
            SCOPED_TRACE(seed);
            generate(*p, seed);
            std::set<QChar> seen;
            QString previous;
            for (int n = 1; n <= FlashCategoryParams::digitCount; ++n) {
                const QString d = soru(*p, n);
                ASSERT_EQ(d.size(), 1) << "digit " << n;
                ASSERT_TRUE(d[0] >= QLatin1Char('0') && d[0] <= QLatin1Char('9')) << "digit " << n;
                ASSERT_NE(d, previous) << "digits " << n - 1 << " and " << n;
                ASSERT_EQ(cevap(*p, n), QString()) << "answer " << n;
                seen.insert(d[0]);
                previous = d;
            }
            EXPECT_EQ(seen.size(), 10u);
        }
    }
}

TEST_F(FlashGenerationTest, EveryDigitFollowsEveryOtherAboutEquallyOften)
{
    // A redraw that favoured some digits would show here: the 9 successors
    // of a digit come about equally often over many draws.
    const FlashCategoryParams& p = flashNumbersParams();
    int pairs[10][10] = {};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        generate(p, seed);
        for (int n = 2; n <= FlashCategoryParams::digitCount; ++n)
            ++pairs[soru(p, n - 1)[0].digitValue()][soru(p, n)[0].digitValue()];
    }
    // 40 * 599 pairs over 90 kinds: about 266 each.
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b) {
            if (a == b)
                EXPECT_EQ(pairs[a][b], 0);
            else
                EXPECT_TRUE(pairs[a][b] > 180 && pairs[a][b] < 360) << a << " then " << b << ": " << pairs[a][b];
        }
}

TEST_F(FlashGenerationTest, TheSameSeedDrawsTheSameDigitsAndEachCategoryOnlyItsOwn)
{
    const FlashCategoryParams& flash = flashNumbersParams();
    const FlashCategoryParams& spoken = spokenNumbersParams();
    generate(spoken, 5);
    for (int n = 1; n <= FlashCategoryParams::digitCount; ++n)
        ASSERT_EQ(soru(flash, n), QString()) << n;
    generate(flash, 5);
    for (int n = 1; n <= FlashCategoryParams::digitCount; ++n)
        ASSERT_EQ(soru(flash, n), soru(spoken, n)) << n;
}

} // namespace

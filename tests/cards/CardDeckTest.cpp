/*
 * Tests the Speed Cards deck helpers on a real CompetitionDocument. poolField turns a draw between
 * 0 and 1 into a field index. ShuffleDeck writes the 52 cards into the soru attributes of the
 * slots, and deckCard reads one back. The fixture releases the seed after each test, because the
 * tests fix it themselves. Checks cover the field boundaries, a shuffle that is a true permutation
 * with no leading zeros and every cevap blanked, repeat and change by seed, and a chi-square check
 * that the first card is uniform.
 */
#include "categories/cards/CardDeck.h"

#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace talvendo;
using namespace talvendo::cards;

namespace {

class CardDeckTest : public ::testing::Test {
protected:
    void TearDown() override { randomSource().unfixSeed(); }
    pugi::xml_node slot(int n) const { return doc.slot(Category::SpeedCards, n); }
    CompetitionDocument doc{QStringLiteral(".")};
};

TEST_F(CardDeckTest, PoolRuleTakesTheFieldOfTheCharacterDrawn)
{
    // With 52 fields the draw is read as one of 104 characters, two to a field. So 0.99/104 and
    // 1/104 stay in field 0, 2/104 opens field 1, and 103/104 is the last character of field 51.
    // With two fields, 0.5 already falls in field 1.
    const struct {
        double r;
        int fields, field;
    } cases[] = {
        {0.0, 52, 0},
        {0.99 / 104, 52, 0},  // first character of field 0
        {1.0 / 104, 52, 0},   // second character of field 0
        {2.0 / 104, 52, 1},   // first character of field 1
        {0.5, 52, 26},
        {103.0 / 104, 52, 51}, // the very last character
        {0.9999999, 52, 51},
        {0.0, 1, 0},
        {0.9999999, 1, 0},    // the last draw takes the last card
        {0.49, 2, 0},
        {0.5, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(poolField(c.r, c.fields), c.field) << "r " << c.r << " of " << c.fields;
}

TEST_F(CardDeckTest, ShuffleWritesEveryCardOnceAndEmptiesTheAnswers)
{
    randomSource().fixSeed(2024);
    for (int n = 1; n <= 52; ++n)
        slot(n).attribute("cevap").set_value("5");
    // mem_time is set before the shuffle so the test can check that generating a deck leaves the
    // recorded time alone.
    doc.category(Category::SpeedCards).append_attribute("mem_time").set_value("83.46");

    ShuffleDeck(doc);

    std::set<int> cards;
    bool inOrder = true;
    for (int n = 1; n <= 52; ++n) {
        const std::string soru = slot(n).attribute("soru").value();
        ASSERT_FALSE(soru.empty()) << n;
        EXPECT_NE(soru.front(), '0') << "leading zero at " << n;
        EXPECT_EQ(deckCard(doc, n), std::stoi(soru)) << n;
        cards.insert(std::stoi(soru));
        inOrder = inOrder && std::stoi(soru) == n;
        EXPECT_STREQ(slot(n).attribute("cevap").value(), "") << n;
    }
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_EQ(*cards.begin(), 1);
    EXPECT_EQ(*cards.rbegin(), 52);
    // With seed 2024 the deck must not come out as 1 to 52 in order. A shuffle that moved no card
    // would fail only here.
    EXPECT_FALSE(inOrder);
    // The previous run's time stays until this run writes its own.
    EXPECT_STREQ(doc.category(Category::SpeedCards).attribute("mem_time").value(), "83.46");
}

TEST_F(CardDeckTest, EveryGenerationReseedsAndDrawsAnewDeck)
{
    auto deck = [&] {
        ShuffleDeck(doc);
        std::string text;
        for (int n = 1; n <= 52; ++n)
            text += std::string(slot(n).attribute("soru").value()) + ',';
        return text;
    };
    randomSource().fixSeed(7);
    const std::string first = deck();
    // Two calls under the same fixed seed give the same deck, so each ShuffleDeck starts again
    // from the seed rather than going on with the earlier stream.
    EXPECT_EQ(deck(), first); // a fixed seed repeats the deck
    randomSource().fixSeed(8);
    EXPECT_NE(deck(), first);
}

TEST_F(CardDeckTest, FirstCardIsAnyCardWithEqualChance)
{
    std::vector<int> count(53, 0);
    constexpr int runs = 5200;
    for (int seed = 0; seed < runs; ++seed) {
        // Runs use seeds 1, 7920, 15839 and so on, each distinct. 5200 runs over 52 cards give the
        // expected 100 per card used below.
        randomSource().fixSeed(static_cast<std::uint64_t>(seed) * 7919 + 1);
        ShuffleDeck(doc);
        ++count[static_cast<std::size_t>(deckCard(doc, 1))];
    }
    // 100 expected per card; a chi-square over 51 degrees of freedom stays
    // far below 100 unless the draw favours some cards.
    double chi = 0;
    for (int card = 1; card <= 52; ++card) {
        // Every card must come first at least once in 5200 runs, which catches a card the draw can
        // never reach.
        EXPECT_GT(count[static_cast<std::size_t>(card)], 0) << card;
        const double d = count[static_cast<std::size_t>(card)] - 100.0;
        chi += d * d / 100.0;
    }
    EXPECT_LT(chi, 100.0);
}

} // namespace

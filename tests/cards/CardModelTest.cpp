/*
 * Tests the card model's pure functions. Card numbers 1 to 52 fall into four blocks of thirteen
 * (hearts, diamonds, spades, clubs) that give suit and rank, and rank texts come in two systems.
 * Card texts parse strictly, faces sit on a 13 by 4 sheet grid, suit symbols sit at fixed template
 * spots, and the deck list reorders the cards as an invertible permutation.
 */
#include "categories/cards/CardModel.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace talvendo::cards;

// Suit is the block of thirteen and rank the place within it: card 37 gives (37 - 1) / 13 = 2,
// spades, and (37 - 1) % 13 = 10. Cards 0 and 53 lie outside the deck and give -1 for both.
TEST(CardModelTest, SuitAndRankOfCardNumbers)
{
    const struct {
        int card, suit, rank;
    } cases[] = {
        {1, Hearts, 0},    {9, Hearts, 8},   {13, Hearts, 12}, {14, Diamonds, 0}, {26, Diamonds, 12},
        {27, Spades, 0},   {37, Spades, 10}, {39, Spades, 12}, {40, Clubs, 0},    {49, Clubs, 9},
        {52, Clubs, 12},   {0, -1, -1},      {53, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suitOf(c.card), c.suit) << "card " << c.card;
        EXPECT_EQ(rankOf(c.card), c.rank) << "card " << c.card;
    }
}

// Rank 13 is past the king, so both systems give an empty text. cardRankText takes a card number
// instead: card 13 is rank 12, the king.
TEST(CardModelTest, RankTextsOfBothSystems)
{
    const struct {
        int rank;
        const char* system1;
        const char* system2;
    } cases[] = {
        {0, "1", "A"}, {1, "2", "2"}, {8, "9", "9"},  {9, "10", "10"},
        {10, "V", "J"}, {11, "D", "Q"}, {12, "R", "K"}, {13, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rankText(c.rank, 1), QString::fromLatin1(c.system1)) << "rank " << c.rank;
        EXPECT_EQ(rankText(c.rank, 2), QString::fromLatin1(c.system2)) << "rank " << c.rank;
    }
    EXPECT_EQ(cardRankText(13, 1), QStringLiteral("R"));
    EXPECT_EQ(cardRankText(13, 2), QStringLiteral("K"));
}

// Only the plain decimal form of 1 to 52 is read; a leading zero, a sign, letters or a value out
// of range give 0.
TEST(CardModelTest, CardTextsReadOnlyAsWritten)
{
    const struct {
        const char* text;
        int card;
    } cases[] = {{"7", 7}, {"52", 52}, {"1", 1}, {"", 0}, {"07", 0}, {"0", 0}, {"53", 0}, {"x", 0}, {"-5", 0}, {"123", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cardFromText(QString::fromLatin1(c.text)), c.card) << '"' << c.text << '"';
    for (int card = 1; card <= deckSize; ++card)
        EXPECT_EQ(cardFromText(cardText(card)), card);
}

// Card 37 is column 10 and row 2, so its face starts at x 10 * 169 = 1690 and y 2 * 267 = 534.
TEST(CardModelTest, FacesLieOnTheSheetGrid)
{
    const struct {
        int card;
        QRect face;
    } cases[] = {
        {1, {0, 0, 169, 267}},
        {13, {2028, 0, 169, 267}},
        {14, {0, 267, 169, 267}},
        {37, {1690, 534, 169, 267}},
        {52, {2028, 801, 169, 267}},
        {0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(faceRect(c.card), c.face) << "card " << c.card;
    // The last face ends at the sheet's corner.
    EXPECT_EQ(faceRect(52).right() + 1, 2197);
    // 13 columns of 169 make 2197 and 4 rows of 267 make 1068.
    EXPECT_EQ(faceRect(52).bottom() + 1, 1068);
}

// The yellow-ground symbols sit 36 pixels above the pale ones, and each slot symbol lies 144
// pixels right of its small-card symbol.
TEST(CardModelTest, SuitSymbolsOfTheTemplate)
{
    const struct {
        int suit;
        int smallX, slotX;
    } cases[] = {{Hearts, 488, 632}, {Diamonds, 524, 668}, {Spades, 452, 596}, {Clubs, 560, 704}};
    for (const auto& c : cases) {
        EXPECT_EQ(smallCardSuitSymbol(c.suit, SymbolGround::Pale), QRect(c.smallX, 593, 36, 36)) << c.suit;
        EXPECT_EQ(smallCardSuitSymbol(c.suit, SymbolGround::Yellow), QRect(c.smallX, 557, 36, 36)) << c.suit;
        EXPECT_EQ(answerSlotSuitSymbol(c.suit), QRect(c.slotX, 593, 36, 36)) << c.suit;
    }
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(deckListSuitSymbol(column), QRect(596 + 36 * column, 557, 36, 36)) << column;
}

// The list starts with spades, then hearts, diamonds and clubs. Index 10 is the eleventh spade,
// card 27 + 10 = 37.
TEST(CardModelTest, DeckListIndexAndCard)
{
    const struct {
        int listIndex, card;
    } cases[] = {
        {0, 27},  // ace of spades
        {10, 37}, // jack of spades
        {13, 1},  // ace of hearts
        {25, 13}, // king of hearts
        {26, 14}, // ace of diamonds
        {48, 49}, // ten of clubs
        {51, 52}, // king of clubs
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cardOfListIndex(c.listIndex), c.card) << "index " << c.listIndex;
        EXPECT_EQ(listIndexOfCard(c.card), c.listIndex) << "card " << c.card;
    }
    // The mapping is a permutation and the inverse undoes it.
    std::vector<bool> seen(53, false);
    for (int i = 0; i < deckSize; ++i) {
        const int card = cardOfListIndex(i);
        ASSERT_TRUE(isCard(card)) << i;
        EXPECT_FALSE(seen[static_cast<std::size_t>(card)]) << card;
        seen[static_cast<std::size_t>(card)] = true;
        EXPECT_EQ(listIndexOfCard(card), i);
    }
    // Past the list's end the index gives card 0, and card 0 has no index.
    EXPECT_EQ(cardOfListIndex(52), 0);
    EXPECT_EQ(listIndexOfCard(0), -1);
}

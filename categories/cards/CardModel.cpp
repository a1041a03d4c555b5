/*
 * Turns a card number, 1 to 52, into its suit and rank, its text, its face on the card sheet, its
 * suit symbol rectangles in the skin template and its place in the recall deck list, and back
 * again. Every function checks the number with isCard first and answers -1, 0 or an empty value
 * for anything outside the deck.
 */
#include "categories/cards/CardModel.h"

#include "platform/gui/TemplateMap.h"

#include <array>

namespace talvendo::cards {

bool isCard(int card)
{
    return card >= 1 && card <= deckSize;
}

int suitOf(int card)
{
    // Card 14: (14 - 1) / 13 = 1, diamonds, and (14 - 1) % 13 = 0, the ace.
    return isCard(card) ? (card - 1) / ranksPerSuit : -1;
}

int rankOf(int card)
{
    return isCard(card) ? (card - 1) % ranksPerSuit : -1;
}

int cardFromText(const QString& text)
{
    // Only the form the program writes counts: no sign, no leading zero, so
    // that a text that would not compare equal to a stored card is no card.
    if (text.isEmpty() || text.size() > 2 || text.front() == QLatin1Char('0'))
        return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        // At most two digits get past the size check, so the value stays below 100; "42" gives 4 x
        // 10 + 2.
        value = value * 10 + (c.unicode() - '0');
    }
    // A well-formed "53" or "99" still fails here and gives 0.
    return isCard(value) ? value : 0;
}

QString cardText(int card)
{
    return QString::number(card);
}

QString rankText(int rank, int symbolSystem)
{
    if (rank < 0 || rank >= ranksPerSuit)
        return {};
    static const std::array<const char*, 4> system1{"1", "V", "D", "R"};
    static const std::array<const char*, 4> system2{"A", "J", "Q", "K"};
    // Any system other than 1 takes the second set.
    const auto& letters = symbolSystem == 1 ? system1 : system2;
    if (rank == 0)
        return QString::fromLatin1(letters[0]);
    if (rank <= 9)
        return QString::number(rank + 1);
    // Ranks 10 to 12 take letters 1 to 3: rank 11, the queen, gives "D" in system 1 and "Q"
    // otherwise.
    return QString::fromLatin1(letters[static_cast<std::size_t>(rank - 9)]);
}

QRect faceRect(int card)
{
    if (!isCard(card))
        return {};
    // Card 14, the ace of diamonds: rank 0 and suit 1, so (0, 267, 169, 267).
    return {rankOf(card) * faceWidth, suitOf(card) * faceHeight, faceWidth, faceHeight};
}

namespace {

skin::Suit skinSuit(int suit)
{
    switch (suit) {
    case Hearts: return skin::Suit::Hearts;
    case Diamonds: return skin::Suit::Diamonds;
    case Spades: return skin::Suit::Spades;
    default: return skin::Suit::Clubs;
    }
}

QRect symbolOf(skin::SuitGround ground, int suit)
{
    // A suit outside 0 to 3 gets an empty rectangle, so skinSuit only ever sees 0 to 3.
    return suit >= Hearts && suit <= Clubs ? skin::suitSymbol(ground, skinSuit(suit)) : QRect();
}

} // namespace

QRect smallCardSuitSymbol(int suit, SymbolGround ground)
{
    return symbolOf(ground == SymbolGround::Pale ? skin::SuitGround::PlainSmallCard
                                                 : skin::SuitGround::HighlightedSmallCard,
                    suit);
}

QRect answerSlotSuitSymbol(int suit)
{
    return symbolOf(skin::SuitGround::AnswerSlot, suit);
}

QRect deckListSuitSymbol(int column)
{
    // The list's columns stand in the template's own order.
    static constexpr std::array<int, 4> suitOfColumn{Spades, Hearts, Diamonds, Clubs};
    if (column < 0 || column > 3)
        return {};
    return symbolOf(skin::SuitGround::DeckList, suitOfColumn[static_cast<std::size_t>(column)]);
}

namespace {
// First card number before each list column, and the column of each suit.
constexpr std::array<int, 4> columnBase{26, 0, 13, 39};
constexpr std::array<int, 4> columnOfSuit{1, 2, 0, 3};
} // namespace

int cardOfListIndex(int listIndex)
{
    if (listIndex < 0 || listIndex >= deckSize)
        return 0;
    // Index 0 is column 0, base 26, card 27, the ace of spades; index 14 is column 1, row 1, base
    // 0, card 2, the two of hearts.
    return listIndex % ranksPerSuit + columnBase[static_cast<std::size_t>(listIndex / ranksPerSuit)] + 1;
}

int listIndexOfCard(int card)
{
    if (!isCard(card))
        return -1;
    // The inverse of cardOfListIndex: card 27 has suit 2, which is column 0, so index 0.
    return columnOfSuit[static_cast<std::size_t>(suitOf(card))] * ranksPerSuit + rankOf(card);
}

} // namespace talvendo::cards

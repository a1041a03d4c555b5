#pragma once

#include <QRect>
#include <QString>

namespace talvendo::cards {

// A card is known by its number alone, 1 to 52: thirteen hearts, then
// diamonds, spades and clubs, each from the ace to the king. The documents
// store it and the card sheets are looked up by it.
inline constexpr int deckSize = 52;
inline constexpr int ranksPerSuit = 13;

enum Suit : int { Hearts = 0, Diamonds = 1, Spades = 2, Clubs = 3 };

// 0 hearts .. 3 clubs, and 0 ace, 1 to 9 the two to the ten, 10 jack,
// 11 queen, 12 king. A number outside 1 to 52 gives -1 for both.
int suitOf(int card);
int rankOf(int card);
bool isCard(int card);

// The number of a decimal card text ("7", "52"), 0 for anything else
// ("", "07", "53", "x").
int cardFromText(const QString& text);
QString cardText(int card);

// The two card designs: 1 shows "1", "V", "D", "R"; 2 shows "A", "J", "Q",
// "K" (readCardSettings picks one).
QString rankText(int rank, int symbolSystem);
inline QString cardRankText(int card, int symbolSystem) { return rankText(rankOf(card), symbolSystem); }

// A face on the card sheet of either system (2197 x 1068: 13 ranks across,
// the four suits down, 169 x 267 each, no gaps).
inline constexpr int faceWidth = 169;
inline constexpr int faceHeight = 267;
QRect faceRect(int card);

// Suit symbols of the skin template, 36 x 36 (its map holds them). Two
// sets, each in the order spades, hearts, diamonds, clubs: the
// memorization set from x 452 and the recall set from x 596, each in two
// rows at y 557 and y 593, every symbol painted on the ground it lands on.
inline constexpr int suitSymbolSize = 36;
enum class SymbolGround { Pale, Yellow };
// The small cards of the memorization overview: pale on the plain card,
// yellow on a card of the current page.
QRect smallCardSuitSymbol(int suit, SymbolGround ground);
// A card in an answer slot (on the slot's blue card area, y 593).
QRect answerSlotSuitSymbol(int suit);
// The faces of the recall deck list, by list column (on white, y 557).
QRect deckListSuitSymbol(int column);

// The recall deck list shows four suit columns of thirteen cards, aces at
// the top: spades, hearts, diamonds, clubs from the left. Index i (0 to
// 51) is column i / 13, row i % 13.
int cardOfListIndex(int listIndex);
int listIndexOfCard(int card);

} // namespace talvendo::cards

/*
 * Shuffles the SpeedCards deck into the competition document and reads cards back from it.
 * ShuffleDeck starts a pool of the numbers 1 .. deckSize and reseeds the random source. It then
 * takes one pool entry per slot through poolField and removes it, so no card repeats. deckCard
 * parses a slot's soru back into a card number.
 */
#include "categories/cards/CardDeck.h"

#include "categories/cards/CardModel.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace talvendo::cards {

namespace {

void setText(pugi::xml_node node, const char* name, const char* value)
{
    // Adds the attribute when the slot lacks it, so that soru and cevap are always present after a
    // shuffle.
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value);
}

} // namespace

int poolField(double r, int fieldCount)
{
    const int poolLength = 2 * fieldCount;
    // k counts characters from 1, 1 <= k <= pool length; either character
    // of a field selects that field.
    const int k = std::clamp(static_cast<int>(std::floor(r * poolLength + 1.0)), 1, poolLength);
    return (k - 1) / 2;
}

void ShuffleDeck(CompetitionDocument& doc)
{
    std::vector<int> pool(deckSize);
    std::iota(pool.begin(), pool.end(), 1);
    randomSource().reseed();
    for (int n = 1; n <= deckSize; ++n) {
        const auto field = static_cast<std::size_t>(poolField(randomSource().next(), static_cast<int>(pool.size())));
        const int card = pool[field];
        // The pool shrinks by one each draw, so the last draw picks from a single card.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(field));
        pugi::xml_node slot = doc.slot(Category::SpeedCards, n);
        setText(slot, "soru", cardText(card).toLatin1().constData());
        setText(slot, "cevap", "");
    }
}

int deckCard(const CompetitionDocument& doc, int position)
{
    const pugi::xml_node slot = doc.slot(Category::SpeedCards, position);
    // A missing slot gives 0 without parsing anything.
    return slot ? cardFromText(QString::fromUtf8(slot.attribute("soru").value())) : 0;
}

} // namespace talvendo::cards

#pragma once

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::cards {

// A new deck for a run: reseeds the random source, draws the 52 cards one
// by one without replacement into `soru` of Kart_1 to Kart_52 (decimal, no
// leading zero) and empties every `cevap`. `mem_time` and `rec_time` are
// left for the run to overwrite.
void ShuffleDeck(CompetitionDocument& doc);

// The draw's pool rule: the cards left stand as two-character fields in a
// text of 2 x fieldCount characters; a draw r in [0, 1) points at one
// character, and the field holding it is taken. So every field has the
// same chance. Returns the field's index, 0 to fieldCount - 1.
int poolField(double r, int fieldCount);

// The card at deck position 1 to 52 (0 when the slot holds no card).
int deckCard(const CompetitionDocument& doc, int position);

} // namespace talvendo::cards

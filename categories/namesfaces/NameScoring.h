#pragma once

#include "core/AppState.h"

#include <QString>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::namesfaces {

// A name as it is judged: every space (U+0020) removed wherever it stands,
// then upper-cased by one rule that does not depend on the interface
// language, the same for the shown and the typed name. Tabs and no-break
// spaces stay, so a name holding one does not match.
QString normalName(const QString& name);

// Whether a typed name is the shown one: equal normal forms, character for
// character.
bool nameMatches(const QString& shown, const QString& typed);

// Scores the run in the document: one point for every face's first name
// and one for its surname typed back right. Writes addogru and soyaddogru
// ("1" right, "0" otherwise) on all 110 faces, every one on every call, and
// returns the score, 0 to 220. Scoring the same answers again gives the
// same marks and score.
int ScoreAnswers(CompetitionDocument& doc);

// How the results window shows a typed name.
enum class TypedNameResult {
    Empty, // nothing typed: the mark is not consulted
    Right, // typed, and its mark is "1"
    Wrong, // typed, and any other mark
};
TypedNameResult typedNameResult(const QString& typed, const QString& mark);

// The back colour of a typed-name cell of the results grid.
Colour typedNameColour(TypedNameResult result);

} // namespace talvendo::namesfaces

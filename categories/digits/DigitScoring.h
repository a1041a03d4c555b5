#pragma once

#include "categories/digits/DigitCategory.h"

namespace talvendo {

class CompetitionDocument;

// Scores a finished recall of Numbers Marathon or Binary Digits line by
// line: a line with no wrong cell earns as many points as it has digits, a
// line with exactly one wrong cell (an empty one included) half of them,
// any other line nothing. The last line the competitor typed anything in is
// scored once more, when it earned nothing, on its typed part alone (up to
// its rightmost typed cell): that part's length when it has no wrong cell,
// half of it rounded up when it has one.
//
// Writes `dogru`, `hatali` and `puan` on every `Satir_` and `toplamdogru`,
// `toplamhatali`, `digerdogru`, `digerhatali` and `toplampuan` on the
// category, every one of them on every call, and returns the total score.
int ScoreAnswers(const DigitCategoryParams& params, CompetitionDocument& doc);

} // namespace talvendo

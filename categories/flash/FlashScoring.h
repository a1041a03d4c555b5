#pragma once

#include "categories/flash/FlashCategory.h"
#include "core/AppState.h"

#include <QString>
#include <array>
#include <optional>

namespace talvendo {

class CompetitionDocument;

// The two totals of a recall.
struct FlashScore {
    int toplamdogru = 0; // every position whose answer is its digit
    int toplampuan = 0;  // the score: the right positions before the first miss
};

// Scores the 600 answers in order: an answer is right when it is the very
// digit presented; an empty answer is a miss like a wrong digit. Writes
// toplamdogru and toplampuan on the category element as decimal text and
// returns them.
FlashScore ScoreAnswers(const FlashCategoryParams& params, CompetitionDocument& document);

// How a cell of the results grid shows one position.
enum class ResultKind { Right, Wrong, Empty };

inline constexpr Colour rightCellColour{160, 221, 140};
inline constexpr Colour wrongCellColour{255, 89, 89};
inline constexpr Colour emptyCellColour{255, 185, 185};

struct ResultCell {
    ResultKind kind = ResultKind::Empty;
    QString text;   // "7", "7/3" or "7/ - "
    Colour colour;
};

// The cell of a digit (soru) and its answer (cevap).
ResultCell resultCell(const QString& soru, const QString& cevap);
// The cell of Soru_ slot `digitNumber` of the category.
ResultCell resultCellOf(const FlashCategoryParams& params, const CompetitionDocument& document, int digitNumber);

// A stage time the earlier windows recorded (mem_time, rec_time), read back
// under the decimal separator it was written with; nothing when it is
// missing or not a number.
std::optional<float> recordedTime(const FlashCategoryParams& params, const CompetitionDocument& document,
                                  const char* attribute, const QString& decimalSeparator);

// The score table of the results window, texts[row][col] of its 2 by 3
// cells: "SCORE" over the score, and the two stage times with their
// captions (times as "###0.00", empty when not recorded). Captions come
// from the loaded language.
struct ScoreTableTexts {
    std::array<std::array<QString, 3>, 2> texts;
};
ScoreTableTexts scoreTableTexts(int score, std::optional<float> memTime, std::optional<float> recTime,
                                const QString& decimalSeparator);

// The caption key of the one-line hint under the results grid.
inline constexpr const char* resultsHintKey = "Aciklama19";

} // namespace talvendo

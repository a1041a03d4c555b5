#pragma once

#include "core/AppState.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::flashanzan {

// ---------------------------------------------------------------- scoring

enum class LevelOutcome { Right, Wrong, Unanswered };

// A level is right when its answer is its sum character for character
// (" 12", "012", "+12" and "1,234" are wrong), unanswered when nothing was
// typed, and wrong otherwise.
LevelOutcome levelOutcome(const pugi::xml_node& level);

// The run as the results window shows it. The score is kept in hundredths
// (every level's points have at most two decimals), so the sum is exact:
// all 91 levels right make 6177822, shown as 61778.22.
struct FlashAnzanScore {
    std::int64_t hundredths = 0;
    float usedTime = 0.0f; // the `used_time` text read back; 0 when it does not read
};

// Sums the points (`puan`, read in the given decimal separator) of every
// right level and reads the used time.
FlashAnzanScore ScoreAnswers(const CompetitionDocument& doc, const QString& decimalSeparator);

// The score as a plain decimal number without trailing zeros ("61778.22",
// "62.5", "40", "0"), with the given separator.
QString scoreText(std::int64_t hundredths, const QString& decimalSeparator);

// The score grid's texts: SCORE above the score in column 0, the used-time
// caption with " : " in column 1 and the used time with two decimals
// ("123.50") in column 2 of the second row.
struct ScoreGridTexts {
    QString scoreTitle; // (0, 0)
    QString score;      // (1, 0)
    QString usedTimeLabel; // (1, 1)
    QString usedTime;   // (1, 2)
};
ScoreGridTexts scoreGridTexts(const FlashAnzanScore& score, const QString& decimalSeparator,
                              const QString& scoreCaption, const QString& usedTimeCaption);

// ---------------------------------------------------------------- level grid

// The level grid: 8 bands of 12 levels, each a header row of level numbers,
// a points row and (but for the last) a thin spacer row; column 0 holds the
// row titles, level 12 b + c stands in column c of band b.
inline constexpr int levelGridRows = 23;
inline constexpr int levelGridCols = 13;
inline constexpr int levelsPerBand = 12;

enum class LevelGridRow { BandHeader, Points, Spacer };
LevelGridRow levelGridRowKind(int row);

// The level number of a cell of a header or points row (column 1 to 12),
// whether or not such a level exists (up to 96); 0 elsewhere.
int levelGridLevel(int row, int column);

// Text and colours of one cell; no colour means the grid's own.
struct LevelGridCell {
    QString text;
    std::optional<Colour> background;
    std::optional<Colour> foreground;
    friend bool operator==(const LevelGridCell&, const LevelGridCell&) = default;
};

// A header row is coloured across (columns 0 to 12, empty cells included) and
// numbers the levels that exist; a points row has the caption in column 0
// and, per level, its points as stored on green when right, "0" on pink when
// wrong, nothing when unanswered or when the level does not exist (92 to 96);
// a spacer row is empty on the spacer colour.
LevelGridCell levelGridCell(const CompetitionDocument& doc, int row, int column, const QString& pointsCaption);

namespace colours {
inline constexpr Colour levelGridGround{151, 188, 238};
inline constexpr Colour bandHeaderGround{68, 133, 221};
inline constexpr Colour bandHeaderText{0, 0, 64};
inline constexpr Colour rightGround{160, 221, 140};
inline constexpr Colour wrongGround{255, 192, 192};
// The spacers take the grid's own ground, so the bands stand apart only by
// the grey lines along the spacers' top and bottom.
inline constexpr Colour spacerGround = levelGridGround;
inline constexpr Colour spacerBorder{128, 128, 128};
inline constexpr Colour scoreGridGround{255, 255, 255};
inline constexpr Colour scoreText{255, 0, 0};
} // namespace colours

} // namespace talvendo::flashanzan

#pragma once

#include "categories/numbershapes/NumberShapeQuestions.h"
#include "core/AppState.h"

#include <QString>
#include <QStringList>
#include <array>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::numbershapes {

// A question's outcome, the one rule behind both the score and the colours
// of the overview: empty when nothing was chosen, right when the chosen
// shape's text is the right shape's text, wrong otherwise. A question the
// document lacks counts as empty.
enum class Outcome { Empty, Right, Wrong };
Outcome outcomeOf(const pugi::xml_node& question);

struct Tally {
    int right = 0;
    int wrong = 0;
    int empty = 0;
    int score = 0; // right - wrong, negative when more are wrong
    friend bool operator==(const Tally&, const Tally&) = default;
};

// Counts the outcomes of every Soru of the category and writes dogru, yanlis,
// bos and toplampuan on the category element, replacing an earlier run's.
Tally ScoreAnswers(CompetitionDocument& doc);

// The score as shown and stored: a whole number, "-" when negative.
QString scoreText(int score);

// The score table gScore: 3 rows by 3 columns of text. Column 0 holds the
// "SCORE" title and the score twice (rows 1 and 2, shown as one merged cell),
// column 1 the three count titles followed by " : ", column 2 the counts.
using ScoreTable = std::array<std::array<QString, 3>, 3>;
ScoreTable scoreTable(const Tally& tally);

// The overview gSonuclar: 12 rows of 25 question cells under a fixed header
// row and beside a fixed header column.
inline constexpr int overviewRows = 12;
inline constexpr int overviewColumns = 25;

inline constexpr Colour emptyCellColour{255, 255, 255};
inline constexpr Colour rightCellColour{160, 221, 140};
inline constexpr Colour wrongCellColour{255, 185, 185};
inline constexpr Colour fixedCellColour{192, 192, 192};
inline constexpr Colour headerHighlightColour{255, 255, 192};
Colour outcomeColour(Outcome outcome);

// The sorupos of question cell (row, column), rows 1-12 and columns 1-25;
// 0 for a cell that holds no question.
int overviewPosition(int row, int column);
// The colour of question cell (row, column) by its question's outcome.
Colour overviewCellColour(const QuestionIndex& index, int row, int column);
// The text of the header column beside a row: "1 - 25" ... "276 - 300".
QString overviewRowHeader(int row);
// The 25 header cells of the fixed row while `row` is current: the
// positions of that row's questions ("26" ... "50" for row 2).
QStringList overviewHeaderRow(int row);

// What the detail panel shows for the current cell. When the document has
// no question at the position only the position box changes; the other
// boxes keep what they showed.
struct DetailContent {
    int position = 0;
    QString positionText;
    bool found = false;
    QString number;       // sayi, as stored
    int rightShape = -1;  // the tile drawn in the "Correct Answer" box
    int chosenShape = -1; // the tile of the "Your Answer" box, -1 leaves it blank
};
DetailContent detailOf(const QuestionIndex& index, int row, int column);

} // namespace talvendo::numbershapes

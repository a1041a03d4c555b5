#pragma once

#include "core/AppState.h"
#include "core/Ids.h"

#include <optional>

namespace pugi {
class xml_node;
}

namespace talvendo {

// Mental Multiplications, Square Roots, Additions and Division share one
// competition design; these are the facts in which the four differ.

// How the answer cells are written into `cevap`.
enum class AnswerForm {
    Trimmed,    // MM, MD: a blank for an empty cell, blanks at both ends removed
    FixedWidth, // MA: a blank for an empty cell, never trimmed ("" until first edited)
    Mask,       // SR: "_" for an empty cell, the point in position 4, never trimmed
};

// A range of grid columns, both ends included.
struct ColumnRange {
    int first = 0;
    int last = 0;
    friend bool operator==(const ColumnRange&, const ColumnRange&) = default;
};

// Which marker rule the markers follow (none in Additions).
enum class MarkerRule { None, Multiplication, SquareRoot, Division };

// The category's settings as readCalculationSettings reads them. Only the
// fields of the category in question are read. (The clock setting and the
// time limit are the stage kit's.)
struct CalculationSettings {
    bool rightToLeft = true; // MM, MA, MD set01
    int questionFormat = 1;  // MM set02: 1 stacked, any other one line (2 with option dots)
    int digitGroupSize = 1;  // MA set02: width of the highlighted digit group
    int digitSetting = 3;    // MD set02: digits of divisor and quotient minus 2
};

// Reads the settings element of category 6, 7, 8 or 12. How each is read
// from its text matters at the edges: MM and MA type right to left when
// set01 is the text "1" ("01" is left to right), MD when set01 is the
// number 1; MM's format is any whole number ("3" is the one-line layout
// without dots); MA's group width and MD's digit setting are read as the
// settings page offers them. A value the window cannot be built from (not
// a number, or out of range) reads as the category's default.
CalculationSettings readCalculationSettings(CategoryId category, const pugi::xml_node& element);

struct CalculationParams {
    CategoryId category = Category::MentalMultiplication;
    const char* element = "";  // in the competition document

    // The answer row of the question grid gSoru.
    int answerRow = 0;
    int firstAnswerColumn = 0;
    int lastAnswerColumn = 0;
    int pointColumn = 0;       // SR: the fixed "." cell, never edited; 0 when none
    bool rightToLeft = false;  // digits typed from the last answer cell
    int digitGroupSize = 1;    // MA: the cursor jumps and highlights by groups
    AnswerForm answerForm = AnswerForm::Trimmed;
    const char* unansweredText = ""; // `cevap` of a question without an answer

    // Differences in the handlers.
    bool groupBand = false;              // MA: the cursor's digit group is highlighted down the addends
    bool colourBeforeActivation = false; // MA: cursor moves colour the row before the first activation
    bool typedPlusMinusSwitch = false;   // MA: typed "+" and "-" change the question
    bool backspaceMovesLeft = false;     // SR: Backspace on an empty cell moves one cell left

    // Markers above the question, and MM's option dots.
    MarkerRule markerRule = MarkerRule::None;
    int markerCount = 0;
    int questionFormat = 1;  // MM: 1 stacked, other one line
    bool oneLine = false;    // MM with a format other than 1
    bool optionDots = false; // MM format 2 only
    int factorDigits = 0;    // MD: L, digits of the divisor and the quotient

    int answerCells() const { return lastAnswerColumn - firstAnswerColumn + 1 - (pointColumn ? 1 : 0); }
    // The first answer cell the cursor starts on for an empty answer.
    int startColumn() const;
};

// The parameters of category 6, 7, 8 or 12 from its parsed settings. A
// setting that cannot size the window takes its default: an MA group width
// outside 1 to 4 is 1, an MD digit setting outside 0 to 8 is 3.
CalculationParams calculationParams(CategoryId category, const CalculationSettings& settings);

// What a numpad key does in the answer grid, by category and format.
enum class NumpadAction {
    None,
    NextQuestion,     // numpad + (107)
    PreviousQuestion, // numpad - (109)
    MarkerForward,    // ToggleMarker with -1 (numpad *, 106)
    MarkerBack,       // ToggleMarker with -2 (SR numpad /, 111)
    OptionDot,        // SelectOptionDot with -1 (MM format 2 numpad /)
};
NumpadAction numpadAction(const CalculationParams& params, int vbKeyCode);

// The question a numpad key or Enter switches to from question `current`;
// none when it stays (numpad + on 10, numpad - on 1, other keys).
std::optional<int> questionAfter(NumpadAction action, int current);
// Enter on a set with an unanswered question goes on to the next, 10 to 1.
int questionAfterEnter(int current);

// Colours of the answer grid and the overview blocks.
inline constexpr Colour answerCellColour{197, 214, 237};
inline constexpr Colour cursorCellColour{215, 229, 248};
inline constexpr Colour markerHighlightColour{215, 229, 248};
inline constexpr Colour blockColour{215, 229, 248};
inline constexpr Colour currentBlockColour{229, 249, 128};
inline constexpr Colour blockAnswerColour{131, 171, 227};
inline constexpr Colour currentBlockAnswerColour{247, 255, 216};

} // namespace talvendo

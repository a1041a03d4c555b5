#pragma once

#include "core/Ids.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace talvendo {

class CompetitionDocument;

// Numbers Marathon and Binary Digits are one design: a table of random
// digits on pages of 25 lines, memorized group by group. These are the
// numbers in which the two differ.
struct DigitCategoryParams {
    CategoryId category;
    const char* element;  // in the settings and competition documents
    int digitsPerRow;     // D
    int rowCount;         // N
    int alphabet;         // digits 0 .. alphabet - 1
    int maxBlockWidth;    // widths the settings page offers: 1 .. this

    static constexpr int rowsPerPage = 25;
    static constexpr int maxBlockHeight = 4;
    int pages() const { return rowCount / rowsPerPage; }
    int gridRowsWithoutHeader() const { return pages() * (rowsPerPage + 1); }
    int gridCols() const { return digitsPerRow + 3; }
    int lastDigitCol() const { return digitsPerRow + 2; }
};

const DigitCategoryParams& numbersMarathonParams();
const DigitCategoryParams& binaryDigitsParams();
// The parameters of category 2 or 3.
const DigitCategoryParams& digitParams(CategoryId category);

// The category's settings as the digit windows use them.
struct DigitSettings {
    int blockWidth = 1;      // set01: digits in a group
    bool rowEnds = true;     // set02 = 1: the last group of a line ends there
    int blockHeight = 1;     // set03: lines in a group
    bool pageEnds = true;    // set04 = 1: the last band of a page ends there
    bool sequentialNumbers = false; // set05 = 2: band and line numbers run on over the pages
    bool showClock = true;   // set06 = 1
    std::vector<int> runWidths; // set09: the coloured runs of a group
};

// Reads the settings element of the category. A group size or run split
// that the settings page never offers (a hand-edited file) is taken as the
// category's default, so no later rule can divide by zero, loop without end
// or run past the ten run colours. (The time limits are the stage windows'
// own facts.)
DigitSettings readDigitSettings(const DigitCategoryParams& params, const pugi::xml_node& settings);

// Whether the groups end at every line end, so that a header row can number
// them: the width divides the line, or the groups are cut at the line end.
bool groupsEndInRow(const DigitCategoryParams& params, const DigitSettings& settings);

// Draws a new table into the category's lines of the competition document
// (reseeding the random source first) and empties every answer.
void GenerateDigits(const DigitCategoryParams& params, CompetitionDocument& document);

} // namespace talvendo

#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::numbershapes {

inline constexpr int questionCount = 300;
inline constexpr int choiceCount = 6;
inline constexpr int shapeCount = 314;  // shapes 0 to 313
inline constexpr int highestNumber = 900; // numbers "000" to "900"

// The two shape sheets: square tiles, five a row, filled row by row.
inline constexpr int largeTileSize = 400; // pNumbersShapes400, memorization
inline constexpr int smallTileSize = 150; // pNumbersShapes150, recall and results
inline constexpr int tilesPerRow = 5;

// The tile of a shape on a sheet of the given tile size; an empty rectangle
// for a number that names no shape, so nothing is drawn for it.
QRect shapeTile(int shape, int tileSize);

// A shape number as the document holds it ("0" to "313"); -1 for anything
// else, the empty text included.
int shapeNumber(const char* text);

// One draw without repetition from a pool of fixed-width fields: the field
// holding the character at Int(rnd * length + 1) is taken out of the pool and
// returned. Every remaining field is equally likely. rnd lies in [0, 1).
std::string drawPoolField(std::string& pool, int width, double rnd);

// Draws the material of one run into the NumbersAndShapes element, after
// reseeding the random source: every earlier Soru (and with it every earlier
// answer) goes, 300 new ones come in memorization order, each with its six
// Siklar, the right shape first. The element's own attributes are kept.
// Returns false, changing nothing, when the document lacks the element.
bool GenerateQuestions(CompetitionDocument& doc);

// Finds the questions of a run by their sorupos (memorization and results
// order) or hatirlamapos (recall order), as the windows look them up, without
// a path query over the whole document. Where two questions carry the same
// value the first in document order is found. Build it again after
// GenerateQuestions: the elements are new then.
class QuestionIndex {
public:
    explicit QuestionIndex(const pugi::xml_node& category);
    pugi::xml_node bySorupos(int position) const;
    pugi::xml_node byHatirlamapos(int position) const;
    pugi::xml_node category() const { return category_; }

private:
    pugi::xml_node category_;
    std::array<pugi::xml_node, questionCount> bySorupos_{};
    std::array<pugi::xml_node, questionCount> byHatirlamapos_{};
};

// What memorization shows of item k: the number and its shape.
struct MemorizationItem {
    QString number;
    int shape = -1;
};
// Item `itemIndex` (sorupos); none past the last or for a missing question.
std::optional<MemorizationItem> memorizationItem(const QuestionIndex& index, int itemIndex);

// What recall shows of question k: the number and the shape in each of the
// six boxes (box optionpos - 1), -1 for a box no choice fills.
struct RecallQuestion {
    pugi::xml_node node;
    QString number;
    std::array<int, choiceCount> boxShapes{-1, -1, -1, -1, -1, -1};
};
// Question `itemIndex` (hatirlamapos); none past the last or for a missing one.
std::optional<RecallQuestion> recallQuestion(const QuestionIndex& index, int itemIndex);

} // namespace talvendo::numbershapes

#include "categories/digits/DigitScoring.h"

#include "core/CompetitionDocument.h"

#include <cstring>

namespace talvendo {

namespace {

void writeCount(pugi::xml_node node, const char* name, int value)
{
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value);
}

// A cell the document lacks counts as left empty.
bool isBlank(const pugi::xml_node& cell)
{
    return !cell || *cell.attribute("cevap").value() == '\0';
}

// Texts are compared, so anything but the very digit memorized is wrong,
// an empty answer included.
bool isCorrect(const pugi::xml_node& cell)
{
    return cell && std::strcmp(cell.attribute("cevap").value(), cell.attribute("soru").value()) == 0;
}

struct Tally {
    int correct = 0;
    int wrong = 0;
};

Tally tally(const CompetitionDocument& doc, CategoryId category, int row, int lastColumn)
{
    Tally t;
    for (int c = 1; c <= lastColumn; ++c)
        ++(isCorrect(doc.cell(category, row, c)) ? t.correct : t.wrong);
    return t;
}

void writeRow(pugi::xml_node row, const Tally& t, int points)
{
    writeCount(row, "dogru", t.correct);
    writeCount(row, "hatali", t.wrong);
    writeCount(row, "puan", points);
}

} // namespace

int ScoreAnswers(const DigitCategoryParams& params, CompetitionDocument& doc)
{
    const CategoryId category = params.category;
    const int W = params.digitsPerRow;
    // A full line earns one point a digit; one slip halves it.
    const int fullPoints = W;
    const int onceWrongPoints = W / 2;

    int totalScore = 0;
    int toplamdogru = 0;
    int toplamhatali = 0;
    int digerdogru = 0;
    int digerhatali = 0;
    int lastAnswered = 0;
    int lastAnsweredPoints = 0;

    for (int r = 1; r <= params.rowCount; ++r) {
        Tally t;
        for (int c = 1; c <= W; ++c) {
            const pugi::xml_node cell = doc.cell(category, r, c);
            ++(isCorrect(cell) ? t.correct : t.wrong);
            if (!isBlank(cell))
                lastAnswered = r;
        }
        const int points = t.wrong == 0 ? fullPoints : t.wrong == 1 ? onceWrongPoints : 0;
        if (points == 0) {
            digerdogru += t.correct;
            digerhatali += t.wrong;
        }
        toplamdogru += t.correct;
        toplamhatali += t.wrong;
        totalScore += points;
        writeRow(doc.slot(category, r), t, points);
        if (r == lastAnswered)
            lastAnsweredPoints = points;
    }

    // The line the competitor stopped in counts on what was typed of it.
    if (lastAnswered != 0 && lastAnsweredPoints == 0) {
        int filled = W;
        while (filled > 0 && isBlank(doc.cell(category, lastAnswered, filled)))
            --filled;
        const int trailingBlanks = W - filled;
        const Tally t = tally(doc, category, lastAnswered, filled);
        // With one slip: half the typed part, rounded up.
        const int points = t.wrong == 0 ? filled : t.wrong == 1 ? (filled + 1) / 2 : 0;
        totalScore += points;
        digerdogru -= t.correct;
        digerhatali -= trailingBlanks;
        writeRow(doc.slot(category, lastAnswered), t, points);
    }

    pugi::xml_node node = doc.category(category);
    writeCount(node, "toplamdogru", toplamdogru);
    writeCount(node, "toplamhatali", toplamhatali);
    writeCount(node, "digerdogru", digerdogru);
    writeCount(node, "digerhatali", digerhatali);
    writeCount(node, "toplampuan", totalScore);
    return totalScore;
}

} // namespace talvendo

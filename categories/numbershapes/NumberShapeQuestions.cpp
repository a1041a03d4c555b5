/*
 * Generates the 300 questions of a run into the document and reads them back for the stage
 * windows. GenerateQuestions draws numbers and recall positions without repetition from pools of
 * three-digit fields through drawPoolField, and draws shapes and distractors from the random
 * source. It writes one Soru per question with six Siklar. QuestionIndex then maps sorupos and
 * hatirlamapos to those elements, and memorizationItem and recallQuestion turn the element found
 * into what each stage shows. shapeNumber and shapeTile turn a stored shape text into its tile on
 * a sheet.
 */
#include "categories/numbershapes/NumberShapeQuestions.h"

#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace talvendo::numbershapes {

QRect shapeTile(int shape, int tileSize)
{
    if (shape < 0 || shape >= shapeCount || tileSize <= 0)
        return {};
    // For example, shape 12 on the 150 sheet is column 2, row 2, giving (300, 300, 150, 150).
    return {(shape % tilesPerRow) * tileSize, (shape / tilesPerRow) * tileSize, tileSize, tileSize};
}

int shapeNumber(const char* text)
{
    // Texts longer than three characters are rejected before parsing, so value stays below 1000.
    if (text == nullptr || *text == '\0' || std::strlen(text) > 3)
        return -1;
    int value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            return -1;
        value = value * 10 + (*c - '0');
    }
    // A text such as "314" parses but names no shape.
    return value < shapeCount ? value : -1;
}

std::string drawPoolField(std::string& pool, int width, double rnd)
{
    const auto length = static_cast<long long>(pool.size());
    if (length == 0 || width <= 0)
        return {};
    // A character position from 1, moved back to the start of its field.
    auto p = static_cast<long long>(rnd * static_cast<double>(length) + 1.0);
    // Clamps p in case rnd * length + 1 reaches past the last character.
    if (p > length)
        p = length;
    if (p < 1)
        p = 1;
    p -= (p - 1) % width;
    const auto start = static_cast<std::size_t>(p - 1);
    std::string field = pool.substr(start, static_cast<std::size_t>(width));
    // Removing the whole field keeps the pool a whole number of fields, so later draws stay
    // aligned.
    pool.erase(start, static_cast<std::size_t>(width));
    return field;
}

namespace {

std::string ascendingPool(int from, int to)
{
    std::string pool;
    pool.reserve(static_cast<std::size_t>(to - from + 1) * 3);
    char field[8];
    for (int n = from; n <= to; ++n) {
        // Numbers up to 900 give exactly three digits, so every field has width 3.
        std::snprintf(field, sizeof field, "%03d", n);
        pool += field;
    }
    return pool;
}

int drawShape(RandomSource& random)
{
    // While next() stays below 1, this yields 0 to shapeCount - 1.
    return static_cast<int>(random.next() * shapeCount);
}

void appendChoice(pugi::xml_node question, int shape, const std::string& place)
{
    pugi::xml_node choice = question.append_child("Siklar");
    choice.append_attribute("sekilno").set_value(shape);
    choice.append_attribute("optionpos").set_value(place.c_str());
}

} // namespace

bool GenerateQuestions(CompetitionDocument& doc)
{
    pugi::xml_node category = doc.category(Category::NumbersAndShapes);
    if (!category)
        return false;
    RandomSource& random = randomSource();
    random.reseed();

    // There are 901 numbers for 300 draws, so no number repeats within a run. The order pool holds
    // exactly the 300 positions, so every question gets a distinct hatirlamapos and the pool is
    // empty after the last draw.
    std::string numbers = ascendingPool(0, highestNumber);
    std::string order = ascendingPool(1, questionCount);
    // Only Soru children are removed; the element's attributes and other children stay.
    while (pugi::xml_node old = category.child("Soru"))
        category.remove_child(old);

    int previousShape = -1;
    for (int q = 1; q <= questionCount; ++q) {
        pugi::xml_node question = category.append_child("Soru");
        const std::string sayi = drawPoolField(numbers, 3, random.next());
        // A field such as "007" becomes 7.
        const int hatirlamapos = std::stoi(drawPoolField(order, 3, random.next()));
        // Two items in a row never share a shape.
        int shape = drawShape(random);
        while (shape == previousShape)
            shape = drawShape(random);
        previousShape = shape;

        question.append_attribute("sorupos").set_value(q);
        question.append_attribute("sayi").set_value(sayi.c_str());
        question.append_attribute("sekilno").set_value(shape);
        // Empty cevapno means no answer yet; shapeNumber reads it as -1.
        question.append_attribute("cevapno").set_value("");
        question.append_attribute("hatirlamapos").set_value(hatirlamapos);

        // Each choice takes one of these six places, so the optionpos values of a question are 1
        // to 6, each once.
        std::string places = "123456";
        std::array<int, choiceCount> offered{};
        // Putting the right shape in offered first keeps every distractor different from it.
        offered[0] = shape;
        appendChoice(question, shape, drawPoolField(places, 1, random.next()));
        for (int k = 1; k < choiceCount; ++k) {
            int distractor = drawShape(random);
            // Redraws until the shape differs from each one already offered for this question.
            while (std::find(offered.begin(), offered.begin() + k, distractor) != offered.begin() + k)
                distractor = drawShape(random);
            offered[static_cast<std::size_t>(k)] = distractor;
            appendChoice(question, distractor, drawPoolField(places, 1, random.next()));
        }
    }
    return true;
}

QuestionIndex::QuestionIndex(const pugi::xml_node& category)
    : category_(category)
{
    // Positions outside 1 to 300 are ignored, and a position already filled keeps its first
    // question.
    auto enter = [](std::array<pugi::xml_node, questionCount>& found, const pugi::xml_node& question, const char* name) {
        const int position = question.attribute(name).as_int(0);
        if (position >= 1 && position <= questionCount && !found[static_cast<std::size_t>(position - 1)])
            found[static_cast<std::size_t>(position - 1)] = question;
    };
    for (pugi::xml_node question = category.child("Soru"); question; question = question.next_sibling("Soru")) {
        enter(bySorupos_, question, "sorupos");
        enter(byHatirlamapos_, question, "hatirlamapos");
    }
}

pugi::xml_node QuestionIndex::bySorupos(int position) const
{
    return position >= 1 && position <= questionCount ? bySorupos_[static_cast<std::size_t>(position - 1)]
                                                       : pugi::xml_node();
}

pugi::xml_node QuestionIndex::byHatirlamapos(int position) const
{
    return position >= 1 && position <= questionCount ? byHatirlamapos_[static_cast<std::size_t>(position - 1)]
                                                       : pugi::xml_node();
}

std::optional<MemorizationItem> memorizationItem(const QuestionIndex& index, int itemIndex)
{
    const pugi::xml_node question = index.bySorupos(itemIndex);
    if (!question)
        return std::nullopt;
    // A missing attribute reads as empty text, so a missing sekilno gives shape -1.
    return MemorizationItem{QString::fromUtf8(question.attribute("sayi").value()),
                            shapeNumber(question.attribute("sekilno").value())};
}

std::optional<RecallQuestion> recallQuestion(const QuestionIndex& index, int itemIndex)
{
    const pugi::xml_node question = index.byHatirlamapos(itemIndex);
    if (!question)
        return std::nullopt;
    RecallQuestion shown;
    shown.node = question;
    shown.number = QString::fromUtf8(question.attribute("sayi").value());
    for (pugi::xml_node choice = question.child("Siklar"); choice; choice = choice.next_sibling("Siklar")) {
        // A missing or out-of-range optionpos is skipped, leaving its box at -1. A repeated place
        // overwrites the earlier shape.
        const int place = choice.attribute("optionpos").as_int(0);
        if (place >= 1 && place <= choiceCount)
            shown.boxShapes[static_cast<std::size_t>(place - 1)] = shapeNumber(choice.attribute("sekilno").value());
    }
    return shown;
}

} // namespace talvendo::numbershapes

#pragma once

#include "core/Ids.h"

#include <QString>
#include <array>
#include <memory>
#include <pugixml.hpp>
#include <vector>

namespace talvendo {

// One Flash Anzan level: digits per number, seconds per number, count of
// numbers and points.
struct FlashAnzanLevel {
    int hane = 0;
    float hiz = 0.0f;
    int islem = 0;
    float puan = 0.0f;
};

inline constexpr int flashAnzanLevelCount = 91;

// Level 1 to 91, computed from the program's three level strings.
FlashAnzanLevel flashAnzanLevel(int level);

// The in-memory document that carries questions, answers, times and scores
// from one stage window to the next. Besides the document it keeps an index
// of the numbered slots, so that a window finds Satir_120/Soru_38 or
// Soru_600 without walking hundreds of siblings.
class CompetitionDocument {
public:
    // Builds the empty skeleton; number texts use the given decimal separator.
    explicit CompetitionDocument(const QString& decimalSeparator);

    pugi::xml_document& document() { return document_; }
    const pugi::xml_document& document() const { return document_; }
    pugi::xml_node root() const { return document_.child("Talvendo"); }

    // The category's element, empty for a category without screens.
    pugi::xml_node category(int category) const;

    // Kart_n or Soru_n of a category (n from 1), empty when out of range.
    // For the digit categories n names a Satir_ row.
    pugi::xml_node slot(int category, int number) const;

    // Soru_column of Satir_row of Numbers Marathon or Binary Digits.
    pugi::xml_node cell(int category, int row, int column) const;

    // Islem_n of a Flash Anzan level.
    pugi::xml_node operation(int level, int number) const;

private:
    void build(const QString& decimalSeparator);

    pugi::xml_document document_;
    std::array<pugi::xml_node, 14> categories_{};
    std::array<std::vector<pugi::xml_node>, 14> slots_{};
    std::array<std::vector<std::vector<pugi::xml_node>>, 14> cells_{};
    std::vector<std::vector<pugi::xml_node>> operations_;
};

// Builds a new competition document into the shared state, replacing any
// earlier one.
void CreateCompetitionDocument();

} // namespace talvendo

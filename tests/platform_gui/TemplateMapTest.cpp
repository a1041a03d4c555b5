#include "platform/gui/TemplateMap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace talvendo::skin;

namespace {

std::string describe(const TemplatePiece& piece)
{
    const QRect& r = piece.rect;
    return std::string(piece.label) + " (" + piece.name + ") " + std::to_string(r.x()) + "," + std::to_string(r.y())
        + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

TEST(TemplateMap, HoldsEveryPieceOnce)
{
    EXPECT_EQ(std::size(templatePieces), 122u);
    std::set<std::string> names;
    for (const TemplatePiece& piece : templatePieces)
        EXPECT_TRUE(names.insert(piece.name).second) << describe(piece);
}

TEST(TemplateMap, EveryPieceLiesInsideTheTemplate)
{
    const QRect whole(0, 0, templateWidth, templateHeight);
    for (const TemplatePiece& piece : templatePieces) {
        EXPECT_FALSE(piece.rect.isEmpty()) << describe(piece);
        EXPECT_TRUE(whole.contains(piece.rect)) << describe(piece);
    }
}

// Pieces overlap only where one drawing is read twice: the stage band is
// the category band seen 25 rows lower, and the 30-row top and bottom bands
// of a card or slot are two slices of one vertical profile.
TEST(TemplateMap, OnlyTheIntendedPiecesOverlap)
{
    const std::set<std::pair<std::string, std::string>> intended{
        {"category top band tile", "stage top band tile"},
        {"category top-left piece", "stage top-left corner"},
        {"category top-right piece", "stage top-right corner"},
        {"deck-list card, top band", "deck-list card, bottom band"},
        {"slot number strip, top band", "slot number strip, bottom band"},
        {"slot card area, top band", "slot card area, bottom band"},
        {"current-slot strip, top band", "current-slot strip, bottom band"},
    };
    std::set<std::pair<std::string, std::string>> found;
    const std::size_t count = std::size(templatePieces);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (templatePieces[i].rect.intersects(templatePieces[j].rect)) {
                found.insert({templatePieces[i].name, templatePieces[j].name});
                EXPECT_TRUE(intended.count({templatePieces[i].name, templatePieces[j].name}))
                    << describe(templatePieces[i]) << " overlaps " << describe(templatePieces[j]);
            }
        }
    }
    EXPECT_EQ(found, intended);
}

} // namespace

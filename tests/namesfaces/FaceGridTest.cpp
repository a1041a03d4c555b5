/*
 * Checks the pure layout functions of the two Names-and-Faces grids without any window. It covers
 * the pixel sizes and font chosen from the main window's width, the cells of each of the ten
 * positions, positionAt's map from cell to position, the cells lit when a face is marked, and the
 * marking colours. Each table of cases is checked against the same functions, and the full-grid
 * loops compare positionAt with block() cell by cell.
 */
#include "categories/namesfaces/FaceGrid.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace talvendo;
using namespace talvendo::namesfaces;

namespace {

TEST(FaceGrid, SizesFollowTheMainWindowsWidth)
{
    // Widths of 1280 and above give a gap of 840 and a width of 1008; narrower ones give 480 and
    // 912. The height is 524 either way.
    const struct {
        int mainWidth;
        int gap;
        int width;
    } cases[] = {{1280, 840, 1008}, {1600, 840, 1008}, {1279, 480, 912}, {1024, 480, 912}};
    for (const auto& c : cases) {
        const int gap = faceGrid::gapWidth(c.mainWidth);
        EXPECT_EQ(gap, c.gap) << c.mainWidth;
        EXPECT_EQ(faceGrid::pixelWidth(gap), c.width) << c.mainWidth;
        EXPECT_EQ(faceGrid::pixelHeight(), 524);
    }
    // The rows and columns of a block.
    EXPECT_EQ(faceGrid::rowHeight(0), 180);
    EXPECT_EQ(faceGrid::rowHeight(2), 2400);
    EXPECT_EQ(faceGrid::rowHeight(7), 480);
    EXPECT_EQ(faceGrid::rowHeight(10), 435);
    EXPECT_EQ(faceGrid::rowHeight(14), 180);
    EXPECT_EQ(faceGrid::colWidth(0, 840), 180);
    // Column 4's width is the gap passed in, so this column is the one that follows the main
    // window.
    EXPECT_EQ(faceGrid::colWidth(4, 840), 840);
    EXPECT_EQ(faceGrid::colWidth(18, 840), 2100);
    EXPECT_EQ(faceGrid::colWidth(20, 840), 180);
}

TEST(FaceGrid, EachPositionHasItsPhotoNamesAndBlock)
{
    const struct {
        int position;
        GridCell photo;
        GridCell firstName;
        GridCell surname;
        CellRange block;
    } cases[] = {
        {1, {2, 2}, {3, 2}, {5, 2}, {1, 6, 1, 3}},
        {5, {2, 18}, {3, 18}, {5, 18}, {1, 6, 17, 19}},
        {6, {9, 2}, {10, 2}, {12, 2}, {8, 13, 1, 3}},
        {10, {9, 18}, {10, 18}, {12, 18}, {8, 13, 17, 19}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(faceGrid::photoCell(c.position), c.photo) << c.position;
        EXPECT_EQ(faceGrid::firstNameCell(c.position), c.firstName) << c.position;
        EXPECT_EQ(faceGrid::surnameCell(c.position), c.surname) << c.position;
        EXPECT_EQ(faceGrid::block(c.position), c.block) << c.position;
    }
}

// Every cell of a block carries its position (the hand pointer), every
// other cell nothing (the normal arrow).
TEST(FaceGrid, CellsKnowTheirFaceOnlyInsideTheBlocks)
{
    int withData = 0;
    for (int r = 0; r < faceGrid::rows; ++r)
        for (int c = 0; c < faceGrid::cols; ++c) {
            const int p = faceGrid::positionAt(r, c);
            int expected = 0;
            // Takes the last block that contains the cell. With blocks that don't overlap, this is
            // the only one.
            for (int k = 1; k <= facesPerPage; ++k)
                if (faceGrid::block(k).contains(r, c))
                    expected = k;
            EXPECT_EQ(p, expected) << r << "," << c;
            withData += p != 0;
        }
    // Ten blocks, each 6 rows by 3 columns, give 180 cells that carry a position.
    EXPECT_EQ(withData, 10 * 18);
    // Coordinates outside the grid give 0 rather than failing.
    EXPECT_EQ(faceGrid::positionAt(-1, 2), 0);
    EXPECT_EQ(faceGrid::positionAt(3, 21), 0);
}

TEST(FaceGrid, MarkingLightsTheBlockAndItsNameCells)
{
    const FaceBlockLook marked = faceBlockLook(true);
    const FaceBlockLook normal = faceBlockLook(false);
    EXPECT_EQ(marked.block, (Colour{229, 249, 128}));
    EXPECT_EQ(marked.nameCell, (Colour{255, 255, 215}));
    EXPECT_EQ(marked.text, (Colour{1, 1, 1}));
    EXPECT_EQ(normal.block, (Colour{131, 171, 227}));
    EXPECT_EQ(normal.nameCell, (Colour{255, 255, 255}));
    EXPECT_EQ(normal.text, (Colour{64, 64, 64}));
    // value() packs red in the low byte: 0xE3AB83 is red 0x83 = 131, green 0xAB = 171, blue 0xE3 =
    // 227, the normal block colour. 0x80F9E5 likewise is the marked block colour.
    EXPECT_EQ(faceColour.value(), 0xE3AB83u);
    EXPECT_EQ(highlightColour.value(), 0x80F9E5u);
}

TEST(ResultsGrid, SizesAndFontFollowTheMainWindowsWidth)
{
    const struct {
        int mainWidth;
        int width;
        int height;
        int font;
    } cases[] = {{1280, 1132, 486, 11}, {1920, 1132, 486, 11}, {1279, 964, 466, 9}, {1024, 964, 466, 9}};
    for (const auto& c : cases) {
        const resultsGrid::Measures m = resultsGrid::measures(c.mainWidth);
        EXPECT_EQ(resultsGrid::pixelWidth(m), c.width) << c.mainWidth;
        EXPECT_EQ(resultsGrid::pixelHeight(m), c.height) << c.mainWidth;
        EXPECT_EQ(m.fontSize, c.font) << c.mainWidth;
    }
}

TEST(ResultsGrid, EachPositionHasItsPhotoTrueAndTypedNames)
{
    const struct {
        int position;
        CellRange block;
        GridCell trueName;
        GridCell typedSurname;
    } cases[] = {
        {1, {1, 6, 1, 5}, {3, 2}, {5, 4}},
        {3, {1, 6, 13, 17}, {3, 14}, {5, 16}},
        {5, {1, 6, 25, 29}, {3, 26}, {5, 28}},
        {6, {8, 13, 1, 5}, {10, 2}, {12, 4}},
        {10, {8, 13, 25, 29}, {10, 26}, {12, 28}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultsGrid::block(c.position), c.block) << c.position;
        EXPECT_EQ(resultsGrid::trueNameCell(c.position), c.trueName) << c.position;
        EXPECT_EQ(resultsGrid::typedSurnameCell(c.position), c.typedSurname) << c.position;
    }
    int withData = 0;
    for (int r = 0; r < resultsGrid::rows; ++r)
        for (int c = 0; c < resultsGrid::cols; ++c) {
            const int p = resultsGrid::positionAt(r, c);
            if (p != 0) {
                EXPECT_TRUE(resultsGrid::block(p).contains(r, c)) << r << "," << c;
            }
            withData += p != 0;
        }
    // Ten blocks of 6 rows by 5 columns give 300 cells; position 3's block starts at column 13,
    // twelve columns after position 1.
    EXPECT_EQ(withData, 10 * 30);
}

// Marking keeps off the four name cells, so the result colours stay.
TEST(ResultsGrid, MarkingColoursTheFrameCellsOnly)
{
    for (int p = 1; p <= facesPerPage; ++p) {
        const std::vector<GridCell> cells = resultsGrid::markedCells(p);
        std::set<std::pair<int, int>> set;
        for (const GridCell& c : cells) {
            EXPECT_TRUE(resultsGrid::block(p).contains(c.row, c.col));
            // Gathering into a set exposes repeats: the sizes match only if no cell is listed
            // twice.
            set.insert({c.row, c.col});
        }
        EXPECT_EQ(set.size(), cells.size());
        // 18 of the ring, the photo, 3 more of the spacer row, the spacer
        // column above and below it.
        EXPECT_EQ(cells.size(), 24u) << p;
        for (const GridCell& name : {resultsGrid::trueNameCell(p), resultsGrid::trueSurnameCell(p),
                                     resultsGrid::typedNameCell(p), resultsGrid::typedSurnameCell(p)})
            EXPECT_FALSE(set.count({name.row, name.col})) << p;
        const GridCell photo = resultsGrid::photoCell(p);
        EXPECT_TRUE(set.count({photo.row, photo.col}));
    }
}

} // namespace

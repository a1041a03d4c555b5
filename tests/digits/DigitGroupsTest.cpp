#include "categories/digits/DigitGroups.h"
#include "digits/DigitFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace talvendo {
void PrintTo(const GroupPart& p, std::ostream* os)
{
    *os << "rows " << p.rowStart << ".." << p.rowEnd << ", cols " << p.colStart << ".." << p.colEnd;
}
void PrintTo(const BandLabel& b, std::ostream* os)
{
    *os << "band " << b.label << " rows " << b.rowStart << ".." << b.rowEnd;
}
void PrintTo(const RunPaint& r, std::ostream* os)
{
    PrintTo(r.area, os);
    *os << " colour " << r.colour;
}
} // namespace talvendo

using namespace talvendo;
using talvendo::testing::digitSettings;

namespace {


const DigitCategoryParams& NM = numbersMarathonParams();
const DigitCategoryParams& BD = binaryDigitsParams();

struct Expected {
    int group;
    GroupPart main;
    std::optional<GroupPart> alt;
};

struct LayoutCase {
    const char* name;
    const DigitCategoryParams& params;
    DigitSettings settings;
    int fixedRows;
    std::size_t groups;
    std::vector<Expected> samples;
};

TEST(DigitGroups, WorkedLayoutsOfBothCategories)
{
    const LayoutCase cases[] = {
        {"NM 1x1", NM, digitSettings(1, 1), 1, 5000,
         {{1, {2, 2, 3, 3}, {}}, {41, {3, 3, 3, 3}, {}}, {1001, {28, 28, 3, 3}, {}}, {5000, {130, 130, 42, 42}, {}}}},
        {"NM 4x1", NM, digitSettings(4, 1), 1, 1250, {{1, {2, 2, 3, 6}, {}}, {10, {2, 2, 39, 42}, {}}, {11, {3, 3, 3, 6}, {}}}},
        {"NM 3x1 cut at the line end", NM, digitSettings(3, 1, 1), 1, 1750,
         {{13, {2, 2, 39, 41}, {}}, {14, {2, 2, 42, 42}, {}}, {15, {3, 3, 3, 5}, {}}}},
        {"NM 3x1 running on", NM, digitSettings(3, 1, 2), 0, 1667,
         {{14, {1, 1, 42, 42}, GroupPart{2, 2, 3, 4}}, {15, {2, 2, 5, 7}, {}}, {1667, {129, 129, 41, 42}, {}}}},
        {"NM 5x2, bands end at the page", NM, digitSettings(5, 2, 1, 1), 1, 8 * 65,
         {{96, {24, 25, 38, 42}, {}}, {97, {26, 26, 3, 7}, {}}, {105, {28, 29, 3, 7}, {}}, {520, {130, 130, 38, 42}, {}}}},
        {"NM 5x2, bands run over the page", NM, digitSettings(5, 2, 1, 2), 1, 8 * 63,
         {{97, {26, 28, 3, 7}, {}}, {105, {29, 30, 3, 7}, {}}, {504, {130, 130, 38, 42}, {}}}},
        // The width divides the line, so groups end there whatever set02 says,
        // and the page end applies.
        {"NM 5x2 with set02 2", NM, digitSettings(5, 2, 2, 1), 1, 8 * 65, {{97, {26, 26, 3, 7}, {}}}},
        {"NM 5x4 page cut", NM, digitSettings(5, 4, 1, 1), 1, 8 * 35,
         {{48, {22, 25, 38, 42}, {}}, {49, {26, 26, 3, 7}, {}}, {57, {28, 31, 3, 7}, {}}}},
        {"BD 4x2 running on", BD, digitSettings(4, 2, 2), 0, 0,
         {{8, {1, 2, 31, 32}, GroupPart{3, 4, 3, 4}}, {9, {3, 4, 5, 8}, {}}}},
        {"BD 4x3 cut at the line end and the page", BD, digitSettings(4, 3, 1, 1), 1, 0,
         {{8, {2, 4, 31, 32}, {}}, {9, {5, 7, 3, 6}, {}}, {65, {26, 26, 3, 6}, {}}, {73, {28, 30, 3, 6}, {}}}},
        {"BD 4x3 over the page", BD, digitSettings(4, 3, 1, 2), 1, 0, {{65, {26, 29, 3, 6}, {}}}},
    };
    for (const LayoutCase& c : cases) {
        const GroupLayout layout = layOutGroups(c.params, c.settings);
        EXPECT_EQ(layout.fixedRows, c.fixedRows) << c.name;
        if (c.groups) {
            EXPECT_EQ(layout.groups.size(), c.groups) << c.name;
        }
        for (const Expected& e : c.samples) {
            const DigitGroup* g = layout.group(e.group);
            ASSERT_NE(g, nullptr) << c.name << " group " << e.group;
            EXPECT_EQ(g->main, e.main) << c.name << " group " << e.group;
            EXPECT_EQ(g->alt, e.alt) << c.name << " group " << e.group;
        }
        EXPECT_EQ(layout.group(static_cast<int>(layout.groups.size()) + 1), nullptr) << c.name;
    }
}

TEST(DigitGroups, EveryDigitCellBelongsToExactlyOneGroup)
{
    for (const auto* params : {&NM, &BD})
        for (int w = 1; w <= params->maxBlockWidth; ++w)
            for (int h = 1; h <= 4; ++h)
                for (int set02 : {1, 2})
                    for (int set04 : {1, 2}) {
                        const GroupLayout layout = layOutGroups(*params, digitSettings(w, h, set02, set04));
                        const int FR = layout.fixedRows;
                        std::vector<int> owner((params->gridRowsWithoutHeader() + FR) * params->gridCols(), 0);
                        const auto mark = [&](const GroupPart& p) {
                            for (int r = p.rowStart; r <= p.rowEnd; ++r)
                                for (int c = p.colStart; c <= p.colEnd; ++c)
                                    ++owner[static_cast<std::size_t>(r * params->gridCols() + c)];
                        };
                        for (const DigitGroup& g : layout.groups) {
                            mark(g.main);
                            if (g.alt)
                                mark(*g.alt);
                        }
                        for (int x = 1; x <= params->rowCount; ++x)
                            for (int c = 3; c <= params->lastDigitCol(); ++c)
                                ASSERT_EQ(owner[static_cast<std::size_t>(gridRowOfLine(x, FR) * params->gridCols() + c)], 1)
                                    << params->element << ' ' << w << 'x' << h << " set02 " << set02 << " set04 "
                                    << set04 << " line " << x << " column " << c;
                    }
}

TEST(DigitGroups, BandNumbersPerPageOrRunningOn)
{
    // 5 x 2 with page ends: thirteen bands a page (the thirteenth one line).
    GroupLayout perPage = layOutGroups(NM, digitSettings(5, 2, 1, 1, 1));
    ASSERT_EQ(perPage.bands.size(), 65u);
    EXPECT_EQ(perPage.bands[0], (BandLabel{2, 3, 1}));
    EXPECT_EQ(perPage.bands[12], (BandLabel{26, 26, 13}));
    EXPECT_EQ(perPage.bands[13], (BandLabel{28, 29, 1})) << "numbering starts again on page 2";
    GroupLayout running = layOutGroups(NM, digitSettings(5, 2, 1, 1, 2));
    EXPECT_EQ(running.bands[13], (BandLabel{28, 29, 14}));
    EXPECT_EQ(running.bands.back().label, 65);
    // No band numbers for one-line groups, without the header row, or for
    // one-digit groups.
    EXPECT_TRUE(layOutGroups(NM, digitSettings(5, 1)).bands.empty());
    EXPECT_TRUE(layOutGroups(NM, digitSettings(3, 2, 2)).bands.empty());
    EXPECT_TRUE(layOutGroups(NM, digitSettings(1, 1)).bands.empty());
}

TEST(DigitGroups, RunsFollowTheSplitAcrossTheLineEnd)
{
    const struct {
        const char* name;
        DigitGroup group;
        std::vector<int> runs;
        std::vector<RunPaint> painted;
    } cases[] = {
        {"3-3-4 in one line", {{2, 2, 3, 12}, {}}, {3, 3, 4},
         {{{2, 2, 3, 5}, 0}, {{2, 2, 6, 8}, 1}, {{2, 2, 9, 12}, 2}}},
        {"2-2 over three lines", {{2, 4, 7, 10}, {}}, {2, 2}, {{{2, 4, 7, 8}, 0}, {{2, 4, 9, 10}, 1}}},
        {"3-4 cut after two digits", {{1, 1, 31, 32}, GroupPart{2, 2, 3, 7}}, {3, 4},
         {{{1, 1, 31, 32}, 0}, {{2, 2, 3, 3}, 0}, {{2, 2, 4, 7}, 1}}},
        {"2-1 from the last digit", {{1, 1, 42, 42}, GroupPart{2, 2, 3, 4}}, {2, 1},
         {{{1, 1, 42, 42}, 0}, {{2, 2, 3, 3}, 0}, {{2, 2, 4, 4}, 1}}},
        {"a run ending with the main part", {{1, 1, 41, 42}, GroupPart{2, 2, 3, 3}}, {2, 1},
         {{{1, 1, 41, 42}, 0}, {{2, 2, 3, 3}, 1}}},
        {"runs shorter than the group", {{2, 2, 3, 8}, {}}, {2, 2}, {{{2, 2, 3, 4}, 0}, {{2, 2, 5, 6}, 1}}},
        {"a run wider than the group", {{2, 2, 3, 3}, {}}, {2, 1}, {{{2, 2, 3, 3}, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupRuns(c.group, c.runs), c.painted) << c.name;
}

} // namespace

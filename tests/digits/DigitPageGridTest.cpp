#include "categories/digits/DigitPageGrid.h"
#include "digits/DigitFixture.h"

#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace talvendo;
using talvendo::testing::digitSettings;

namespace {


class DigitPageGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        initSharedState(QStringLiteral("."));
        LoadLanguage(Language::English);
        styleMemorizationGrid(grid);
    }
    void TearDown() override { resetAppState(); }
    void build(const DigitCategoryParams& params, const DigitSettings& s)
    {
        BuildPageGrid(grid, params, s, &doc, sheet);
    }
    QString text(int r, int c) const { return grid.TextMatrix(r, c); }
    QVariant back(int r, int c) const { return grid.Cell(CellProperty::BackColor, r, c); }
    QVariant fore(int r, int c) const { return grid.Cell(CellProperty::ForeColor, r, c); }

    FlexGrid grid;
    DigitSheet sheet;
    CompetitionDocument doc{QStringLiteral(".")};
};

TEST_F(DigitPageGridTest, RowsColumnsAndLabelsOfBothSheets)
{
    const struct {
        const DigitCategoryParams& params;
        DigitSettings s;
        int rows;
        int fixedRows;
        std::vector<int> pageRows;
        std::vector<std::tuple<int, int, const char*>> texts; // row, column, text
    } cases[] = {
        {numbersMarathonParams(), digitSettings(3, 1, 1), 131, 1, {1, 27, 53, 79, 105},
         {{0, 3, "1"}, {0, 5, "1"}, {0, 6, "2"}, {0, 41, "13"}, {0, 42, "14"}, {2, 0, "1"}, {2, 2, "1"},
          {26, 2, "25"}, {28, 2, "1"}, {28, 0, "2"}, {130, 2, "25"}, {1, 2, "Page 1"}, {105, 42, "Page 5"}}},
        {numbersMarathonParams(), digitSettings(6, 1, 1, 1, 2), 131, 1, {1, 27},
         {{0, 38, "6"}, {0, 39, "7"}, {0, 42, "7"}, {28, 2, "26"}, {130, 2, "125"}}},
        {numbersMarathonParams(), digitSettings(3, 1, 2), 130, 0, {0, 26, 52, 78, 104},
         {{1, 2, "1"}, {25, 2, "25"}, {27, 2, "26"}, {129, 2, "125"}, {0, 2, "Page 1"}}},
        {numbersMarathonParams(), digitSettings(4, 2, 1), 131, 1, {1, 27},
         {{2, 2, "1"}, {28, 2, "26"}, {2, 1, "1"}, {3, 1, "1"}, {4, 1, "2"}, {28, 1, "1"}}},
        {binaryDigitsParams(), digitSettings(3, 1, 1), 183, 1, {1, 27, 157}, {{0, 32, "10"}, {182, 2, "25"}, {182, 0, "7"}}},
        {binaryDigitsParams(), digitSettings(4, 2, 2), 182, 0, {0, 156}, {{181, 2, "175"}, {181, 32, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.params.element) + ' ' + std::to_string(c.s.blockWidth) + 'x' +
                     std::to_string(c.s.blockHeight));
        build(c.params, c.s);
        EXPECT_EQ(grid.Rows(), c.rows);
        EXPECT_EQ(grid.FixedRows(), c.fixedRows);
        EXPECT_EQ(grid.Cols(), c.params.gridCols());
        for (int r : c.pageRows) {
            EXPECT_EQ(back(r, 2).value<QColor>(), digitColours::pageRow) << "page row " << r;
            EXPECT_TRUE(grid.MergeRow(r)) << r;
        }
        for (const auto& [r, col, expected] : c.texts)
            EXPECT_EQ(text(r, col), QString::fromUtf8(expected)) << r << ',' << col;
        EXPECT_EQ(grid.Row(), c.fixedRows + 1);
        EXPECT_EQ(grid.Col(), 3);
    }
}

TEST_F(DigitPageGridTest, DigitsAndGroupNumbersFillTheCells)
{
    doc.cell(Category::NumbersMarathon, 26, 40).attribute("soru").set_value("7");
    build(numbersMarathonParams(), digitSettings(3, 1, 2));
    EXPECT_EQ(text(27, 42), QStringLiteral("7")) << "line 26, digit 40";
    // Group 14 ends line 1 and goes on at the start of line 2.
    EXPECT_EQ(grid.Cell(CellProperty::Data, 1, 42).toInt(), 14);
    EXPECT_EQ(grid.Cell(CellProperty::Data, 2, 4).toInt(), 14);
    EXPECT_EQ(grid.Cell(CellProperty::Data, 2, 5).toInt(), 15);
    EXPECT_FALSE(grid.Cell(CellProperty::Data, 1, 2).isValid()) << "labels carry no group";
    EXPECT_FALSE(grid.Cell(CellProperty::Data, 26, 10).isValid()) << "nor do page rows";
    // The document: the processing instruction, then Gruplar.
    const pugi::xml_node pi = sheet.groupDoc.first_child();
    EXPECT_EQ(pi.type(), pugi::node_declaration) << "the xml processing instruction";
    EXPECT_STREQ(sheet.root.name(), "Gruplar");
    const pugi::xml_node g14 = sheet.root.child("Grup_14");
    EXPECT_STREQ(g14.attribute("colStart").value(), "42");
    EXPECT_STREQ(g14.child("AltGrup").attribute("colEnd").value(), "4");
    EXPECT_STREQ(g14.child("AltGrup").attribute("rowStart").value(), "2");
    EXPECT_FALSE(sheet.root.child("Grup_1668"));
}

TEST_F(DigitPageGridTest, ChineseCaptionsCarryThePageNumberInPlace)
{
    LoadLanguage(Language::ChineseSimplified);
    build(numbersMarathonParams(), digitSettings(2, 1));
    EXPECT_EQ(text(27, 2), QStringLiteral("第2页"));
}

TEST_F(DigitPageGridTest, HighlightPaintsRunsAndTintsThenLeavesWhite)
{
    build(binaryDigitsParams(), digitSettings(10, 2, 1, 1, 1, {3, 3, 4}));
    const GroupHighlighter h{grid, sheet, 2, {3, 3, 4}, HighlightVariant::Memorization};
    const QColor even(229, 249, 148), odd(182, 204, 90);
    h.HighlightGroup(2); // lines 1-2, digits 11-20: columns 13-22, rows 2-3
    for (int r : {2, 3}) {
        EXPECT_EQ(back(r, 13).value<QColor>(), even);
        EXPECT_EQ(back(r, 15).value<QColor>(), even);
        EXPECT_EQ(back(r, 16).value<QColor>(), odd);
        EXPECT_EQ(back(r, 19).value<QColor>(), even);
        EXPECT_EQ(back(r, 22).value<QColor>(), even);
        EXPECT_EQ(fore(r, 22).value<QColor>(), digitColours::highlightedText);
        EXPECT_EQ(back(r, 2).value<QColor>(), digitColours::tint);
        EXPECT_EQ(back(r, 1).value<QColor>(), digitColours::tint);
    }
    EXPECT_FALSE(back(2, 12).isValid()) << "group 1 untouched";
    EXPECT_EQ(back(0, 13).value<QColor>(), digitColours::tint);
    EXPECT_FALSE(back(0, 12).isValid());
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 22) << "the cursor on the group's last digit";

    h.UnhighlightGroup(2);
    EXPECT_EQ(back(2, 16).value<QColor>(), digitColours::leftGroup);
    EXPECT_FALSE(fore(2, 16).isValid());
    EXPECT_FALSE(back(0, 13).isValid());
    EXPECT_EQ(back(3, 2).value<QColor>(), digitColours::lineLabel);
    EXPECT_EQ(back(100, 1).value<QColor>(), gridColourA(grid)) << "the whole band column";
    EXPECT_EQ(back(1, 2).value<QColor>(), digitColours::pageRow);
}

TEST_F(DigitPageGridTest, HighlightCarriesTheRunOverTheContinuation)
{
    build(binaryDigitsParams(), digitSettings(7, 1, 2, 1, 1, {3, 4}));
    // Group 5 starts at digit 29 of line 1 (grid row 1) and goes on in line 2.
    const DigitGroup* g = sheet.layout.group(5);
    ASSERT_TRUE(g && g->alt);
    const GroupHighlighter h{grid, sheet, 1, {3, 4}, HighlightVariant::Recall};
    grid.Select(50, 10);
    h.HighlightGroup(5);
    const QColor even(229, 249, 148), odd(182, 204, 90);
    EXPECT_EQ(back(1, 31).value<QColor>(), even);
    EXPECT_EQ(back(1, 32).value<QColor>(), even);
    EXPECT_EQ(back(2, 3).value<QColor>(), even);
    EXPECT_EQ(back(2, 4).value<QColor>(), odd);
    EXPECT_EQ(back(2, 7).value<QColor>(), odd);
    EXPECT_FALSE(back(2, 8).isValid());
    EXPECT_EQ(grid.Row(), 50) << "recall leaves the cursor where it is";
    EXPECT_EQ(back(1, 2).value<QColor>(), digitColours::lineLabel) << "no header row, no tint";
}

} // namespace

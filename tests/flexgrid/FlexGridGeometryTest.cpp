#include "GridFixture.h"

using namespace talvendo;
using talvendo::testing::GridFixture;

namespace {

TEST(FlexGridModel, RowEdgesSitAtTheRoundedTwipSums)
{
    FlexGridModel model;
    model.setRows(27);
    model.setRowHeight(-1, 348); // 23.2 pixels each
    const std::pair<int, int> edges[] = {{0, 0}, {1, 23}, {2, 46}, {3, 70}, {4, 93}, {5, 116}, {26, 603}, {27, 626}};
    for (const auto& [index, pixels] : edges)
        EXPECT_EQ(model.rowEdge(index), pixels) << "edge " << index;
    EXPECT_EQ(model.rowHeight(5), 348) << "the twips given are kept";
    EXPECT_EQ(model.rowPosTwips(27), 27 * 348);
}

TEST(FlexGridModel, HiddenAndMinimumSizes)
{
    FlexGridModel model;
    model.setCols(3);
    model.setColWidth(-1, 600);
    model.setColHidden(1, true);
    EXPECT_EQ(model.colEdge(3), 80);
    EXPECT_EQ(model.colPosTwips(2), 600);
    model.setRows(1);
    model.setRowHeight(0, 240);
    model.setRowHeightMin(450);
    EXPECT_EQ(model.rowHeight(0), 450);
    EXPECT_EQ(model.rowEdge(1), 30);
}

TEST(FlexGridModel, ListEntriesArePlainOrNumbered)
{
    const auto entries = parseComboList(QStringLiteral("#-1; |#0;MON|plain|#7;a;b|"));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].data, QStringLiteral("-1"));
    EXPECT_EQ(entries[0].text, QStringLiteral(" "));
    EXPECT_FALSE(entries[2].numbered);
    EXPECT_EQ(entries[2].text, QStringLiteral("plain"));
    EXPECT_EQ(entries[3].text, QStringLiteral("a;b"));
    EXPECT_TRUE(parseComboList(QString()).empty());
}

struct MergeCase {
    const char* what;
    MergeMode mode;
    std::vector<const char*> rows; // each row's cells joined by ','
    bool mergeRow0;
    bool mergeCol0;
    bool mergeCol1;
    int row;
    int col;
    CellRange expected;
};

TEST(FlexGridModel, MergingFollowsTheModeAndTheMarks)
{
    const MergeCase cases[] = {
        {"row marked, equal texts", MergeMode::RestrictRows, {"a,a,b", "a,a,b"}, true, false, false, 0, 1, {0, 0, 0, 1}},
        {"row not marked", MergeMode::RestrictRows, {"a,a,b", "a,a,b"}, false, false, false, 0, 0, {0, 0, 0, 0}},
        {"empty cells never merge", MergeMode::RestrictRows, {"x,,", ",,"}, true, false, false, 0, 1, {0, 1, 0, 1}},
        {"a blank merges", MergeMode::RestrictRows, {" , ,x", ",,"}, true, false, false, 0, 0, {0, 0, 0, 1}},
        {"rows mode never merges down", MergeMode::RestrictRows, {"a,b", "a,b"}, true, true, true, 0, 0, {0, 0, 0, 0}},
        {"free: down a marked column", MergeMode::Free, {"a,1", "a,2", "b,3"}, false, true, false, 1, 0, {0, 0, 1, 0}},
        {"free: a block stays square", MergeMode::Free, {"a,a", "a,b"}, true, true, false, 0, 0, {0, 0, 0, 1}},
        {"columns: the left must merge", MergeMode::RestrictColumns, {"a,x", "b,x"}, false, true, true, 0, 1, {0, 1, 0, 1}},
        {"columns: left merges too", MergeMode::RestrictColumns, {"a,x", "a,x"}, false, true, true, 1, 1, {0, 1, 1, 1}},
        {"never", MergeMode::Never, {"a,a", "a,a"}, true, true, true, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        FlexGridModel model;
        model.setRows(static_cast<int>(c.rows.size()));
        model.setCols(3);
        for (int r = 0; r < model.rows(); ++r) {
            const QStringList texts = QString::fromLatin1(c.rows[static_cast<std::size_t>(r)]).split(QLatin1Char(','));
            for (int col = 0; col < texts.size() && col < 3; ++col)
                model.cell(r, col).text = texts[col];
        }
        model.setMergeMode(c.mode);
        model.setMergeRow(0, c.mergeRow0);
        model.setMergeRow(1, c.mergeRow0);
        model.setMergeCol(0, c.mergeCol0);
        model.setMergeCol(1, c.mergeCol1);
        const CellRange got = model.mergedRange(c.row, c.col);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << got.row1 << "," << got.col1 << "-" << got.row2 << ","
                                   << got.col2;
    }
}

TEST(FlexGridModel, ClearDropsTheMergeMarks)
{
    FlexGridModel model;
    model.setMergeMode(MergeMode::RestrictRows);
    model.setMergeRow(0, true);
    model.cell(0, 0).text = model.cell(0, 1).text = QStringLiteral("2");
    model.clear();
    model.cell(0, 0).text = model.cell(0, 1).text = QStringLiteral("2");
    EXPECT_EQ(model.mergedRange(0, 0), (CellRange{0, 0, 0, 0}));
}

using GeometryTest = GridFixture;

TEST_F(GeometryTest, TheMouseFindsItsCellAtFractionalSizes)
{
    grid->setRowHeight(-1, 348);
    grid->setColWidth(-1, 556); // 37.07 pixels
    const struct {
        int x;
        int y;
        int row;
        int col;
    } cases[] = {{36, 22, 0, 0}, {1, 1, 0, 0}, {37, 23, 1, 1}, {74, 46, 2, 2}, {73, 45, 1, 1}, {399, 299, -1, -1}};
    grid->setCols(3);
    grid->setRows(3);
    for (const auto& c : cases) {
        QTest::mouseMove(grid->viewport(), QPoint(c.x, c.y));
        EXPECT_EQ(grid->MouseRow(), c.row) << c.x << "," << c.y;
        EXPECT_EQ(grid->MouseCol(), c.col) << c.x << "," << c.y;
    }
}

TEST_F(GeometryTest, AutoSizeFitsWrappedTextAndAddsTheExtraSpace)
{
    grid->setWordWrap(true);
    grid->setCols(2);
    grid->setColWidth(1, 1500); // 100 pixels
    grid->setTextMatrix(0, 1, QStringLiteral("short"));
    grid->setTextMatrix(1, 1, QStringLiteral("a much longer text that has to wrap over several lines"));
    grid->setTextMatrix(2, 1, QStringLiteral("two\r\nlines"));
    grid->setAutoSizeMode(FlexAutoSize::RowHeight);
    grid->AutoSize(1, 1, false, 90);
    const int line = QFontMetrics(grid->cellFont(0, 1)).height();
    EXPECT_EQ(grid->RowHeight(0), line * 15 + 90);
    EXPECT_GE(grid->RowHeight(1), 3 * line * 15 + 90);
    EXPECT_EQ(grid->RowHeight(2), 2 * line * 15 + 90);
    EXPECT_EQ(grid->RowHeight(3), line * 15 + 90) << "an empty row keeps one line";
}

TEST_F(GeometryTest, ColPosIsInTwipsFromTheLeftEdge)
{
    grid->setColWidth(0, 510);
    grid->setColWidth(1, 1350);
    EXPECT_EQ(grid->ColPos(0), 0);
    EXPECT_EQ(grid->ColPos(2), 1860);
}

} // namespace

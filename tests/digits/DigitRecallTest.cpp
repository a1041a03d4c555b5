#include "digits/DigitFixture.h"

#include "categories/digits/DigitRecallWindow.h"
#include "categories/digits/DigitWindows.h"
#include "platform/gui/FlexGrid.h"

#include <pugixml.hpp>

using namespace talvendo;
using talvendo::testing::DigitStageTest;

namespace {

using Cell = std::pair<int, int>;

TEST(DigitReadingOrder, LinesOfTheTwoPartsTakeTurns)
{
    DigitSettings s;
    s.blockWidth = 3;
    s.blockHeight = 2;
    s.rowEnds = false;
    s.runWidths = {3};
    const GroupLayout twoLines = layOutGroups(numbersMarathonParams(), s);
    // Group 14: digit 40 of lines 1 and 2, digits 1 and 2 of lines 3 and 4.
    EXPECT_EQ(readingOrder(*twoLines.group(14), 0),
              (std::vector<Cell>{{1, 42}, {3, 3}, {3, 4}, {2, 42}, {4, 3}, {4, 4}}));

    // Four-line groups: the continuation of the group ending lines 121-124
    // is cut to line 125 alone; the main part's other lines follow it.
    s.blockHeight = 4;
    const GroupLayout fourLines = layOutGroups(numbersMarathonParams(), s);
    const DigitGroup* cut = nullptr;
    for (const DigitGroup& g : fourLines.groups)
        if (g.main == GroupPart{125, 128, 42, 42})
            cut = &g;
    ASSERT_NE(cut, nullptr);
    ASSERT_TRUE(cut->alt);
    EXPECT_EQ(readingOrder(*cut, 0),
              (std::vector<Cell>{{125, 42}, {129, 3}, {129, 4}, {126, 42}, {127, 42}, {128, 42}}));

    // A group running over a page row reads past it.
    s.blockWidth = 5;
    s.blockHeight = 2;
    s.rowEnds = true;
    s.pageEnds = false;
    const GroupLayout overPage = layOutGroups(numbersMarathonParams(), s);
    EXPECT_EQ(readingOrder(*overPage.group(97), 1).size(), 10u);
    EXPECT_EQ(readingOrder(*overPage.group(97), 1)[5], (Cell{28, 3}));
}

class DigitRecallTest : public DigitStageTest {
protected:
    DigitRecallWindow* open(CategoryId category) { return DigitStageTest::open<DigitRecallWindow>(category, Stage::RecallOrCompetition); }
    static void type(DigitRecallWindow* w, const QString& keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(w->gCevap, c.toLatin1());
    }
    static Cell cursor(const DigitRecallWindow* w) { return {w->gCevap->Row(), w->gCevap->Col()}; }
    QString answer(CategoryId category, int line, int digit) const
    {
        return QString::fromUtf8(app().competitionDoc->cell(category, line, digit).attribute("cevap").value());
    }
};

TEST_F(DigitRecallTest, RecallTimeIsTwiceTheMemorizationTimeWithTwoBinaryExceptions)
{
    const struct {
        CategoryId category;
        const char* set07;
        int limit;
        const char* limitFace;
    } cases[] = {
        {Category::NumbersMarathon, "1", 120, "0:02:00"},   {Category::NumbersMarathon, "60", 7200, "2:00:00"},
        {Category::BinaryDigits, "1", 180, "0:03:00"},      {Category::BinaryDigits, "5", 900, "0:15:00"},
        {Category::BinaryDigits, "10", 1200, "0:20:00"},    {Category::BinaryDigits, "30", 3600, "1:00:00"},
        {Category::BinaryDigits, "01", 180, "0:03:00"}, // one minute, however it is written
    };
    for (const auto& c : cases) {
        set(c.category, "set07", c.set07);
        DigitRecallWindow* w = open(c.category);
        EXPECT_EQ(w->clock().timeLimit, c.limit) << c.set07;
        tickAt(w, c.limit + 0.5);
        EXPECT_EQ(w->clock().clockText, QLatin1String(c.limitFace)) << c.set07;
        EXPECT_TRUE(w->handedOver());
        EXPECT_EQ(QString::fromUtf8(app().competitionDoc->category(c.category).attribute("rec_time").value()),
                  QString::number(c.limit));
    }
}

TEST_F(DigitRecallTest, OnlyTheCategoryDigitsEnterACell)
{
    const struct {
        CategoryId category;
        const char* typed;
        const char* kept; // what lands in the first cells, in order
    } cases[] = {
        {Category::NumbersMarathon, "7a 9-0", "790"},
        {Category::BinaryDigits, "1203x1", "101"},
    };
    for (const auto& c : cases) {
        DigitRecallWindow* w = open(c.category);
        EXPECT_EQ(cursor(w), (Cell{2, 3}));
        type(w, QString::fromLatin1(c.typed));
        for (int i = 0; c.kept[i]; ++i)
            EXPECT_EQ(w->gCevap->TextMatrix(2, 3 + i), QString(QLatin1Char(c.kept[i]))) << c.typed << ' ' << i;
        EXPECT_EQ(w->gCevap->TextMatrix(2, 3 + int(std::strlen(c.kept))), QString()) << c.typed;
    }
}

TEST_F(DigitRecallTest, TheCursorRunsThroughTheGroupsAndTheHighlightFollows)
{
    set(Category::NumbersMarathon, "set01", "3");
    set(Category::NumbersMarathon, "set02", "2");
    set(Category::NumbersMarathon, "set03", "2");
    set(Category::NumbersMarathon, "set09", "3");
    DigitRecallWindow* w = open(Category::NumbersMarathon);
    EXPECT_EQ(w->gCevap->FixedRows(), 0);
    EXPECT_EQ(w->currentGroup, 1);
    EXPECT_EQ(cursor(w), (Cell{1, 3}));
    // Groups 1 to 13 take 13 x 3 digits of lines 1 and 2.
    w->gCevap->Select(1, 42);
    EXPECT_EQ(w->currentGroup, 14);
    const std::vector<Cell> expected{{3, 3}, {3, 4}, {2, 42}, {4, 3}, {4, 4}, {3, 5}};
    for (const Cell& next : expected) {
        type(w, QStringLiteral("5"));
        EXPECT_EQ(cursor(w), next);
    }
    EXPECT_EQ(w->currentGroup, 15);
    EXPECT_EQ(w->gCevap->TextMatrix(2, 42), QStringLiteral("5"));
    EXPECT_EQ(w->gCevap->Cell(CellProperty::BackColor, 1, 42).value<QColor>(), digitColours::leftGroup)
        << "group 14 left behind";
}

TEST_F(DigitRecallTest, TheCursorStaysOnDigitCells)
{
    DigitRecallWindow* w = open(Category::BinaryDigits); // header row: page rows 1, 27, ...
    w->gCevap->Select(26, 10); // digit row 25 of page 1
    QTest::keyClick(w->gCevap, Qt::Key_Down);
    EXPECT_EQ(cursor(w), (Cell{28, 10})) << "over the page row";
    QTest::keyClick(w->gCevap, Qt::Key_Up);
    EXPECT_EQ(cursor(w), (Cell{26, 10}));
    w->gCevap->Select(2, 10);
    QTest::keyClick(w->gCevap, Qt::Key_Up);
    EXPECT_EQ(cursor(w), (Cell{2, 10})) << "line 1 stays";
    w->gCevap->Select(40, 1); // a label column
    EXPECT_EQ(cursor(w), (Cell{40, 3}));
    EXPECT_EQ(w->currentGroup, w->gCevap->Cell(CellProperty::Data, 40, 3).toInt());
}

TEST_F(DigitRecallTest, EndOfRecallWritesEveryAnswerIncludingAnOpenEditor)
{
    DigitRecallWindow* w = open(Category::BinaryDigits);
    app().competitionDoc->cell(Category::BinaryDigits, 100, 5).attribute("cevap").set_value("1"); // an earlier run
    type(w, QStringLiteral("10"));
    // The very last cell: its editor stays open after the digit.
    const int last = w->gCevap->Rows() - 1;
    w->gCevap->Select(last, 32);
    type(w, QStringLiteral("1"));
    ASSERT_TRUE(w->gCevap->isEditing());
    // The time runs out while the editor is still open.
    tickAt(w, w->clock().timeLimit + 0.5);
    EXPECT_EQ(answer(Category::BinaryDigits, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(answer(Category::BinaryDigits, 1, 2), QStringLiteral("0"));
    EXPECT_EQ(answer(Category::BinaryDigits, 1, 3), QString());
    EXPECT_EQ(answer(Category::BinaryDigits, 100, 5), QString()) << "nothing of the earlier run survives";
    EXPECT_EQ(answer(Category::BinaryDigits, 175, 30), QStringLiteral("1"));
    const std::vector<std::pair<int, int>> results{{Category::BinaryDigits, Stage::Results}};
    EXPECT_EQ(visits, results);
}

TEST_F(DigitRecallTest, FinishConfirmedAtOnceRecordsOneSecond)
{
    DigitRecallWindow* w = open(Category::NumbersMarathon);
    tickAt(w, 0.3);
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    w->btnFinish_Click();
    EXPECT_STREQ(app().competitionDoc->category(Category::NumbersMarathon).attribute("rec_time").value(), "1");
    const std::vector<std::pair<int, int>> results{{Category::NumbersMarathon, Stage::Results}};
    EXPECT_EQ(visits, results);
}

} // namespace

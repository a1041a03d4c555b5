/*
 * Tests the recall grid's logic without a window: cells map to digit numbers 1 to 600 in 24 rows
 * of 25, with row 0 and column 0 as fixed header and label cells. It also checks the row labels,
 * the header numbering, the key filter, and where the cursor moves after a digit. RecallAnswers
 * keeps the typed digits, the current cell and the header text, and RecordAnswers copies it into a
 * category's slots. The helpers cells and typeText flatten and feed a RecallAnswers.
 */
#include "categories/flash/FlashRecall.h"

#include "FlashTestSupport.h"

#include <ostream>

namespace talvendo {
// Declared in namespace talvendo so gtest finds it by argument-dependent lookup and prints a
// failing cell as (row,col).
std::ostream& operator<<(std::ostream& os, const GridCell& c)
{
    return os << '(' << c.row << ',' << c.col << ')';
}
} // namespace talvendo

using namespace talvendo;
using talvendo::testing::FlashDocumentTest;
using talvendo::testing::nameOf;

namespace {

TEST(FlashRecallGridTest, CellsAndDigitNumbers)
{
    const struct {
        GridCell cell;
        int number;
    } cases[] = {{{1, 1}, 1}, {{1, 4}, 4}, {{1, 25}, 25}, {{2, 1}, 26}, {{3, 1}, 51}, {{3, 25}, 75}, {{24, 1}, 576},
                 {{24, 25}, 600}};
    for (const auto& c : cases) {
        EXPECT_EQ(digitNumberOfCell(c.cell), c.number) << c.cell;
        EXPECT_EQ(cellOfDigitNumber(c.number), c.cell) << c.number;
    }
    // The round trip must hold for each of the 600 numbers, and each must land on an answer cell.
    for (int n = 1; n <= 600; ++n) {
        ASSERT_TRUE(isAnswerCell(cellOfDigitNumber(n))) << n;
        ASSERT_EQ(digitNumberOfCell(cellOfDigitNumber(n)), n);
    }
    // Row 0 and column 0 hold the headers and labels; row 25 and column 26 lie outside the grid.
    for (GridCell fixed : {GridCell{0, 0}, GridCell{0, 5}, GridCell{5, 0}, GridCell{25, 1}, GridCell{1, 26}})
        EXPECT_FALSE(isAnswerCell(fixed)) << fixed;
}

TEST(FlashRecallGridTest, RowLabelsAndHeaders)
{
    const struct {
        int row;
        const char* label;
        int firstHeader;
    } cases[] = {{1, "1 - 25", 1}, {2, "26 - 50", 26}, {3, "51 - 75", 51}, {24, "576 - 600", 576}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rowLabel(c.row), QString::fromLatin1(c.label));
        for (int col = 1; col <= 25; ++col)
            ASSERT_EQ(headerText(c.row, col), QString::number(c.firstHeader + col - 1)) << "column " << col;
    }
}

TEST(FlashRecallGridTest, OnlyDigitsPassTheKeyFilter)
{
    // Of all ASCII codes, only '0' to '9' are accepted.
    for (int code = 0; code < 128; ++code)
        EXPECT_EQ(acceptsRecallKey(code), code >= '0' && code <= '9') << "code " << code;
    // Backspace, Enter and a non-ASCII digit are refused as well.
    for (int code : std::initializer_list<int>{8, 13, ' ', '-', '/', ':', 'a', 'Z', 0x0660 /* an Arabic-Indic zero */})
        EXPECT_FALSE(acceptsRecallKey(code)) << "code " << code;
}

TEST(FlashRecallGridTest, WhereTheCurrentCellGoesAfterADigit)
{
    const struct {
        GridCell from;
        GridCell to;
    } cases[] = {{{1, 1}, {1, 2}}, {{1, 24}, {1, 25}}, {{1, 25}, {2, 1}}, {{23, 25}, {24, 1}},
                 {{24, 24}, {24, 25}}, {{24, 25}, {24, 25}}};
    for (const auto& c : cases)
        EXPECT_EQ(cellAfterDigit(c.from), c.to) << c.from;
}

// Everything typed so far as one string, "." for an empty cell.
QString cells(const RecallAnswers& a, int upTo = 600)
{
    QString s;
    for (int n = 1; n <= upTo; ++n)
        s += a.answer(n).isEmpty() ? QStringLiteral(".") : a.answer(n);
    return s;
}

void typeText(RecallAnswers& a, const QString& text)
{
    for (QChar ch : text)
        a.type(ch);
}

TEST(FlashRecallAnswersTest, TypingFillsTheCellsInOrderAndLightsTheCurrentOnes)
{
    RecallAnswers a;
    EXPECT_EQ(a.current(), (GridCell{1, 1}));
    typeText(a, QStringLiteral("123"));
    EXPECT_EQ(cells(a, 5), QStringLiteral("123.."));
    EXPECT_EQ(a.cellText({1, 3}), QStringLiteral("3"));
    EXPECT_EQ(a.current(), (GridCell{1, 4}));
    // The lit fixed cells are the header of the current column and the label of the current row;
    // every other fixed cell stays unlit.
    EXPECT_TRUE(isLitFixedCell(a.current(), {0, 4}));
    EXPECT_TRUE(isLitFixedCell(a.current(), {1, 0}));
    for (GridCell other : {GridCell{0, 3}, GridCell{0, 0}, GridCell{2, 0}, GridCell{0, 5}})
        EXPECT_FALSE(isLitFixedCell(a.current(), other)) << other;
    EXPECT_EQ(a.headerText(1), QStringLiteral("1"));
    EXPECT_EQ(a.headerText(25), QStringLiteral("25"));
}

TEST(FlashRecallAnswersTest, TheLastColumnWrapsToTheNextRowAndRenumbersTheHeader)
{
    RecallAnswers a;
    // Twenty-five digits fill row 1, so the cursor wraps to (2, 1) and the headers become 26 to
    // 50.
    typeText(a, QString(25, QLatin1Char('7')));
    EXPECT_EQ(a.current(), (GridCell{2, 1}));
    EXPECT_EQ(a.headerText(1), QStringLiteral("26"));
    EXPECT_EQ(a.headerText(25), QStringLiteral("50"));
    EXPECT_EQ(a.cellText({1, 25}), QStringLiteral("7"));
}

TEST(FlashRecallAnswersTest, TheLastCellStaysCurrentAndIsTypedOver)
{
    RecallAnswers a;
    QString all;
    // The digits cycle from 0 to 9, so answer 600 is '9' before it is typed over and answer 599 is
    // '8'.
    for (int n = 0; n < 600; ++n)
        all += QChar(u'0' + n % 10);
    typeText(a, all);
    EXPECT_EQ(a.current(), (GridCell{24, 25}));
    EXPECT_EQ(cells(a), all);
    typeText(a, QStringLiteral("3"));
    EXPECT_EQ(a.current(), (GridCell{24, 25}));
    EXPECT_EQ(a.answer(600), QStringLiteral("3"));
    EXPECT_EQ(a.answer(1), QStringLiteral("0"));
    EXPECT_EQ(a.answer(599), QStringLiteral("8"));
}

TEST(FlashRecallAnswersTest, NothingButADigitChangesACell)
{
    RecallAnswers a;
    typeText(a, QStringLiteral("45"));
    a.select({1, 1});
    // 0x0661 is a non-ASCII digit; it must be refused like the letters and control characters.
    for (QChar ch : {QChar(u'a'), QChar(u' '), QChar(u'-'), QChar(u'\b'), QChar(u'\r'), QChar(u'\x7f'), QChar(u'/'),
                     QChar(0x0661)}) {
        // A refused character returns false and changes neither the cells nor the cursor.
        EXPECT_FALSE(a.type(ch)) << "code " << int(ch.unicode());
        EXPECT_EQ(cells(a, 3), QStringLiteral("45.")) << "code " << int(ch.unicode());
        EXPECT_EQ(a.current(), (GridCell{1, 1})) << "code " << int(ch.unicode());
    }
    // A digit typed over a filled cell replaces it: one character a cell.
    EXPECT_TRUE(a.type(QLatin1Char('9')));
    EXPECT_EQ(cells(a, 3), QStringLiteral("95."));
    EXPECT_EQ(a.cellText({1, 1}).size(), 1);
}

TEST(FlashRecallAnswersTest, SelectingACellOfAnotherRowRenumbersTheHeader)
{
    RecallAnswers a;
    EXPECT_TRUE(a.select({3, 5}));
    EXPECT_EQ(a.headerText(1), QStringLiteral("51"));
    EXPECT_EQ(a.headerText(25), QStringLiteral("75"));
    EXPECT_TRUE(isLitFixedCell(a.current(), {0, 5}));
    EXPECT_TRUE(isLitFixedCell(a.current(), {3, 0}));
    typeText(a, QStringLiteral("8"));
    // Cell (3, 5) is number 55, and after the digit the cursor moves on to (3, 6).
    EXPECT_EQ(a.answer(55), QStringLiteral("8"));
    EXPECT_EQ(a.current(), (GridCell{3, 6}));
    EXPECT_TRUE(a.select({24, 1}));
    EXPECT_EQ(a.headerText(25), QStringLiteral("600"));
    // Fixed cells and cells outside the grid never become current.
    for (GridCell outside : {GridCell{0, 3}, GridCell{3, 0}, GridCell{25, 1}, GridCell{1, 26}, GridCell{-1, -1}}) {
        EXPECT_FALSE(a.select(outside)) << outside;
        EXPECT_EQ(a.current(), (GridCell{24, 1})) << outside;
    }
}

class FlashRecordRecallTest : public FlashDocumentTest {};

TEST_F(FlashRecordRecallTest, AllSixHundredAnswersGoToTheCategory)
{
    for (const FlashCategoryParams* p : {&flashNumbersParams(), &spokenNumbersParams()}) {
        SCOPED_TRACE(nameOf(*p));
        generate(*p);
        // Answers of an earlier run are all replaced.
        for (int n = 1; n <= 600; ++n)
            setCevap(*p, n, QStringLiteral("x"));

        RecallAnswers a;
        // The first 250 answers are typed in order, then cell (20, 1) gets 5; that cell is number
        // 19 * 25 + 1 = 476.
        for (int n = 1; n <= 250; ++n)
            a.type(soru(*p, n)[0]);
        a.select({20, 1});
        a.type(QLatin1Char('5'));
        const FlashCategoryParams& other = p->spoken ? flashNumbersParams() : spokenNumbersParams();
        // All 600 answers are written, so slots that were not typed lose their old "x" and become
        // empty.
        RecordAnswers(*p, doc, a);

        for (int n = 1; n <= 600; ++n) {
            const QString expected = n <= 250 ? soru(*p, n) : n == 476 ? QStringLiteral("5") : QString();
            ASSERT_EQ(cevap(*p, n), expected) << n;
        }
        // The other category keeps what it had.
        EXPECT_EQ(cevap(other, 1), p->spoken ? soru(other, 1) : QString());
    }
}

TEST_F(FlashRecordRecallTest, NothingTypedStoresEmptyAnswers)
{
    const FlashCategoryParams& p = flashNumbersParams();
    generate(p);
    for (int n = 1; n <= 600; ++n)
        setCevap(p, n, QStringLiteral("1"));
    // An empty RecallAnswers empties every slot's answer.
    RecordAnswers(p, doc, RecallAnswers{});
    for (int n = 1; n <= 600; ++n)
        ASSERT_EQ(cevap(p, n), QString()) << n;
}

} // namespace

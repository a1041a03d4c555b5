/*
 * Exercises AnswerRow, the answer cells of the calculation categories, through its public calls.
 * show draws a stored answer and places the cursor. typeCharacter and keyDown return an
 * EntryOutcome that tells whether the answer changed, which question to switch to, whether Enter
 * was pressed and which numpad action applies. The cases cover each category's typing direction
 * and digit groups, the text of cevap against overviewText, the Square Roots point cell, the
 * Backspace and arrow rules, plus and minus switching and the Addition group band. Every case
 * builds a fresh row.
 */
#include "categories/calculation/AnswerRow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace talvendo;

namespace {

// Backspace as a QChar, which type sends for each '<'.
constexpr QChar backspace(8);

// Defaults are right to left, question format 1, groups of one digit and digit setting 3, and
// callers change only what a case needs.
CalculationParams params(CategoryId category, bool rightToLeft = true, int format = 1, int group = 1, int digitSetting = 3)
{
    CalculationSettings s;
    s.rightToLeft = rightToLeft;
    s.questionFormat = format;
    s.digitGroupSize = group;
    s.digitSetting = digitSetting;
    return calculationParams(category, s);
}

// Types the characters of `keys` one after another; "<" is Backspace.
void type(AnswerRow& row, const std::string& keys, int question = 5)
{
    // Every key goes to question 5 unless told otherwise, which lies inside the 1 to 10 range
    // where plus and minus can switch both ways.
    for (char k : keys)
        row.typeCharacter(k == '<' ? backspace : QChar::fromLatin1(k), question);
}

// The columns the cursor stands on before each of `count` digits.
std::vector<int> columnsTyped(AnswerRow& row, int count)
{
    // Reads the cursor before each '1' is typed, so the list shows where each digit lands. A
    // repeated last column means that digit overwrote the cell instead of moving on.
    std::vector<int> columns;
    for (int i = 0; i < count; ++i) {
        columns.push_back(row.cursor());
        row.typeCharacter(QLatin1Char('1'), 5);
    }
    return columns;
}

QString q(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

TEST(AnswerRowTest, DigitsAdvanceInTheTypingDirectionOfEachCategory)
{
    struct Case {
        const char* name;
        CalculationParams p;
        std::vector<int> columns;
        int cursorAfter;
    };
    // Addition right to left fills groups leftward but types within a group left to right, so g 3
    // gives 9-11, 6-8, 3-5, then the short group 1-2, where the cursor cycles inside the group.
    // The other rows stop on their last column, and Square Roots skip the point at 12.
    const Case cases[] = {
        {"MM 1 right to left", params(Category::MentalMultiplication, true, 1),
            {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}, 1},
        {"MM 1 left to right", params(Category::MentalMultiplication, false, 1),
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16}, 16},
        {"MM 2 right to left", params(Category::MentalMultiplication, true, 2), {34, 33, 32}, 31},
        {"MM 2 left to right", params(Category::MentalMultiplication, false, 2), {19, 20, 21}, 22},
        {"SR over the point", params(Category::MentalSquareRoot), {9, 10, 11, 13, 14, 15, 16, 17, 17}, 17},
        {"MA right to left g 1", params(Category::MentalAddition, true, 1, 1),
            {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}, 1},
        {"MA right to left g 2", params(Category::MentalAddition, true, 1, 2),
            {10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 1, 1}, 1},
        {"MA right to left g 3", params(Category::MentalAddition, true, 1, 3),
            {9, 10, 11, 6, 7, 8, 3, 4, 5, 1, 2, 1, 2}, 1},
        {"MA right to left g 4", params(Category::MentalAddition, true, 1, 4),
            {8, 9, 10, 11, 4, 5, 6, 7, 1, 2, 3, 1}, 2},
        {"MA left to right g 3", params(Category::MentalAddition, false, 1, 3),
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11}, 11},
        {"MD right to left", params(Category::MentalDivision, true), {10, 9, 8, 7, 6, 6}, 6},
        {"MD left to right", params(Category::MentalDivision, false), {6, 7, 8, 9, 10, 10}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing the category's unanswered text first puts the cursor on the first column of its
        // typing order.
        AnswerRow row(c.p);
        row.show(QString::fromLatin1(c.p.unansweredText));
        EXPECT_EQ(columnsTyped(row, static_cast<int>(c.columns.size())), c.columns);
        EXPECT_EQ(row.cursor(), c.cursorAfter);
    }
}

TEST(AnswerRowTest, TheStoredAnswerFollowsTheCategorysForm)
{
    struct Case {
        const char* name;
        CalculationParams p;
        std::vector<std::pair<int, char>> cells; // column, digit
        const char* cevap;
        const char* overview;
    };
    // cevap drops the blanks outside the typed span for multiplication and division but keeps the
    // inner blanks. Addition keeps all eleven columns, and Square Roots keep all nine, with '_'
    // and the point. overviewText always holds one character per answer column.
    const Case cases[] = {
        {"MM right to left 5 then 6", params(Category::MentalMultiplication, true), {{16, '5'}, {15, '6'}}, "65",
            "              65"},
        {"MM a blank inside is kept", params(Category::MentalMultiplication, false), {{3, '7'}, {5, '8'}}, "7 8",
            "  7 8           "},
        {"MM nothing typed", params(Category::MentalMultiplication, false), {}, "", "                "},
        {"MA one digit in column 11", params(Category::MentalAddition), {{11, '4'}}, "          4", "          4"},
        {"MA nothing left", params(Category::MentalAddition), {}, "           ", "           "},
        {"MD trimmed", params(Category::MentalDivision), {{7, '1'}, {9, '3'}}, "1 3", " 1 3 "},
        {"SR partly typed", params(Category::MentalSquareRoot), {{9, '3'}, {10, '1'}, {14, '2'}}, "31_._2___",
            "31_._2___"},
        {"SR untouched", params(Category::MentalSquareRoot), {}, "___._____", "___._____"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerRow row(c.p);
        row.show(QString());
        for (const auto& [column, digit] : c.cells) {
            // moveTo accepts only answer cells of the answer row, so the ASSERT stops a case that
            // names a wrong column.
            ASSERT_TRUE(row.moveTo(c.p.answerRow, column));
            row.typeCharacter(QLatin1Char(digit), 1);
        }
        EXPECT_EQ(row.cevap(), q(c.cevap));
        EXPECT_EQ(row.overviewText(), q(c.overview));
    }
}

TEST(AnswerRowTest, ShowingAQuestionAgainRedrawsItsAnswerAndPlacesTheCursor)
{
    struct Case {
        const char* name;
        CalculationParams p;
        const char* cevap;
        std::vector<std::pair<int, char>> cells; // every filled cell
        int cursor;
    };
    // A full answer puts the cursor on the first column of the typing order. A partial one is
    // drawn from the side where typing starts, and the cursor goes to the next free cell. For
    // example, right-to-left "65" fills 15 and 16 and leaves 14, and Addition g 3 with 9 to 11
    // filled moves to the next group, 6.
    const Case cases[] = {
        {"MM right to left full", params(Category::MentalMultiplication, true), "1234567890123456", {}, 16},
        {"MM left to right full", params(Category::MentalMultiplication, false), "1234567890123456", {}, 1},
        {"MM 2 left to right full", params(Category::MentalMultiplication, false, 2), "1234567890123456", {}, 19},
        {"MM 2 right to left full", params(Category::MentalMultiplication, true, 2), "1234567890123456", {}, 34},
        {"MM right to left 65", params(Category::MentalMultiplication, true), "65", {{15, '6'}, {16, '5'}}, 14},
        {"MM left to right moves to the start", params(Category::MentalMultiplication, false), "7 8",
            {{1, '7'}, {3, '8'}}, 4},
        {"MA g 3 right to left, columns 9 to 11", params(Category::MentalAddition, true, 1, 3), "        123",
            {{9, '1'}, {10, '2'}, {11, '3'}}, 6},
        {"MA g 3 right to left, columns 10 to 11", params(Category::MentalAddition, true, 1, 3), "         12",
            {{10, '1'}, {11, '2'}}, 9},
        {"MA g 3 right to left, full", params(Category::MentalAddition, true, 1, 3), "12345678901", {}, 9},
        {"MA g 3 right to left, erased", params(Category::MentalAddition, true, 1, 3), "           ", {}, 9},
        {"MA g 2 right to left, empty", params(Category::MentalAddition, true, 1, 2), "", {}, 10},
        {"MA g 4 right to left, empty", params(Category::MentalAddition, true, 1, 4), "", {}, 8},
        {"MA left to right, columns 1 to 4", params(Category::MentalAddition, false), "1234       ",
            {{1, '1'}, {2, '2'}, {3, '3'}, {4, '4'}}, 5},
        {"MA left to right, gap kept", params(Category::MentalAddition, false), "1 3        ", {{1, '1'}, {3, '3'}}, 4},
        {"MA left to right, full", params(Category::MentalAddition, false), "12345678901", {}, 1},
        {"MD right to left partial", params(Category::MentalDivision, true), "12", {{9, '1'}, {10, '2'}}, 8},
        {"MD right to left full", params(Category::MentalDivision, true), "12345", {}, 10},
        {"MD left to right partial", params(Category::MentalDivision, false), "12", {{6, '1'}, {7, '2'}}, 8},
        {"MD left to right full", params(Category::MentalDivision, false), "12345", {}, 6},
        {"SR three digits", params(Category::MentalSquareRoot), "316._____", {{9, '3'}, {10, '1'}, {11, '6'}}, 13},
        {"SR four digits", params(Category::MentalSquareRoot), "316.2____",
            {{9, '3'}, {10, '1'}, {11, '6'}, {13, '2'}}, 14},
        {"SR full", params(Category::MentalSquareRoot), "316.22777", {}, 9},
        {"SR untouched", params(Category::MentalSquareRoot), "___._____", {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerRow row(c.p);
        row.show(q(c.cevap));
        EXPECT_EQ(row.cursor(), c.cursor);
        if (!c.cells.empty()) {
            QString expected;
            // Every answer column is compared: the point column must read ".", the listed columns
            // their digit, and every other column nothing.
            for (int col = c.p.firstAnswerColumn; col <= c.p.lastAnswerColumn; ++col) {
                QString cell = col == c.p.pointColumn ? QStringLiteral(".") : QString();
                for (const auto& [column, digit] : c.cells)
                    if (column == col)
                        cell = QString(QLatin1Char(digit));
                EXPECT_EQ(row.cellText(col), cell) << "column " << col;
            }
        }
        // What is drawn again stores the same answer.
        if (*c.cevap) {
            EXPECT_EQ(row.cevap(), q(c.cevap));
        }
    }
}

TEST(AnswerRowTest, BackspaceEmptiesTheCellAndOnlySquareRootsMovesOnAnEmptyOne)
{
    // Multiplications: emptying every cell leaves no answer.
    AnswerRow mm(params(Category::MentalMultiplication, true));
    mm.show(QString());
    // Right-to-left typing puts 5 on 16 and 6 on 15, leaving the cursor on the empty 14.
    type(mm, "56");
    EXPECT_EQ(mm.cursor(), 14);
    // Backspace on an empty multiplication cell neither changes the answer nor moves the cursor.
    EntryOutcome out = mm.typeCharacter(backspace, 1);
    EXPECT_FALSE(out.answerChanged) << "an empty cell changes nothing";
    EXPECT_EQ(mm.cursor(), 14);
    ASSERT_TRUE(mm.moveTo(5, 15));
    // On a filled cell, Backspace empties it and keeps the cursor there, as the check on 16 below
    // shows.
    EXPECT_TRUE(mm.typeCharacter(backspace, 1).answerChanged);
    ASSERT_TRUE(mm.moveTo(5, 16));
    type(mm, "<");
    EXPECT_EQ(mm.cevap(), QString());
    EXPECT_EQ(mm.cursor(), 16);

    // Square Roots: an empty cell steps left, over the point.
    AnswerRow sr(params(Category::MentalSquareRoot));
    sr.show(q("___._____"));
    type(sr, "316");
    EXPECT_EQ(sr.cursor(), 13);
    // Column 13 is empty, so the cursor steps over the point at 12 to 11 without erasing anything.
    // The second Backspace then empties 11 and stays.
    type(sr, "<");
    EXPECT_EQ(sr.cursor(), 11);
    type(sr, "<");
    EXPECT_EQ(sr.cursor(), 11);
    EXPECT_EQ(sr.cevap(), q("31_._____"));
    // Five more presses step to 10, empty 10, step to 9, empty 9, then stay on the first column.
    type(sr, "<<<<<");
    EXPECT_EQ(sr.cevap(), q("___._____"));
    EXPECT_EQ(sr.cursor(), 9);

    // Additions: an erased answer is eleven blanks.
    AnswerRow ma(params(Category::MentalAddition, true));
    ma.show(QString());
    // The first digit lands on 11. Moving back and erasing it stores eleven blanks, not an empty
    // string.
    type(ma, "4");
    ASSERT_TRUE(ma.moveTo(13, 11));
    type(ma, "<");
    EXPECT_EQ(ma.cevap(), QString(11, QLatin1Char(' ')));
    EXPECT_EQ(ma.cursor(), 11);
}

TEST(AnswerRowTest, TheCursorStaysOnAnswerCellsAndNeverOnThePoint)
{
    AnswerRow sr(params(Category::MentalSquareRoot));
    sr.show(q("___._____"));
    // The point, columns outside 9 to 17 and any other row are refused, and a refused move leaves
    // the cursor where it was.
    EXPECT_FALSE(sr.moveTo(1, 12));
    EXPECT_FALSE(sr.moveTo(1, 8));
    EXPECT_FALSE(sr.moveTo(1, 18));
    EXPECT_FALSE(sr.moveTo(0, 10));
    EXPECT_FALSE(sr.isAnswerCell(1, 12));
    EXPECT_EQ(sr.cursor(), 9);
    EXPECT_TRUE(sr.moveTo(1, 13));

    AnswerRow mm(params(Category::MentalMultiplication, true, 1));
    mm.show(QString());
    // In format 1, row 1 holds question digits, while the answer cells are row 5, columns 1 to 16.
    EXPECT_FALSE(mm.moveTo(1, 9)) << "a question digit";
    EXPECT_FALSE(mm.moveTo(5, 0));
    EXPECT_FALSE(mm.moveTo(5, 17));
    EXPECT_TRUE(mm.moveTo(5, 1));

    AnswerRow md(params(Category::MentalDivision, true));
    md.show(QString());
    // Division's answer cells start at column 6 of row 7.
    EXPECT_FALSE(md.moveTo(7, 5)) << "left of the answer cells";
    EXPECT_TRUE(md.moveTo(7, 6));
}

TEST(AnswerRowTest, ArrowsMoveOnlyFromAFilledCellExceptBesideThePoint)
{
    struct Case {
        const char* name;
        CalculationParams p;
        const char* cevap;
        int from;
        int key;
        int to;
    };
    constexpr int left = 37;
    constexpr int right = 39;
    // An arrow moves only from a filled cell and never past either end. In Square Roots the cursor
    // also crosses the point between 11 and 13 whether or not the cell is filled, while an empty
    // 10 cannot move.
    const Case cases[] = {
        {"MM filled left", params(Category::MentalMultiplication, true), "65", 15, left, 14},
        {"MM filled right", params(Category::MentalMultiplication, true), "65", 15, right, 16},
        {"MM empty left", params(Category::MentalMultiplication, true), "65", 14, left, 14},
        {"MM filled, first column", params(Category::MentalMultiplication, false), "1", 1, left, 1},
        {"MM 2 filled, last column", params(Category::MentalMultiplication, true, 2), "1", 34, right, 34},
        {"MA filled right", params(Category::MentalAddition, true), "          4", 11, right, 11},
        {"MA filled left", params(Category::MentalAddition, true), "          4", 11, left, 10},
        {"MD filled left, first answer column", params(Category::MentalDivision, false), "1", 6, left, 6},
        {"SR empty 13 left", params(Category::MentalSquareRoot), "316._____", 13, left, 11},
        {"SR empty 11 right", params(Category::MentalSquareRoot), "31_._____", 11, right, 13},
        {"SR empty 10 right", params(Category::MentalSquareRoot), "3__._____", 10, right, 10},
        {"SR filled 11 right", params(Category::MentalSquareRoot), "316._____", 11, right, 13},
        {"SR filled 10 left", params(Category::MentalSquareRoot), "316._____", 10, left, 9},
        {"SR filled 9 left", params(Category::MentalSquareRoot), "316._____", 9, left, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerRow row(c.p);
        row.show(q(c.cevap));
        ASSERT_TRUE(row.moveTo(c.p.answerRow, c.from));
        row.keyDown(c.key, 5);
        EXPECT_EQ(row.cursor(), c.to);
    }
}

TEST(AnswerRowTest, OnlyDigitsReachTheCells)
{
    AnswerRow row(params(Category::MentalMultiplication, false));
    row.show(QString());
    // Letters, space, punctuation, the operator signs and Tab never enter a cell. The cursor stays
    // on column 1, where left-to-right typing starts.
    for (char c : std::string("a .,*/+-xX\t"))
        EXPECT_FALSE(row.typeCharacter(QChar::fromLatin1(c), 5).answerChanged) << c;
    EXPECT_EQ(row.cevap(), QString());
    EXPECT_EQ(row.cursor(), 1);
    // Carriage return and line feed, sent as typed characters, change nothing either.
    EXPECT_FALSE(row.typeCharacter(QChar(13), 5).answerChanged);
    EXPECT_FALSE(row.typeCharacter(QChar(10), 5).answerChanged);
}

// What the cell editor holds (a Delete in it, say) is what the row stores;
// nothing but a digit, and never the point cell.
TEST(AnswerRowTest, TheEditorsTextEntersTheCellUnderIt)
{
    AnswerRow row(params(Category::MentalSquareRoot));
    row.show(q("___._____"));
    // setCellText reports a change only when the cell's text differs, so writing "4" twice
    // succeeds once.
    EXPECT_TRUE(row.setCellText(13, q("4")));
    EXPECT_FALSE(row.setCellText(13, q("4")));
    EXPECT_EQ(row.cevap(), q("___.4____"));
    EXPECT_TRUE(row.setCellText(13, QString()));
    // The point at 12, column 8 outside the cells, and the non-digit "x" are all refused.
    EXPECT_FALSE(row.setCellText(12, q("7")));
    EXPECT_FALSE(row.setCellText(8, q("7")));
    EXPECT_FALSE(row.setCellText(9, q("x")));
    EXPECT_EQ(row.cevap(), q("___._____"));
}

TEST(AnswerRowTest, PlusAndMinusChangeTheQuestionOncePerPress)
{
    struct Case {
        const char* name;
        CategoryId category;
        bool numpad; // the key code comes first
        char character;
        int question;
        std::optional<int> target;
    };
    // Addition takes plus and minus from both keyboards, while the other categories take them only
    // from the numpad. Question 10 has no next and question 1 no previous, so those presses give
    // no switch.
    const Case cases[] = {
        {"MA numpad +", Category::MentalAddition, true, '+', 4, 5},
        {"MA numpad -", Category::MentalAddition, true, '-', 4, 3},
        {"MA main +", Category::MentalAddition, false, '+', 4, 5},
        {"MA main -", Category::MentalAddition, false, '-', 4, 3},
        {"MA main + on 10", Category::MentalAddition, false, '+', 10, std::nullopt},
        {"MA numpad - on 1", Category::MentalAddition, true, '-', 1, std::nullopt},
        {"MM numpad +", Category::MentalMultiplication, true, '+', 4, 5},
        {"MM main + is dropped", Category::MentalMultiplication, false, '+', 4, std::nullopt},
        {"MD main - is dropped", Category::MentalDivision, false, '-', 4, std::nullopt},
        {"MD numpad -", Category::MentalDivision, true, '-', 4, 3},
        {"SR numpad + on 10", Category::MentalSquareRoot, true, '+', 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerRow row(params(c.category));
        row.show(QString());
        std::optional<int> target;
        int switches = 0;
        // A numpad case sends the key code and then the same sign as a typed character, and the
        // pair may switch the question at most once.
        if (c.numpad) {
            const EntryOutcome key = row.keyDown(c.character == '+' ? 107 : 109, c.question);
            switches += key.switchTo ? 1 : 0;
            target = key.switchTo;
        }
        // The typed sign never counts as a change of the answer.
        const EntryOutcome typed = row.typeCharacter(QLatin1Char(c.character), c.question);
        EXPECT_FALSE(typed.answerChanged);
        switches += typed.switchTo ? 1 : 0;
        if (typed.switchTo)
            target = typed.switchTo;
        EXPECT_EQ(target, c.target);
        EXPECT_LE(switches, 1);
    }
    // A later main-keyboard "+" still counts after a numpad press was used up.
    AnswerRow ma(params(Category::MentalAddition));
    // The numpad press switches and uses up the typed '+' that follows it. Only the second typed
    // '+' switches again, from question 3 to 4.
    ma.keyDown(107, 2);
    ma.typeCharacter(QLatin1Char('+'), 3);
    EXPECT_EQ(ma.typeCharacter(QLatin1Char('+'), 3).switchTo, 4);
}

TEST(AnswerRowTest, NumpadStarSlashAndEnterAreReported)
{
    AnswerRow mm2(params(Category::MentalMultiplication, true, 2));
    // Numpad codes map to actions per category. 106 gives MarkerForward in multiplication format 2
    // and nothing in Addition, which has no markers, while 111 gives OptionDot in that
    // multiplication row and MarkerBack in Square Roots.
    EXPECT_EQ(mm2.keyDown(106, 1).numpad, NumpadAction::MarkerForward);
    EXPECT_EQ(mm2.keyDown(111, 1).numpad, NumpadAction::OptionDot);
    AnswerRow sr(params(Category::MentalSquareRoot));
    EXPECT_EQ(sr.keyDown(111, 1).numpad, NumpadAction::MarkerBack);
    AnswerRow ma(params(Category::MentalAddition));
    EXPECT_EQ(ma.keyDown(106, 1).numpad, NumpadAction::None);
    // Key code 13 sets enter and asks for no question switch.
    const EntryOutcome enter = ma.keyDown(13, 1);
    EXPECT_TRUE(enter.enter);
    EXPECT_FALSE(enter.switchTo);
}

TEST(AnswerRowTest, AdditionsHighlightTheDigitGroupOfTheCursor)
{
    struct Case {
        bool rightToLeft;
        int group;
        int cursor;
        ColumnRange band;
    };
    // The band is the digit group holding the cursor. Left to right, groups start at column 1 (g
    // 2: 1-2 up to 11 alone); right to left, they end at column 11 (g 4: 8-11, 4-7, 1-3). The
    // short group therefore lies at the far end of the typing direction.
    const Case cases[] = {
        {false, 2, 1, {1, 2}}, {false, 2, 2, {1, 2}}, {false, 2, 11, {11, 11}}, {false, 3, 10, {10, 11}},
        {true, 3, 9, {9, 11}}, {true, 3, 2, {1, 2}}, {true, 4, 5, {4, 7}}, {true, 4, 3, {1, 3}},
        {true, 1, 7, {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rightToLeft ? "right to left" : "left to right") << " g " << c.group
                                        << " column " << c.cursor);
        AnswerRow row(params(Category::MentalAddition, c.rightToLeft, 1, c.group));
        row.show(QString());
        ASSERT_TRUE(row.moveTo(13, c.cursor));
        EXPECT_EQ(row.highlight(), c.band);
    }
    AnswerRow md(params(Category::MentalDivision));
    md.show(QString());
    // For division, the band is the single cursor column, which is 10 right after show.
    EXPECT_EQ(md.highlight(), (ColumnRange{10, 10}));
}

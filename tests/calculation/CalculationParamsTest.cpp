#include "categories/calculation/CalculationParams.h"

#include <gtest/gtest.h>
#include <string>

using namespace talvendo;

namespace {

CalculationParams mm(int format, bool rightToLeft = true)
{
    CalculationSettings s;
    s.questionFormat = format;
    s.rightToLeft = rightToLeft;
    return calculationParams(Category::MentalMultiplication, s);
}

CalculationParams ma(int group, bool rightToLeft = true)
{
    CalculationSettings s;
    s.digitGroupSize = group;
    s.rightToLeft = rightToLeft;
    return calculationParams(Category::MentalAddition, s);
}

CalculationParams md(int digitSetting, bool rightToLeft = true)
{
    CalculationSettings s;
    s.digitSetting = digitSetting;
    s.rightToLeft = rightToLeft;
    return calculationParams(Category::MentalDivision, s);
}

CalculationParams sr()
{
    return calculationParams(Category::MentalSquareRoot, {});
}

} // namespace

TEST(CalculationParamsTest, EachCategoryHasItsAnswerRowFormAndLimit)
{
    struct Case {
        const char* name;
        CalculationParams p;
        int row, first, last, point, cells, start, timeLimit, markers;
        AnswerForm form;
        std::string unanswered;
    };
    const Case cases[] = {
        {"MM format 1 right to left", mm(1), 5, 1, 16, 0, 16, 16, 900, 8, AnswerForm::Trimmed, ""},
        {"MM format 1 left to right", mm(1, false), 5, 1, 16, 0, 16, 1, 900, 8, AnswerForm::Trimmed, ""},
        {"MM format 2 right to left", mm(2), 1, 19, 34, 0, 16, 34, 900, 8, AnswerForm::Trimmed, ""},
        {"MM format 2 left to right", mm(2, false), 1, 19, 34, 0, 16, 19, 900, 8, AnswerForm::Trimmed, ""},
        {"SR", sr(), 1, 9, 17, 12, 8, 9, 900, 6, AnswerForm::Mask, "___._____"},
        {"MA g 3 right to left", ma(3), 13, 1, 11, 0, 11, 9, 600, 0, AnswerForm::FixedWidth, ""},
        {"MA left to right", ma(3, false), 13, 1, 11, 0, 11, 1, 600, 0, AnswerForm::FixedWidth, ""},
        {"MD L 5", md(3), 7, 6, 10, 0, 5, 10, 360, 10, AnswerForm::Trimmed, ""},
        {"MD L 2 left to right", md(0, false), 7, 3, 4, 0, 2, 3, 60, 4, AnswerForm::Trimmed, ""},
        {"MD L 10", md(8), 7, 11, 20, 0, 10, 20, 1410, 20, AnswerForm::Trimmed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.p.answerRow, c.row);
        EXPECT_EQ(c.p.firstAnswerColumn, c.first);
        EXPECT_EQ(c.p.lastAnswerColumn, c.last);
        EXPECT_EQ(c.p.pointColumn, c.point);
        EXPECT_EQ(c.p.answerCells(), c.cells);
        EXPECT_EQ(c.p.startColumn(), c.start);
        EXPECT_EQ(c.p.timeLimit, c.timeLimit);
        EXPECT_EQ(c.p.markerCount, c.markers);
        EXPECT_EQ(c.p.answerForm, c.form);
        EXPECT_EQ(std::string(c.p.unansweredText), c.unanswered);
    }
}

TEST(CalculationParamsTest, OnlyFormatTwoHasOptionDotsAndEveryOtherFormatIsOneLine)
{
    struct Case {
        int format;
        bool oneLine;
        bool dots;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false}, Case{0, true, false}}) {
        SCOPED_TRACE(c.format);
        const CalculationParams p = mm(c.format);
        EXPECT_EQ(p.oneLine, c.oneLine);
        EXPECT_EQ(p.optionDots, c.dots);
        EXPECT_EQ(p.answerRow, c.oneLine ? 1 : 5);
    }
}

TEST(CalculationParamsTest, SettingsThatCannotSizeTheWindowTakeTheirDefaults)
{
    struct Case {
        int value;
        int group; // MA
        int L;     // MD
    };
    const Case cases[] = {{-1, 1, 5}, {0, 1, 2}, {1, 1, 3}, {4, 4, 6}, {5, 1, 7}, {8, 1, 10}, {9, 1, 5}, {255, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ma(c.value).digitGroupSize, c.group);
        const CalculationParams d = md(c.value);
        EXPECT_EQ(d.factorDigits, c.L);
        EXPECT_GT(d.timeLimit, 0);
        EXPECT_EQ(d.markerCount, 2 * c.L);
        EXPECT_EQ(d.bonusSeconds, d.timeLimit);
    }
}

TEST(CalculationParamsTest, DivisionTimeLimitFollowsTheDividendLength)
{
    const int table[][2] = {{4, 60}, {6, 150}, {8, 240}, {10, 360}, {12, 510}, {14, 690}, {16, 900}, {18, 1140},
        {20, 1410}, {2, 0}, {22, 0}, {5, 0}};
    for (const auto& row : table)
        EXPECT_EQ(divisionTimeLimit(row[0]), row[1]) << "dividend digits " << row[0];
}

TEST(CalculationParamsTest, NumpadKeysByCategoryAndFormat)
{
    using A = NumpadAction;
    struct Case {
        const char* name;
        CalculationParams p;
        A star, slash, plus, minus;
    };
    const Case cases[] = {
        {"MM format 1", mm(1), A::MarkerForward, A::None, A::NextQuestion, A::PreviousQuestion},
        {"MM format 2", mm(2), A::MarkerForward, A::OptionDot, A::NextQuestion, A::PreviousQuestion},
        {"MM format 3", mm(3), A::MarkerForward, A::None, A::NextQuestion, A::PreviousQuestion},
        {"SR", sr(), A::MarkerForward, A::MarkerBack, A::NextQuestion, A::PreviousQuestion},
        {"MA", ma(1), A::None, A::None, A::NextQuestion, A::PreviousQuestion},
        {"MD", md(3), A::MarkerForward, A::None, A::NextQuestion, A::PreviousQuestion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numpadAction(c.p, 106), c.star);
        EXPECT_EQ(numpadAction(c.p, 111), c.slash);
        EXPECT_EQ(numpadAction(c.p, 107), c.plus);
        EXPECT_EQ(numpadAction(c.p, 109), c.minus);
        EXPECT_EQ(numpadAction(c.p, 43), A::None); // the main keyboard's "+" key code
    }
}

TEST(CalculationParamsTest, QuestionSwitchesStopAtTheEndsAndEnterWrapsRound)
{
    EXPECT_EQ(questionAfter(NumpadAction::NextQuestion, 1), 2);
    EXPECT_EQ(questionAfter(NumpadAction::NextQuestion, 10), std::nullopt);
    EXPECT_EQ(questionAfter(NumpadAction::PreviousQuestion, 10), 9);
    EXPECT_EQ(questionAfter(NumpadAction::PreviousQuestion, 1), std::nullopt);
    EXPECT_EQ(questionAfter(NumpadAction::MarkerForward, 5), std::nullopt);
    EXPECT_EQ(questionAfterEnter(1), 2);
    EXPECT_EQ(questionAfterEnter(9), 10);
    EXPECT_EQ(questionAfterEnter(10), 1);
}

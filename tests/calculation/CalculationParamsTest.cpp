/*
 * Checks the answer-window layout that calculationParams derives from CalculationSettings for four
 * calculation categories. It also checks the settings readCalculationSettings takes from an XML
 * element's set01/set02 attributes, the numpad action numpadAction gives each key per layout, and
 * how questionAfter and questionAfterEnter move among questions 1 to 10. The helpers mm, ma, md
 * and sr each set one field on a fresh settings object and pass it with a category to
 * calculationParams, so each table row reads as one setting and its expected layout. Every loop
 * runs under SCOPED_TRACE, so a failure names its row.
 */
#include "categories/calculation/CalculationParams.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>

using namespace talvendo;

namespace {

// Sets only questionFormat and rightToLeft; every other field keeps CalculationSettings' default,
// so rows differ only in these two.
CalculationParams mm(int format, bool rightToLeft = true)
{
    CalculationSettings s;
    s.questionFormat = format;
    s.rightToLeft = rightToLeft;
    return calculationParams(Category::MentalMultiplication, s);
}

// Same pattern, but the varied setting is digitGroupSize.
CalculationParams ma(int group, bool rightToLeft = true)
{
    CalculationSettings s;
    s.digitGroupSize = group;
    s.rightToLeft = rightToLeft;
    return calculationParams(Category::MentalAddition, s);
}

// Same pattern for division, where digitSetting decides the factor length.
CalculationParams md(int digitSetting, bool rightToLeft = true)
{
    CalculationSettings s;
    s.digitSetting = digitSetting;
    s.rightToLeft = rightToLeft;
    return calculationParams(Category::MentalDivision, s);
}

CalculationParams sr()
{
    // Square roots take no setting here; an empty settings object is passed.
    return calculationParams(Category::MentalSquareRoot, {});
}

} // namespace

TEST(CalculationParamsTest, EachCategoryHasItsAnswerRowFormAndMarkers)
{
    // Expected fields in the order the table lists them: answer row, first and last answer column,
    // point column, answer cells, start column and marker count. unanswered is the expected
    // unansweredText.
    struct Case {
        const char* name;
        CalculationParams p;
        int row, first, last, point, cells, start, markers;
        AnswerForm form;
        std::string unanswered;
    };
    // Cells equal last − first + 1 in every row except SR, where 9..17 spans nine columns but
    // holds 8 cells, with the point at 12. Start is last when right to left and first when left to
    // right, except MA group 3, which starts at 9 of 1..11. For MD the window ends at column 2L
    // and starts at L + 1, with 2L markers, e.g. setting 3 gives L 5: columns 6..10, 10 markers.
    const Case cases[] = {
        {"MM format 1 right to left", mm(1), 5, 1, 16, 0, 16, 16, 8, AnswerForm::Trimmed, ""},
        {"MM format 1 left to right", mm(1, false), 5, 1, 16, 0, 16, 1, 8, AnswerForm::Trimmed, ""},
        {"MM format 2 right to left", mm(2), 1, 19, 34, 0, 16, 34, 8, AnswerForm::Trimmed, ""},
        {"MM format 2 left to right", mm(2, false), 1, 19, 34, 0, 16, 19, 8, AnswerForm::Trimmed, ""},
        {"SR", sr(), 1, 9, 17, 12, 8, 9, 6, AnswerForm::Mask, "___._____"},
        {"MA g 3 right to left", ma(3), 13, 1, 11, 0, 11, 9, 0, AnswerForm::FixedWidth, ""},
        {"MA left to right", ma(3, false), 13, 1, 11, 0, 11, 1, 0, AnswerForm::FixedWidth, ""},
        {"MD L 5", md(3), 7, 6, 10, 0, 5, 10, 10, AnswerForm::Trimmed, ""},
        {"MD L 2 left to right", md(0, false), 7, 3, 4, 0, 2, 3, 4, AnswerForm::Trimmed, ""},
        {"MD L 10", md(8), 7, 11, 20, 0, 10, 20, 20, AnswerForm::Trimmed, ""},
    };
    // EXPECT rather than ASSERT, so every mismatching field of a row is reported, not just the
    // first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.p.answerRow, c.row);
        EXPECT_EQ(c.p.firstAnswerColumn, c.first);
        EXPECT_EQ(c.p.lastAnswerColumn, c.last);
        EXPECT_EQ(c.p.pointColumn, c.point);
        EXPECT_EQ(c.p.answerCells(), c.cells);
        EXPECT_EQ(c.p.startColumn(), c.start);
        EXPECT_EQ(c.p.markerCount, c.markers);
        EXPECT_EQ(c.p.answerForm, c.form);
        // Wrapping in std::string makes EXPECT_EQ compare characters, not pointer values, if the
        // field is a character pointer.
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
    // Of formats 0 to 3, only 1 spreads over two lines and only 2 has option dots; 0 and 3 are
    // expected to behave like 2 without the dots.
    for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false}, Case{0, true, false}}) {
        SCOPED_TRACE(c.format);
        const CalculationParams p = mm(c.format);
        EXPECT_EQ(p.oneLine, c.oneLine);
        EXPECT_EQ(p.optionDots, c.dots);
        // The answer row follows oneLine alone: 1 on one line, 5 otherwise, as in the first table.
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
    // One raw value feeds both MA's digitGroupSize and MD's digitSetting. For MA, every value here
    // except 1 and 4 falls back to 1. For MD, settings 0 to 8 give factorDigits = setting + 2 (0 →
    // 2, 5 → 7, 8 → 10), while −1, 9 and 255 fall back to 5, the same as setting 3.
    const Case cases[] = {{-1, 1, 5}, {0, 1, 2}, {1, 1, 3}, {4, 4, 6}, {5, 1, 7}, {8, 1, 10}, {9, 1, 5}, {255, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ma(c.value).digitGroupSize, c.group);
        const CalculationParams d = md(c.value);
        EXPECT_EQ(d.factorDigits, c.L);
        // Two markers per factor digit, e.g. L 7 gives 14.
        EXPECT_EQ(d.markerCount, 2 * c.L);
    }
}

TEST(CalculationParamsTest, SettingsAreReadAsEachWindowReadsThem)
{
    struct Case {
        CategoryId category;
        const char* set01;
        const char* set02;
        bool rightToLeft;
        int format, group, digits;
    };
    // For MM and MA, rightToLeft is true only when set01 is the text "1", so "01" and "2" give
    // false; division reads set01 as a number, so "01" gives true. set02 goes to the format, the
    // group size or the digit setting by category, and an unaccepted value keeps that field's
    // default of 1, 1 or 3.
    const Case cases[] = {
        {Category::MentalMultiplication, "1", "1", true, 1, 1, 3},
        {Category::MentalMultiplication, "01", "2", false, 2, 1, 3}, // the text "1" only
        {Category::MentalMultiplication, "2", "3", false, 1, 1, 3},  // not offered: the default, as the page shows it
        {Category::MentalMultiplication, "1", "x", true, 1, 1, 3},   // not a number: the default
        {Category::MentalAddition, "01", "4", false, 1, 4, 3},
        {Category::MentalAddition, "1", "0", true, 1, 1, 3}, // a width of 0 divides by zero
        {Category::MentalAddition, "1", "5", true, 1, 1, 3},
        {Category::MentalDivision, "01", "0", true, 1, 1, 0}, // the number 1
        {Category::MentalDivision, "2", "8", false, 1, 1, 8},
        {Category::MentalDivision, "1", "9", true, 1, 1, 3}, // no stage time for 22 digits
        {Category::MentalDivision, "1", "-1", true, 1, 1, 3},
        {Category::MentalDivision, "1", "", true, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " set01 \"" << c.set01 << "\" set02 \"" << c.set02 << '"');
        // A fresh document on each pass, so attributes from one row never reach the next.
        pugi::xml_document doc;
        pugi::xml_node element = doc.append_child("Settings");
        element.append_attribute("set01") = c.set01;
        element.append_attribute("set02") = c.set02;
        const CalculationSettings s = readCalculationSettings(c.category, element);
        EXPECT_EQ(s.rightToLeft, c.rightToLeft);
        EXPECT_EQ(s.questionFormat, c.format);
        EXPECT_EQ(s.digitGroupSize, c.group);
        EXPECT_EQ(s.digitSetting, c.digits);
    }
}

TEST(CalculationParamsTest, NumpadKeysByCategoryAndFormat)
{
    using A = NumpadAction;
    struct Case {
        const char* name;
        CalculationParams p;
        // Expected actions for the four numpad key codes, in the order they are checked below.
        A star, slash, plus, minus;
    };
    // The plus and minus codes switch questions in every category. Star moves a marker forward
    // everywhere except MA, and slash acts only for MM format 2 (option dot) and SR (marker back).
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
    // Questions run 1 to 10: the switch actions give no target past either end, and a marker
    // action never yields a question, while Enter after 10 wraps back to 1.
    EXPECT_EQ(questionAfter(NumpadAction::NextQuestion, 1), 2);
    EXPECT_EQ(questionAfter(NumpadAction::NextQuestion, 10), std::nullopt);
    EXPECT_EQ(questionAfter(NumpadAction::PreviousQuestion, 10), 9);
    EXPECT_EQ(questionAfter(NumpadAction::PreviousQuestion, 1), std::nullopt);
    EXPECT_EQ(questionAfter(NumpadAction::MarkerForward, 5), std::nullopt);
    EXPECT_EQ(questionAfterEnter(1), 2);
    EXPECT_EQ(questionAfterEnter(9), 10);
    EXPECT_EQ(questionAfterEnter(10), 1);
}

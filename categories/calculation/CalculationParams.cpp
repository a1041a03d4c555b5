/*
 * Turns a calculation category's settings into the parameters its windows use, and maps numpad
 * keys to actions. readCalculationSettings pulls set01 and set02 through validatedSetting.
 * calculationParams then clamps those values and sets the category's answer cells, answer form,
 * markers and handler flags, which must match the grids in CalculationGrids. numpadAction,
 * questionAfter and questionAfterEnter move the cursor among questions 1 to 10.
 */
#include "categories/calculation/CalculationParams.h"

#include "core/CategorySettings.h"

#include <pugixml.hpp>

namespace talvendo {

int CalculationParams::startColumn() const
{
    if (!rightToLeft)
        return firstAnswerColumn;
    // Right to left the cursor starts on the first column of the last group.
    const int last = lastAnswerColumn;
    // Aligns to multiples of the group size counted from column 0. For Additions' last column 11,
    // a group of 3 gives 9, a group of 4 gives 8, and a group of 1 keeps 11.
    return digitGroupSize > 1 ? last - (last % digitGroupSize) : last;
}

CalculationSettings readCalculationSettings(CategoryId category, const pugi::xml_node& element)
{
    CalculationSettings s;
    // The typing direction is the plain text "1" in Additions and
    // Multiplications, the number 1 in Division: the settings reader knows.
    switch (category) {
    case Category::MentalMultiplication:
        s.rightToLeft = validatedSetting(category, element, "set01") == 1;
        s.questionFormat = validatedSetting(category, element, "set02");
        break;
    case Category::MentalAddition:
        s.rightToLeft = validatedSetting(category, element, "set01") == 1;
        s.digitGroupSize = validatedSetting(category, element, "set02");
        break;
    case Category::MentalDivision:
        s.rightToLeft = validatedSetting(category, element, "set01") == 1;
        s.digitSetting = validatedSetting(category, element, "set02");
        break;
    // Square Roots read nothing and keep every default.
    default:
        break;
    }
    return s;
}

CalculationParams calculationParams(CategoryId category, const CalculationSettings& settings)
{
    CalculationParams p;
    p.category = category;
    switch (category) {
    case Category::MentalAddition:
        p.element = "MentalAddition";
        // Row 13 and columns 1 to 11 match Additions' question grid.
        p.answerRow = 13;
        p.firstAnswerColumn = 1;
        p.lastAnswerColumn = 11;
        p.rightToLeft = settings.rightToLeft;
        // A width of 0 would divide by zero in the group arithmetic.
        p.digitGroupSize = settings.digitGroupSize >= 1 && settings.digitGroupSize <= 4 ? settings.digitGroupSize : 1;
        p.answerForm = AnswerForm::FixedWidth;
        p.groupBand = true;
        p.colourBeforeActivation = true;
        p.typedPlusMinusSwitch = true;
        break;
    case Category::MentalSquareRoot:
        p.element = "MentalSquareRoot";
        p.answerRow = 1;
        p.firstAnswerColumn = 9;
        p.lastAnswerColumn = 17;
        p.pointColumn = 12;
        p.rightToLeft = false;
        p.answerForm = AnswerForm::Mask;
        // The nine characters map onto columns 9 to 17, with "." on point column 12, so
        // answerCells is 8.
        p.unansweredText = "___._____";
        p.backspaceMovesLeft = true;
        p.markerRule = MarkerRule::SquareRoot;
        p.markerCount = 6;
        break;
    case Category::MentalDivision: {
        p.element = "MentalDivision";
        // Outside 0 to 8 there is no stage time (the stage would end at once)
        // and the grid widths would go negative; the settings reader keeps
        // such values out, and so does this.
        const int setting = settings.digitSetting >= 0 && settings.digitSetting <= 8 ? settings.digitSetting : 3;
        // For example, setting 3 gives L 5: answer columns 6 to 10, 10 markers and a 12-column
        // question grid.
        const int L = setting + 2;
        p.factorDigits = L;
        p.answerRow = 7;
        p.firstAnswerColumn = L + 1;
        p.lastAnswerColumn = 2 * L;
        p.rightToLeft = settings.rightToLeft;
        p.answerForm = AnswerForm::Trimmed;
        p.markerRule = MarkerRule::Division;
        p.markerCount = 2 * L;
        break;
    }
    case Category::MentalMultiplication:
    default:
        // Any other category falls back to Multiplication and is relabelled as one.
        p.category = Category::MentalMultiplication;
        p.element = "MentalMultiplication";
        p.questionFormat = settings.questionFormat;
        // Format 1 is stacked, and every other value is one line.
        p.oneLine = settings.questionFormat != 1;
        p.optionDots = settings.questionFormat == 2;
        p.answerRow = p.oneLine ? 1 : 5;
        p.firstAnswerColumn = p.oneLine ? 19 : 1;
        p.lastAnswerColumn = p.oneLine ? 34 : 16;
        p.rightToLeft = settings.rightToLeft;
        p.answerForm = AnswerForm::Trimmed;
        p.markerRule = MarkerRule::Multiplication;
        p.markerCount = 8;
        break;
    }
    return p;
}

NumpadAction numpadAction(const CalculationParams& params, int vbKeyCode)
{
    switch (vbKeyCode) {
    case 107:
        return NumpadAction::NextQuestion;
    case 109:
        return NumpadAction::PreviousQuestion;
    case 106:
        // Additions have MarkerRule::None, so numpad * does nothing there.
        return params.markerRule == MarkerRule::None ? NumpadAction::None : NumpadAction::MarkerForward;
    case 111:
        if (params.markerRule == MarkerRule::SquareRoot)
            return NumpadAction::MarkerBack;
        // Only the one-line layout of format 2 has option dots to step through.
        if (params.markerRule == MarkerRule::Multiplication && params.optionDots)
            return NumpadAction::OptionDot;
        return NumpadAction::None;
    default:
        return NumpadAction::None;
    }
}

std::optional<int> questionAfter(NumpadAction action, int current)
{
    // Numpad keys stop at 1 and 10 rather than wrapping.
    if (action == NumpadAction::NextQuestion && current < 10)
        return current + 1;
    if (action == NumpadAction::PreviousQuestion && current > 1)
        return current - 1;
    return std::nullopt;
}

int questionAfterEnter(int current)
{
    // Only Enter wraps, from 10 back to 1.
    return current >= 10 ? 1 : current + 1;
}

} // namespace talvendo

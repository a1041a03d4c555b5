/*
 * Checks when a calculation category counts as fully answered, and how an answer typed into an
 * AnswerRow reaches the competition document. The fixture writes the "cevap" attribute of question
 * slots 1 to 10 directly, and AllAnswered reads them back for one category. The second test types
 * into an AnswerRow, stores it with SaveAnswer after each keystroke, reads it with storedAnswer
 * and redraws a fresh row from that stored text.
 */
#include "categories/calculation/AnswerRow.h"
#include "categories/calculation/CalculationAnswers.h"
#include "core/CompetitionDocument.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

class CalculationAnswersTest : public ::testing::Test {
protected:
    // All ten slots get the same text, so a case can then change question 10 alone with answer.
    void answerAll(const CalculationParams& p, const char* text)
    {
        for (int n = 1; n <= 10; ++n)
            doc.slot(p.category, n).attribute("cevap").set_value(text);
    }
    void answer(const CalculationParams& p, int n, const char* text)
    {
        doc.slot(p.category, n).attribute("cevap").set_value(text);
    }

    // The loop cases reuse this one document; each case first overwrites all ten slots of its
    // category, so an earlier case cannot carry over into it.
    CompetitionDocument doc{QStringLiteral(".")};
};

} // namespace

TEST_F(CalculationAnswersTest, AQuestionIsUnansweredWhileItHoldsItsCategorysEmptyText)
{
    struct Case {
        const char* name;
        CategoryId category;
        const char* given;
        const char* last; // question 10
        bool all;
    };
    // Only question 10 differs from the rest: MM and MD treat "" as unanswered; MA treats "" as
    // unanswered but a row of blanks as answered; SR treats its untouched mask "___._____" as
    // unanswered while "" counts as answered.
    const Case cases[] = {
        {"MM all given", Category::MentalMultiplication, "12", "3", true},
        {"MM one empty", Category::MentalMultiplication, "12", "", false},
        {"MA erased to blanks still counts", Category::MentalAddition, "          4", "           ", true},
        {"MA never edited", Category::MentalAddition, "          4", "", false},
        {"MD one empty", Category::MentalDivision, "123", "", false},
        {"SR untouched mask", Category::MentalSquareRoot, "316.2____", "___._____", false},
        {"SR an empty text counts as given", Category::MentalSquareRoot, "316.2____", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationParams p = calculationParams(c.category, {});
        answerAll(p, c.given);
        answer(p, 10, c.last);
        EXPECT_EQ(AllAnswered(p, doc), c.all);
    }
}

TEST_F(CalculationAnswersTest, EveryKeystrokeIsStoredAsTheQuestionsAnswer)
{
    const CalculationParams p = calculationParams(Category::MentalMultiplication, {});
    answerAll(p, "");
    AnswerRow row(p);
    row.show(storedAnswer(p, doc, 3));
    for (QChar digit : {QLatin1Char('5'), QLatin1Char('6')}) {
        ASSERT_TRUE(row.typeCharacter(digit, 3).answerChanged);
        SaveAnswer(p, doc, 3, row);
    }
    EXPECT_EQ(storedAnswer(p, doc, 3), QStringLiteral("65"));
    // Nine questions still hold "", so one answer does not complete the category.
    EXPECT_FALSE(AllAnswered(p, doc));

    // Coming back draws the answer from the document.
    AnswerRow again(p);
    again.show(storedAnswer(p, doc, 3));
    // The first digit typed, '5', ends in the rightmost answer cell 16 and the second in cell 15,
    // which is why the stored text reads "65".
    EXPECT_EQ(again.cellText(16), QStringLiteral("5"));
    EXPECT_EQ(again.cellText(15), QStringLiteral("6"));

    // Emptied again, the question has no answer.
    again.typeCharacter(QChar(8), 3); // cursor on 14, empty: nothing
    // Each filled cell is reached with moveTo on row 5 before its backspace; once both are cleared
    // the saved answer is a null QString.
    ASSERT_TRUE(again.moveTo(5, 15));
    again.typeCharacter(QChar(8), 3);
    ASSERT_TRUE(again.moveTo(5, 16));
    again.typeCharacter(QChar(8), 3);
    SaveAnswer(p, doc, 3, again);
    EXPECT_EQ(storedAnswer(p, doc, 3), QString());
}

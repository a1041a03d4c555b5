/*
 * Checks the calculation results windows: each test lets the competition window draw a run's
 * questions, writes answers and a used time into the competition document, and opens the results
 * stage for a category. The assertions cover how answers are cleaned and written back, the tick or
 * red digits in each answer cell, the score and the time shown, the layout at 1280 x 743 and other
 * main window sizes, and the square root window's per-question digits and points. The fixture
 * helpers run in a fixed order: `draw`, then `answer`, then `results` or `open`.
 */
#include "calculation/CalculationFixture.h"

#include "categories/calculation/CalculationResultsWindow.h"
#include "categories/calculation/SquareRootResultsWindow.h"
#include "core/Languages.h"
#include "platform/Xml.h"

using namespace talvendo;
using talvendo::testing::CalculationStageTest;

namespace {

// Fixture that adds run setup to CalculationStageTest.
class ResultsWindowTest : public CalculationStageTest {
protected:
    // A run's questions, drawn by the competition window.
    void draw(CategoryId category)
    {
        // Opening the competition draws the questions into the document; closing the stage leaves
        // them there for the results window.
        compete(category);
        closeStages();
    }
    // The answers (the right one for questions not given) and the time, as
    // the competition leaves them.
    void answer(CategoryId category, const std::vector<QString>& answers, const char* usedTime)
    {
        // Fills all ten slots: answers past the end of the list take the right answer, so an empty
        // list gives a perfect run.
        for (int n = 1; n <= 10; ++n) {
            const QString answer = n <= static_cast<int>(answers.size()) ? answers[static_cast<std::size_t>(n - 1)]
                                                                       : attr(category, n, "dogrucevap");
            xml::setAttribute(slot(category, n), "cevap", answer);
        }
        // The time goes on the category element, where the results window reads it.
        xml::setAttribute(app().competitionDoc->category(category), "used_time", QString::fromLatin1(usedTime));
    }
    CalculationResultsWindow* results(CategoryId category)
    {
        return open<CalculationResultsWindow>(category, Stage::Results);
    }
    // The competitor's answer as the right one would be typed with blanks
    // and zeros in front.
    static QString padded(const QString& right) { return QStringLiteral("0 0") + right.left(2) + QLatin1Char(' ') + right.mid(2); }
};

// Expected geometry as four plain ints; rect turns one into the QRect compared against.
struct Box {
    int x, y, w, h;
};

QRect rect(Box b)
{
    return {b.x, b.y, b.w, b.h};
}

} // namespace

// Right answers get a tick, wrong ones their cleaned digits in red, empty
// ones nothing; the cleaned answers go back into the document.
TEST_F(ResultsWindowTest, EachAnswerCellShowsTheTickOrTheCleanedAnswer)
{
    for (CategoryId category : {Category::MentalMultiplication, Category::MentalAddition, Category::MentalDivision}) {
        SCOPED_TRACE(categoryName(category));
        draw(category);
        const QString right1 = attr(category, 1, "dogrucevap");
        const QString right4 = attr(category, 4, "dogrucevap");
        const bool additions = category == Category::MentalAddition;
        // Additions removes the blanks only, the others leading zeros too;
        // question 5's leading zero makes it wrong in every category.
        const QString typed4 = additions ? right4.left(5) + QLatin1Char(' ') + right4.mid(5) : padded(right4);
        // Answers 1 and 4 are right once cleaned, 2 is a wrong number with blanks, 3 is empty and
        // 5 has its first digit replaced by 0; answers 6 to 10 are right.
        answer(category, {right1, QStringLiteral(" 12 34"), QString(), typed4, QStringLiteral("0") + right1.mid(1)},
                "123.4");
        CalculationResultsWindow* w = results(category);
        ASSERT_NE(w, nullptr);
        // The cleaned answers are written back into the document: " 12 34" becomes "1234", and the
        // padded answer 4 becomes the right answer.
        EXPECT_EQ(attr(category, 2, "cevap"), QStringLiteral("1234"));
        EXPECT_EQ(attr(category, 4, "cevap"), right4);
        EXPECT_EQ(w->score.total, 7); // 1, 4 and 6 to 10
        EXPECT_EQ(w->gScore->TextMatrix(1, 0), QStringLiteral("7"));
        // The time is shown with two decimals, so "123.4" reads "123.40".
        EXPECT_EQ(w->gScore->TextMatrix(1, 2), QStringLiteral("123.40"));
        EXPECT_EQ(w->gScore->TextMatrix(0, 0), caption("ResultTitle0"));

        FlexGrid* g = w->gTumSorular;
        // Gives the first answer cell of question n's block in the results grid.
        const auto answerCell = [&](int n) {
            const GridBlock b = resultsBlock(category, n);
            return std::pair{b.answerRow, b.answerColumns.first};
        };
        const auto [r1, c1] = answerCell(1);
        EXPECT_FALSE(g->Cell(CellProperty::Picture, r1, c1).value<QPixmap>().isNull());
        // A right answer shows the tick picture over a single blank.
        EXPECT_EQ(g->TextMatrix(r1, c1), QStringLiteral(" "));
        const auto [r2, c2] = answerCell(2);
        EXPECT_EQ(g->TextMatrix(r2, c2), QStringLiteral("1234"));
        // A wrong answer shows its cleaned digits in red, with no picture.
        EXPECT_EQ(g->Cell(CellProperty::ForeColor, r2, c2).value<QColor>(), QColor(255, 0, 0));
        EXPECT_TRUE(g->Cell(CellProperty::Picture, r2, c2).value<QPixmap>().isNull());
        const auto [r3, c3] = answerCell(3);
        // An empty answer leaves the Additions cell empty and puts one blank in the others.
        EXPECT_EQ(g->TextMatrix(r3, c3), additions ? QString() : QStringLiteral(" "));
        // The correct answer is shown as its digits.
        const GridBlock b1 = resultsBlock(category, 1);
        EXPECT_EQ(g->TextMatrix(b1.correctRow, b1.answerColumns.last), right1);
        EXPECT_EQ(g->TextMatrix(b1.correctRow, 0), caption("SettingsCaption4") + QStringLiteral(" :"));
        EXPECT_EQ(g->TextMatrix(b1.answerRow, 0), caption("SettingsCaption5") + QStringLiteral(" :"));
        // The blocks carry their numbers.
        const int numberColumn = b1.firstColumn + (category == Category::MentalDivision ? 1 : 2);
        EXPECT_EQ(g->TextMatrix(b1.firstRow + 1, numberColumn), attr(category, 1, "sayi_1"));
    }
}

TEST_F(ResultsWindowTest, APerfectRunScoresByItsTime)
{
    struct Case {
        CategoryId category;
        const char* usedTime;
        const char* stageSeconds; // Division's etapSuresi
        const char* score;
        const char* shownTime;
    };
    // Each expected score equals ten times the stage time over the used time: MM has 900 s, so
    // 9000 / 700 = 12.857; MA has 600 s, so 6000 / 123.45 = 48.603 and 6000 / 599.99 gives "10";
    // Division uses etapSuresi, so 3600 / 108 = 33.333.
    const Case cases[] = {
        {Category::MentalMultiplication, "450", nullptr, "20", "450.00"},
        {Category::MentalMultiplication, "700", nullptr, "12.857", "700.00"},
        {Category::MentalAddition, "123.45", nullptr, "48.603", "123.45"},
        {Category::MentalAddition, "599.99", nullptr, "10", "599.99"},
        {Category::MentalDivision, "75", "150", "20", "75.00"},
        {Category::MentalDivision, "108", "360", "33.333", "108.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << categoryName(c.category) << " " << c.usedTime);
        draw(c.category);
        answer(c.category, {}, c.usedTime);
        // Only the Division cases overwrite etapSuresi.
        if (c.stageSeconds)
            xml::setAttribute(app().competitionDoc->category(c.category), "etapSuresi", QString::fromLatin1(c.stageSeconds));
        CalculationResultsWindow* w = results(c.category);
        EXPECT_EQ(w->gScore->TextMatrix(1, 0), QString::fromLatin1(c.score));
        EXPECT_EQ(w->gScore->TextMatrix(1, 2), QString::fromLatin1(c.shownTime));
    }
}

TEST_F(ResultsWindowTest, ControlsStandAtTheWorkedFigures)
{
    struct Case {
        CategoryId category;
        Box score, grid, finish;
    };
    const Case cases[] = {
        {Category::MentalMultiplication, {290, 90, 700, 140}, {100, 310, 1080, 236}, {565, 596, 150, 50}},
        {Category::MentalAddition, {395, 39, 700, 100}, {185, 159, 910, 556}, {185, 89, 150, 50}},
        {Category::MentalDivision, {290, 90, 700, 140}, {58, 310, 1164, 244}, {565, 604, 150, 50}},
        {Category::MentalSquareRoot, {290, 69, 700, 140}, {156, 239, 968, 360}, {565, 629, 150, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        draw(c.category);
        answer(c.category, {}, "500");
        // Opened as a plain StageWindow, so the grids are looked up by object name.
        StageWindow* w = openStage(c.category, Stage::Results);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(1280, 743));
        EXPECT_EQ(w->findChild<FlexGrid*>(QStringLiteral("gScore"))->geometry(), rect(c.score));
        EXPECT_EQ(w->findChild<FlexGrid*>(QStringLiteral("gTumSorular"))->geometry(), rect(c.grid));
        EXPECT_EQ(w->btnFinish->geometry(), rect(c.finish));
    }
}

// A results window on a main window of another size: Additions puts the
// score table at the grid's right up to 785 pixels of height and at its
// left above; Division narrows its grid to stay inside 1024 pixels.
TEST_F(ResultsWindowTest, WindowsOfOtherSizes)
{
    // Both runs are drawn before the host exists; drawing uses the fixture's own stage windows.
    draw(Category::MentalAddition);
    answer(Category::MentalAddition, {}, "500");
    draw(Category::MentalDivision);
    answer(Category::MentalDivision, {}, "100");
    talvendo::testing::FakeStageHost host;
    host.ground.show();
    // Resizes the ground, sets the category and stage and lets the host open the results window
    // for them.
    const auto openOn = [&](CategoryId category, int width, int height) {
        host.ground.resize(width, height);
        app().currentCategory = category;
        app().stageCode = Stage::Results;
        host.showCurrentScreen();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<CalculationResultsWindow*>(host.open.data());
        EXPECT_NE(w, nullptr);
        return w;
    };
    // At 785 pixels of height the score table stands at x 395 to the grid's right; one pixel more
    // moves it to the grid's left, at 185.
    CalculationResultsWindow* low = openOn(Category::MentalAddition, 1280, 785);
    EXPECT_EQ(low->gScore->x(), 395);
    EXPECT_EQ(low->btnFinish->x(), 185);
    low->close();
    settle();
    CalculationResultsWindow* high = openOn(Category::MentalAddition, 1280, 786);
    EXPECT_EQ(high->gScore->x(), 185);
    EXPECT_EQ(high->btnFinish->x(), 945);
    high->close();
    settle();

    CalculationResultsWindow* narrow = openOn(Category::MentalDivision, 1024, 718);
    const QRect grid = narrow->gTumSorular->geometry();
    // At 1024 pixels Division's grid narrows to 974 pixels and its font drops to 9.5.
    EXPECT_EQ(grid.width(), 974);
    // The grid and its 4-pixel frame stay inside the window's 20-pixel skin.
    EXPECT_GE(grid.left() - 4, 20);
    EXPECT_LE(grid.right() + 4, 1024 - 20);
    EXPECT_EQ(narrow->gTumSorular->FontSize(), 9.5);
    narrow->close();
    settle();
}

TEST_F(ResultsWindowTest, SquareRootsShowEveryQuestionsDigitsAndPoints)
{
    draw(Category::MentalSquareRoot);
    const QString answers[] = {QStringLiteral("316.22777"), QStringLiteral("316.22776"), QStringLiteral("316.2____"),
                               QStringLiteral("32_._____"), QStringLiteral("31_._____"), QStringLiteral("___._____")};
    for (int n = 1; n <= 10; ++n) {
        // Every question has the same radicand and right answer, so the digits and points depend
        // on the answer alone.
        xml::setAttribute(slot(Category::MentalSquareRoot, n), "soru", QStringLiteral("100000"));
        xml::setAttribute(slot(Category::MentalSquareRoot, n), "dogrucevap", QStringLiteral("316.22777"));
        xml::setAttribute(slot(Category::MentalSquareRoot, n), "cevap", n <= 6 ? answers[n - 1] : answers[0]);
    }
    xml::setAttribute(app().competitionDoc->category(Category::MentalSquareRoot), "used_time", QStringLiteral("612.37"));
    // The caption font size below is checked in Turkish here and in English further down.
    app().languageIndex = Language::Turkish;
    auto* w = open<SquareRootResultsWindow>(Category::MentalSquareRoot, Stage::Results);
    ASSERT_NE(w, nullptr);
    const int digits[] = {8, 7, 4, 2, 1, 0};
    // Each points figure equals d(d + 1) / 2 for its digit count d: 8 gives 36, 7 gives 28 and 4
    // gives 10.
    const int points[] = {36, 28, 10, 3, 1, 0};
    FlexGrid* g = w->gTumSorular;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(attr(Category::MentalSquareRoot, n, "hanesayisi"), QString::number(digits[n - 1]));
        EXPECT_EQ(attr(Category::MentalSquareRoot, n, "puan"), QString::number(points[n - 1]));
        // Questions 1 to 5 down the left band, 6 at the top of the right one.
        const int r = ((n - 1) % 5) * 4 + 4;
        const int c = 12 * ((n - 1) / 5) + 2;
        // The radicand is shown with three leading blanks.
        EXPECT_EQ(g->TextMatrix(r, c), QStringLiteral("   100000"));
        EXPECT_EQ(g->TextMatrix(r, c + 1), QStringLiteral("="));
        EXPECT_EQ(g->TextMatrix(r, c + 2), QStringLiteral("316.22777"));
        EXPECT_EQ(g->TextMatrix(r, c + 4), answers[n - 1]);
        EXPECT_EQ(g->TextMatrix(r, c + 6), QString::number(digits[n - 1]));
        EXPECT_EQ(g->TextMatrix(r, c + 8), QString::number(points[n - 1]));
    }
    // Questions 7 to 10 repeat the first answer and earn 36 each.
    EXPECT_EQ(w->score.total, 36 + 28 + 10 + 3 + 1 + 4 * 36);
    EXPECT_EQ(w->gScore->TextMatrix(1, 0), QString::number(w->score.total));
    EXPECT_EQ(w->gScore->TextMatrix(1, 2), QStringLiteral("612.37"));
    EXPECT_EQ(g->TextMatrix(1, 8), caption("SettingsCaption24"));
    // In Turkish the caption cell's font is smaller than the cell two columns to its right; in
    // English it matches that cell at 11.25.
    EXPECT_EQ(g->Cell(CellProperty::FontSize, 1, 8).toDouble(), 9.0);
    EXPECT_EQ(g->Cell(CellProperty::FontSize, 1, 10).toDouble(), 11.25);

    // A perfect run earns the bonus, with up to three decimals.
    for (int n = 1; n <= 10; ++n)
        xml::setAttribute(slot(Category::MentalSquareRoot, n), "cevap", answers[0]);
    app().languageIndex = Language::English;
    w = open<SquareRootResultsWindow>(Category::MentalSquareRoot, Stage::Results);
    // The score is shown with three decimals.
    EXPECT_EQ(w->gScore->TextMatrix(1, 0), QStringLiteral("529.092"));
    EXPECT_EQ(w->gTumSorular->Cell(CellProperty::FontSize, 1, 8).toDouble(), 11.25);
}

/*
 * Tests the results window of the two flash digit categories, FlashNumbers and SpokenNumbers, by
 * filling a document with drawn digits and typed answers, opening the window at Stage::Results and
 * reading its grids. answer writes runs of right, wrong or empty answers, and open builds the
 * window over that document. The checks cover the score attributes it writes, the 600-cell grid
 * with its texts and colours, a header that tracks the selected cell, the score table and layout
 * in two languages, and FINISH leading back to the settings page.
 */
#include "flash/FlashFixture.h"

#include "categories/flash/FlashResultsWindow.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

#include <vector>

using namespace talvendo;
using talvendo::testing::FlashStageTest;

namespace {

// Background colours the grids use: right for a matching answer, wrong for a different one, empty
// for nothing typed, and lit for the header and label cells of the current cell.
const QColor right(160, 221, 140);
const QColor wrong(255, 89, 89);
const QColor empty(255, 185, 185);
const QColor lit(255, 255, 192);

// What a Typing run writes at each of its positions, from and to both included.
enum class Typed { Right, Wrong, Empty };
struct Typing {
    int from;
    int to;
    Typed typed;
};

// Each test opens the real window through the fixture's open, so these checks go through the same
// scoring and grid code that the application runs.
class FlashResultsWindowTest : public FlashStageTest {
protected:
    // Digits drawn, every answer empty, then the runs typed in order.
    void answer(CategoryId category, const std::vector<Typing>& runs)
    {
        generate(category);
        for (const Typing& r : runs)
            for (int n = r.from; n <= r.to; ++n) {
                // A wrong answer is (digit + 3) % 10, which never equals the digit; for example, 8
                // gives 1. Runs are applied in order, so a later run overwrites an earlier one at
                // the same position.
                const int digit = soru(category, n)[0].digitValue();
                switch (r.typed) {
                case Typed::Right: setCevap(category, n, soru(category, n)); break;
                case Typed::Wrong: setCevap(category, n, QString::number((digit + 3) % 10)); break;
                case Typed::Empty: setCevap(category, n, QString()); break;
                }
            }
    }
    // The window is built for the category's Stage::Results, over whatever answers the document
    // holds at that moment.
    FlashResultsWindow* open(CategoryId category)
    {
        return FlashStageTest::open<FlashResultsWindow>(category, Stage::Results);
    }
    // Reads a cell's BackColor property and converts it to a QColor, so it can be compared with
    // the constants above.
    static QColor colour(const FlexGrid& g, int r, int c) { return g.Cell(CellProperty::BackColor, r, c).value<QColor>(); }
};

// The score toplampuan counts right digits up to the first wrong or empty one. toplamdogru counts
// every right digit.
TEST_F(FlashResultsWindowTest, TheScoreCountsRightDigitsBeforeTheFirstMiss)
{
    const struct {
        const char* name;
        std::vector<Typing> runs;
        int toplamdogru;
        int toplampuan;
    } cases[] = {
        {"all right", {{1, 600, Typed::Right}}, 600, 600},
        {"first digit wrong", {{1, 600, Typed::Right}, {1, 1, Typed::Wrong}}, 599, 0},
        {"100 right, 101 empty, the rest right", {{1, 100, Typed::Right}, {102, 600, Typed::Right}}, 599, 100},
        {"stopped after 250", {{1, 250, Typed::Right}}, 250, 250},
        {"nothing typed", {}, 0, 0},
    };
    // Each case runs against both categories. The expected numbers are the same for both because
    // scoring depends only on which answers match.
    for (CategoryId category : {Category::FlashNumbers, Category::SpokenNumbers}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(categoryName(category)) + ": " + c.name);
            // answer writes only the positions in a case's runs, so every answer is cleared first.
            // Without this, a case such as "nothing typed" would still hold the previous case's
            // answers.
            for (int n = 1; n <= 600; ++n)
                setCevap(category, n, QString());
            answer(category, c.runs);
            FlashResultsWindow* w = open(category);
            EXPECT_EQ(attribute(category, "toplamdogru"), QString::number(c.toplamdogru));
            EXPECT_EQ(attribute(category, "toplampuan"), QString::number(c.toplampuan));
            // Row 1, column 0 of the score grid shows the same toplampuan that was written to the
            // document.
            EXPECT_EQ(w->gScore->TextMatrix(1, 0), QString::number(c.toplampuan));
        }
    }
}

// With 1–250 right and position 7 then overwritten as wrong, the score stops at 6 and toplamdogru
// is 249.
TEST_F(FlashResultsWindowTest, EveryCellShowsItsDigitColouredRightWrongOrEmpty)
{
    const CategoryId category = Category::SpokenNumbers;
    answer(category, {{1, 250, Typed::Right}, {7, 7, Typed::Wrong}});
    FlashResultsWindow* w = open(category);
    const FlexGrid& g = *w->gSonuclar;
    // Row 0 is the header and column 0 holds the row labels, which leaves 24 × 25 = 600 answer
    // cells.
    EXPECT_EQ(g.Rows(), 25);
    EXPECT_EQ(g.Cols(), 26);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1 - 25"));
    EXPECT_EQ(g.TextMatrix(24, 0), QStringLiteral("576 - 600"));
    for (int n = 1; n <= 600; ++n) {
        // Position n sits at row (n − 1) / 25 + 1 and column (n − 1) % 25 + 1. For example, 7 is
        // at (1, 7), 26 at (2, 1) and 600 at (24, 25).
        const int r = (n - 1) / 25 + 1;
        const int c = (n - 1) % 25 + 1;
        const QString d = soru(category, n);
        if (n == 7) {
            EXPECT_EQ(g.TextMatrix(r, c), d + QLatin1Char('/') + cevap(category, 7));
            EXPECT_EQ(colour(g, r, c), wrong);
        } else if (n <= 250) {
            // ASSERT stops the test at the first bad cell, so one fault does not produce up to 600
            // failures.
            ASSERT_EQ(g.TextMatrix(r, c), d) << n;
            ASSERT_EQ(colour(g, r, c), right) << n;
        } else {
            // An empty answer shows as the digit followed by "/ - ".
            ASSERT_EQ(g.TextMatrix(r, c), d + QStringLiteral("/ - ")) << n;
            ASSERT_EQ(colour(g, r, c), empty) << n;
        }
    }
    EXPECT_EQ(attribute(category, "toplampuan"), QStringLiteral("6"));
    EXPECT_EQ(attribute(category, "toplamdogru"), QStringLiteral("249"));
}

// The header cells show the position numbers of the current row, and only the current column's
// header and the current row's label are lit.
TEST_F(FlashResultsWindowTest, TheHeaderFollowsTheCurrentCell)
{
    answer(Category::FlashNumbers, {});
    FlashResultsWindow* w = open(Category::FlashNumbers);
    FlexGrid& g = *w->gSonuclar;
    const auto expectFollows = [&g](int r, int c) {
        EXPECT_EQ(g.Row(), r);
        EXPECT_EQ(g.Col(), c);
        for (int col = 1; col <= 25; ++col)
            ASSERT_EQ(g.TextMatrix(0, col), QString::number((r - 1) * 25 + col)) << "header " << col;
        for (int col = 0; col <= 25; ++col)
            ASSERT_EQ(colour(g, 0, col) == lit, col == c) << "header " << col;
        for (int rr = 1; rr <= 24; ++rr)
            ASSERT_EQ(colour(g, rr, 0) == lit, rr == r) << "label " << rr;
    };
    expectFollows(1, 1);
    // The three Select calls move the column alone, then the column again on the same row, then
    // the row alone. This checks both kinds of tracking.
    g.Select(24, 3);
    expectFollows(24, 3);
    EXPECT_EQ(g.TextMatrix(0, 25), QStringLiteral("600"));
    g.Select(24, 9);
    expectFollows(24, 9);
    g.Select(3, 9);
    expectFollows(3, 9);
}

// Times are stored with the language's separator and shown with two decimals, so stored 600 shows
// as 600.00 or 600,00.
TEST_F(FlashResultsWindowTest, LayoutScoreTableAndHintInEachLanguage)
{
    const struct {
        LanguageId language;
        const char* separator;
        const char* score;
        const char* memTitle;
        const char* memTime;
        const char* recTime;
        const char* hint;
    } cases[] = {
        {Language::English, ".", "SCORE", "Memorization Time (sec.) : ", "600.00", "123.40",
         "Question is written at the left of the each cell and your answer at the right."},
        {Language::Turkish, ",", "PUAN", "Ezberleme Süresi (sn.) : ", "600,00", "123,40",
         "Soru her hücrenin sol tarafında, cevabınız ise sağ tarafında yazılıdır."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        LoadLanguage(c.language);
        // The separator is set before the times are written and the window is opened, because
        // rec_time is stored with that separator.
        app().decimalSeparator = QString::fromLatin1(c.separator);
        answer(Category::FlashNumbers, {{1, 42, Typed::Right}});
        xml::setAttribute(doc().category(Category::FlashNumbers), "mem_time", QStringLiteral("600"));
        xml::setAttribute(doc().category(Category::FlashNumbers), "rec_time",
                          QStringLiteral("123") + QString::fromLatin1(c.separator) + QStringLiteral("4"));
        FlashResultsWindow* w = open(Category::FlashNumbers);
        EXPECT_EQ(w->gScore->TextMatrix(0, 0), QString::fromUtf8(c.score));
        EXPECT_EQ(w->gScore->TextMatrix(1, 0), QStringLiteral("42"));
        EXPECT_EQ(w->gScore->TextMatrix(0, 1), QString::fromUtf8(c.memTitle));
        EXPECT_EQ(w->gScore->TextMatrix(0, 2), QString::fromUtf8(c.memTime));
        EXPECT_EQ(w->gScore->TextMatrix(1, 2), QString::fromUtf8(c.recTime));
        EXPECT_EQ(w->gAciklama->TextMatrix(0, 0), QString::fromUtf8(c.hint));

        // Over the 768-pixel main window the score stands right, FINISH left.
        ASSERT_EQ(w->size(), QSize(1280, 743));
        EXPECT_EQ(w->gSonuclar->geometry(), QRect(165, 158, 950, 528));
        EXPECT_EQ(w->gScore->geometry(), QRect(415, 38, 700, 110));
        EXPECT_EQ(w->btnFinish->geometry(), QRect(165, 98, 150, 50));
        EXPECT_EQ(w->gAciklama->geometry(), QRect(25, 696, 1230, 20));
        // The content size equals the grid's box size, so the cells fill it exactly.
        EXPECT_EQ(w->gSonuclar->contentWidthPixels(), 950);
        EXPECT_EQ(w->gSonuclar->contentHeightPixels(), 528);
        EXPECT_EQ(w->gScore->contentWidthPixels(), 700);
        EXPECT_EQ(w->gScore->contentHeightPixels(), 110);
        // From an inner height of 787 they change sides.
        w->resize(1280, 787);
        EXPECT_EQ(w->gScore->geometry(), QRect(165, 60, 700, 110));
        EXPECT_EQ(w->btnFinish->geometry(), QRect(965, 120, 150, 50));
    }
    // Language and separator are application state that outlives this test, so both are put back
    // to English and a dot.
    app().decimalSeparator = QStringLiteral(".");
    LoadLanguage(Language::English);
}

// visits records each (category, stage) the window asks for. One click on FINISH must produce
// exactly one visit, to the settings page.
TEST_F(FlashResultsWindowTest, FinishGoesBackToTheSettingsPage)
{
    answer(Category::SpokenNumbers, {});
    FlashResultsWindow* w = open(Category::SpokenNumbers);
    clickButton(w->btnFinish);
    const std::vector<std::pair<int, int>> settings{{Category::SpokenNumbers, Stage::SettingsScreen}};
    EXPECT_EQ(visits, settings);
}

} // namespace

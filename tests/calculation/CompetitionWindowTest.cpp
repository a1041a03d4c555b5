/*
 * Checks the calculation competition window by driving it through the fixture helpers: `compete`
 * opens a category's window, `set` changes a setting first, `type`, `key`, `numpad` and
 * `clickCell` send input, and `attr` and `element` read what reaches the competition document. One
 * table-driven test pins every control's geometry at 1280 x 743, and another covers narrow main
 * windows. The rest trace the cursor, the markers, the option dots, question changes and the ways
 * a stage can end. A setting stays in effect for later `compete` calls until it is set again.
 */
#include "calculation/CalculationFixture.h"

using namespace talvendo;
using talvendo::testing::CalculationStageTest;

namespace {

// Expected geometry in the parent's coordinates, kept as four plain ints so the case tables below
// stay brace-initialised.
struct Box {
    int x, y, w, h;
};

::testing::AssertionResult at(const QWidget* widget, Box b)
{
    // Compares the whole rectangle at once; the failure message gives the widget's object name
    // with the actual and the expected position and size, so one failing control is named even
    // inside a loop.
    const QRect r = widget->geometry();
    if (r == QRect(b.x, b.y, b.w, b.h))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << widget->objectName().toStdString() << " at (" << r.x() << ", " << r.y()
                                         << ") " << r.width() << " x " << r.height() << ", not (" << b.x << ", "
                                         << b.y << ") " << b.w << " x " << b.h;
}

// Adds nothing of its own; every helper the tests call comes from CalculationStageTest.
class CompetitionWindowTest : public CalculationStageTest {};

} // namespace

// The placements at 1280 x 743 (the main window less its title band) that
// the layout rules work out, on the windows themselves.
TEST_F(CompetitionWindowTest, ControlsStandAtTheWorkedFigures)
{
    // One row per layout: a category, its optional set02, the five main rectangles and the marker
    // row, which is given by its first box and a pitch.
    struct Case {
        const char* name;
        CategoryId category;
        const char* set02; // MM format, MD digit setting
        Box overview, panel, back, finish, grid;
        QPoint marker0;
        int markers, markerPitch;
    };
    // Marker i stands at x = marker0.x - markerPitch * i, so the MM markers run leftwards from 522
    // to 522 - 34 * 7 = 284. The MA row has zero markers, which skips the marker loop and leaves
    // marker0 unused.
    const Case cases[] = {
        {"MM stacked", Category::MentalMultiplication, "1", {155, 135, 970, 191}, {357, 426, 566, 182},
         {177, 558, 150, 50}, {953, 558, 150, 50}, {4, 50, 558, 128}, {522, 10}, 8, 34},
        {"MM one line", Category::MentalMultiplication, "2", {155, 158, 970, 191}, {51, 419, 1178, 137},
         {51, 586, 150, 50}, {1079, 586, 150, 50}, {4, 50, 1170, 48}, {555, 10}, 8, 34},
        {"SR", Category::MentalSquareRoot, nullptr, {368, 128, 544, 304}, {359, 492, 562, 112},
         {359, 644, 150, 50}, {771, 644, 150, 50}, {4, 50, 554, 58}, {223, 10}, 6, 34},
        {"MA", Category::MentalAddition, "1", {30, 138, 800, 527}, {875, 138, 350, 384}, {875, 615, 130, 50},
         {1095, 615, 130, 50}, {4, 4, 342, 376}, {}, 0, 0},
        {"MD L 5", Category::MentalDivision, "3", {296, 129, 687, 191}, {459, 420, 362, 194}, {279, 564, 150, 50},
         {851, 564, 150, 50}, {4, 50, 354, 140}, {318, 10}, 10, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null set02 leaves the category's own setting in place, as for SR.
        if (c.set02)
            set(c.category, "set02", c.set02);
        CalculationCompetitionWindow* w = compete(c.category);
        ASSERT_NE(w, nullptr);
        // Every rectangle in the table assumes this window size, so a different size stops the
        // case rather than producing a cascade of geometry failures.
        ASSERT_EQ(w->size(), QSize(1280, 743));
        EXPECT_TRUE(at(w->gTumSorular, c.overview));
        EXPECT_TRUE(at(w->pSoruAlt, c.panel));
        EXPECT_TRUE(at(w->btnBack, c.back));
        EXPECT_TRUE(at(w->btnFinish, c.finish));
        EXPECT_TRUE(at(w->gSoru, c.grid));
        // The time picture stands at the same place in every format.
        EXPECT_TRUE(at(w->picTime, {699, 0, 162, 81}));
        // Asserted first so the loop below never indexes past the end of pIsaret.
        ASSERT_EQ(static_cast<int>(w->pIsaret.size()), c.markers);
        for (int i = 0; i < c.markers; ++i)
            EXPECT_TRUE(at(w->pIsaret[static_cast<std::size_t>(i)], {c.marker0.x() - c.markerPitch * i, 10, 32, 32}))
                << "marker " << i;
    }
}

TEST_F(CompetitionWindowTest, OptionDotsStandUnderTheDigitsOfBothFactors)
{
    set(Category::MentalMultiplication, "set02", "2");
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    // Sixteen dots, one under each digit of the two eight-digit factors in the one-line format;
    // asserted before any indexing.
    ASSERT_EQ(w->pOpt.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        PictureBox* dot = w->pOpt[static_cast<std::size_t>(i)];
        // Under digit column i + 1 (first factor) or i + 2 (second).
        const int column = i < 8 ? i + 1 : i + 2;
        // cellRect is given in the viewport's coordinates, so it is shifted by the viewport's
        // offset inside pSoruAlt, the frame the dot positions are compared in.
        const QRect cell = w->gSoru->cellRect(1, column).translated(w->gSoru->viewport()->mapTo(w->pSoruAlt, QPoint()));
        EXPECT_GE(dot->x(), cell.left()) << "dot " << i;
        EXPECT_LE(dot->geometry().right(), cell.right()) << "dot " << i;
        EXPECT_EQ(dot->y(), 137 - 28);
        // No marker is set yet, so no dot shows; the pairing test below shows dots appearing once
        // markers are set.
        EXPECT_FALSE(dot->isVisible()) << "dot " << i;
    }
}

// The Part's readings of the settings, edge cases included.
TEST_F(CompetitionWindowTest, SettingsAtTheirEdges)
{
    set(Category::MentalMultiplication, "set01", "01");
    set(Category::MentalMultiplication, "set02", "3"); // not offered: the first format, as the page shows it
    // With set01 "01" MM types left to right and starts at column 1; the unoffered format "3"
    // still gives the 18-column grid and no dots.
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    EXPECT_FALSE(w->params.rightToLeft);
    EXPECT_EQ(w->gSoru->Cols(), 18);
    EXPECT_TRUE(w->pOpt.empty());
    EXPECT_EQ(w->gSoru->Col(), 1);

    set(Category::MentalDivision, "set01", "01");
    set(Category::MentalDivision, "set02", "9"); // no stage time for 22 digits: the default
    // The same set01 "01" reads as right to left for Division. Setting "9" lies outside the table
    // in the next test, yet it gives five factor digits and 360 seconds, the values that table
    // gives for setting 3.
    w = compete(Category::MentalDivision);
    EXPECT_TRUE(w->params.rightToLeft);
    EXPECT_EQ(w->params.factorDigits, 5);
    EXPECT_EQ(w->clock().timeLimit, 360);

    set(Category::MentalAddition, "set02", "0"); // would divide by zero
    // A group size of zero is raised to 1. A one-column group puts the cursor on column 11, the
    // rightmost answer column; with groups of 3 it starts at 9, as the additions test shows.
    w = compete(Category::MentalAddition);
    EXPECT_EQ(w->params.digitGroupSize, 1);
    EXPECT_EQ(w->gSoru->Col(), 11);
}

TEST_F(CompetitionWindowTest, DivisionTimeAndQuestionLengthFollowTheDigitSetting)
{
    // Stage seconds for settings 0 to 8, indexed by the setting itself.
    const int limits[] = {60, 150, 240, 360, 510, 690, 900, 1140, 1410};
    for (int setting = 0; setting <= 8; ++setting) {
        SCOPED_TRACE(setting);
        set(Category::MentalDivision, "set02", std::to_string(setting).c_str());
        CalculationCompetitionWindow* w = compete(Category::MentalDivision);
        // L is the divisor's digit count: setting 0 gives 2 and setting 8 gives 10. For setting 3,
        // L = 5, so sayi_1 has 10 digits, the grid has 12 columns and there are 10 markers,
        // matching the "MD L 5" layout case.
        const int L = setting + 2;
        EXPECT_EQ(w->clock().timeLimit, limits[setting]);
        // The limit is also written back to the document as etapSuresi, which the results window
        // reads.
        EXPECT_EQ(element(Category::MentalDivision, "etapSuresi"), QString::number(limits[setting]));
        EXPECT_EQ(attr(Category::MentalDivision, 1, "sayi_1").size(), 2 * L);
        EXPECT_EQ(w->gSoru->Cols(), 2 * L + 2);
        EXPECT_EQ(static_cast<int>(w->pIsaret.size()), 2 * L);
        // The dividend fills row 1, the divisor the right half of row 4.
        EXPECT_EQ(w->gSoru->TextMatrix(1, 1), attr(Category::MentalDivision, 1, "sayi_1").left(1));
        EXPECT_EQ(w->gSoru->TextMatrix(4, L + 1), attr(Category::MentalDivision, 1, "sayi_2").left(1));
        // Column L is the last column of the left half, so it stays empty next to the divisor.
        EXPECT_EQ(w->gSoru->TextMatrix(4, L), QString());
    }
}

TEST_F(CompetitionWindowTest, DigitsTypedRightToLeftAreStoredAtEveryKeystroke)
{
    // MM's default setting types right to left, starting at the last factor column, 16.
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    FlexGrid* g = w->gSoru;
    EXPECT_EQ(g->Col(), 16);
    EXPECT_EQ(back(g, 5, 16), QColor(197, 214, 237)); // no cursor colour before the first move
    type(w, QStringLiteral("5"));
    // The answer is written to the document on each keystroke, not only when the question is left.
    EXPECT_EQ(attr(Category::MentalMultiplication, 1, "cevap"), QStringLiteral("5"));
    type(w, QStringLiteral("6"));
    EXPECT_EQ(g->TextMatrix(5, 16), QStringLiteral("5"));
    EXPECT_EQ(g->TextMatrix(5, 15), QStringLiteral("6"));
    EXPECT_EQ(attr(Category::MentalMultiplication, 1, "cevap"), QStringLiteral("65"));
    EXPECT_EQ(g->Col(), 14);
    // Only the cell under the cursor takes the cursor colour; the cell just typed returns to the
    // plain answer colour.
    EXPECT_EQ(back(g, 5, 14), QColor(215, 229, 248));
    EXPECT_EQ(back(g, 5, 15), QColor(197, 214, 237));
    // The block of question 1 shows the answer untrimmed, over both its cells.
    const QString shown = QString(14, QLatin1Char(' ')) + QStringLiteral("65");
    EXPECT_EQ(w->gTumSorular->TextMatrix(5, 2), shown);
    EXPECT_EQ(w->gTumSorular->TextMatrix(5, 3), shown);
    // Both cells carry the same 16-character text (14 blanks and "65") and the row is merged, so
    // it shows once across the block.
    EXPECT_TRUE(w->gTumSorular->MergeRow(5));
    // Backspace on the empty cell moves nothing; on a digit it empties it.
    key(w, Qt::Key_Backspace);
    EXPECT_EQ(g->Col(), 14);
    key(w, Qt::Key_Right);
    EXPECT_EQ(g->Col(), 14); // an empty cell: the arrows do nothing
    // A click on a cell that holds a digit moves the cursor there, unlike the arrow keys on an
    // empty cell.
    clickCell(g, 5, 15);
    EXPECT_EQ(g->Col(), 15);
    // With the "6" erased, only the "5" in column 16 remains in the stored answer.
    key(w, Qt::Key_Backspace);
    EXPECT_EQ(attr(Category::MentalMultiplication, 1, "cevap"), QStringLiteral("5"));
    EXPECT_EQ(g->TextMatrix(5, 15), QString());
}

TEST_F(CompetitionWindowTest, DigitsTypedLeftToRightAwayFromTheStartMoveTowardsItWhenShownAgain)
{
    set(Category::MentalMultiplication, "set01", "2");
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    FlexGrid* g = w->gSoru;
    EXPECT_EQ(g->Col(), 1);
    clickCell(g, 5, 3);
    type(w, QStringLiteral("7"));
    clickCell(g, 5, 5);
    type(w, QStringLiteral("8"));
    // The empty column 4 between the two digits is stored as one blank.
    EXPECT_EQ(attr(Category::MentalMultiplication, 1, "cevap"), QStringLiteral("7 8"));
    // A click outside the answer cells leaves the cursor where it was.
    clickCell(g, 1, 10);
    EXPECT_EQ(g->Row(), 5);
    // The cursor stays on column 6, just past the last typed digit.
    EXPECT_EQ(g->Col(), 6);

    // Keypad plus moves to the next question and clears the answer row for it.
    numpad(w, Qt::Key_Plus);
    EXPECT_EQ(w->currentQuestion, 2);
    EXPECT_EQ(g->TextMatrix(5, 1), QString());
    numpad(w, Qt::Key_Minus);
    EXPECT_EQ(w->currentQuestion, 1);
    // Shown again, the answer is packed from column 1 with its blank kept ("7", empty, "8"), and
    // the cursor stands just after it on column 4.
    EXPECT_EQ(g->TextMatrix(5, 1), QStringLiteral("7"));
    EXPECT_EQ(g->TextMatrix(5, 2), QString());
    EXPECT_EQ(g->TextMatrix(5, 3), QStringLiteral("8"));
    EXPECT_EQ(g->Col(), 4);
    // In this format the first factor's leading digit stands at row 1, column 9.
    EXPECT_EQ(g->TextMatrix(1, 9), attr(Category::MentalMultiplication, 1, "sayi_1").left(1));
}

TEST_F(CompetitionWindowTest, SquareRootsStepOverThePointCell)
{
    CalculationCompetitionWindow* w = compete(Category::MentalSquareRoot);
    FlexGrid* g = w->gSoru;
    // Holds the cursor column before the first digit and after each of the three digits.
    std::vector<int> columns{g->Col()};
    for (const char* digit : {"3", "1", "6"}) {
        type(w, QString::fromLatin1(digit));
        columns.push_back(g->Col());
    }
    // Column 12 holds the point, so the cursor goes from 11 straight to 13.
    EXPECT_EQ(columns, (std::vector<int>{9, 10, 11, 13}));
    // The stored answer always has nine characters: three places, the point and five places, with
    // underscores for places not yet typed.
    EXPECT_EQ(attr(Category::MentalSquareRoot, 1, "cevap"), QStringLiteral("316._____"));
    EXPECT_EQ(w->gTumSorular->TextMatrix(2, 4), QStringLiteral("316._____"));
    // From column 13, backspace steps back over the point to column 11.
    key(w, Qt::Key_Backspace);
    EXPECT_EQ(g->Col(), 11);
    // A click on the point cell leaves the cursor where it was.
    clickCell(g, 1, 12);
    EXPECT_EQ(g->Col(), 11);
    // The "7" overwrites the "6" in column 11, and the cursor then crosses the point for the four
    // digits after it, leaving one place empty.
    type(w, QStringLiteral("72277"));
    EXPECT_EQ(attr(Category::MentalSquareRoot, 1, "cevap"), QStringLiteral("317.2277_"));
    // The radicand's digits stand under the bar of the root sign.
    EXPECT_EQ(g->TextMatrix(1, 2), attr(Category::MentalSquareRoot, 1, "soru").left(1));
    // The radicand cell carries a picture as well as its digit.
    EXPECT_FALSE(g->Cell(CellProperty::Picture, 1, 2).value<QPixmap>().isNull());
    EXPECT_EQ(g->TextMatrix(1, 12), QStringLiteral("."));
}

// Keypad keys act and never type; the main keyboard's signs type nothing.
TEST_F(CompetitionWindowTest, KeypadKeysNeverReachACell)
{
    for (CategoryId category : {Category::MentalMultiplication, Category::MentalSquareRoot,
                                Category::MentalAddition, Category::MentalDivision}) {
        SCOPED_TRACE(categoryName(category));
        CalculationCompetitionWindow* w = compete(category);
        const QString untouched = attr(category, 1, "cevap");
        // Keypad asterisk, slash, asterisk: the keys that change the markers, sent with no effect
        // expected on the answer.
        for (Qt::Key k : {Qt::Key_Asterisk, Qt::Key_Slash, Qt::Key_Asterisk})
            numpad(w, k);
        // None of these characters is a digit, so the answer and the grid's editor must stay as
        // they were.
        type(w, QStringLiteral("*/.,a "));
        EXPECT_EQ(attr(category, 1, "cevap"), untouched);
        EXPECT_EQ(w->gSoru->EditText(), QString());
        // The main keyboard's "*" is not the keypad's: one more marker
        // change would show here.
        const std::vector<int> marked = w->markers().setMarkers();
        type(w, QStringLiteral("*"));
        EXPECT_EQ(w->markers().setMarkers(), marked);
        // Keypad minus on question 1 stays on question 1.
        numpad(w, Qt::Key_Minus);
        EXPECT_EQ(w->currentQuestion, 1);
        numpad(w, Qt::Key_Plus);
        EXPECT_EQ(w->currentQuestion, 2);
        // Moving between questions writes nothing into either question's answer.
        EXPECT_EQ(attr(category, 1, "cevap"), untouched);
        EXPECT_EQ(attr(category, 2, "cevap"), untouched);
    }
}

TEST_F(CompetitionWindowTest, EnterGoesOnUntilEveryQuestionHasAnAnswerThenAsksToFinish)
{
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    // Return moves on even while question 1 has no answer.
    key(w, Qt::Key_Return);
    EXPECT_EQ(w->currentQuestion, 2);
    for (int q = 2; q <= 10; ++q) {
        type(w, QStringLiteral("1"));
        key(w, Qt::Key_Return);
    }
    EXPECT_EQ(w->currentQuestion, 1); // from 10 back to 1, question 1 still open
    type(w, QStringLiteral("1"));
    bool asked = false;
    // The handler answers the box as soon as it shows and records that it was asked.
    whenBoxShows([&](QMessageBox* box) {
        asked = true;
        press(box, QMessageBox::No);
    });
    key(w, Qt::Key_Return);
    EXPECT_TRUE(asked);
    EXPECT_EQ(w->currentQuestion, 1);
    // Answering No keeps the stage open on the same question.
    EXPECT_FALSE(w->handedOver());
    type(w, QStringLiteral("2"));
    // Typed right to left, the new "2" stands in front of the earlier "1".
    EXPECT_EQ(attr(Category::MentalMultiplication, 1, "cevap"), QStringLiteral("21"));
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    key(w, Qt::Key_Return);
    // Lets the queued hand-over to the next window finish before the current window is checked.
    settle();
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->objectName(), QStringLiteral("frmMentalMultiplication_Fin"));
    EXPECT_EQ(app().stageCode, Stage::Results);
}

TEST_F(CompetitionWindowTest, ClickingABlockMakesItsQuestionCurrent)
{
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    FlexGrid* o = w->gTumSorular;
    // overviewBlock gives each question's block within the overview grid, as worked out from the
    // window's params.
    const GridBlock seven = overviewBlock(w->params, 7);
    const GridBlock one = overviewBlock(w->params, 1);
    EXPECT_EQ(back(o, one.firstRow, one.firstColumn), QColor(229, 249, 128));
    // A click anywhere inside a block, here off its first row and column, selects that block's
    // question.
    clickCell(o, seven.firstRow + 1, seven.firstColumn + 2);
    EXPECT_EQ(w->currentQuestion, 7);
    // The colours question 1's block had now mark block 7, and block 1 takes the colours of a
    // block that is not current.
    EXPECT_EQ(back(o, seven.firstRow, seven.firstColumn), QColor(229, 249, 128));
    EXPECT_EQ(back(o, seven.answerRow, seven.answerColumns.first), QColor(247, 255, 216));
    EXPECT_EQ(back(o, one.firstRow, one.firstColumn), QColor(215, 229, 248));
    EXPECT_EQ(back(o, one.answerRow, one.answerColumns.first), QColor(131, 171, 227));
    // The question grid now shows question 7, with its sayi_2 starting at row 2, column 9.
    EXPECT_EQ(w->gSoru->TextMatrix(2, 9), attr(Category::MentalMultiplication, 7, "sayi_2").left(1));
    // A gap between blocks belongs to no question.
    clickCell(o, seven.firstRow, seven.lastColumn + 1);
    EXPECT_EQ(w->currentQuestion, 7);
    // Typing goes on in question 7.
    type(w, QStringLiteral("9"));
    EXPECT_EQ(attr(Category::MentalMultiplication, 7, "cevap"), QStringLiteral("9"));
}

TEST_F(CompetitionWindowTest, MultiplicationMarkersGrowLeftwardsThenShrinkFromTheRight)
{
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    // Eight presses set markers 0 to 7, and the ninth clears marker 0, leaving 1 to 7.
    for (int press = 1; press <= 9; ++press)
        numpad(w, Qt::Key_Asterisk);
    EXPECT_EQ(w->markers().setMarkers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // A set marker shows its picture and colours its digit column in both factors.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Marker i shades column 16 - i in both factor rows; marker 0 is clear, so column 16 keeps
        // no colour.
        const QColor expected = i == 0 ? QColor() : QColor(215, 229, 248);
        EXPECT_EQ(back(w->gSoru, 1, 16 - i), expected);
        EXPECT_EQ(back(w->gSoru, 2, 16 - i), expected);
        const QImage box = w->pIsaret[static_cast<std::size_t>(i)]->storedPicture().toImage();
        // The pixel at the middle of the 32 x 32 box shows whether the box holds the marker
        // picture or only its plain colour.
        const bool showsPicture = box.pixelColor(16, 16) != QColor(229, 249, 128);
        EXPECT_EQ(showsPicture, i != 0);
    }
    // A click on a marker toggles it; the next question starts with none.
    QTest::mouseClick(w->pIsaret[0], Qt::LeftButton);
    EXPECT_TRUE(w->markers().isSet(0));
    numpad(w, Qt::Key_Slash); // nothing in the stacked format
    // Slash left all eight markers set.
    EXPECT_EQ(w->markers().setMarkers().size(), 8u);
    numpad(w, Qt::Key_Plus);
    // A new question starts with no markers and no shading.
    EXPECT_TRUE(w->markers().setMarkers().empty());
    EXPECT_EQ(back(w->gSoru, 1, 16), QColor());
}

TEST_F(CompetitionWindowTest, OptionDotsPairTheMarkedDigitsOfBothFactors)
{
    set(Category::MentalMultiplication, "set02", "2");
    CalculationCompetitionWindow* w = compete(Category::MentalMultiplication);
    // Markers 0, 1 and 2 set columns 8, 7 and 6 of the first factor and 17, 16 and 15 of the
    // second.
    for (int i : {0, 1, 2})
        QTest::mouseClick(w->pIsaret[static_cast<std::size_t>(i)], Qt::LeftButton);
    std::vector<int> visible;
    for (int i = 0; i < 16; ++i)
        if (w->pOpt[static_cast<std::size_t>(i)]->isVisible())
            visible.push_back(i);
    // With column = i + 1 for the first factor and i + 2 for the second, those columns are dots 7,
    // 6, 5 and 15, 14, 13.
    EXPECT_EQ(visible, (std::vector<int>{5, 6, 7, 13, 14, 15}));
    EXPECT_EQ(back(w->gSoru, 1, 8), QColor(215, 229, 248));
    EXPECT_EQ(back(w->gSoru, 1, 17), QColor(215, 229, 248));
    // Each slash fills the next pair, pairing the first factor's dots upwards with the second's
    // downwards; the fourth press wraps back to the first pair.
    const std::vector<int> pairs[] = {{5, 15}, {6, 14}, {7, 13}, {5, 15}};
    for (const auto& pair : pairs) {
        numpad(w, Qt::Key_Slash);
        EXPECT_EQ(w->optionDots().filledDots(), pair);
    }
    // A click on a dot fills the pair it belongs to, here dot 14 with 6.
    QTest::mouseClick(w->pOpt[14], Qt::LeftButton);
    EXPECT_EQ(w->optionDots().filledDots(), (std::vector<int>{6, 14}));
    // Any change of the markers empties the dots.
    numpad(w, Qt::Key_Asterisk);
    EXPECT_TRUE(w->optionDots().filledDots().empty());
    // The new marker, number 3 on column 5, brings dot 4 into view.
    EXPECT_TRUE(w->pOpt[4]->isVisible());
}

TEST_F(CompetitionWindowTest, SquareRootMarkersMarkTheRadicandFromTheLeft)
{
    CalculationCompetitionWindow* w = compete(Category::MentalSquareRoot);
    FlexGrid* g = w->gSoru;
    // A radicand column counts as marked when its picture equals the skin's marked picture.
    const auto marked = [&](int column) {
        return g->Cell(CellProperty::Picture, 1, column).value<QPixmap>().toImage()
            == QPixmap(skin::picturePath("pKareKokUstCizgi_S")).toImage();
    };
    numpad(w, Qt::Key_Slash); // none set: nothing
    EXPECT_TRUE(w->markers().setMarkers().empty());
    numpad(w, Qt::Key_Asterisk);
    numpad(w, Qt::Key_Asterisk);
    // The square root markers fill from the highest index down; marker k marks radicand column 7 -
    // k, so markers 5 and 4 mark columns 2 and 3.
    EXPECT_EQ(w->markers().setMarkers(), (std::vector<int>{4, 5}));
    EXPECT_TRUE(marked(2));
    EXPECT_TRUE(marked(3));
    EXPECT_FALSE(marked(4));
    // Slash clears the lowest set marker, 4, and column 3 loses its mark.
    numpad(w, Qt::Key_Slash);
    EXPECT_EQ(w->markers().setMarkers(), (std::vector<int>{5}));
    EXPECT_FALSE(marked(3));
    // Seven more presses leave all six markers set; extra presses add none.
    for (int press = 0; press < 7; ++press)
        numpad(w, Qt::Key_Asterisk);
    EXPECT_EQ(w->markers().setMarkers().size(), 6u);
    // Return moves on, and the next question starts with no markers and no marked columns.
    key(w, Qt::Key_Return);
    EXPECT_TRUE(w->markers().setMarkers().empty());
    EXPECT_FALSE(marked(2));
}

TEST_F(CompetitionWindowTest, AdditionsTypeByDigitGroupsUnderAHighlightedBand)
{
    set(Category::MentalAddition, "set02", "3");
    CalculationCompetitionWindow* w = compete(Category::MentalAddition);
    FlexGrid* g = w->gSoru;
    std::vector<int> columns;
    for (int i = 0; i < 12; ++i) {
        columns.push_back(g->Col());
        type(w, QStringLiteral("4"));
    }
    // Typing fills each group left to right, the groups taken from the right: 9-11, 6-8, 3-5 and
    // then the two-column group 1-2. After the last group the cursor returns to column 1, so the
    // twelfth "4" overwrites it and the answer stays eleven digits long.
    EXPECT_EQ(columns, (std::vector<int>{9, 10, 11, 6, 7, 8, 3, 4, 5, 1, 2, 1}));
    // The band runs down the addends over the cursor's group (columns 1 and 2).
    EXPECT_EQ(g->Col(), 2);
    // The band covers the cursor's group on every row checked, from the addends at rows 1 and 10
    // to the answer row 13, and stops at column 3.
    for (int row : {1, 10, 13}) {
        EXPECT_EQ(back(g, row, 1), QColor(215, 229, 248)) << row;
        EXPECT_EQ(back(g, row, 2), QColor(215, 229, 248)) << row;
        EXPECT_NE(back(g, row, 3), QColor(215, 229, 248)) << row;
    }
    // Outside the band the answer row keeps its plain answer colour.
    EXPECT_EQ(back(g, 13, 3), QColor(197, 214, 237));
    EXPECT_EQ(attr(Category::MentalAddition, 1, "cevap"), QString(11, QLatin1Char('4')));

    // "+" typed on the main keyboard goes to the next question; an erased
    // answer is still an answer.
    type(w, QStringLiteral("+"));
    EXPECT_EQ(w->currentQuestion, 2);
    // The new question starts at the first group again, column 9.
    EXPECT_EQ(g->Col(), 9);
    type(w, QStringLiteral("5"));
    key(w, Qt::Key_Left); // an empty cell: nothing
    // The "5" moved the cursor to column 10, and the empty cell there keeps it from moving.
    EXPECT_EQ(g->Col(), 10);
    clickCell(g, 13, 9);
    key(w, Qt::Key_Backspace);
    // The erased digit leaves eleven blanks, not an empty answer.
    EXPECT_EQ(attr(Category::MentalAddition, 2, "cevap"), QString(11, QLatin1Char(' ')));
    type(w, QStringLiteral("-"));
    EXPECT_EQ(w->currentQuestion, 1);
    // The whole answer fills column 1: typing would start again at column 9.
    EXPECT_EQ(g->Col(), 9);
}

TEST_F(CompetitionWindowTest, DivisionTypesItsQuotientAndShadesMarkedColumns)
{
    CalculationCompetitionWindow* w = compete(Category::MentalDivision);
    FlexGrid* g = w->gSoru;
    // Division types its quotient from column 10 leftwards.
    EXPECT_EQ(g->Col(), 10);
    // "1" goes to column 10 and "2" to 9; "+" and "-" leave and return, the cursor coming back on
    // column 8, where "3" goes. The answer reads "321" and the cursor moves on to 7.
    type(w, QStringLiteral("12+-3"));
    EXPECT_EQ(attr(Category::MentalDivision, 1, "cevap"), QStringLiteral("321"));
    EXPECT_EQ(g->Col(), 7);
    EXPECT_EQ(back(g, 7, 7), QColor(215, 229, 248));
    EXPECT_EQ(back(g, 7, 8), QColor(197, 214, 237));

    // Ten presses set all ten markers; the eleventh clears marker 9.
    for (int press = 1; press <= 10; ++press)
        numpad(w, Qt::Key_Asterisk);
    EXPECT_EQ(w->markers().setMarkers().size(), 10u);
    numpad(w, Qt::Key_Asterisk);
    EXPECT_FALSE(w->markers().isSet(9));
    EXPECT_EQ(back(g, 1, 1), QColor());
    EXPECT_EQ(back(g, 4, 2), QColor(215, 229, 248));
    EXPECT_EQ(back(g, 7, 7), QColor(215, 229, 248)); // the answer row keeps its colours
    numpad(w, Qt::Key_Plus);
    EXPECT_TRUE(w->markers().setMarkers().empty());
    // The next question clears the shading together with the markers.
    EXPECT_EQ(back(g, 4, 2), QColor());
    // Erasing every digit makes the question unanswered again.
    numpad(w, Qt::Key_Minus);
    // Each digit is erased by a click on its cell and a backspace.
    for (int column : {8, 9, 10}) {
        clickCell(g, 7, column);
        key(w, Qt::Key_Backspace);
    }
    // Unlike Additions, an answer with every digit erased becomes empty.
    EXPECT_EQ(attr(Category::MentalDivision, 1, "cevap"), QString());
}

// FINISH answered Yes, the time running out behind the box, BACK answered
// Yes: each ends the stage once, and only the first two record the time,
// in the locale's number form.
TEST_F(CompetitionWindowTest, EveryEndingHandsOverOnce)
{
    // A comma separator makes the stored used_time read "734,5" rather than "734.5".
    app().decimalSeparator = QStringLiteral(",");
    struct Case {
        CategoryId category;
        int limit;
    };
    for (const Case& c : {Case{Category::MentalMultiplication, 900}, Case{Category::MentalSquareRoot, 900},
                          Case{Category::MentalAddition, 600}, Case{Category::MentalDivision, 360}}) {
        SCOPED_TRACE(categoryName(c.category));
        // Once a stage ends, the expected stage code is RecallOrCompetition for Division and
        // Results for every other category.
        const StageId resultsCode = c.category == Category::MentalDivision ? Stage::RecallOrCompetition : Stage::Results;

        CalculationCompetitionWindow* w = compete(c.category);
        tickAt(w, 20);
        // The clock started half a second after the activation.
        const bool long_ = c.limit > 735;
        // For the 900-second limits the clock is set to 735 seconds after t0, otherwise to 335,
        // both before the limit; less the half-second start this gives 734,5 or 334,5.
        clock.clock().set(t0 + (long_ ? 735.0 : 335.0));
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        clickButton(w->btnFinish);
        settle();
        EXPECT_EQ(element(c.category, "used_time"), long_ ? QStringLiteral("734,5") : QStringLiteral("334,5"));
        EXPECT_EQ(app().stageCode, resultsCode);
        QWidget* results = main->openStageWindow();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->objectName(), stageWindowName(c.category, Stage::Results));

        // A QPointer, so the test can see the window deleted once the stage ends.
        QPointer<CalculationCompetitionWindow> again = compete(c.category);
        tickAt(again, c.limit - 3.1);
        whenBoxShows([&](QMessageBox* box) {
            // While the box is open the time runs past the limit, yet the window does not hand
            // over until the box is answered.
            runTo(again, c.limit + 1);
            EXPECT_FALSE(again->handedOver()); // the box decides
            press(box, QMessageBox::No);
        });
        clickButton(again->btnFinish);
        settle();
        EXPECT_TRUE(again.isNull());
        // When the time runs out, the limit itself is recorded, even though the box was answered
        // No.
        EXPECT_EQ(element(c.category, "used_time"), QString::number(c.limit));
        EXPECT_EQ(app().stageCode, resultsCode);

        CalculationCompetitionWindow* leaving = compete(c.category);
        tickAt(leaving, 12);
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        clickButton(leaving->btnBack);
        settle();
        EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
        // Leaving through BACK records no time, so used_time keeps the limit written by the
        // previous run.
        EXPECT_EQ(element(c.category, "used_time"), QString::number(c.limit));
        EXPECT_EQ(main->openStageWindow(), nullptr);
    }
}

// A main window narrower than 1280 pixels gives the narrow grids, decided
// once when the window loads.
TEST_F(CompetitionWindowTest, NarrowMainWindowsGetTheNarrowGrids)
{
    // Closes the fixture's own stage windows so the fake host's window is the only one.
    closeStages();
    talvendo::testing::FakeStageHost host;
    // Narrower than the 1280 pixels that gives the wide grids.
    host.ground.resize(1024, 718);
    host.ground.show();
    struct Case {
        CategoryId category;
        const char* set02;
        int gridWidth, overviewWidth;
        double font;
    };
    // Additions and one-line MM, each with its narrow grid width, overview width and grid font
    // size.
    for (const Case& c : {Case{Category::MentalAddition, "1", 265, 690, 18}, Case{Category::MentalMultiplication, "2", 954, 970, 22}}) {
        SCOPED_TRACE(categoryName(c.category));
        set(c.category, "set02", c.set02);
        app().currentCategory = c.category;
        app().stageCode = Stage::RecallOrCompetition;
        host.showCurrentScreen();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<CalculationCompetitionWindow*>(host.open.data());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->gSoru->width(), c.gridWidth);
        EXPECT_EQ(w->gTumSorular->width(), c.overviewWidth);
        EXPECT_EQ(w->gSoru->FontSize(), c.font);
        // A later resize leaves the grid width unchanged, since it was decided when the window
        // loaded.
        w->resize(1400, 718);
        EXPECT_EQ(w->gSoru->width(), c.gridWidth);
        w->close();
        settle();
    }
}

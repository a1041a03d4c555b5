/*
 * Drives the recall window through real key presses and mouse clicks on its FlexGrid. The helper
 * open generates digits first, so the window and the expected answers share the same slots.
 * Together, the tests check the opening layout, that only digits are taken, the cursor wrap and
 * the last cell, header renumbering with the lit header and label cells, and FINISH. FINISH writes
 * every answer and rec_time to the open category alone, leaves the other category untouched, and
 * hands over to results.
 */
#include "flash/FlashFixture.h"

#include "categories/flash/FlashRecallWindow.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::FlashStageTest;

namespace {

// The background expectFollows looks for on the header and label cells of the current cell.
const QColor lit(255, 255, 192);

class FlashRecallWindowTest : public FlashStageTest {
protected:
    FlashRecallWindow* open(CategoryId category)
    {
        generate(category);
        return FlashStageTest::open<FlashRecallWindow>(category, Stage::RecallOrCompetition);
    }
    static void type(FlashRecallWindow* w, const QString& text)
    {
        for (QChar ch : text) {
            // Backspace and Return are sent as their keys; any other character is sent as its
            // Latin-1 key.
            if (ch == QLatin1Char('\b'))
                QTest::keyClick(w->gCevap, Qt::Key_Backspace);
            else if (ch == QLatin1Char('\r'))
                QTest::keyClick(w->gCevap, Qt::Key_Return);
            else
                QTest::keyClick(w->gCevap, ch.toLatin1());
        }
    }
    // The answer cells of the first row, "." for an empty one.
    static QString row(FlashRecallWindow* w, int r, int upTo = 25)
    {
        QString s;
        for (int c = 1; c <= upTo; ++c) {
            const QString t = w->gCevap->TextMatrix(r, c);
            s += t.isEmpty() ? QStringLiteral(".") : t;
        }
        return s;
    }
    // The header numbers and the two lit fixed cells for the current cell.
    static void expectFollows(FlashRecallWindow* w, int r, int c)
    {
        const FlexGrid& g = *w->gCevap;
        EXPECT_EQ(g.Row(), r);
        EXPECT_EQ(g.Col(), c);
        for (int col = 1; col <= 25; ++col)
            ASSERT_EQ(g.TextMatrix(0, col), QString::number((r - 1) * 25 + col)) << "header " << col;
        for (int col = 0; col <= 25; ++col)
            ASSERT_EQ(g.Cell(CellProperty::BackColor, 0, col).value<QColor>() == lit, col == c) << "header " << col;
        for (int rr = 1; rr <= 24; ++rr)
            ASSERT_EQ(g.Cell(CellProperty::BackColor, rr, 0).value<QColor>() == lit, rr == r) << "label " << rr;
    }
};

TEST_F(FlashRecallWindowTest, TheGridAsItOpens)
{
    for (CategoryId category : {Category::FlashNumbers, Category::SpokenNumbers}) {
        SCOPED_TRACE(categoryName(category));
        FlashRecallWindow* w = open(category);
        const FlexGrid& g = *w->gCevap;
        EXPECT_EQ(w->picTime->geometry(), QRect(534, 0, 212, 81));
        EXPECT_EQ(g.geometry(), QRect(162, 92, 955, 628));
        EXPECT_EQ(w->btnFinish->geometry(), QRect(977, 32, 140, 50));
        // The recall window has no BACK button.
        EXPECT_EQ(w->btnBack, nullptr);
        EXPECT_EQ(g.Rows(), 25);
        EXPECT_EQ(g.Cols(), 26);
        // The content extents match the layout's 955 by 628 grid size, so the cells fill the
        // grid's rectangle.
        EXPECT_EQ(g.contentWidthPixels(), 955);
        EXPECT_EQ(g.contentHeightPixels(), 628);
        EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1 - 25"));
        EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("26 - 50"));
        EXPECT_EQ(g.TextMatrix(24, 0), QStringLiteral("576 - 600"));
        expectFollows(w, 1, 1);
        EXPECT_TRUE(g.hasFocus()) << "typing works at once";
        EXPECT_EQ(row(w, 1) + row(w, 24), QString(50, QLatin1Char('.')));
    }
}

TEST_F(FlashRecallWindowTest, OnlyDigitsAreTakenAndEachMovesTheCursorOn)
{
    FlashRecallWindow* w = open(Category::FlashNumbers);
    // Only 1, 2 and 3 are taken; the letter, space and minus neither fill a cell nor move the
    // cursor.
    type(w, QStringLiteral("1a2 -3"));
    EXPECT_EQ(row(w, 1, 5), QStringLiteral("123.."));
    expectFollows(w, 1, 4);
    // Backspace, Enter, Delete and letters change nothing, here or on a filled cell.
    type(w, QStringLiteral("\b\rx"));
    QTest::keyClick(w->gCevap, Qt::Key_Delete);
    EXPECT_EQ(row(w, 1, 5), QStringLiteral("123.."));
    expectFollows(w, 1, 4);
    // Left moves back onto the filled cell (1, 3); Backspace and Delete leave it filled.
    QTest::keyClick(w->gCevap, Qt::Key_Left);
    expectFollows(w, 1, 3);
    type(w, QStringLiteral("\b"));
    QTest::keyClick(w->gCevap, Qt::Key_Delete);
    EXPECT_EQ(row(w, 1, 5), QStringLiteral("123.."));
    // A digit typed over a filled cell replaces it.
    type(w, QStringLiteral("9"));
    EXPECT_EQ(row(w, 1, 5), QStringLiteral("129.."));
    expectFollows(w, 1, 4);
}

TEST_F(FlashRecallWindowTest, TheLastColumnWrapsAndTheLastCellStays)
{
    FlashRecallWindow* w = open(Category::SpokenNumbers);
    type(w, QStringLiteral("0123456789012345678901234"));
    EXPECT_EQ(row(w, 1), QStringLiteral("0123456789012345678901234"));
    expectFollows(w, 2, 1);
    EXPECT_EQ(w->gCevap->TextMatrix(0, 25), QStringLiteral("50"));
    // The rest of the grid, then one more digit into the last cell.
    QString rest;
    // A cycle of 7 here, so the last cells are told apart from the first row's cycle of 10.
    for (int n = 26; n <= 600; ++n)
        rest += QChar(u'0' + n % 7);
    type(w, rest);
    expectFollows(w, 24, 25);
    // The last cell holds 600 % 7 = 5 until the extra digit replaces it with 8.
    EXPECT_EQ(w->gCevap->TextMatrix(24, 25), QString(QChar(u'0' + 600 % 7)));
    type(w, QStringLiteral("8"));
    expectFollows(w, 24, 25);
    EXPECT_EQ(w->gCevap->TextMatrix(24, 25), QStringLiteral("8"));
    EXPECT_EQ(w->gCevap->TextMatrix(24, 24), QString(QChar(u'0' + 599 % 7)));
}

TEST_F(FlashRecallWindowTest, AClickOnAnotherRowRenumbersTheHeader)
{
    FlashRecallWindow* w = open(Category::FlashNumbers);
    // The click lands at the centre of cell (3, 7) on the grid's viewport.
    const QRect cell = w->gCevap->cellRect(3, 7);
    QTest::mouseClick(w->gCevap->viewport(), Qt::LeftButton, {}, cell.center());
    expectFollows(w, 3, 7);
    EXPECT_EQ(w->gCevap->TextMatrix(0, 1), QStringLiteral("51"));
    type(w, QStringLiteral("5"));
    // Cell (3, 7) is number 2 * 25 + 7 = 57.
    EXPECT_EQ(w->answers().answer(57), QStringLiteral("5"));
    expectFollows(w, 3, 8);
    // A click on a fixed cell moves nothing.
    QTest::mouseClick(w->gCevap->viewport(), Qt::LeftButton, {}, w->gCevap->cellRect(0, 4).center());
    QTest::mouseClick(w->gCevap->viewport(), Qt::LeftButton, {}, w->gCevap->cellRect(10, 0).center());
    expectFollows(w, 3, 8);
}

TEST_F(FlashRecallWindowTest, FinishWritesEveryAnswerAndTheTimeOfTheCategoryOnly)
{
    const struct {
        const char* name;
        // A negative finishAt means waiting for the limit instead of pressing FINISH. The written
        // times are 1 within the first second, a half rounded to the even 754.12, and the full
        // 1800 at the limit, with the face then at 30:00.
        double finishAt; // seconds after the first activation; FINISH Yes then
        const char* recTime;
        const char* face;
    } cases[] = {
        {"within the first second", 0.9, "1", nullptr},
        {"after a while, a tie to even", 754.625, "754.12", nullptr},
        {"at the limit", -1, "1800", "30:00"},
    };
    for (CategoryId category : {Category::FlashNumbers, Category::SpokenNumbers}) {
        const CategoryId other = category == Category::FlashNumbers ? Category::SpokenNumbers : Category::FlashNumbers;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(categoryName(category)) + ", " + c.name);
            for (int n = 1; n <= 600; ++n) {
                // Both categories get distinct filler answers, so a write to either one shows.
                setCevap(category, n, QStringLiteral("x"));
                setCevap(other, n, QStringLiteral("y"));
            }
            // Removes the other category's rec_time, so a stray write there shows too.
            doc().category(other).remove_attribute("rec_time");
            FlashRecallWindow* w = open(category);
            QString typed;
            for (int n = 1; n <= 30; ++n)
                typed += soru(category, n);
            type(w, typed);
            if (c.finishAt >= 0) {
                runTo(w, c.finishAt);
                whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
                w->btnFinish_Click();
            } else {
                // 1801 s is past the 1800-second limit, which ends the stage without FINISH.
                runTo(w, 1801);
                EXPECT_EQ(w->clock().clockText, QString::fromLatin1(c.face));
            }
            // Exactly one visit, to the category's results stage.
            const std::vector<std::pair<int, int>> results{{category, Stage::Results}};
            EXPECT_EQ(visits, results);
            EXPECT_EQ(attribute(category, "rec_time"), QString::fromLatin1(c.recTime));
            for (int n = 1; n <= 600; ++n) {
                // The first 30 answers are the typed digits and the rest are empty; the other
                // category keeps every "y".
                ASSERT_EQ(cevap(category, n), n <= 30 ? soru(category, n) : QString()) << n;
                ASSERT_EQ(cevap(other, n), QStringLiteral("y")) << n;
            }
            EXPECT_FALSE(hasAttribute(other, "rec_time"));
            settle();
            visits.clear();
        }
    }
}

} // namespace

/*
 * Tests the results window of the category. Each question's cevapno is compared with its sekilno,
 * giving right, wrong and empty counts and a score of right minus wrong, all written onto the
 * category node. The window shows these in a score grid and colours each question in a 12 × 25
 * overview. A detail panel follows the overview's current cell, and finish returns to the settings
 * page. The helpers write answers into the XML before the window opens, so each test sets its own
 * outcome.
 */
#include "NumberShapeStageFixture.h"

#include "categories/numbershapes/NumberShapeResultsWindow.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::NumberShapeStageTest;

namespace {

// None leaves the answer empty; Right and Wrong write a shape number.
enum class Answer { None, Right, Wrong };

class NumberShapeResultsWindowTest : public NumberShapeStageTest {
protected:
    NumberShapeResultsWindow* open() { return NumberShapeStageTest::open<NumberShapeResultsWindow>(Stage::Results); }
    static pugi::xml_node question(int position)
    {
        return category().find_child_by_attribute("Soru", "sorupos", std::to_string(position).c_str());
    }
    // Answers a question as recall would have recorded it; the wrong shape
    // is the right one's neighbour among the test shapes.
    static void answer(int position, Answer a)
    {
        pugi::xml_node soru = question(position);
        const int shape = soru.attribute("sekilno").as_int();
        // The wrong shape is the next one, wrapping to 0 past the last test shape, so it always
        // differs from the right one.
        soru.attribute("cevapno").set_value(a == Answer::None ? ""
                                            : a == Answer::Right ? std::to_string(shape).c_str()
                                                                 : std::to_string((shape + 1) % testShapes).c_str());
    }
    // The first `right` questions right, the next `wrong` ones wrong.
    static void answerRun(int right, int wrong)
    {
        for (int p = 1; p <= 300; ++p)
            answer(p, p <= right ? Answer::Right : p <= right + wrong ? Answer::Wrong : Answer::None);
    }
    static QColor back(FlexGrid* g, int row, int col) { return g->Cell(CellProperty::BackColor, row, col).value<QColor>(); }
    // The question shown in the detail panel: position, number, right tile
    // and chosen tile (blank panel colour for none).
    void expectDetail(NumberShapeResultsWindow* w, int position, int chosen)
    {
        EXPECT_EQ(w->positionShown(), position);
        const int right = question(position).attribute("sekilno").as_int();
        EXPECT_EQ(pixel(w->pSoruPic, 75, 75), tileColour(right)) << position;
        // An empty answer leaves the chosen-tile box in the panel colour.
        EXPECT_EQ(pixel(w->pCevapPic, 75, 75), chosen < 0 ? w->panelGround : tileColour(chosen)) << position;
        // The number and the position are drawn in black on the panel colour.
        EXPECT_TRUE(hasInk(w->pSoru)) << position;
        EXPECT_TRUE(hasInk(w->pSoruNo)) << position;
    }
    static bool hasInk(const PictureBox* box)
    {
        // Scans every pixel of the stored picture for pure black.
        const QImage image = box->storedPicture().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 0, 0))
                    return true;
        return false;
    }
    void SetUp() override
    {
        NumberShapeStageTest::SetUp();
        // Every test starts from a drawn run that it then answers as it needs.
        drawRun();
    }
};

TEST_F(NumberShapeResultsWindowTest, LayoutAtTheUsualSize)
{
    NumberShapeResultsWindow* w = open();
    EXPECT_EQ(w->gSonuclar->geometry(), QRect(165, 214, 950, 276));
    // The grid's content is exactly the widget's size.
    EXPECT_EQ(w->gSonuclar->contentWidthPixels(), 950);
    EXPECT_EQ(w->gSonuclar->contentHeightPixels(), 276);
    EXPECT_EQ(w->gScore->geometry(), QRect(165, 84, 700, 120));
    EXPECT_EQ(w->gScore->contentWidthPixels(), 700);
    EXPECT_EQ(w->gScore->contentHeightPixels(), 120);
    EXPECT_EQ(w->btnFinish->geometry(), QRect(965, 154, 150, 50));
    EXPECT_EQ(w->pDetay->geometry(), QRect(165, 507, 950, 183));
    EXPECT_EQ(w->pSoruNo->geometry(), QRect(0, 26, 200, 157));
    EXPECT_EQ(w->pSoru->geometry(), QRect(200, 26, 250, 157));
    EXPECT_EQ(w->pSoruPic->geometry(), QRect(500, 30, 150, 150));
    EXPECT_EQ(w->pCevapPic->geometry(), QRect(750, 30, 150, 150));
    // Row r covers positions 25(r − 1) + 1 to 25r, so row 12 holds 276 to 300.
    EXPECT_EQ(w->gSonuclar->TextMatrix(1, 0), QStringLiteral("1 - 25"));
    EXPECT_EQ(w->gSonuclar->TextMatrix(12, 0), QStringLiteral("276 - 300"));
    EXPECT_TRUE(w->gSonuclar->hasFocus());
}

TEST_F(NumberShapeResultsWindowTest, TheScoreIsRightMinusWrongWithEmptyAnswersApart)
{
    // The score is right minus wrong, so 10 − 40 gives −30 while 250 empty answers count for
    // nothing.
    const struct {
        int right;
        int wrong;
        const char* score;
        const char* counts[3];
    } cases[] = {
        {300, 0, "300", {"300", "0", "0"}},
        {0, 10, "-10", {"0", "10", "290"}},
        {10, 40, "-30", {"10", "40", "250"}},
        {0, 0, "0", {"0", "0", "300"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        answerRun(c.right, c.wrong);
        NumberShapeResultsWindow* w = open();
        EXPECT_EQ(attr(category(), "dogru"), c.counts[0]);
        EXPECT_EQ(attr(category(), "yanlis"), c.counts[1]);
        EXPECT_EQ(attr(category(), "bos"), c.counts[2]);
        EXPECT_EQ(attr(category(), "toplampuan"), c.score);
        FlexGrid* g = w->gScore;
        EXPECT_EQ(g->TextMatrix(0, 0), caption("ResultTitle0"));
        EXPECT_EQ(g->TextMatrix(1, 0), QString::fromLatin1(c.score));
        EXPECT_EQ(g->TextMatrix(2, 0), QString::fromLatin1(c.score));
        EXPECT_EQ(g->Cell(CellProperty::FontSize, 1, 0).toDouble(), 50.0);
        EXPECT_EQ(g->Cell(CellProperty::ForeColor, 1, 0).value<QColor>(), QColor(255, 0, 0));
        EXPECT_EQ(g->TextMatrix(0, 1), caption("ResultTitle3") + QStringLiteral(" : "));
        // Column 2 lists the right, wrong and empty counts in rows 0 to 2.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(g->TextMatrix(r, 2), QString::fromLatin1(c.counts[r])) << r;
    }
}

TEST_F(NumberShapeResultsWindowTest, OverviewCellsShowEachQuestionsOutcome)
{
    answerRun(0, 0);
    answer(1, Answer::Right);
    answer(2, Answer::Wrong);
    answer(26, Answer::Wrong);
    answer(300, Answer::Right);
    NumberShapeResultsWindow* w = open();
    const struct {
        int row;
        int col;
        QColor colour;
    } cases[] = {
        {1, 1, {160, 221, 140}}, {1, 2, {255, 185, 185}}, {1, 3, {255, 255, 255}},
        {2, 1, {255, 185, 185}}, {12, 24, {255, 255, 255}}, {12, 25, {160, 221, 140}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(back(w->gSonuclar, c.row, c.col), c.colour) << c.row << ", " << c.col;
    // No overview cell carries text; outcomes show only by colour.
    for (int r = 1; r <= 12; ++r)
        for (int col = 1; col <= 25; ++col)
            ASSERT_TRUE(w->gSonuclar->TextMatrix(r, col).isEmpty()) << r << ", " << col;
}

// The panel follows the current cell of the overview, moved by the arrow
// keys or a click, and the header row and the two header highlights with it.
TEST_F(NumberShapeResultsWindowTest, TheDetailPanelFollowsTheCurrentCell)
{
    answerRun(0, 0);
    answer(26, Answer::Wrong);
    answer(27, Answer::Right);
    NumberShapeResultsWindow* w = open();
    FlexGrid* g = w->gSonuclar;
    const QColor highlight(255, 255, 192);
    const QColor fixed(192, 192, 192);
    // The panel opens on position 1, which has no answer.
    expectDetail(w, 1, -1);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(0, 25), QStringLiteral("25"));
    EXPECT_EQ(back(g, 0, 1), highlight);
    EXPECT_EQ(back(g, 1, 0), highlight);

    // Row 0 shows the positions of the current row, so moving down to row 2 makes it read 26 to
    // 50.
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("26"));
    EXPECT_EQ(g->TextMatrix(0, 25), QStringLiteral("50"));
    EXPECT_EQ(back(g, 2, 0), highlight);
    EXPECT_EQ(back(g, 1, 0), fixed);
    EXPECT_EQ(back(g, 0, 1), highlight);
    // Position 26 was answered wrong, so the chosen tile is the next shape.
    expectDetail(w, 26, (question(26).attribute("sekilno").as_int() + 1) % testShapes);

    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("26"));
    EXPECT_EQ(back(g, 0, 1), fixed);
    EXPECT_EQ(back(g, 0, 2), highlight);
    expectDetail(w, 27, question(27).attribute("sekilno").as_int());

    // A click in the centre of cell (12, 25) makes position 300 current.
    const QRect cell = g->cellRect(12, 25);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(g->TextMatrix(0, 25), QStringLiteral("300"));
    expectDetail(w, 300, -1);
    // A click on a header cell moves nothing.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(0, 3).center());
    expectDetail(w, 300, -1);
}

TEST_F(NumberShapeResultsWindowTest, FinishGoesBackToTheCategorysSettingsPage)
{
    NumberShapeResultsWindow* w = open();
    // Finish leads to the settings page of this category, and after events settle no stage window
    // stays open.
    clickButton(w->btnFinish);
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::SettingsScreen}}));
    settle();
    EXPECT_EQ(main->openStageWindow(), nullptr);
}

} // namespace

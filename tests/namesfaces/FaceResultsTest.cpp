/*
 * Drives the names-and-faces results window against a question set drawn in set-up, with the
 * answers written straight into the face records and both stage times stored beforehand. Each test
 * arranges the answers first and then opens the window, so scoring, colouring and layout come from
 * whatever the records hold at that moment. The checks cover the score table, the colouring of
 * typed names on each of the eleven pages, the highlight of the active face, the window's geometry
 * against the stage template, and the FINISH transition recorded in visits.
 */
#include "namesfaces/FaceFixture.h"

#include "categories/namesfaces/FacePages.h"
#include "categories/namesfaces/FaceResultsWindow.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

using namespace talvendo;
using namespace talvendo::namesfaces;
using talvendo::testing::FaceStageTest;

namespace {

// Background colours a typed cell takes for an empty, right or wrong answer; the true names sit on
// white.
const QColor emptyColour(255, 227, 227);
const QColor rightColour(160, 221, 140);
const QColor wrongColour(255, 89, 89);
const QColor white(255, 255, 255);

class FaceResultsTest : public FaceStageTest {
protected:
    void SetUp() override
    {
        FaceStageTest::SetUp();
        drawQuestions();
        // Set before any test opens the window; the score table shows rec_time "60" as "60.00" but
        // mem_time "7.12" as stored.
        setStageTime("mem_time", "7.12");
        setStageTime("rec_time", "60");
    }
    FaceResultsWindow* open() { return FaceStageTest::open<FaceResultsWindow>(Stage::Results); }
    // Writes the answers into the face record directly, bypassing the recall window, so a test can
    // set any mix of empty, right and wrong answers before open().
    static void type(int n, const QString& first, const QString& last)
    {
        xml::setAttribute(face(n), "cevapname", first);
        xml::setAttribute(face(n), "cevapsurname", last);
    }
    // With right set, every face gets its true name lowercased and its true surname, so a full
    // score also shows that the name comparison ignores case; otherwise every answer is cleared.
    static void typeAll(bool right)
    {
        for (int n = 1; n <= faceCount; ++n)
            type(n, right ? attribute(n, "name").toLower() : QString(), right ? attribute(n, "surname") : QString());
    }
    static void key(FaceResultsWindow* w, int code)
    {
        // Form_KeyDown takes the code by reference, so it gets a local copy rather than the
        // constant.
        int keyCode = code;
        w->Form_KeyDown(keyCode, 0);
    }
};

// The score and both times, each line written into two rows that merge.
TEST_F(FaceResultsTest, TheScoreTableShowsTheScoreAndTimes)
{
    // Face 1 fully right and face 2 with only its first name right give 2 + 1 = 3, one point per
    // right name part.
    type(1, attribute(1, "name"), attribute(1, "surname"));
    type(2, attribute(2, "name"), QStringLiteral("nobody"));
    FaceResultsWindow* w = open();
    EXPECT_EQ(w->score, 3);
    FlexGrid* g = w->gScore;
    const struct {
        int row;
        int col;
        const char* text;
    } cells[] = {{0, 0, "SCORE"},
                 {1, 0, "SCORE"},
                 {2, 0, "3"},
                 {3, 0, "3"},
                 {0, 1, "Memorization Time (sec.) : "},
                 {0, 2, "7.12"},
                 {2, 1, "Recall Time (sec.) : "},
                 {3, 2, "60.00"}};
    for (const auto& c : cells)
        EXPECT_EQ(g->TextMatrix(c.row, c.col), QString::fromLatin1(c.text)) << c.row << ',' << c.col;
    // Each label is written into two rows that the grid merges, so cell (0,0) reports the range of
    // rows 0 to 1 in column 0.
    EXPECT_EQ(g->model().mergedRange(0, 0), (talvendo::CellRange{0, 0, 1, 0}));
    EXPECT_EQ(g->model().mergedRange(3, 2), (talvendo::CellRange{2, 2, 3, 2}));
    EXPECT_EQ(g->Cell(CellProperty::FontSize, 0, 0).toDouble(), 30.0);
    EXPECT_EQ(g->Cell(CellProperty::FontSize, 3, 0).toDouble(), 42.0);
    EXPECT_EQ(g->Cell(CellProperty::ForeColor, 2, 0).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(g->Cell(CellProperty::Alignment, 0, 1).toInt(), int(FlexAlign::RightCenter));
    EXPECT_EQ(g->Cell(CellProperty::Alignment, 0, 2).toInt(), int(FlexAlign::LeftCenter));
    EXPECT_EQ(QSize(g->contentWidthPixels(), g->contentHeightPixels()), QSize(700, 120));
}

// Every page shows its faces in memorization order with the true names in
// white and the typed ones as typed, coloured empty, right or wrong.
TEST_F(FaceResultsTest, TypedNamesAreColouredByTheirResult)
{
    // Spaces around a lowercased name still count as right, and face 105's uppercased surname does
    // too, while "x" is wrong: the score is 1 + 1 = 2.
    type(1, QStringLiteral(" ") + attribute(1, "name").toLower() + QStringLiteral(" "), QStringLiteral("x"));
    type(105, QString(), attribute(105, "surname").toUpper());
    FaceResultsWindow* w = open();
    const auto check = [&](int n, const QColor& first, const QColor& last) {
        // The block position on the page: face 105 gives (104 % 10) + 1 = 5, and the block's last
        // cell holds that position, not the face number.
        const int p = (n - 1) % 10 + 1;
        const GridCell typedName = resultsGrid::typedNameCell(p);
        const GridCell typedSurname = resultsGrid::typedSurnameCell(p);
        const GridCell trueName = resultsGrid::trueNameCell(p);
        const GridCell trueSurname = resultsGrid::trueSurnameCell(p);
        EXPECT_EQ(w->gSoru->TextMatrix(trueName.row, trueName.col), attribute(n, "name")) << n;
        EXPECT_EQ(w->gSoru->TextMatrix(trueSurname.row, trueSurname.col), attribute(n, "surname")) << n;
        EXPECT_EQ(w->gSoru->TextMatrix(typedName.row, typedName.col), attribute(n, "cevapname")) << n;
        EXPECT_EQ(w->gSoru->TextMatrix(typedSurname.row, typedSurname.col), attribute(n, "cevapsurname")) << n;
        EXPECT_EQ(back(w->gSoru, typedName.row, typedName.col), first) << n;
        EXPECT_EQ(back(w->gSoru, typedSurname.row, typedSurname.col), last) << n;
        EXPECT_EQ(back(w->gSoru, trueName.row, trueName.col), white) << n;
        EXPECT_EQ(back(w->gSoru, trueSurname.row, trueSurname.col), white) << n;
        const namesfaces::CellRange b = resultsGrid::block(p);
        EXPECT_EQ(w->gSoru->Cell(CellProperty::Data, b.rowEnd, b.colEnd).toInt(), p);
    };
    check(1, rightColour, wrongColour);
    check(2, emptyColour, emptyColour);
    EXPECT_EQ(w->score, 2);
    EXPECT_EQ(w->gPage->TextMatrix(0, 0), QStringLiteral("Page : 1 / 11"));
    // Ten Page Down keys take the window from page 1 to page 11, which holds faces 101 to 110.
    for (int i = 0; i < 10; ++i)
        key(w, key::PageDown);
    check(105, emptyColour, rightColour);
    check(110, emptyColour, emptyColour);
    EXPECT_EQ(w->pageNext->tag(), QStringLiteral("1"));
    // The photo spans the three middle columns of its row.
    const GridCell photo = resultsGrid::photoCell(3);
    EXPECT_EQ(w->gSoru->model().mergedRange(photo.row, photo.col),
              (talvendo::CellRange{photo.row, photo.col, photo.row, photo.col + 2}));
    EXPECT_FALSE(w->gSoru->Cell(CellProperty::Picture, photo.row, photo.col).isNull());
}

// The highlight colours only the block's frame cells; the results stay.
TEST_F(FaceResultsTest, TheHighlightLeavesTheResultColours)
{
    typeAll(true);
    FaceResultsWindow* w = open();
    // Every name part right gives 220, two points for each face.
    EXPECT_EQ(w->score, 220);
    const QColor highlight(229, 249, 128);
    const QColor face(131, 171, 227);
    EXPECT_EQ(w->activeFace, 1);
    // Two Right keys move the active face from 1 to 3, and block 1 drops back to the plain face
    // colour.
    key(w, key::Right);
    key(w, key::Right);
    EXPECT_EQ(w->activeFace, 3);
    const namesfaces::CellRange b = resultsGrid::block(3);
    EXPECT_EQ(back(w->gSoru, b.rowStart, b.colStart), highlight);
    // Frame cells such as the spacer row take the highlight while the answer cell inside the block
    // keeps its result colour.
    EXPECT_EQ(back(w->gSoru, b.rowStart + 3, b.colStart + 3), highlight) << "the spacer row";
    EXPECT_EQ(back(w->gSoru, b.rowStart + 2, b.colStart + 3), rightColour);
    EXPECT_EQ(back(w->gSoru, resultsGrid::block(1).rowStart, resultsGrid::block(1).colStart), face);
    // A press on face 9's photo moves the highlight there, and the loop below checks that no typed
    // surname lost its right colour on the way.
    pressCell(w->gSoru, resultsGrid::photoCell(9).row, resultsGrid::photoCell(9).col);
    EXPECT_EQ(w->activeFace, 9);
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(back(w->gSoru, resultsGrid::typedSurnameCell(p).row, resultsGrid::typedSurnameCell(p).col),
                  rightColour);
}

TEST_F(FaceResultsTest, NothingTypedScoresNothing)
{
    typeAll(false);
    FaceResultsWindow* w = open();
    EXPECT_EQ(w->score, 0);
    EXPECT_EQ(w->gScore->TextMatrix(2, 0), QStringLiteral("0"));
    const GridCell cell = resultsGrid::typedNameCell(10);
    EXPECT_EQ(back(w->gSoru, cell.row, cell.col), emptyColour);
}

// At 1280 x 743 the score table stands below the 35-pixel title band with
// its frame, the grid closes up under it, frames touching, and FINISH
// stands beside the table at the grid's right edge.
TEST_F(FaceResultsTest, LayoutBelowTheTitleBand)
{
    FaceResultsWindow* w = open();
    ASSERT_EQ(w->size(), QSize(1280, 743));
    EXPECT_EQ(w->gScore->geometry(), QRect(290, 40, 700, 120));
    EXPECT_EQ(w->gSoru->geometry(), QRect(74, 168, 1132, 486));
    EXPECT_EQ(w->gSoru->FontSize(), 11.0);
    EXPECT_EQ(w->btnFinish->geometry(), QRect(1066, 98, 140, 50));
    EXPECT_EQ(w->pagePrev->geometry(), QRect(469, 665, 60, 60));
    EXPECT_EQ(w->pageNext->geometry(), QRect(751, 665, 60, 60));
    EXPECT_EQ(w->gPage->geometry(), QRect(544, 679, 192, 32));
    const QImage& s = w->surface();
    const QImage& t = stageTemplate();
    // Each frame lies 4 pixels outside its grid: 290 - 4 and 40 - 4 for the table; the grid's top
    // at 168 is the table's bottom 160 plus 8, so the two frames meet.
    EXPECT_EQ(s.pixel(286, 36), t.pixel(544, 282)) << "the table's frame, below the band";
    EXPECT_EQ(s.pixel(70, 164), t.pixel(544, 282)) << "the grid's frame, just under the table's";
    // The page bar is drawn from a different spot of the template, so each cap is compared at the
    // same offset from both origins.
    EXPECT_EQ(s.pixel(390 + 10, 652 + 40), t.pixel(650 + 10, 693 + 40)) << "the page bar's left cap";
    EXPECT_EQ(s.pixel(811 + 70, 652 + 40), t.pixel(797 + 70, 693 + 40)) << "its right cap";
}

// FINISH goes back to the settings page without a question.
TEST_F(FaceResultsTest, FinishReturnsToTheSettingsPage)
{
    FaceResultsWindow* w = open();
    clickButton(w->btnFinish);
    const std::vector<std::pair<int, int>> settings{{Category::NamesFaces, Stage::SettingsScreen}};
    EXPECT_EQ(visits, settings);
    // msgBoxWindow staying null shows that no question box was raised on the way out.
    EXPECT_EQ(app().msgBoxWindow, nullptr);
}

} // namespace

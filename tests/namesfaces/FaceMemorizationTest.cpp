#include "namesfaces/FaceFixture.h"

#include "categories/namesfaces/FaceMemorizationWindow.h"
#include "categories/namesfaces/FacePages.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

using namespace talvendo;
using namespace talvendo::namesfaces;
using talvendo::testing::FaceStageTest;

namespace {

class FaceMemorizationTest : public FaceStageTest {
protected:
    FaceMemorizationWindow* open() { return FaceStageTest::open<FaceMemorizationWindow>(Stage::Memorization); }
    static int key(FaceMemorizationWindow* w, int code)
    {
        int keyCode = code;
        w->Form_KeyDown(keyCode, 0);
        return keyCode;
    }
    // The look an arrow keeps: the template tile it copied last.
    static bool showsLook(PageArrow* arrow, skin::Arrow which, skin::ArrowLook look)
    {
        const QImage kept = arrow->storedPicture().toImage();
        const QRect tile = skin::arrowTile(which, look);
        for (const QPoint at : {QPoint(30, 30), QPoint(20, 40), QPoint(45, 15)})
            if (kept.pixel(at) != stageTemplate().pixel(tile.topLeft() + at))
                return false;
        return true;
    }
    const std::vector<std::pair<int, int>> recall{{Category::NamesFaces, Stage::RecallOrCompetition}};
};

// At 1280 pixels the grid (1008 wide) starts at 136, where BACK would cover
// the title, so BACK moves to 170; FINISH ends at the grid's right edge.
TEST_F(FaceMemorizationTest, LayoutAtTheFullWidth)
{
    FaceMemorizationWindow* w = open();
    ASSERT_EQ(w->size(), QSize(1280, 743));
    EXPECT_EQ(w->gSoru->geometry(), QRect(136, 110, 1008, 524));
    EXPECT_EQ(w->gSoru->contentWidthPixels(), 1008);
    EXPECT_EQ(w->gSoru->contentHeightPixels(), 524);
    EXPECT_EQ(w->btnBack->geometry(), QRect(170, 40, 140, 50));
    EXPECT_EQ(w->btnFinish->geometry(), QRect(1004, 40, 140, 50));
    EXPECT_EQ(w->btnFinish->geometry().right() + 1, 1144);
    EXPECT_EQ(w->picTime->geometry(), QRect(659, 0, 162, 81));
    EXPECT_EQ(w->pagePrev->geometry(), QRect(469, 665, 60, 60));
    EXPECT_EQ(w->pageNext->geometry(), QRect(751, 665, 60, 60));
    EXPECT_EQ(w->gPage->geometry(), QRect(544, 679, 192, 32));
    // The page bar: left cap at (390, 652), strips, right cap at 811.
    const QImage& s = w->surface();
    const QImage& t = stageTemplate();
    EXPECT_EQ(s.pixel(390 + 10, 652 + 5), t.pixel(650 + 10, 693 + 5));
    EXPECT_EQ(s.pixel(390 + 79 + 100, 652 + 3), t.pixel(750, 693 + 3));
    EXPECT_EQ(s.pixel(811 + 70, 652 + 70), t.pixel(797 + 70, 693 + 70));
    // The grid's skin frame.
    EXPECT_EQ(s.pixel(132, 106), t.pixel(544, 282));
    // The notice for an early finish waits hidden, centred.
    EXPECT_FALSE(w->attentionNotice()->isVisible());
    EXPECT_EQ(w->attentionNotice()->x(), 290);
}

// Page 1 shows faces 1 to 10 with their names and framed photos; each
// block carries its position; the label and the arrows follow the page.
TEST_F(FaceMemorizationTest, ThePagesShowTheDrawnFacesInOrder)
{
    FaceMemorizationWindow* w = open();
    // The window drew a new set while it loaded.
    for (int n = 1; n <= faceCount; ++n)
        ASSERT_FALSE(attribute(n, "sex").isEmpty()) << n;
    const auto checkPage = [&](int page) {
        for (int k = 1; k <= 10; ++k) {
            const int n = 10 * (page - 1) + k;
            const GridCell first = faceGrid::firstNameCell(k);
            EXPECT_EQ(w->gSoru->TextMatrix(first.row, first.col), attribute(n, "name")) << "face " << n;
            const GridCell last = faceGrid::surnameCell(k);
            EXPECT_EQ(w->gSoru->TextMatrix(last.row, last.col), attribute(n, "surname")) << "face " << n;
            const namesfaces::CellRange b = faceGrid::block(k);
            EXPECT_EQ(w->gSoru->Cell(CellProperty::Data, b.rowStart, b.colEnd).toInt(), k);
            EXPECT_EQ(w->gSoru->Cell(CellProperty::Data, b.rowEnd, b.colStart).toInt(), k);
        }
        EXPECT_FALSE(w->gSoru->Cell(CellProperty::Data, 7, 5).isValid()) << "the gap between the rows";
    };
    checkPage(1);
    EXPECT_EQ(w->gPage->TextMatrix(0, 0), QStringLiteral("Page : 1 / 11"));
    EXPECT_EQ(w->pagePrev->tag(), QStringLiteral("1"));
    EXPECT_TRUE(w->pageNext->tag().isEmpty());
    EXPECT_EQ(key(w, key::PageUp), int(key::PageUp)) << "the key is not used up";
    EXPECT_EQ(w->currentPage, 1);
    for (int i = 0; i < 10; ++i)
        key(w, key::PageDown);
    EXPECT_EQ(w->currentPage, 11);
    checkPage(11);
    EXPECT_EQ(w->gPage->TextMatrix(0, 0), QStringLiteral("Page : 11 / 11"));
    EXPECT_TRUE(w->pagePrev->tag().isEmpty());
    EXPECT_EQ(w->pageNext->tag(), QStringLiteral("1"));
    EXPECT_TRUE(showsLook(w->pageNext, skin::Arrow::Next, skin::ArrowLook::Passive));
    EXPECT_TRUE(showsLook(w->pagePrev, skin::Arrow::Previous, skin::ArrowLook::Normal));
    key(w, key::PageDown);
    EXPECT_EQ(w->currentPage, 11);
    clickButton(w->pagePrev);
    EXPECT_EQ(w->currentPage, 10);
}

// The framed photo of a face: the skin frame with the sheet's photo inside.
TEST_F(FaceMemorizationTest, PhotoCellsHoldTheFramedPhotoOfTheSheet)
{
    FaceMemorizationWindow* w = open();
    // Face 4 becomes a woman with photo 9: sheet photo 64 at (960, 700).
    xml::setAttribute(face(4), "sex", QStringLiteral("F"));
    xml::setAttribute(face(4), "fotono", QStringLiteral("9"));
    key(w, key::PageDown);
    key(w, key::PageUp);
    const GridCell cell = faceGrid::photoCell(4);
    const QImage framed = w->gSoru->Cell(CellProperty::Picture, cell.row, cell.col).value<QPixmap>().toImage();
    ASSERT_EQ(framed.size(), QSize(128, 148));
    const QImage sheet(photoSheetPath());
    for (const QPoint at : {QPoint(0, 0), QPoint(60, 70), QPoint(119, 139), QPoint(7, 120)})
        EXPECT_EQ(framed.pixel(at + QPoint(4, 4)), sheet.pixel(at + QPoint(960, 700))) << at.x() << ',' << at.y();
    EXPECT_EQ(framed.pixel(0, 0), stageTemplate().pixel(544, 282)) << "the frame's corner";
    EXPECT_EQ(w->gSoru->Cell(CellProperty::PictureAlignment, cell.row, cell.col).toInt(), int(FlexAlign::CenterCenter));
}

// Left and Right move the highlight through the ten faces in reading order
// and stop at 1 and 10; they never turn the page. A new page starts on 1.
TEST_F(FaceMemorizationTest, LeftAndRightMoveTheHighlightWithinThePage)
{
    FaceMemorizationWindow* w = open();
    const auto marked = [w](int k) {
        const GridCell first = faceGrid::firstNameCell(k);
        return back(w->gSoru, 1 + 7 * ((k - 1) / 5), faceGrid::block(k).colStart) == QColor(229, 249, 128)
            && back(w->gSoru, first.row, first.col) == QColor(255, 255, 215);
    };
    EXPECT_EQ(w->activeFace, 1);
    EXPECT_TRUE(marked(1));
    key(w, key::Left);
    EXPECT_EQ(w->activeFace, 1);
    for (int i = 0; i < 5; ++i)
        key(w, key::Right);
    EXPECT_EQ(w->activeFace, 6);
    EXPECT_TRUE(marked(6));
    EXPECT_FALSE(marked(1));
    const GridCell one = faceGrid::firstNameCell(1);
    EXPECT_EQ(back(w->gSoru, one.row, one.col), QColor(255, 255, 255)) << "unmarked name cells are white again";
    EXPECT_FALSE(w->gSoru->Cell(CellProperty::ForeColor, one.row, one.col).isValid());
    for (int i = 0; i < 6; ++i)
        key(w, key::Right);
    EXPECT_EQ(w->activeFace, 10);
    EXPECT_EQ(w->currentPage, 1);
    key(w, key::PageDown);
    EXPECT_EQ(w->activeFace, 1);
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(10));
    for (int i = 0; i < 3; ++i)
        key(w, key::Left);
    EXPECT_EQ(w->currentPage, 2);
    // The same keys typed on the grid reach the window first.
    QTest::keyClick(w->gSoru, Qt::Key_Right);
    EXPECT_EQ(w->activeFace, 2);
    QTest::keyClick(w->gSoru, Qt::Key_PageDown);
    EXPECT_EQ(w->currentPage, 3);
}

// The hand shows over the faces' blocks only; a press on a face highlights
// it, a press in a gap changes nothing.
TEST_F(FaceMemorizationTest, ThePointerAndPressesFindTheFaces)
{
    FaceMemorizationWindow* w = open();
    const struct {
        int row;
        int col;
        FlexPointer pointer;
        int activeAfterPress;
    } cases[] = {
        {9, 10, FlexPointer::Custom, 8},  // photo of face 8
        {1, 5, FlexPointer::Custom, 2},   // the top margin of face 2's block
        {7, 10, FlexPointer::Arrow, 2},   // between the two rows
        {3, 4, FlexPointer::Arrow, 2},    // a gap between faces
        {0, 0, FlexPointer::Arrow, 2},    // the outer margin
        {12, 18, FlexPointer::Custom, 10}, // face 10's surname
    };
    for (const auto& c : cases) {
        moveOverCell(w->gSoru, c.row, c.col);
        EXPECT_EQ(w->gSoru->MousePointer(), c.pointer) << c.row << ',' << c.col;
        pressCell(w->gSoru, c.row, c.col);
        EXPECT_EQ(w->activeFace, c.activeAfterPress) << c.row << ',' << c.col;
    }
}

TEST_F(FaceMemorizationTest, PageLabelsInEnglishTurkishAndChinese)
{
    const struct {
        LanguageId language;
        const char* first;
        const char* last;
    } cases[] = {
        {Language::English, "Page : 1 / 11", "Page : 11 / 11"},
        {Language::Turkish, "Sayfa : 1 / 11", "Sayfa : 11 / 11"},
        {Language::ChineseTraditional, "第1頁", "第11頁"},
        {Language::ChineseSimplified, "第1页", "第11页"},
    };
    for (const auto& c : cases) {
        useLanguage(c.language);
        FaceMemorizationWindow* w = open();
        EXPECT_EQ(w->gPage->TextMatrix(0, 0), QString::fromUtf8(c.first));
        for (int i = 0; i < 10; ++i)
            key(w, key::PageDown);
        EXPECT_EQ(w->gPage->TextMatrix(0, 0), QString::fromUtf8(c.last));
    }
}

// The limit is set02 minutes as the settings page offers them; anything
// else in the file is the default 15.
TEST_F(FaceMemorizationTest, TheLimitComesFromTheOfferedMinutes)
{
    const struct {
        const char* set02;
        int limit;
    } cases[] = {{"1", 60}, {"5", 300}, {"10", 600}, {"15", 900}, {"0", 900}, {"2", 900}, {"600", 900}, {"abc", 900}};
    for (const auto& c : cases) {
        set("set02", c.set02);
        EXPECT_EQ(open()->clock().timeLimit, c.limit) << c.set02;
    }
}

// FINISH with Yes: the time used to two decimals (halves to even), the
// faces give way to the notice and the clock shows even when hidden by the
// setting; later the limit or START RECALL STAGE leads to recall, and the
// time stays.
TEST_F(FaceMemorizationTest, AnEarlyFinishKeepsItsTimeUntilRecall)
{
    set("set01", "2");
    for (const bool waitForTheLimit : {true, false}) {
        FaceMemorizationWindow* w = open();
        EXPECT_FALSE(w->clock().showClock);
        tickAt(w, 7.625); // 7.125 s used
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        w->btnFinish_Click();
        EXPECT_EQ(stageTime("mem_time"), QStringLiteral("7.12"));
        EXPECT_TRUE(w->endedEarly());
        for (QWidget* hidden : std::initializer_list<QWidget*>{w->gSoru, w->gPage, w->btnBack, w->btnFinish,
                                                              w->pagePrev, w->pageNext})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_TRUE(w->attentionNotice()->isVisible());
        EXPECT_TRUE(w->btnCevabaGec->isVisible());
        tickAt(w, 63.4);
        EXPECT_EQ(w->clock().clockText, QStringLiteral("01:03")) << "the clock is drawn after the finish";
        EXPECT_TRUE(visits.empty());
        if (waitForTheLimit)
            tickAt(w, 900.6);
        else
            clickButton(w->btnCevabaGec);
        EXPECT_EQ(visits, recall);
        EXPECT_EQ(stageTime("mem_time"), QStringLiteral("7.12"));
    }
}

// The time kept after FINISH: two decimals, halves to even, within the
// limit and never below zero (the clock runs half a second behind).
TEST_F(FaceMemorizationTest, TheTimeOfAnEarlyFinish)
{
    const struct {
        double used;
        const char* kept;
    } cases[] = {{7.125, "7.12"}, {7.135, "7.14"}, {0.3, "0.3"}, {-0.4, "0"}, {59.994, "59.99"}};
    set("set02", "1");
    for (const auto& c : cases) {
        FaceMemorizationWindow* w = open();
        tickAt(w, c.used + 0.5);
        w->finishNow();
        EXPECT_EQ(stageTime("mem_time"), QString::fromLatin1(c.kept)) << c.used;
    }
}

// However the stage ends behind an open box, it hands over once, with the
// limit as the time; BACK with Yes writes nothing.
TEST_F(FaceMemorizationTest, EndingsBehindTheBoxAndBack)
{
    set("set02", "1");
    const struct {
        const char* what;
        bool finish; // else BACK
        QMessageBox::StandardButton answer;
    } lateAnswers[] = {
        {"FINISH No after the limit", true, QMessageBox::No},
        {"FINISH Yes after the limit", true, QMessageBox::Yes},
        {"BACK No after the limit", false, QMessageBox::No},
    };
    for (const auto& c : lateAnswers) {
        setStageTime("mem_time", "untouched");
        FaceMemorizationWindow* w = open();
        tickAt(w, 57.5);
        whenBoxShows([this, w, &c](QMessageBox* box) {
            runTo(w, 61);
            EXPECT_TRUE(visits.empty()) << c.what << ": the end waits for the box";
            press(box, c.answer);
        });
        if (c.finish)
            w->btnFinish_Click();
        else
            w->ConfirmGoBack();
        EXPECT_EQ(visits, recall) << c.what;
        EXPECT_EQ(stageTime("mem_time"), QStringLiteral("60")) << c.what;
    }

    // The time runs out with no box: "60" at once.
    setStageTime("mem_time", "untouched");
    FaceMemorizationWindow* w = open();
    runTo(w, 60.5);
    EXPECT_EQ(visits, recall);
    EXPECT_EQ(stageTime("mem_time"), QStringLiteral("60"));

    // BACK with Yes: the settings page, and no time.
    setStageTime("mem_time", "untouched");
    w = open();
    tickAt(w, 12);
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(w->btnBack);
    const std::vector<std::pair<int, int>> settings{{Category::NamesFaces, Stage::SettingsScreen}};
    EXPECT_EQ(visits, settings);
    EXPECT_EQ(stageTime("mem_time"), QStringLiteral("untouched"));
}

// After the early finish a new layout frames the notice, not the hidden
// grid; the page bar stays.
TEST_F(FaceMemorizationTest, ARelayoutAfterTheFinishFramesTheNotice)
{
    FaceMemorizationWindow* w = open();
    tickAt(w, 20);
    w->finishNow();
    main->resize(1400, 900);
    ASSERT_EQ(w->size(), QSize(1400, 875));
    const QImage& s = w->surface();
    const QRect notice = w->attentionNotice()->geometry();
    EXPECT_EQ(s.pixel(notice.left() - 4, notice.top() - 4), stageTemplate().pixel(544, 282));
    const QRect grid = w->gSoru->geometry();
    EXPECT_EQ(grid, QRect(196, 176, 1008, 524)) << "the grid keeps its size and is centred anew";
    EXPECT_EQ(s.pixel(grid.left() - 4, grid.top() - 4), skin::windowGround);
    EXPECT_EQ(s.pixel(450 + 10, 875 - 91 + 5), stageTemplate().pixel(650 + 10, 693 + 5)) << "the page bar";
}

// A resize repaints an arrow in its resting look: passive stays passive.
TEST_F(FaceMemorizationTest, APassiveArrowStaysPassiveThroughAResize)
{
    FaceMemorizationWindow* w = open();
    EXPECT_TRUE(showsLook(w->pagePrev, skin::Arrow::Previous, skin::ArrowLook::Passive));
    w->pagePrev->resize(61, 61);
    w->pagePrev->resize(60, 60);
    main->resize(1300, 800);
    EXPECT_TRUE(showsLook(w->pagePrev, skin::Arrow::Previous, skin::ArrowLook::Passive));
    EXPECT_TRUE(showsLook(w->pageNext, skin::Arrow::Next, skin::ArrowLook::Normal));
    clickButton(w->pagePrev);
    EXPECT_EQ(w->currentPage, 1) << "a passive arrow ignores the mouse";
}

} // namespace

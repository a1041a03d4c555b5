/*
 * Tests the recall stage window driven by a simulated clock. Question k appears at 4(k − 1)
 * seconds, and clicks on its six boxes move a frame that marks the choice. The choice is written
 * as the question leaves, or when the finish button, confirmed in a message box, or the
 * 1200-second limit ends the stage. The helpers read questions from the category's XML by recall
 * position and compare recorded answers with the shape each box offers.
 */
#include "NumberShapeStageFixture.h"

#include "categories/numbershapes/NumberShapeRecallWindow.h"
#include "stagekit/StageButton.h"

using namespace talvendo;
using talvendo::testing::NumberShapeStageTest;

namespace {

class NumberShapeRecallWindowTest : public NumberShapeStageTest {
protected:
    NumberShapeRecallWindow* open()
    {
        // A run is drawn first so the window has questions to show.
        drawRun();
        return NumberShapeStageTest::open<NumberShapeRecallWindow>(Stage::RecallOrCompetition);
    }
    static pugi::xml_node question(int k)
    {
        // Looks up by hatirlamapos, the recall order in which the window shows questions.
        return category().find_child_by_attribute("Soru", "hatirlamapos", std::to_string(k).c_str());
    }
    static std::string recorded(int k) { return attr(question(k), "cevapno"); }
    static std::string recTime() { return attr(category(), "rec_time"); }
    // The shape question k offers in box i.
    static std::string offered(int k, int box)
    {
        // optionpos is 1-based while box is 0-based, hence the +1; an empty string means no choice
        // sits in that place.
        for (pugi::xml_node choice : question(k).children("Siklar"))
            if (choice.attribute("optionpos").as_int() == box + 1)
                return choice.attribute("sekilno").value();
        return {};
    }
    static void click(NumberShapeRecallWindow* w, int box) { QTest::mouseClick(w->pSekil[static_cast<std::size_t>(box)], Qt::LeftButton); }
    // A double click as the mouse sends it: a click, then the second press
    // as a double click, then its release.
    static void doubleClick(NumberShapeRecallWindow* w, int box)
    {
        QWidget* target = w->pSekil[static_cast<std::size_t>(box)];
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mouseDClick(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
    }
    // -1 means no choice and a hidden frame; otherwise the frame is the box grown by 10 pixels on
    // every side, so box 0 at (152, 510, 150, 150) gets (142, 500, 170, 170).
    static void expectFrameAround(NumberShapeRecallWindow* w, int box)
    {
        ASSERT_EQ(w->currentChoice(), box);
        if (box < 0) {
            EXPECT_FALSE(w->pSecim->isVisible());
            return;
        }
        EXPECT_TRUE(w->pSecim->isVisible());
        EXPECT_EQ(w->pSecim->geometry(), w->pSekil[static_cast<std::size_t>(box)]->geometry().adjusted(-10, -10, 10, 10));
    }
};

TEST_F(NumberShapeRecallWindowTest, LayoutAtTheUsualSize)
{
    NumberShapeRecallWindow* w = open();
    EXPECT_EQ(w->picTime->geometry(), QRect(534, 0, 212, 81));
    EXPECT_EQ(w->pSoru->geometry(), QRect(240, 150, 800, 300));
    for (int i = 0; i < 6; ++i) {
        PictureBox* box = w->pSekil[static_cast<std::size_t>(i)];
        // Boxes are 150 wide with a 15-pixel gap, a step of 165: box 5 starts at 152 + 825 = 977.
        EXPECT_EQ(box->geometry(), QRect(152 + 165 * i, 510, 150, 150)) << i;
        EXPECT_EQ(box->cursor().shape(), main->handCursor().shape()) << "the hand pointer over box " << i;
    }
    EXPECT_EQ(w->btnFinish->geometry(), QRect(900, 70, 140, 50));
    EXPECT_EQ(w->pSecim->palette().color(QPalette::Window), QColor(0, 0, 192));
    // Frames around the six boxes and the number.
    const QImage& surface = w->surface();
    // Points two pixels outside box 0 and the number box must differ from this colour, which shows
    // a frame is drawn there.
    EXPECT_NE(surface.pixelColor(150, 580), QColor(197, 214, 237));
    EXPECT_NE(surface.pixelColor(238, 300), QColor(197, 214, 237));
}

// Question k comes at 4(k - 1) seconds with its number and its six shapes,
// each box showing the tile of the shape its Tag names.
TEST_F(NumberShapeRecallWindowTest, QuestionsEveryFourSecondsInRecallOrder)
{
    NumberShapeRecallWindow* w = open();
    const struct {
        double at;
        int question;
    } timeline[] = {{0, 1}, {3.99, 1}, {4.0, 2}, {8.3, 3}, {1195.99, 299}, {1196.0, 300}, {1200.3, 300}};
    for (const auto& t : timeline) {
        runTo(w, t.at);
        SCOPED_TRACE(t.at);
        ASSERT_EQ(w->questionOnScreen(), t.question);
        for (int i = 0; i < 6; ++i) {
            // Tag(i) is the shape number in box i and must match the choice whose optionpos is i +
            // 1.
            EXPECT_EQ(std::to_string(w->Tag(i)), offered(t.question, i)) << "box " << i;
            // The centre pixel of each box must have the colour of the tile of the shape that box
            // names.
            EXPECT_EQ(pixel(w->pSekil[static_cast<std::size_t>(i)], 75, 75), tileColour(w->Tag(i))) << "box " << i;
        }
    }
    EXPECT_TRUE(sounds->played().empty()) << "recall plays no sound";
}

TEST_F(NumberShapeRecallWindowTest, ClicksChooseMoveAndTakeBackTheFramedShape)
{
    NumberShapeRecallWindow* w = open();
    expectFrameAround(w, -1);
    click(w, 3);
    expectFrameAround(w, 3);
    click(w, 5);
    expectFrameAround(w, 5);
    EXPECT_EQ(recorded(1), "") << "nothing is written while the question is on screen";
    // At 4 seconds question 2 replaces question 1, so question 1's choice is written and the frame
    // is hidden.
    runTo(w, 4);
    EXPECT_EQ(recorded(1), offered(1, 5)) << "the choice is recorded as the question leaves";
    expectFrameAround(w, -1);

    click(w, 5);
    click(w, 5); // the second click takes the choice back
    expectFrameAround(w, -1);
    // A choice taken back leaves an empty answer when the question leaves.
    runTo(w, 8);
    EXPECT_EQ(recorded(2), "");

    doubleClick(w, 2); // one click, not a choice taken back at once
    expectFrameAround(w, 2);
    doubleClick(w, 2);
    expectFrameAround(w, -1);
    click(w, 0);
    // Pressed on box 0 and released over box 1: no click.
    QTest::mousePress(w->pSekil[0], Qt::LeftButton);
    // Released at x = 240 in box 0's coordinates, one box step past its centre, so over box 1.
    QTest::mouseRelease(w->pSekil[0], Qt::LeftButton, {}, QPoint(165 + 75, 75));
    expectFrameAround(w, 0);
    // A right click does not change the choice.
    QTest::mouseClick(w->pSekil[4], Qt::RightButton);
    expectFrameAround(w, 0);
    runTo(w, 12);
    EXPECT_EQ(recorded(3), offered(3, 0));
}

TEST_F(NumberShapeRecallWindowTest, KeysChooseNothing)
{
    NumberShapeRecallWindow* w = open();
    // Digit, arrow, Enter and Space keys must leave the choice untouched.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(w, key);
    expectFrameAround(w, -1);
}

TEST_F(NumberShapeRecallWindowTest, FinishRecordsTheChoiceOnScreenAndTheTime)
{
    const struct {
        double at; // seconds after the first question
        const char* recTime;
    } cases[] = {{0.7, "1"}, {1.4, "1"}, {523.956, "523.46"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        NumberShapeRecallWindow* w = open();
        runTo(w, c.at);
        // The question on screen at that moment is the one whose choice finish must record.
        const int k = w->questionOnScreen();
        click(w, 4);
        // Answers Yes to the confirm box that the finish button opens.
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        clickButton(w->btnFinish);
        EXPECT_EQ(recorded(k), offered(k, 4));
        // The question after it was never shown and stays empty.
        EXPECT_EQ(recorded(k + 1), "");
        EXPECT_EQ(recTime(), c.recTime);
        // Ending the stage leads once to the results of this category.
        EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::Results}}));
    }
}

// The last question's step comes half a second before the limit; it stays
// on screen with its frame and takes clicks until the stage ends.
TEST_F(NumberShapeRecallWindowTest, TheLastQuestionIsAnswerableUntilTheLimit)
{
    NumberShapeRecallWindow* w = open();
    runTo(w, 1199.9);
    ASSERT_EQ(w->questionOnScreen(), 300);
    click(w, 1);
    // Past the limit step question 300 keeps its frame and still takes the next click.
    runTo(w, 1200.2);
    expectFrameAround(w, 1);
    click(w, 2);
    runTo(w, 1200.5);
    // By 1200.5 the stage has ended and the last click, box 2, is written.
    EXPECT_EQ(recorded(300), offered(300, 2));
    EXPECT_EQ(recTime(), "1200");
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::Results}}));
}

TEST_F(NumberShapeRecallWindowTest, TheLimitBehindAnOpenBoxEndsTheStageOnceWhateverTheAnswer)
{
    // The same ending is expected whether the confirm box is answered Yes or No.
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        NumberShapeRecallWindow* w = open();
        runTo(w, 1197);
        click(w, 3);
        // The handler runs the clock past the 1200-second limit while the box is still open.
        whenBoxShows([this, w, answer](QMessageBox* box) {
            runTo(w, 1202);
            EXPECT_TRUE(visits.empty()) << "the end waits for the box";
            press(box, answer);
        });
        clickButton(w->btnFinish);
        // The click made at 1197 on question 300 is written, and only one visit to the results
        // follows.
        EXPECT_EQ(recorded(300), offered(300, 3));
        EXPECT_EQ(recTime(), "1200");
        EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::NumbersAndShapes, Stage::Results}}));
    }
}

// Recall that starts ten minutes before midnight asks every question on
// time and records every choice.
TEST_F(NumberShapeRecallWindowTest, ARunOverMidnightAsksEveryQuestion)
{
    drawRun();
    closeStages();
    // 86400 is a day in seconds, so the run starts ten minutes before the clock wraps to 0.
    const double start = 86400.0 - 600.0;
    clock.clock().set(start);
    app().currentCategory = Category::NumbersAndShapes;
    app().stageCode = Stage::RecallOrCompetition;
    // With the category and stage set, the main window sets up its screen, which should open the
    // recall window.
    main->ekranObjeleriAyarla();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<NumberShapeRecallWindow*>(current());
    ASSERT_NE(w, nullptr);
    // QPointer turns null if the window is destroyed after it hands over.
    QPointer<NumberShapeRecallWindow> alive(w);
    double t = 0;
    int asked = 1;
    click(w, 1);
    // Steps of 0.01 s, calling the timer slot directly after each clock change.
    while (alive && !alive->handedOver()) {
        t += 0.01;
        double now = start + t;
        // Wraps the clock past midnight as a time-of-day clock would.
        if (now >= 86400.0)
            now -= 86400.0;
        clock.clock().set(now);
        alive->trmSure_Timer();
        if (alive && alive->questionOnScreen() != asked) {
            asked = alive->questionOnScreen();
            // Each new question must come within one step of 4(k − 1) seconds, even across the
            // wrap.
            EXPECT_NEAR(t, 4.0 * (asked - 1), 0.011) << asked;
            // Question k gets box k mod 6; every 7th is left empty.
            if (asked % 7 != 0)
                click(alive, asked % 6);
        }
    }
    EXPECT_EQ(asked, 300);
    for (int k = 1; k <= 300; ++k)
        ASSERT_EQ(recorded(k), k % 7 == 0 ? "" : offered(k, k % 6)) << k;
    EXPECT_EQ(recTime(), "1200");
}

} // namespace

/*
 * Tests the recall bookkeeping without any window. RecallChoices steps through questions in recall
 * order over a QuestionIndex of a generated run and keeps the box chosen for the question on
 * screen. It writes that box's shape into cevapno only when the question leaves the screen or the
 * stage finishes. ShapeBoxClicks turns presses and releases into clicks on a box. Clicks count
 * only once a question is shown, and nothing changes after finish.
 */
#include "categories/numbershapes/NumberShapeRecall.h"

#include "NumberShapeFixture.h"

#include <variant>
#include <vector>

using namespace talvendo;
using namespace talvendo::numbershapes;

namespace {

// Every test starts from the run of seed 3; the index is built before the RecallChoices that is
// made from it.
class NumberShapeRecall : public talvendo::testing::NumberShapeFixture {
protected:
    void SetUp() override
    {
        generate(3);
        found = std::make_unique<QuestionIndex>(category());
        choices = std::make_unique<RecallChoices>(*found);
    }
    // What question k (recall order) has recorded.
    std::string recorded(int k) const { return attr(found->byHatirlamapos(k), "cevapno"); }
    // box is 0-based; the result is the shape number as text, the same form cevapno holds.
    std::string shapeInBox(int k, int box) const
    {
        return std::to_string(recallQuestion(*found, k)->boxShapes[static_cast<std::size_t>(box)]);
    }

    std::unique_ptr<QuestionIndex> found;
    std::unique_ptr<RecallChoices> choices;
};

TEST_F(NumberShapeRecall, AStepShowsTheNextQuestionAndRecordsTheOneLeaving)
{
    const RecallQuestion* first = choices->showQuestion(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(attr(first->node, "hatirlamapos"), "1");
    // Box numbers passed to click are 0-based.
    choices->click(2);
    // Nothing is written while the question is on screen.
    EXPECT_EQ(recorded(1), "");

    const RecallQuestion* second = choices->showQuestion(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(attr(second->node, "hatirlamapos"), "2");
    // The recorded value is the shape shown in the chosen box, not the box number.
    EXPECT_EQ(recorded(1), shapeInBox(1, 2));
    EXPECT_EQ(choices->currentChoice(), -1); // the frame goes with the question
}

// Each case starts a fresh run, index and recall, so one case's choice cannot leak into the next.
TEST_F(NumberShapeRecall, ClicksChooseMoveAndTakeBackTheChoice)
{
    // Slide: pressed on a box, released over the next one.
    enum Kind { Click, Double, Slide };
    struct Event {
        Kind kind;
        int box;
    };
    const struct {
        const char* name;
        std::vector<Event> events;
        int choice; // -1: none
    } cases[] = {
        {"never clicked", {}, -1},
        {"one click", {{Click, 3}}, 3},
        {"box 3, then box 5", {{Click, 3}, {Click, 5}}, 5},
        {"box 5 clicked again takes it back", {{Click, 3}, {Click, 5}, {Click, 5}}, -1},
        {"taken back, then chosen again", {{Click, 0}, {Click, 0}, {Click, 0}}, 0},
        {"a double click counts once", {{Double, 4}}, 4},
        {"a double click on the chosen box takes it back once", {{Click, 4}, {Double, 4}}, -1},
        {"a release over another box is no click", {{Click, 1}, {Slide, 2}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generate(3);
        QuestionIndex index(category());
        RecallChoices recall(index);
        ShapeBoxClicks mouse;
        recall.showQuestion(1);
        for (const Event& e : c.events) {
            // Every event begins with a press on its box; how it ends decides whether a click
            // comes out.
            mouse.press(e.box);
            if (e.kind == Slide) {
                // A release over another box yields no click, so a slide leaves the choice as it
                // was.
                EXPECT_FALSE(mouse.release(e.box + 1));
                continue;
            }
            // A click comes out only when press and release fall on the same box.
            if (auto clicked = mouse.release(e.box))
                recall.click(*clicked);
            // The second press of a double click and its release yield nothing, so a double click
            // acts as one click.
            if (e.kind == Double) {
                mouse.secondPressOfDoubleClick(e.box);
                EXPECT_FALSE(mouse.release(e.box));
            }
        }
        EXPECT_EQ(recall.currentChoice(), c.choice);
        // Showing question 2 makes question 1 leave, which is when its choice is written.
        recall.showQuestion(2);
        // No choice means an empty answer; otherwise the shape in the chosen box.
        const std::string expected =
            c.choice < 0 ? "" : std::to_string(recallQuestion(index, 1)->boxShapes[static_cast<std::size_t>(c.choice)]);
        EXPECT_EQ(attr(index.byHatirlamapos(1), "cevapno"), expected);
    }
}

// After finish, clicks and further steps are ignored; showQuestion then returns nullptr.
TEST_F(NumberShapeRecall, TheEndRecordsTheChoiceOnScreenAndNothingAfterIt)
{
    choices->showQuestion(1);
    choices->showQuestion(2);
    choices->click(4);
    // Finish writes the choice of the question still on screen, the way a step to the next
    // question would.
    choices->finish();
    EXPECT_TRUE(choices->finished());
    EXPECT_EQ(recorded(2), shapeInBox(2, 4));

    // Nothing moves or records once the stage has ended.
    choices->click(1);
    EXPECT_EQ(choices->showQuestion(3), nullptr);
    choices->finish();
    EXPECT_EQ(recorded(2), shapeInBox(2, 4));
    EXPECT_EQ(recorded(3), "");
}

// Steps past question 300 return nullptr but leave question 300 on screen with its choice; its
// answer is written only at finish.
TEST_F(NumberShapeRecall, TheLastQuestionStaysAnswerableUntilTheEnd)
{
    for (int k = 1; k <= 300; ++k)
        ASSERT_TRUE(choices->showQuestion(k)) << k;
    choices->click(1);
    // The steps after the last change nothing: question 300 keeps its frame
    // and takes clicks until the limit.
    EXPECT_EQ(choices->showQuestion(301), nullptr);
    EXPECT_EQ(choices->currentChoice(), 1);
    ASSERT_TRUE(choices->onScreen());
    EXPECT_EQ(attr(choices->onScreen()->node, "hatirlamapos"), "300");
    EXPECT_EQ(recorded(300), "");
    choices->click(5);
    EXPECT_EQ(choices->showQuestion(302), nullptr);
    choices->finish();
    EXPECT_EQ(recorded(300), shapeInBox(300, 5));
}

// Only questions that were shown and clicked get an answer; question k gets box k.
TEST_F(NumberShapeRecall, QuestionsNeverShownKeepTheirEmptyAnswer)
{
    for (int k = 1; k <= 3; ++k) {
        choices->showQuestion(k);
        choices->click(k);
    }
    choices->finish();
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(recorded(k), shapeInBox(k, k)) << k;
    for (int k = 4; k <= 300; ++k)
        ASSERT_EQ(recorded(k), "") << k;
}

// Before the first question there is nothing to choose for, and box numbers outside 0 to 5 are
// ignored.
TEST_F(NumberShapeRecall, ClicksBeforeTheFirstQuestionOrOutsideTheBoxesAreIgnored)
{
    choices->click(2);
    EXPECT_EQ(choices->currentChoice(), -1);
    choices->showQuestion(1);
    for (int outside : {-1, 6})
        choices->click(outside);
    EXPECT_EQ(choices->currentChoice(), -1);
}

} // namespace

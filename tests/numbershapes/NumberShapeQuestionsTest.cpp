/*
 * Tests for the question set a generated run writes into the category's XML and for the helpers
 * around it. A run must hold 300 "Soru" nodes with a fixed attribute order, a unique three-digit
 * number each, a shape unlike the previous one and six distinct "Siklar" choices, led by the right
 * shape. Both place and recall order must form full permutations. Further tests cover drawing
 * whole fields from a pool string, tile rectangles on both sheets, reading shape text, and finding
 * questions by memorization or recall position.
 */
#include "NumberShapeFixture.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <array>
#include <set>
#include <vector>

using namespace talvendo;
using namespace talvendo::numbershapes;
using talvendo::testing::NumberShapeFixture;

namespace {

// Names come back in document order, so comparing with a fixed vector checks both which attributes
// exist and their order.
std::vector<std::string> attributeNames(const pugi::xml_node& node)
{
    std::vector<std::string> names;
    for (const pugi::xml_attribute& a : node.attributes())
        names.emplace_back(a.name());
    return names;
}

class NumberShapeQuestions : public NumberShapeFixture {};

TEST_F(NumberShapeQuestions, EveryRunKeepsTheInvariantsTheStagesRelyOn)
{
    // Several seeds guard against a property that holds only by chance for one draw; SCOPED_TRACE
    // tags each failure with its seed.
    for (const std::uint64_t seed : {1ULL, 2ULL, 3ULL, 42ULL, 20240611ULL, 987654321ULL}) {
        SCOPED_TRACE(seed);
        generate(seed);
        std::vector<int> recallOrder;
        std::set<std::string> numbers;
        // Indexed directly by optionpos 1 to 6, so slot 0 stays unused.
        std::array<int, 7> rightPlaceCount{};
        int q = 0;
        int previousShape = -1;
        // q counts nodes in document order, so sorupos must equal each question's place among its
        // siblings.
        for (pugi::xml_node soru = category().child("Soru"); soru; soru = soru.next_sibling("Soru")) {
            ++q;
            SCOPED_TRACE(q);
            EXPECT_EQ(attributeNames(soru),
                      (std::vector<std::string>{"sorupos", "sayi", "sekilno", "cevapno", "hatirlamapos"}));
            EXPECT_EQ(attr(soru, "sorupos"), std::to_string(q));
            const std::string sayi = attr(soru, "sayi");
            // ASSERT ends the test on a wrong length, before the digit and range checks read the
            // text.
            ASSERT_EQ(sayi.size(), 3u);
            EXPECT_TRUE(std::all_of(sayi.begin(), sayi.end(), [](char c) { return c >= '0' && c <= '9'; }));
            // Together with the three digits this bounds numbers to 000 through 900, the same
            // range the pool test builds.
            EXPECT_LE(std::stoi(sayi), 900);
            // insert reports false for a number already seen in this run, so any repeat among the
            // 300 fails.
            EXPECT_TRUE(numbers.insert(sayi).second) << "number repeated: " << sayi;
            // shapeNumber gives -1 for text that is not a shape, as the text test below shows, so
            // the ASSERT catches that.
            const int shape = shapeNumber(soru.attribute("sekilno").value());
            ASSERT_GE(shape, 0);
            EXPECT_EQ(attr(soru, "sekilno"), std::to_string(shape)); // no leading zeros
            // previousShape starts at -1, which no shape equals, so the first question always
            // passes.
            EXPECT_NE(shape, previousShape);
            previousShape = shape;
            // A fresh run leaves every answer empty until recall writes one.
            EXPECT_EQ(attr(soru, "cevapno"), "");
            // Collected here and checked after the loop: sorted, they must equal 1 to 300, so each
            // recall position appears exactly once.
            recallOrder.push_back(soru.attribute("hatirlamapos").as_int());

            std::vector<int> shapes;
            std::vector<int> places;
            for (pugi::xml_node choice = soru.child("Siklar"); choice; choice = choice.next_sibling("Siklar")) {
                EXPECT_EQ(attributeNames(choice), (std::vector<std::string>{"sekilno", "optionpos"}));
                shapes.push_back(shapeNumber(choice.attribute("sekilno").value()));
                places.push_back(choice.attribute("optionpos").as_int());
            }
            // Choices are read in document order, so shapes[0] is the first Siklar node, which
            // must carry the question's own shape.
            ASSERT_EQ(shapes.size(), 6u);
            EXPECT_EQ(shapes[0], shape);
            EXPECT_EQ(std::set<int>(shapes.begin(), shapes.end()).size(), 6u);
            EXPECT_TRUE(std::none_of(shapes.begin(), shapes.end(), [](int s) { return s < 0; }));
            std::sort(places.begin(), places.end());
            // Sorted places must be exactly 1 to 6, so every choice takes its own box on screen.
            EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6}));
            // Counts the place of the first choice, the right shape, to check how the right answer
            // is spread over the six boxes.
            ++rightPlaceCount[static_cast<std::size_t>(soru.child("Siklar").attribute("optionpos").as_int())];
        }
        // With 300 questions over 6 places the even share is 50, so a floor of 20 flags a strong
        // bias without failing on normal spread.
        EXPECT_EQ(q, 300);
        std::sort(recallOrder.begin(), recallOrder.end());
        std::vector<int> oneTo300(300);
        std::iota(oneTo300.begin(), oneTo300.end(), 1);
        EXPECT_EQ(recallOrder, oneTo300);
        // The right shape is not kept to a few places (50 expected at each).
        for (int place = 1; place <= 6; ++place)
            EXPECT_GT(rightPlaceCount[static_cast<std::size_t>(place)], 20) << "place " << place;
    }
}

TEST_F(NumberShapeQuestions, ANewRunReplacesTheSkeletonOrAnEarlierRunAndKeepsTheCategoryAttributes)
{
    // The skeleton: 300 empty questions.
    generate(11);
    const std::string firstNumbers = attr(category().first_child(), "sayi");
    for (pugi::xml_node soru : category().children("Soru"))
        soru.attribute("cevapno").set_value("12");
    category().append_attribute("dogru").set_value("300");
    category().append_attribute("mem_time").set_value("123.46");

    // A second run on the same category must replace the earlier questions.
    generate(12);
    // Still exactly 300, so the second run replaced the questions and added none.
    EXPECT_EQ(std::distance(category().children("Soru").begin(), category().children("Soru").end()), 300);
    for (pugi::xml_node soru : category().children("Soru")) {
        EXPECT_EQ(attr(soru, "cevapno"), "");
        EXPECT_EQ(std::distance(soru.children("Siklar").begin(), soru.children("Siklar").end()), 6);
    }
    // Attributes on the category node itself survive the new run.
    EXPECT_EQ(attr(category(), "dogru"), "300");
    EXPECT_EQ(attr(category(), "mem_time"), "123.46");
}

// The pool is a row of fixed-width fields; rnd picks one character position and the whole field
// holding it is removed and returned. The cases fit an index of rnd times the pool length, rounded
// down: 0.34 × 9 = 3.06 gives index 3, the first character of field "001".
TEST(NumberShapePoolDraw, TakesTheWholeFieldThatHoldsTheDrawnCharacter)
{
    const struct {
        const char* pool;
        int width;
        double rnd;
        const char* drawn;
        const char* left;
    } cases[] = {
        {"000001002", 3, 0.0, "000", "001002"},          // first character
        {"000001002", 3, 0.12, "000", "001002"},         // position 2: the first field
        {"000001002", 3, 0.34, "001", "000002"},         // position 4: a field's first character
        {"000001002", 3, 0.5, "001", "000002"},          // position 5: its middle
        {"000001002", 3, 0.6, "001", "000002"},          // position 6: its last
        {"000001002", 3, 0.999999, "002", "000001"},     // the last character
        {"123456", 1, 0.0, "1", "23456"},
        {"123456", 1, 0.5, "4", "12356"},
        {"123456", 1, 0.99, "6", "12345"},
        {"7", 1, 0.3, "7", ""},
    };
    // Each case works on its own copy of the pool, so the remainder can be checked after the draw.
    for (const auto& c : cases) {
        std::string pool = c.pool;
        EXPECT_EQ(drawPoolField(pool, c.width, c.rnd), c.drawn) << c.pool << " rnd " << c.rnd;
        EXPECT_EQ(pool, c.left) << c.pool << " rnd " << c.rnd;
    }
}

TEST(NumberShapePoolDraw, NumberPoolGivesThreeDigitsFrom000To900)
{
    // Build the 901-field pool as the generator does and drain it.
    std::string pool;
    for (int n = 0; n <= 900; ++n)
        pool += QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')).toStdString();
    // 901 fields of 3 characters each make 2703.
    ASSERT_EQ(pool.size(), 2703u);
    std::set<std::string> drawn;
    // A fixed rnd still drains the pool, because each draw removes the field it takes.
    for (int i = 0; i < 901; ++i)
        drawn.insert(drawPoolField(pool, 3, 0.37));
    EXPECT_TRUE(pool.empty());
    // 901 distinct results mean no field was drawn twice or split across two draws.
    EXPECT_EQ(drawn.size(), 901u);
    EXPECT_EQ(*drawn.begin(), "000");
    EXPECT_TRUE(drawn.count("007"));
    EXPECT_EQ(*drawn.rbegin(), "900");
}

// Shape s sits at column s % 5 and row s / 5, on 400-pixel tiles on the large sheet and 150-pixel
// tiles on the small one. Shape 313 is column 3, row 62, so it sits at (1200, 24800) and (450,
// 9300).
TEST(NumberShapeTiles, FiveTilesARowOnBothSheets)
{
    const struct {
        int shape;
        QPoint large;
        QPoint small;
    } cases[] = {
        {0, {0, 0}, {0, 0}},
        {4, {1600, 0}, {600, 0}},
        {5, {0, 400}, {0, 150}},
        {13, {1200, 800}, {450, 300}},
        {310, {0, 24800}, {0, 9300}},
        {313, {1200, 24800}, {450, 9300}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shapeTile(c.shape, largeTileSize), QRect(c.large, QSize(400, 400))) << c.shape;
        EXPECT_EQ(shapeTile(c.shape, smallTileSize), QRect(c.small, QSize(150, 150))) << c.shape;
    }
    // Shapes run from 0 to 313; anything outside that range gives an empty rectangle.
    for (const int notAShape : {-1, 314, 1000})
        EXPECT_TRUE(shapeTile(notAShape, smallTileSize).isEmpty()) << notAShape;
}

// Only plain decimal text from 0 to 313 reads as a shape; empty, signed, mixed or out-of-range
// text gives -1.
TEST(NumberShapeShapeText, OnlyTheTextOfAShapeReadsAsOne)
{
    const struct {
        const char* text;
        int shape;
    } cases[] = {{"0", 0}, {"7", 7}, {"313", 313}, {"314", -1}, {"", -1}, {"-1", -1}, {"12a", -1}, {"1000", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(shapeNumber(c.text), c.shape) << '"' << c.text << '"';
}

// The memorization side looks questions up by sorupos, the recall side by hatirlamapos; both must
// agree with the node's own attributes.
TEST_F(NumberShapeQuestions, ItemsAreFoundByMemorizationAndRecallPosition)
{
    generate(5);
    const QuestionIndex found = index();
    // Both ends and the middle of the range are checked.
    for (int k : {1, 2, 150, 300}) {
        SCOPED_TRACE(k);
        const pugi::xml_node bySorupos = found.bySorupos(k);
        ASSERT_TRUE(bySorupos);
        EXPECT_EQ(attr(bySorupos, "sorupos"), std::to_string(k));
        const auto item = memorizationItem(found, k);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->number.toStdString(), attr(bySorupos, "sayi"));
        EXPECT_EQ(item->shape, bySorupos.attribute("sekilno").as_int());

        const auto question = recallQuestion(found, k);
        ASSERT_TRUE(question);
        EXPECT_EQ(attr(question->node, "hatirlamapos"), std::to_string(k));
        EXPECT_EQ(question->number.toStdString(), attr(question->node, "sayi"));
        // Each choice stands in the box of its place.
        for (pugi::xml_node choice : question->node.children("Siklar"))
            EXPECT_EQ(question->boxShapes[static_cast<std::size_t>(choice.attribute("optionpos").as_int() - 1)],
                      choice.attribute("sekilno").as_int());
    }
    // Positions outside 1 to 300 must find nothing on either side.
    for (int beyond : {0, 301, 302}) {
        EXPECT_FALSE(memorizationItem(found, beyond)) << beyond;
        EXPECT_FALSE(recallQuestion(found, beyond)) << beyond;
    }
}

} // namespace

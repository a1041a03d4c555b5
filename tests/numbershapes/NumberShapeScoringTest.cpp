/*
 * Checks the Number-Shape scoring functions against a fixture document of generated questions. It
 * covers counting right, wrong and empty answers and writing the counts as attributes, and
 * comparing an answer with its shape as text. It also covers mapping the 12 by 25 overview grid
 * onto question positions, cell colours and the detail panel. The helpers rewrite each question's
 * cevapno from its own sekilno, so every case sets the answers it needs before the scoring call
 * reads them. The last test puts the English captions into the application and clears them
 * afterwards.
 */
#include "categories/numbershapes/NumberShapeScoring.h"

#include "NumberShapeFixture.h"
#include "core/Languages.h"

using namespace talvendo;
using namespace talvendo::numbershapes;

namespace {

enum class Answer { None, Right, Wrong };

class NumberShapeScoring : public talvendo::testing::NumberShapeFixture {
protected:
    void SetUp() override { generate(9); }

    // Answers the questions in memorization order: `right` right ones, then
    // `wrong` wrong ones; the rest stay empty.
    void answer(int right, int wrong)
    {
        // Positions follow the Soru children in document order. answer(10, 40) makes positions 1
        // to 10 right, 11 to 50 wrong and 51 to 300 empty. Every question is rewritten, so each
        // call replaces the answers of the call before.
        int position = 0;
        for (pugi::xml_node soru : category().children("Soru")) {
            ++position;
            set(soru, position <= right ? Answer::Right : position <= right + wrong ? Answer::Wrong : Answer::None);
        }
    }
    static void set(pugi::xml_node soru, Answer a)
    {
        const int shape = soru.attribute("sekilno").as_int();
        switch (a) {
        case Answer::None: soru.attribute("cevapno").set_value(""); break;
        case Answer::Right: soru.attribute("cevapno").set_value(shape); break;
        // Adding one modulo shapeCount gives a shape other than the right one whenever there is
        // more than one shape.
        case Answer::Wrong: soru.attribute("cevapno").set_value((shape + 1) % shapeCount); break;
        }
    }
    std::array<std::string, 4> written() const
    {
        return {attr(category(), "dogru"), attr(category(), "yanlis"), attr(category(), "bos"),
                attr(category(), "toplampuan")};
    }
};

TEST_F(NumberShapeScoring, RightMinusWrongWithEmptyAnswersCountedApart)
{
    const struct {
        int right;
        int wrong;
        Tally tally;
        std::array<std::string, 4> attributes;
    } cases[] = {
        {300, 0, {300, 0, 0, 300}, {"300", "0", "0", "300"}},
        {0, 0, {0, 0, 300, 0}, {"0", "0", "300", "0"}},
        {0, 10, {0, 10, 290, -10}, {"0", "10", "290", "-10"}},
        {10, 40, {10, 40, 250, -30}, {"10", "40", "250", "-30"}},
        {0, 300, {0, 300, 0, -300}, {"0", "300", "0", "-300"}},
        {150, 150, {150, 150, 0, 0}, {"150", "150", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.right << " right, " << c.wrong << " wrong");
        answer(c.right, c.wrong);
        // The score is right minus wrong, with empty answers counted apart: 10 right and 40 wrong
        // give -30, and the other 250 are empty.
        EXPECT_EQ(ScoreAnswers(doc), c.tally);
        EXPECT_EQ(written(), c.attributes);
    }
    // The four attributes come in this order and nowhere else.
    std::vector<std::string> names;
    for (const pugi::xml_attribute& a : category().attributes())
        names.emplace_back(a.name());
    EXPECT_EQ(names, (std::vector<std::string>{"dogru", "yanlis", "bos", "toplampuan"}));
}

TEST_F(NumberShapeScoring, AnswersAreComparedAsText)
{
    const struct {
        const char* sekilno;
        const char* cevapno;
        Outcome outcome;
    } cases[] = {
        {"7", "7", Outcome::Right},   {"7", "", Outcome::Empty},   {"7", "8", Outcome::Wrong},
        {"7", "07", Outcome::Wrong},  {"7", "7 ", Outcome::Wrong}, {"0", "0", Outcome::Right},
        {"313", "313", Outcome::Right},
    };
    pugi::xml_node soru = category().child("Soru");
    for (const auto& c : cases) {
        // The strings are compared as they stand: "07" and "7 " are wrong against "7", while an
        // empty cevapno is empty whatever the shape.
        soru.attribute("sekilno").set_value(c.sekilno);
        soru.attribute("cevapno").set_value(c.cevapno);
        EXPECT_EQ(outcomeOf(soru), c.outcome) << c.sekilno << " / \"" << c.cevapno << '"';
    }
    // A null node counts as empty.
    EXPECT_EQ(outcomeOf(pugi::xml_node()), Outcome::Empty);
}

TEST_F(NumberShapeScoring, OverviewCellsTakeTheirQuestionsOutcomeColour)
{
    // Position 1 right, 2 wrong, 3 empty, 300 right.
    QuestionIndex found(category());
    set(found.bySorupos(1), Answer::Right);
    set(found.bySorupos(2), Answer::Wrong);
    set(found.bySorupos(300), Answer::Right);
    const struct {
        int row;
        int column;
        Colour colour;
    } cases[] = {
        {1, 1, {160, 221, 140}}, {1, 2, {255, 185, 185}}, {1, 3, {255, 255, 255}}, {12, 25, {160, 221, 140}},
    };
    // Cell (12, 25) stands for position 300 by the row-by-row mapping, so it takes the right
    // answer's colour, while (1, 3) keeps the empty one.
    for (const auto& c : cases)
        EXPECT_EQ(overviewCellColour(found, c.row, c.column), c.colour) << c.row << ", " << c.column;
}

TEST(NumberShapeOverview, CellsStandForTheirQuestionsRowByRow)
{
    const struct {
        int row;
        int column;
        int position;
    } cases[] = {
        {1, 1, 1}, {1, 25, 25}, {2, 1, 26}, {2, 2, 27}, {12, 1, 276}, {12, 25, 300},
        {0, 1, 0}, {1, 0, 0}, {13, 1, 0}, {1, 26, 0}, // the fixed cells and outside
    };
    // The position is (row - 1) * 25 + column for rows 1 to 12 and columns 1 to 25. Row 2, column
    // 2 gives 27, and row 12, column 25 gives 300. Row 0, column 0 and any cell past the grid give
    // 0.
    for (const auto& c : cases)
        EXPECT_EQ(overviewPosition(c.row, c.column), c.position) << c.row << ", " << c.column;

    EXPECT_EQ(overviewRowHeader(1), QStringLiteral("1 - 25"));
    EXPECT_EQ(overviewRowHeader(2), QStringLiteral("26 - 50"));
    EXPECT_EQ(overviewRowHeader(12), QStringLiteral("276 - 300"));
    // overviewHeaderRow(2) lists that row's 25 positions, 26 to 50, as text.
    const QStringList second = overviewHeaderRow(2);
    ASSERT_EQ(second.size(), 25);
    EXPECT_EQ(second.first(), QStringLiteral("26"));
    EXPECT_EQ(second.last(), QStringLiteral("50"));
    EXPECT_EQ(overviewHeaderRow(12).last(), QStringLiteral("300"));
}

TEST_F(NumberShapeScoring, TheDetailPanelShowsTheQuestionOfTheCurrentCell)
{
    QuestionIndex found(category());
    set(found.bySorupos(26), Answer::Wrong);
    set(found.bySorupos(27), Answer::Right);
    const auto shape = [&](int position) { return found.bySorupos(position).attribute("sekilno").as_int(); };
    const auto number = [&](int position) { return QString::fromUtf8(found.bySorupos(position).attribute("sayi").value()); };
    const struct {
        const char* name;
        int row;
        int column;
        int position;
        int chosen;
    } cases[] = {
        {"empty: the answer box stays blank", 1, 1, 1, -1},
        {"wrong: the chosen shape beside the right one", 2, 1, 26, (shape(26) + 1) % shapeCount},
        {"right", 2, 2, 27, shape(27)},
        {"the last", 12, 25, 300, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // chosenShape is -1 where the answer is empty. A wrong answer shows the shape set() chose,
        // one past the right one modulo shapeCount.
        const DetailContent detail = detailOf(found, c.row, c.column);
        EXPECT_EQ(detail.position, c.position);
        EXPECT_EQ(detail.positionText, QString::number(c.position));
        EXPECT_TRUE(detail.found);
        EXPECT_EQ(detail.number, number(c.position));
        EXPECT_EQ(detail.rightShape, shape(c.position));
        EXPECT_EQ(detail.chosenShape, c.chosen);
    }

    // A position the document lacks changes only the position box.
    category().remove_child(found.bySorupos(5));
    // The index is built again from the changed category. The missing position still shows its
    // number in the position box, while found turns false.
    const DetailContent missing = detailOf(QuestionIndex(category()), 1, 5);
    EXPECT_EQ(missing.positionText, QStringLiteral("5"));
    EXPECT_FALSE(missing.found);
}

TEST_F(NumberShapeScoring, TheScoreTableShowsTheScoreBesideTheThreeCounts)
{
    pugi::xml_document captions;
    // The English captions are placed in the application so that scoreTable can read its row
    // labels. They are reset at the end so later tests see none.
    const QByteArray text = languageDocumentText(Language::English);
    ASSERT_TRUE(captions.load_buffer(text.constData(), static_cast<std::size_t>(text.size())));
    app().languageText = captions.child("Talvendo").child("Text");

    const ScoreTable table = scoreTable({10, 40, 250, -30});
    // "SCORE" heads column 0, and the score fills the two cells below it, beside each caption and
    // its count.
    const ScoreTable expected{{
        {QStringLiteral("SCORE"), QStringLiteral("# of Correct Answers : "), QStringLiteral("10")},
        {QStringLiteral("-30"), QStringLiteral("# of Wrong Answers : "), QStringLiteral("40")},
        {QStringLiteral("-30"), QStringLiteral("# of Empty Answers : "), QStringLiteral("250")},
    }};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(table[r][c], expected[r][c]) << r << ", " << c;
    app().languageText = pugi::xml_node();
}

} // namespace

#include "categories/digits/DigitScoring.h"

#include "core/CompetitionDocument.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace talvendo;

namespace {

// What the competitor typed into a cell.
enum class Typed {
    Right,      // the memorized digit
    WrongDigit, // another digit
    Space,      // a blank character: typed, but not the digit
    Doubled,    // the digit twice
};

// Cells `from` to `to` of a line, all typed alike.
struct Typing {
    int line;
    int from;
    int to;
    Typed typed = Typed::Right;
};

struct LineScore {
    int dogru;
    int hatali;
    int puan;
};

struct Totals {
    int toplamdogru;
    int toplamhatali;
    int digerdogru;
    int digerhatali;
};

class DigitScoringTest : public ::testing::Test {
protected:
    // Memorized digits that vary along and down the table.
    void memorize(const DigitCategoryParams& p)
    {
        for (int r = 1; r <= p.rowCount; ++r)
            for (int c = 1; c <= p.digitsPerRow; ++c) {
                const std::string digit(1, static_cast<char>('0' + (r * 7 + c * 3) % p.alphabet));
                doc.cell(p.category, r, c).attribute("soru").set_value(digit.c_str());
                doc.cell(p.category, r, c).attribute("cevap").set_value("");
            }
    }
    void type(const DigitCategoryParams& p, const std::vector<Typing>& runs)
    {
        for (const Typing& run : runs)
            for (int c = run.from; c <= run.to; ++c) {
                pugi::xml_node cell = doc.cell(p.category, run.line, c);
                const char digit = cell.attribute("soru").value()[0];
                char cevap[3] = {digit, 0, 0};
                switch (run.typed) {
                case Typed::Right: break;
                case Typed::WrongDigit: cevap[0] = static_cast<char>('0' + (digit - '0' + 1) % p.alphabet); break;
                case Typed::Space: cevap[0] = ' '; break;
                case Typed::Doubled: cevap[1] = digit; break;
                }
                cell.attribute("cevap").set_value(cevap);
            }
    }
    int attribute(const pugi::xml_node& node, const char* name) const
    {
        const pugi::xml_attribute a = node.attribute(name);
        return a ? a.as_int(-1) : -1;
    }

    CompetitionDocument doc{QStringLiteral(".")};
};

TEST_F(DigitScoringTest, LinesAndTheLastTypedLineScoreAndCount)
{
    const DigitCategoryParams& nm = numbersMarathonParams();
    const DigitCategoryParams& bd = binaryDigitsParams();
    const struct {
        const char* name;
        const DigitCategoryParams& params;
        std::vector<Typing> typed;
        int total;
        std::map<int, LineScore> lines; // every other line: nothing typed
        Totals totals;
    } cases[] = {
        {"nothing typed", nm, {}, 0, {}, {0, 5000, 0, 5000}},
        {"two full lines, then 15 right", nm, {{1, 1, 40}, {2, 1, 40}, {3, 1, 15}}, 95,
         {{1, {40, 0, 40}}, {2, {40, 0, 40}}, {3, {15, 0, 15}}}, {95, 4905, 0, 4880}},
        {"two full lines, then 15 with one wrong", nm,
         {{1, 1, 40}, {2, 1, 40}, {3, 1, 15}, {3, 7, 7, Typed::WrongDigit}}, 88,
         {{1, {40, 0, 40}}, {2, {40, 0, 40}}, {3, {14, 1, 8}}}, {94, 4906, 0, 4881}},
        {"two full lines, then 16 with one wrong", nm,
         {{1, 1, 40}, {2, 1, 40}, {3, 1, 15}, {3, 16, 16, Typed::WrongDigit}}, 88,
         {{1, {40, 0, 40}}, {2, {40, 0, 40}}, {3, {15, 1, 8}}}, {95, 4905, 0, 4881}},
        {"cells 1-10 and 12 right, 11 empty", nm, {{1, 1, 10}, {1, 12, 12}}, 6, {{1, {11, 1, 6}}},
         {11, 4989, 0, 4961}},
        {"a full line, then one digit six lines further", nm, {{1, 1, 40}, {7, 1, 1}}, 41,
         {{1, {40, 0, 40}}, {7, {1, 0, 1}}}, {41, 4959, 0, 4920}},
        {"a single wrong digit", nm, {{1, 1, 1, Typed::WrongDigit}}, 1, {{1, {0, 1, 1}}}, {0, 5000, 0, 4961}},
        {"one empty cell in a line that is not the last", nm, {{1, 1, 19}, {1, 21, 40}, {2, 1, 40}}, 60,
         {{1, {39, 1, 20}}, {2, {40, 0, 40}}}, {79, 4921, 0, 4920}},
        {"the last line earns half in the line pass and keeps it", nm, {{1, 1, 39}}, 20, {{1, {39, 1, 20}}},
         {39, 4961, 0, 4960}},
        {"the last line full with three wrong texts keeps nothing", nm,
         {{1, 1, 40}, {2, 1, 40}, {2, 5, 5, Typed::Space}, {2, 6, 6, Typed::Doubled}, {2, 7, 7, Typed::WrongDigit}}, 40,
         {{1, {40, 0, 40}}, {2, {37, 3, 0}}}, {77, 4923, 0, 4923}},
        {"a blank typed as the only answer is wrong", nm, {{3, 4, 4, Typed::Space}}, 0, {{3, {0, 4, 0}}},
         {0, 5000, 0, 4964}},

        {"binary: nothing typed", bd, {}, 0, {}, {0, 5250, 0, 5250}},
        {"binary: two full lines, then 15 right", bd, {{1, 1, 30}, {2, 1, 30}, {3, 1, 15}}, 75,
         {{1, {30, 0, 30}}, {2, {30, 0, 30}}, {3, {15, 0, 15}}}, {75, 5175, 0, 5160}},
        {"binary: one wrong in a full line, then 16 with one wrong", bd,
         {{1, 1, 30}, {1, 30, 30, Typed::WrongDigit}, {2, 1, 16}, {2, 16, 16, Typed::WrongDigit}}, 23,
         {{1, {29, 1, 15}}, {2, {15, 1, 8}}}, {44, 5206, 0, 5191}},
        {"binary: a full line, then one digit six lines further", bd, {{1, 1, 30}, {7, 1, 1}}, 31,
         {{1, {30, 0, 30}}, {7, {1, 0, 1}}}, {31, 5219, 0, 5190}},
        {"binary: a single wrong digit", bd, {{1, 1, 1, Typed::WrongDigit}}, 1, {{1, {0, 1, 1}}}, {0, 5250, 0, 5221}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DigitCategoryParams& p = c.params;
        const int W = p.digitsPerRow;
        // A perfect run first: nothing of it may survive the next scoring.
        memorize(p);
        for (int r = 1; r <= p.rowCount; ++r)
            type(p, {{r, 1, W}});
        ASSERT_EQ(ScoreAnswers(p, doc), p.rowCount * W);

        memorize(p);
        type(p, c.typed);
        EXPECT_EQ(ScoreAnswers(p, doc), c.total);
        for (int r = 1; r <= p.rowCount; ++r) {
            const auto found = c.lines.find(r);
            const LineScore want = found != c.lines.end() ? found->second : LineScore{0, W, 0};
            const pugi::xml_node line = doc.slot(p.category, r);
            EXPECT_EQ(attribute(line, "dogru"), want.dogru) << "line " << r;
            EXPECT_EQ(attribute(line, "hatali"), want.hatali) << "line " << r;
            EXPECT_EQ(attribute(line, "puan"), want.puan) << "line " << r;
        }
        const pugi::xml_node category = doc.category(p.category);
        EXPECT_EQ(attribute(category, "toplamdogru"), c.totals.toplamdogru);
        EXPECT_EQ(attribute(category, "toplamhatali"), c.totals.toplamhatali);
        EXPECT_EQ(attribute(category, "digerdogru"), c.totals.digerdogru);
        EXPECT_EQ(attribute(category, "digerhatali"), c.totals.digerhatali);
        EXPECT_EQ(attribute(category, "toplampuan"), c.total);
        EXPECT_EQ(attribute(category, "toplamdogru") + attribute(category, "toplamhatali"), p.rowCount * W);
    }
}

TEST_F(DigitScoringTest, OneSlipInTheTypedPartEarnsHalfRoundedUp)
{
    const struct {
        const DigitCategoryParams& params;
        int typedCells;
        int wrongCell;
        int points;
    } cases[] = {
        {numbersMarathonParams(), 1, 1, 1},   {numbersMarathonParams(), 2, 1, 1},
        {numbersMarathonParams(), 3, 2, 2},   {numbersMarathonParams(), 15, 15, 8},
        {numbersMarathonParams(), 16, 1, 8},  {numbersMarathonParams(), 39, 20, 20},
        {binaryDigitsParams(), 1, 1, 1},      {binaryDigitsParams(), 17, 9, 9},
        {binaryDigitsParams(), 29, 29, 15},
    };
    for (const auto& c : cases) {
        const DigitCategoryParams& p = c.params;
        SCOPED_TRACE(std::string(p.element) + " typed " + std::to_string(c.typedCells) + " wrong at " +
                     std::to_string(c.wrongCell));
        memorize(p);
        type(p, {{5, 1, c.typedCells}, {5, c.wrongCell, c.wrongCell, Typed::WrongDigit}});
        EXPECT_EQ(ScoreAnswers(p, doc), c.points);
        EXPECT_EQ(attribute(doc.slot(p.category, 5), "puan"), c.points);
        EXPECT_EQ(attribute(doc.slot(p.category, 5), "dogru"), c.typedCells - 1);
        EXPECT_EQ(attribute(doc.slot(p.category, 5), "hatali"), 1);
    }
}

TEST_F(DigitScoringTest, AttributesAreWrittenInTheirOrder)
{
    const DigitCategoryParams& p = numbersMarathonParams();
    memorize(p);
    doc.category(p.category).append_attribute("mem_time").set_value("300");
    ScoreAnswers(p, doc);
    std::vector<std::string> names;
    for (const pugi::xml_attribute& a : doc.category(p.category).attributes())
        names.emplace_back(a.name());
    const std::vector<std::string> category{"mem_time", "toplamdogru", "toplamhatali", "digerdogru", "digerhatali",
                                            "toplampuan"};
    EXPECT_EQ(names, category);
    names.clear();
    for (const pugi::xml_attribute& a : doc.slot(p.category, 125).attributes())
        names.emplace_back(a.name());
    EXPECT_EQ(names, (std::vector<std::string>{"dogru", "hatali", "puan"}));
}

} // namespace

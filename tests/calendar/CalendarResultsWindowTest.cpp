/*
 * Tests CalendarResultsWindow as the CalendarStageTest fixture opens it from a document. The
 * record helper writes every CalendarDates slot, giving each a date text, a right day of n mod 7,
 * an answer and the category's used_time. The window is then checked through its score grid
 * gScore, its answer grid gSonuclar, its geometry and the FINISH button. FINISH must hand over to
 * the settings page and leave the document unchanged.
 */
#include "CalendarWindowFixture.h"

#include "core/Languages.h"
#include "stagekit/StageButton.h"

#include <QPixmap>
#include <map>

using namespace talvendo;
using talvendo::testing::CalendarStageTest;

namespace {

class CalendarResultsWindowTest : public CalendarStageTest {
protected:
    // 125 dates whose right day is n mod 7; every answer right except those
    // named: "w" a wrong day (the next one), "" none.
    void record(const std::map<int, const char*>& misses, const char* used = "45.5")
    {
        // Each slot is rewritten on every call, so one test can record several scenarios in a row.
        for (int n = 1; n <= calendarQuestionCount; ++n) {
            const pugi::xml_node slot = doc().slot(Category::CalendarDates, n);
            const QString right = QString::number(n % 7);
            QString given = right;
            if (const auto it = misses.find(n); it != misses.end())
                given = QLatin1String(it->second) == QLatin1String("w") ? QString::number((n + 1) % 7) : QString();
            // The day text is n % 28 + 1, so texts repeat across questions; the window does not
            // need them unique.
            xml::setAttribute(slot, "soru", QStringLiteral("%1-01-1900").arg(n % 28 + 1, 2, 10, QLatin1Char('0')));
            xml::setAttribute(slot, "dogrucevap", right);
            xml::setAttribute(slot, "cevap", given);
        }
        xml::setAttribute(doc().category(Category::CalendarDates), "used_time", QString::fromLatin1(used));
    }
    static QString shown(FlexGrid* g, int row, int col) { return g->Cell(CellProperty::TextDisplay, row, col).toString(); }
    static bool ticked(FlexGrid* g, int row, int col)
    {
        // A right answer is shown as a picture; a non-null pixmap in the cell counts as the tick.
        return !g->Cell(CellProperty::Picture, row, col).value<QPixmap>().isNull();
    }
};

TEST_F(CalendarResultsWindowTest, ScoreCountAndTime)
{
    struct Case {
        const char* what;
        std::map<int, const char*> misses;
        const char* used;
        const char* score;
        const char* correct;
        const char* time;
    };
    std::map<int, const char*> none;
    for (int n = 1; n <= calendarQuestionCount; ++n)
        none[n] = "";
    // The score counts right answers until the second miss, while the correct count covers all of
    // them. With misses at 3 and 70, questions 1, 2 and 4..69 give 68. A single miss never stops
    // the score.
    const Case cases[] = {
        {"all right", {}, "60", "125", "125", "60.00"},
        {"questions 3 and 70 wrong", {{3, "w"}, {70, "w"}}, "45.5", "68", "123", "45.50"},
        {"only question 5 wrong", {{5, "w"}}, "12.34", "124", "124", "12.34"},
        {"questions 1 and 2 wrong or empty", {{1, "w"}, {2, ""}}, "3", "0", "123", "3.00"},
        {"no answer at all", none, "0.5", "0", "0", "0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record(c.misses, c.used);
        CalendarResultsWindow* w = openResults();
        ASSERT_NE(w, nullptr);
        FlexGrid* s = w->gScore;
        EXPECT_EQ(s->TextMatrix(0, 0), QStringLiteral("SCORE"));
        // The score appears in rows 2 and 3 of column 0, and those two cells are merged into one.
        EXPECT_EQ(s->TextMatrix(2, 0), QString::fromLatin1(c.score));
        EXPECT_EQ(s->TextMatrix(3, 0), QString::fromLatin1(c.score));
        EXPECT_EQ(s->TextMatrix(1, 1), QStringLiteral("Used Time (sec.) : "));
        // The used time is shown with two decimals: "45.5" becomes "45.50".
        EXPECT_EQ(s->TextMatrix(1, 2), QString::fromLatin1(c.time));
        EXPECT_EQ(s->TextMatrix(2, 1), QStringLiteral("# of Correct Answers : "));
        EXPECT_EQ(s->TextMatrix(2, 2), QString::fromLatin1(c.correct));
        EXPECT_EQ(s->model().mergedRange(2, 0), (CellRange{2, 0, 3, 0}));
    }
}

// Every question in its band with its right day; the answer as a tick, "-"
// or the day given, in the chosen abbreviations.
TEST_F(CalendarResultsWindowTest, AnswerCellsInFiveBands)
{
    struct Case {
        const char* set01;
        LanguageId language;
        const char* days[7];
    };
    const Case cases[] = {
        {"1", Language::English, {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"}},
        {"2", Language::English, {"MO", "TU", "WE", "TH", "FR", "SA", "SU"}},
        {"2", Language::Turkish, {"PT", "SA", "ÇA", "PE", "CU", "CT", "PZ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set01) + " " + std::to_string(c.language));
        LoadLanguage(c.language);
        set("set01", c.set01);
        // Question 26 is wrong, 27 is empty and 125 is wrong; every other answer is right.
        record({{26, "w"}, {27, ""}, {125, "w"}});
        CalendarResultsWindow* w = openResults();
        ASSERT_NE(w, nullptr);
        FlexGrid* g = w->gSonuclar;
        // There is a header row plus 25 question rows, and five bands of four columns: number,
        // date, right day and answer.
        ASSERT_EQ(g->Rows(), 26);
        ASSERT_EQ(g->Cols(), 20);
        const auto day = [&c](int code) { return QString::fromUtf8(c.days[code]); };
        // Question 26 in row 1 of band 1, wrong: the day given.
        EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("26"));
        EXPECT_EQ(g->TextMatrix(1, 5), slotText(26, "soru"));
        // Band 2 starts at column 4, so 6 holds the right day and 7 the day given.
        EXPECT_EQ(shown(g, 1, 6), day(26 % 7));
        EXPECT_EQ(shown(g, 1, 7), day(27 % 7));
        EXPECT_FALSE(ticked(g, 1, 7));
        // 27 left empty: "-".
        EXPECT_EQ(shown(g, 2, 7), QStringLiteral("-"));
        // 125 in row 25 of band 4.
        EXPECT_EQ(g->TextMatrix(25, 16), QStringLiteral("125"));
        // Question 125 is the 25th of band 5, which starts at column 16.
        EXPECT_EQ(shown(g, 25, 18), day(125 % 7));
        EXPECT_EQ(shown(g, 25, 19), day(126 % 7));
        // A right answer: the tick and no text.
        EXPECT_TRUE(ticked(g, 1, 3));
        EXPECT_EQ(shown(g, 1, 3), QString());
        EXPECT_EQ(shown(g, 1, 2), day(1));
        // The header: one QUESTION over three columns per band, then ANSWER.
        EXPECT_EQ(g->TextMatrix(0, 8), caption("SettingsCaption4"));
        EXPECT_EQ(g->model().mergedRange(0, 9), (CellRange{0, 8, 0, 10}));
        EXPECT_EQ(g->TextMatrix(0, 11), caption("SettingsCaption5"));
    }
}

TEST_F(CalendarResultsWindowTest, LayoutAt1280By743)
{
    record({});
    CalendarResultsWindow* w = openResults();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->size(), QSize(1280, 743));
    EXPECT_EQ(w->gScore->geometry(), QRect(417, 35, 700, 136));
    EXPECT_EQ(w->btnFinish->geometry(), QRect(162, 121, 150, 50));
    EXPECT_EQ(w->gSonuclar->geometry(), QRect(162, 191, 955, 527));
    // The last row has the same 304-twip height that calendarResultsLayout gives for this window.
    EXPECT_EQ(w->gSonuclar->RowHeight(25), 304);
    // The five bands and the 26 rows fill the grid without scroll bars.
    EXPECT_EQ(w->gSonuclar->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->gSonuclar->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(CalendarResultsWindowTest, FinishReturnsToTheSettingsPageAndWritesNothing)
{
    record({{5, "w"}});
    CalendarResultsWindow* w = openResults();
    ASSERT_NE(w, nullptr);
    clickButton(w->btnFinish);
    EXPECT_TRUE(w->handedOver());
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::CalendarDates, Stage::SettingsScreen}}));
    // The wrong answer recorded for question 5, (5 + 1) % 7, stays as it was.
    EXPECT_EQ(slotText(5, "cevap"), QString::number(6 % 7));
    EXPECT_EQ(usedTime(), QStringLiteral("45.5"));
    // No total score attribute is added to the category.
    EXPECT_TRUE(doc().category(Category::CalendarDates).attribute("toplampuan").empty());
}

} // namespace

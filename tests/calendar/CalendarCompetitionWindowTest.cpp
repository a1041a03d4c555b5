#include "CalendarWindowFixture.h"

#include "core/Languages.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageButton.h"
#include "support/FakeStageHost.h"

#include <QDate>
#include <QFontMetricsF>
#include <QSet>

using namespace talvendo;
using talvendo::testing::CalendarStageTest;

namespace {

const QColor highlight(160, 221, 140);
const QColor numberBack(188, 156, 187);

class CalendarCompetitionWindowTest : public CalendarStageTest {
protected:
    static QColor back(FlexGrid* g, int row, int col)
    {
        return g->Cell(CellProperty::BackColor, row, col).value<QColor>();
    }
    static QString shown(FlexGrid* g, int row, int col) { return g->Cell(CellProperty::TextDisplay, row, col).toString(); }
    // Moves to a question with the arrow keys from question 1.
    static void goTo(CalendarCompetitionWindow* w, int question)
    {
        while (w->currentQuestion() < question)
            key(w, Qt::Key_Right);
        while (w->currentQuestion() > question)
            key(w, Qt::Key_Left);
    }
};

// The window draws 125 different dates into the document and shows them,
// numbered, in five bands of the overview grid; the answer columns show a
// stored code as its day.
TEST_F(CalendarCompetitionWindowTest, LoadsTheDatesIntoTheOverviewGrid)
{
    for (int n = 1; n <= calendarQuestionCount; ++n)
        xml::setAttribute(doc().slot(Category::CalendarDates, n), "cevap", QStringLiteral("2"));
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->gCevaplar;
    EXPECT_EQ(g->Rows(), 25);
    EXPECT_EQ(g->Cols(), 15);
    EXPECT_EQ(g->FontSize(), 12.0);
    const int widths[] = {510, 1800, 870};
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(g->ColWidth(c), widths[c % 3]) << c;

    QSet<QString> seen;
    for (int n = 1; n <= calendarQuestionCount; ++n) {
        const AnswerGridCell cell = answerGridCell(n);
        const QString soru = slotText(n, "soru");
        EXPECT_EQ(g->TextMatrix(cell.row, cell.numberColumn), QString::number(n));
        EXPECT_EQ(g->TextMatrix(cell.row, cell.dateColumn), soru) << n;
        EXPECT_TRUE(QDate::fromString(soru, QStringLiteral("dd-MM-yyyy")).isValid()) << soru.toStdString();
        EXPECT_EQ(slotText(n, "cevap"), QString()) << n;
        seen.insert(soru);
    }
    EXPECT_EQ(seen.size(), calendarQuestionCount);
    EXPECT_EQ(back(g, 24, 12), numberBack);

    g->setTextMatrix(3, 5, QStringLiteral("3"));
    g->setTextMatrix(4, 5, QStringLiteral("-1"));
    EXPECT_EQ(shown(g, 3, 5), QStringLiteral("THU"));
    EXPECT_EQ(shown(g, 4, 5).trimmed(), QString());
}

// A date format the settings page never offers (a hand-edited file) draws
// its dates at once, in the first format.
TEST_F(CalendarCompetitionWindowTest, UnofferedDateFormatGeneratesAtOnceAsTheFirst)
{
    for (const char* format : {"9", "x", "0"}) {
        set("set05", format);
        CalendarCompetitionWindow* w = openCompetition();
        ASSERT_NE(w, nullptr);
        for (int n = 1; n <= calendarQuestionCount; ++n)
            ASSERT_TRUE(QDate::fromString(w->dateOf(n), QStringLiteral("dd-MM-yyyy")).isValid())
                << format << ": " << w->dateOf(n).toStdString();
    }
}

TEST_F(CalendarCompetitionWindowTest, FormatsFollowTheLanguage)
{
    struct Case {
        LanguageId language;
        const char* set05;
        const char* pattern; // a QDate format, or null when the middle part is the month's caption
        const char* months;  // the month captions of the language
    };
    const Case cases[] = {
        {Language::English, "2", nullptr, "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"},
        {Language::Turkish, "6", nullptr, "Oca Şub Mar Nis May Haz Tem Ağu Eyl Eki Kas Ara"},
        {Language::ChineseTraditional, "2", "MM-dd-yyyy", nullptr},
        {Language::ChineseSimplified, "4", "yyyy-dd-MM", nullptr},
    };
    for (const Case& c : cases) {
        LoadLanguage(c.language);
        set("set05", c.set05);
        CalendarCompetitionWindow* w = openCompetition();
        ASSERT_NE(w, nullptr);
        for (int n = 1; n <= calendarQuestionCount; ++n) {
            const QString date = w->dateOf(n);
            if (c.pattern) {
                ASSERT_TRUE(QDate::fromString(date, QLatin1String(c.pattern)).isValid()) << date.toStdString();
                continue;
            }
            const QStringList parts = date.split(QLatin1Char('-'));
            ASSERT_EQ(parts.size(), 3) << date.toStdString();
            ASSERT_TRUE(QString::fromUtf8(c.months).split(QLatin1Char(' ')).contains(parts[1])) << date.toStdString();
        }
    }
}

// The figures of the designed screen: 1280 x 743 inside.
TEST_F(CalendarCompetitionWindowTest, LayoutAt1280By743)
{
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->size(), QSize(1280, 743));
    EXPECT_EQ(w->gCevaplar->geometry(), QRect(40, 69, 636, 659));
    for (int code = 0; code < 7; ++code)
        EXPECT_EQ(w->btnDates[static_cast<std::size_t>(code)]->geometry(), QRect(692 + 80 * code, 375, 77, 50)) << code;
    EXPECT_EQ(w->btnSkip->geometry(), QRect(870, 445, 200, 50));
    EXPECT_EQ(w->btnBack->geometry(), QRect(793, 682, 140, 50));
    EXPECT_EQ(w->btnFinish->geometry(), QRect(993, 682, 140, 50));
    EXPECT_EQ(w->pDatePanel->geometry(), QRect(696, 205, 549, 150));
    // Three bands show, the 25 rows without a vertical scroll bar.
    EXPECT_EQ(w->gCevaplar->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->gCevaplar->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w->gCevaplar->viewport()->width(), w->gCevaplar->colLeftPixels(9) - w->gCevaplar->colLeftPixels(0));
    EXPECT_GE(w->gCevaplar->viewport()->height(), w->gCevaplar->contentHeightPixels());
}

// On a main window that fills a 1024-pixel screen the grid is narrow and
// the buttons 60 wide.
TEST_F(CalendarCompetitionWindowTest, LayoutAt1024Wide)
{
    talvendo::testing::FakeStageHost host;
    host.ground.resize(1024, 743);
    host.ground.show();
    app().currentCategory = Category::CalendarDates;
    host.launchStageWindow(Category::CalendarDates, Stage::RecallOrCompetition);
    auto* w = qobject_cast<CalendarCompetitionWindow*>(host.open.data());
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->metrics.answerGridWidth, 504);
    EXPECT_EQ(w->gCevaplar->FontSize(), 10.0);
    EXPECT_EQ(w->gCevaplar->ColWidth(1), 1470);
    EXPECT_EQ(w->gCevaplar->geometry(), QRect(40, 69, 504, 659));
    EXPECT_EQ(w->btnDates[0]->geometry(), QRect(558, 375, 60, 50));
    EXPECT_EQ(w->btnDates[6]->geometry(), QRect(936, 375, 60, 50));
    EXPECT_EQ(w->pDatePanel->geometry(), QRect(562, 205, 430, 150));
    EXPECT_EQ(w->gCevaplar->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->currentQuestion(), 1);
    w->close();
    settle();
}

TEST_F(CalendarCompetitionWindowTest, ButtonRowStartsAtTheChosenDayAndStoresTheButtonsDay)
{
    struct Case {
        const char* set02;
        int order[7];
    };
    const Case cases[] = {
        {"1", {0, 1, 2, 3, 4, 5, 6}},
        {"4", {3, 4, 5, 6, 0, 1, 2}},
        {"7", {6, 0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        set("set02", c.set02);
        CalendarCompetitionWindow* w = openCompetition();
        ASSERT_NE(w, nullptr);
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(w->btnDates[static_cast<std::size_t>(c.order[p])]->x(), 692 + 80 * p) << c.set02 << " " << p;
        // The leftmost button answers its own day, whatever its place.
        clickButton(w->btnDates[static_cast<std::size_t>(c.order[0])]);
        EXPECT_EQ(answerCell(w, 1), QString::number(c.order[0])) << c.set02;
        EXPECT_EQ(w->currentQuestion(), 2);
        clickButton(w->btnSkip);
        EXPECT_EQ(answerCell(w, 2), QStringLiteral("-1"));
        EXPECT_EQ(w->currentQuestion(), 3);
    }
}

// Every key reaches the window, whichever control has the focus, and only
// the keys of the table act.
TEST_F(CalendarCompetitionWindowTest, KeyTable)
{
    struct Case {
        const char* set03;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* stored; // "" : nothing stored, question 1 stays
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const Case cases[] = {
        {"1", Qt::Key_0, none, "0"},   {"1", Qt::Key_7, none, "0"},   {"1", Qt::Key_1, none, "1"},
        {"1", Qt::Key_6, none, "6"},   {"1", Qt::Key_0, pad, "0"},    {"1", Qt::Key_7, pad, "0"},
        {"1", Qt::Key_4, pad, "4"},    {"7", Qt::Key_0, none, "6"},   {"7", Qt::Key_1, none, "0"},
        {"7", Qt::Key_7, pad, "6"},    {"4", Qt::Key_6, none, "2"},   {"1", Qt::Key_Return, none, "-1"},
        {"1", Qt::Key_Enter, pad, "-1"}, {"1", Qt::Key_8, none, ""},  {"1", Qt::Key_9, pad, ""},
        {"1", Qt::Key_Tab, none, ""},  {"1", Qt::Key_Escape, none, ""}, {"1", Qt::Key_A, none, ""},
        {"1", Qt::Key_Space, none, ""}, {"1", Qt::Key_Home, none, ""},
    };
    for (const Case& c : cases) {
        for (const char* target : {"window", "gCevaplar", "btnFinish"}) {
            const std::string where =
                std::string("set03 ") + c.set03 + " key " + std::to_string(c.key) + " on " + target;
            set("set03", c.set03);
            CalendarCompetitionWindow* w = openCompetition();
            ASSERT_NE(w, nullptr);
            QWidget* receiver = std::string(target) == "window" ? w : w->findChild<QWidget*>(QLatin1String(target));
            ASSERT_NE(receiver, nullptr) << where;
            key(receiver, c.key, c.modifiers);
            EXPECT_EQ(answerCell(w, 1), QString::fromLatin1(c.stored)) << where;
            EXPECT_EQ(w->currentQuestion(), *c.stored ? 2 : 1) << where;
            EXPECT_FALSE(w->handedOver()) << where;
        }
    }
}

// Skips come back only when no question is empty; an answer to a question
// reached with the arrows moves back to the lowest empty one; the arrows
// do not wrap; the highlight follows the question on show.
TEST_F(CalendarCompetitionWindowTest, NextQuestionRuleAndHighlight)
{
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->gCevaplar;
    EXPECT_EQ(w->currentQuestion(), 1);
    EXPECT_EQ(back(g, 0, 0), highlight);
    EXPECT_EQ(back(g, 0, 1), highlight);
    EXPECT_EQ(back(g, 0, 2), highlight);

    key(w, Qt::Key_Left);
    EXPECT_EQ(w->currentQuestion(), 1);
    key(w, Qt::Key_Return); // skip 1
    EXPECT_EQ(w->currentQuestion(), 2);
    EXPECT_EQ(back(g, 0, 0), numberBack);
    EXPECT_FALSE(g->Cell(CellProperty::BackColor, 0, 1).isValid());
    EXPECT_EQ(shown(g, 0, 2).trimmed(), QString());
    key(w, Qt::Key_Down);
    key(w, Qt::Key_Right); // question 4, with 2 and 3 still empty
    EXPECT_EQ(w->currentQuestion(), 4);
    key(w, Qt::Key_3);
    EXPECT_EQ(answerCell(w, 4), QStringLiteral("3"));
    EXPECT_EQ(shown(g, 3, 2), QStringLiteral("THU"));
    EXPECT_EQ(w->currentQuestion(), 2);

    // Every other question answered: the skipped question 1 comes back.
    for (int n = 2; n <= calendarQuestionCount; ++n)
        if (w->currentQuestion() != 1)
            key(w, Qt::Key_5);
    EXPECT_EQ(w->currentQuestion(), 1);
    goTo(w, 125);
    key(w, Qt::Key_Right);
    EXPECT_EQ(w->currentQuestion(), 125);
    EXPECT_EQ(back(g, 24, 12), highlight);
    EXPECT_FALSE(w->handedOver());
}

TEST_F(CalendarCompetitionWindowTest, HighlightOfTheNumberCellOnlyWithoutSet04)
{
    set("set04", "2");
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(back(w->gCevaplar, 0, 0), highlight);
    EXPECT_FALSE(w->gCevaplar->Cell(CellProperty::BackColor, 0, 1).isValid());
    EXPECT_FALSE(w->gCevaplar->Cell(CellProperty::BackColor, 0, 2).isValid());
}

// The view shows three bands and follows the question on show by whole
// bands; a scroll of the grid is snapped back to a band.
TEST_F(CalendarCompetitionWindowTest, ScrollFollowsTheQuestionByBands)
{
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->gCevaplar;
    goTo(w, 75);
    EXPECT_EQ(g->LeftCol(), 0);
    key(w, Qt::Key_Right);
    EXPECT_EQ(w->currentQuestion(), 76);
    EXPECT_EQ(g->LeftCol(), 3);
    key(w, Qt::Key_Left);
    EXPECT_EQ(g->LeftCol(), 0);
    goTo(w, 101);
    EXPECT_EQ(g->LeftCol(), 6);
    goTo(w, 90); // still in view
    EXPECT_EQ(g->LeftCol(), 6);

    const std::pair<int, int> scrolls[] = {{4, 3}, {2, 0}, {5, 3}, {6, 6}, {1, 0}};
    for (const auto& [to, snapped] : scrolls) {
        g->setLeftCol(to);
        EXPECT_EQ(g->LeftCol(), snapped) << to;
    }
}

// A click on any cell of a question's band row makes it current; the
// pointer is the grid's own over the dated rows.
TEST_F(CalendarCompetitionWindowTest, GridClickMakesAQuestionCurrent)
{
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->gCevaplar;
    const struct {
        int row;
        int col;
        int question;
    } cases[] = {{3, 4, 29}, {0, 8, 51}, {24, 3, 50}, {10, 0, 11}};
    for (const auto& c : cases) {
        const QPoint at = g->cellRect(c.row, c.col).center();
        QMouseEvent move(QEvent::MouseMove, at, g->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &move);
        EXPECT_EQ(g->MousePointer(), FlexPointer::Custom);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(w->currentQuestion(), c.question) << c.row << "," << c.col;
        EXPECT_EQ(back(g, c.row, c.col / 3 * 3), highlight);
    }
    // The grid only navigates: it neither answers nor takes the keys.
    EXPECT_EQ(answerCell(w, 11), QString());
    EXPECT_NE(QApplication::focusWidget(), g);
}

// The date is drawn in the largest size up to 48 points that leaves 10
// pixels to spare in the panel.
TEST_F(CalendarCompetitionWindowTest, DateFontFittedToThePanel)
{
    set("set05", "2");
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    for (int n = 1; n <= 10; ++n, key(w, Qt::Key_Right)) {
        const QString text = w->dateOf(w->currentQuestion());
        const int size = w->dateFontSize();
        const auto width = [&text](int points) {
            return static_cast<int>(QFontMetricsF(makeFont(QStringLiteral("Verdana"), points, QFont::Bold)).horizontalAdvance(text));
        };
        EXPECT_LE(size, 48);
        EXPECT_LT(width(size) + 10, w->pDatePanel->width()) << text.toStdString();
        if (size < 48) {
            EXPECT_GE(width(size + 1) + 10, w->pDatePanel->width()) << text.toStdString();
        }
    }
}

// The end of the time writes the answers and 60 seconds, and the results
// follow; a skip is written as no answer.
TEST_F(CalendarCompetitionWindowTest, TimeUpWritesTheAnswersAndSixtySeconds)
{
    xml::setAttribute(doc().category(Category::CalendarDates), "used_time", QStringLiteral("12"));
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_3);      // question 1
    key(w, Qt::Key_Return); // question 2 skipped; 3 never answered
    goTo(w, 125);
    key(w, Qt::Key_6);
    runTo(w, 60.6);
    ASSERT_TRUE(w->handedOver());
    EXPECT_EQ(slotText(1, "cevap"), QStringLiteral("3"));
    EXPECT_EQ(slotText(2, "cevap"), QString());
    EXPECT_EQ(slotText(3, "cevap"), QString());
    EXPECT_EQ(slotText(125, "cevap"), QStringLiteral("6"));
    EXPECT_EQ(usedTime(), QStringLiteral("60"));
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::CalendarDates, Stage::Results}}));
}

TEST_F(CalendarCompetitionWindowTest, FinishRecordsTheClocksTimeToTwoDecimals)
{
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_2);
    // The clock stands still while the box is open, so every tick behind it
    // reads the same time.
    tickAt(w, 23.25);
    whenBoxShows([](QMessageBox* box) {
        EXPECT_EQ(box->text(), QStringLiteral("Do you want to finish this stage?"));
        press(box, QMessageBox::Yes);
    });
    clickButton(w->btnFinish);
    ASSERT_TRUE(w->handedOver());
    EXPECT_EQ(usedTime(), QStringLiteral("22.75"));
    EXPECT_EQ(slotText(1, "cevap"), QStringLiteral("2"));
}

// Answering the last question without a weekday shows question 1 and asks
// to finish; after No, every further answer asks again.
TEST_F(CalendarCompetitionWindowTest, EveryQuestionAnsweredAsksToFinishAgainAndAgain)
{
    CalendarCompetitionWindow* w = openCompetition();
    ASSERT_NE(w, nullptr);
    for (int n = 1; n < calendarQuestionCount; ++n)
        key(w, Qt::Key_1);
    EXPECT_EQ(w->currentQuestion(), 125);
    int asked = 0;
    whenBoxShows([&asked](QMessageBox* box) {
        ++asked;
        press(box, QMessageBox::No);
    });
    key(w, Qt::Key_2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w->currentQuestion(), 1);
    EXPECT_FALSE(w->handedOver());
    EXPECT_EQ(w->gCevaplar->LeftCol(), 0);

    whenBoxShows([&asked](QMessageBox* box) {
        ++asked;
        press(box, QMessageBox::No);
    });
    key(w, Qt::Key_4); // question 1 again
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(answerCell(w, 1), QStringLiteral("4"));

    // A move asks nothing; a skip leaves a question to come back to.
    key(w, Qt::Key_Right);
    EXPECT_EQ(asked, 2);
    key(w, Qt::Key_Return);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(w->currentQuestion(), 2);

    whenBoxShows([&asked](QMessageBox* box) {
        ++asked;
        press(box, QMessageBox::Yes);
    });
    key(w, Qt::Key_0);
    EXPECT_EQ(asked, 3);
    ASSERT_TRUE(w->handedOver());
    EXPECT_EQ(slotText(1, "cevap"), QStringLiteral("4"));
    EXPECT_EQ(slotText(2, "cevap"), QStringLiteral("0"));
    EXPECT_EQ(slotText(125, "cevap"), QStringLiteral("2"));
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::CalendarDates, Stage::Results}}));
}

// The time runs out behind the BACK box: No (or the box's own time-out)
// ends the stage once with the results, Yes goes back and writes nothing.
TEST_F(CalendarCompetitionWindowTest, LimitBehindTheBackBox)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        CalendarCompetitionWindow* w = openCompetition();
        ASSERT_NE(w, nullptr);
        key(w, Qt::Key_1);
        runTo(w, 58.0);
        whenBoxShows([this, w, yes](QMessageBox* box) {
            runTo(w, 61.0);
            EXPECT_FALSE(w->handedOver());
            press(box, yes ? QMessageBox::Yes : QMessageBox::No);
        });
        clickButton(w->btnBack);
        ASSERT_TRUE(w->handedOver());
        if (yes) {
            EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::CalendarDates, Stage::SettingsScreen}}));
            EXPECT_EQ(slotText(1, "cevap"), QString());
        } else {
            EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{Category::CalendarDates, Stage::Results}}));
            EXPECT_EQ(slotText(1, "cevap"), QStringLiteral("1"));
            EXPECT_EQ(usedTime(), QStringLiteral("60"));
        }
        closeStages();
    }
}

} // namespace

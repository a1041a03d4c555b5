#include "digits/DigitFixture.h"

#include "categories/digits/DigitResultsWindow.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/gui/FlexGrid.h"
#include "stagekit/StageButton.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

using namespace talvendo;
using talvendo::testing::DigitStageTest;

namespace {

const QColor right(160, 221, 140);
const QColor wrong(255, 89, 89);
const QColor empty(255, 185, 185);
const QColor tint = digitColours::tint;

// Grid row of a line of the results grid: one page row before every 25 lines.
int rowOf(int line)
{
    return line + 1 + (line - 1) / 25;
}

class DigitResultsTest : public DigitStageTest {
protected:
    void setGroups(CategoryId category, const char* width, const char* height, const char* set02 = "1",
                   const char* set05 = "1")
    {
        set(category, "set01", width);
        set(category, "set03", height);
        set(category, "set02", set02);
        set(category, "set05", set05);
    }
    CompetitionDocument& doc() const { return *app().competitionDoc; }
    // The memorized digits and an empty recall.
    void memorize(CategoryId category)
    {
        const DigitCategoryParams& p = digitParams(category);
        for (int x = 1; x <= p.rowCount; ++x)
            for (int j = 1; j <= p.digitsPerRow; ++j) {
                const char digit[2] = {static_cast<char>('0' + (x * 3 + j) % p.alphabet), 0};
                doc().cell(category, x, j).attribute("soru").set_value(digit);
                doc().cell(category, x, j).attribute("cevap").set_value("");
            }
    }
    QString soru(CategoryId category, int line, int digit) const
    {
        return QString::fromUtf8(doc().cell(category, line, digit).attribute("soru").value());
    }
    void answer(CategoryId category, int line, int first, int last, bool correct = true)
    {
        const DigitCategoryParams& p = digitParams(category);
        for (int j = first; j <= last; ++j) {
            const int digit = soru(category, line, j).toInt();
            const std::string text(1, static_cast<char>('0' + (correct ? digit : (digit + 1) % p.alphabet)));
            doc().cell(category, line, j).attribute("cevap").set_value(text.c_str());
        }
    }
    void times(CategoryId category, const char* mem, const char* rec)
    {
        pugi::xml_node node = doc().category(category);
        for (const auto& [name, value] : {std::pair{"mem_time", mem}, std::pair{"rec_time", rec}}) {
            if (!node.attribute(name))
                node.append_attribute(name);
            node.attribute(name).set_value(value);
        }
    }
    DigitResultsWindow* open(CategoryId category)
    {
        auto* w = qobject_cast<DigitResultsWindow*>(openStage(category, Stage::Results));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static QString colour(const FlexGrid* g, int row, int col)
    {
        const QVariant v = g->Cell(CellProperty::BackColor, row, col);
        return v.isValid() ? v.value<QColor>().name() : QString();
    }
    static QString fore(const FlexGrid* g, int row, int col)
    {
        const QVariant v = g->Cell(CellProperty::ForeColor, row, col);
        return v.isValid() ? v.value<QColor>().name() : QString();
    }
    static void click(FlexGrid* g, int row, int col)
    {
        g->ShowCell(row, col);
        const QRect cell = g->cellRect(row, col);
        ASSERT_FALSE(cell.isEmpty()) << row << ',' << col;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(DigitResultsTest, CellsShowTheDigitOverTheAnswerInTheColoursOfTheScore)
{
    const struct {
        CategoryId category;
        const char* separator;
        const char* memTime;
        const char* recTime;
        const char* memShown;
        const char* recShown;
    } cases[] = {
        {Category::NumbersMarathon, ".", "300", "45.5", "300.00", "45.50"},
        {Category::BinaryDigits, ",", "83,4", "1234,57", "83,40", "1234,57"},
    };
    for (const auto& c : cases) {
        const CategoryId cat = c.category;
        const DigitCategoryParams& p = digitParams(cat);
        const int D = p.digitsPerRow;
        SCOPED_TRACE(p.element);
        app().decimalSeparator = QLatin1String(c.separator);
        memorize(cat);
        times(cat, c.memTime, c.recTime);
        answer(cat, 1, 1, D);            // full points
        answer(cat, 2, 1, D);
        answer(cat, 2, 5, 5, false);     // one wrong: half
        answer(cat, 26, 1, 15);          // the last typed line: 15 for its typed part
        const int total = D + D / 2 + 15;
        DigitResultsWindow* w = open(cat);
        ASSERT_NE(w, nullptr);
        FlexGrid* g = w->gSonuclar;
        EXPECT_EQ(w->totalScore, total);
        EXPECT_EQ(g->Rows(), p.gridRowsWithoutHeader() + 1);
        EXPECT_EQ(g->Cols(), D + 3);

        const struct {
            int line;
            int digit;
            QString answer;
            QColor back;
        } cells[] = {
            {1, 1, soru(cat, 1, 1), right},
            {1, D, soru(cat, 1, D), right},
            {2, 5, QString::number((soru(cat, 2, 5).toInt() + 1) % p.alphabet), wrong},
            {2, 6, soru(cat, 2, 6), right},
            {26, 15, soru(cat, 26, 15), right},
            {26, 16, QString(), empty},
            {p.rowCount, D, QString(), empty},
        };
        for (const auto& cell : cells) {
            const int r = rowOf(cell.line);
            const int col = cell.digit + 1;
            EXPECT_EQ(g->TextMatrix(r, col), soru(cat, cell.line, cell.digit) + QLatin1String("\r\n") + cell.answer)
                << "line " << cell.line << " digit " << cell.digit;
            EXPECT_EQ(colour(g, r, col), cell.back.name()) << "line " << cell.line << " digit " << cell.digit;
        }

        // Points beside every line, as the scoring wrote them, on the points colour.
        const std::vector<std::pair<int, QString>> points{
            {1, QString::number(D)}, {2, QString::number(D / 2)}, {3, QStringLiteral("0")},
            {26, QStringLiteral("15")}, {p.rowCount, QStringLiteral("0")}};
        for (const auto& [line, text] : points) {
            EXPECT_EQ(g->TextMatrix(rowOf(line), D + 2), text) << "line " << line;
            EXPECT_EQ(QString::fromUtf8(doc().slot(cat, line).attribute("puan").value()), text) << "line " << line;
            EXPECT_EQ(colour(g, rowOf(line), D + 2), w->pointsColour.name()) << "line " << line;
        }

        FlexGrid* s = w->gScore;
        const std::vector<std::tuple<int, int, QString>> score{
            {0, 0, QStringLiteral("SCORE")},
            {1, 0, QStringLiteral("SCORE")},
            {2, 0, QString::number(total)},
            {3, 0, QString::number(total)},
            {0, 1, QStringLiteral("Memorization Time (sec.) : ")},
            {3, 1, QStringLiteral("Recall Time (sec.) : ")},
            {1, 2, QLatin1String(c.memShown)},
            {2, 2, QLatin1String(c.recShown)},
        };
        for (const auto& [r, col, text] : score)
            EXPECT_EQ(s->TextMatrix(r, col), text) << r << ',' << col;
        // Each pair of rows shows as one cell; the times do not run together.
        EXPECT_EQ(s->model().mergedRange(1, 2), (CellRange{0, 2, 1, 2}));
        EXPECT_EQ(s->model().mergedRange(2, 0), (CellRange{2, 0, 3, 0}));
        EXPECT_EQ(s->Cell(CellProperty::FontSize, 2, 0).toDouble(), 42.0);
        EXPECT_EQ(fore(s, 3, 0), QColor(255, 0, 0).name());

        EXPECT_EQ(w->gAciklama->TextMatrix(0, 0),
                  QStringLiteral("Question is written at the top of the each cell and your answer at the bottom."));
    }
}

TEST_F(DigitResultsTest, NothingTypedShowsEveryCellEmptyAndNoPoints)
{
    memorize(Category::BinaryDigits);
    DigitResultsWindow* w = open(Category::BinaryDigits);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->totalScore, 0);
    EXPECT_EQ(w->gScore->TextMatrix(2, 0), QStringLiteral("0"));
    for (int line = 1; line <= 175; ++line) {
        const int r = rowOf(line);
        EXPECT_EQ(w->gSonuclar->TextMatrix(r, 32), QStringLiteral("0")) << line;
        for (int col = 2; col <= 31; ++col)
            ASSERT_EQ(colour(w->gSonuclar, r, col), empty.name()) << line << ',' << col;
    }
}

TEST_F(DigitResultsTest, HeaderRowBandColumnAndLineNumbersFollowTheSettings)
{
    const struct {
        const char* name;
        CategoryId category;
        const char* width;
        const char* height;
        const char* set02;
        const char* set05;
        bool headerShown;
        bool bandsShown;
        std::vector<std::tuple<int, int, const char*>> texts; // row, column, text
    } cases[] = {
        {"groups run on: no header numbers, lines 1 to 125", Category::NumbersMarathon, "3", "1", "2", "1", false, false,
         {{0, 2, ""}, {2, 1, "1"}, {28, 1, "26"}, {130, 1, "125"}}},
        {"groups cut at the line end", Category::NumbersMarathon, "3", "1", "1", "1", true, false,
         {{0, 2, "1"}, {0, 4, "1"}, {0, 5, "2"}, {0, 40, "13"}, {0, 41, "14"}, {0, 42, ""}, {28, 1, "1"}}},
        {"one-line groups number the lines per page", Category::NumbersMarathon, "4", "1", "1", "1", true, false,
         {{0, 5, "1"}, {0, 6, "2"}, {0, 41, "10"}, {26, 1, "25"}, {28, 1, "1"}, {130, 1, "25"}}},
        {"sequential numbers run on over the pages", Category::NumbersMarathon, "4", "1", "1", "2", true, false,
         {{28, 1, "26"}, {130, 1, "125"}}},
        {"two-line groups: bands in column 0, restarting per page", Category::NumbersMarathon, "4", "2", "1", "1",
         true, true, {{2, 0, "1"}, {3, 0, "1"}, {4, 0, "2"}, {26, 0, "13"}, {28, 0, "1"}, {28, 1, "26"}}},
        {"binary defaults", Category::BinaryDigits, "3", "1", "1", "1", true, false,
         {{0, 31, "10"}, {182, 1, "25"}}},
        {"binary groups run on", Category::BinaryDigits, "4", "2", "2", "1", false, false,
         {{0, 2, ""}, {182, 1, "175"}, {2, 0, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setGroups(c.category, c.width, c.height, c.set02, c.set05);
        memorize(c.category);
        DigitResultsWindow* w = open(c.category);
        ASSERT_NE(w, nullptr);
        FlexGrid* g = w->gSonuclar;
        EXPECT_EQ(g->FixedRows(), 1);
        EXPECT_EQ(g->RowHidden(0), !c.headerShown);
        EXPECT_EQ(g->ColHidden(0), !c.bandsShown);
        // The layout gives them room exactly when they show.
        EXPECT_EQ(g->RowHeight(0), c.headerShown ? 390 : 0);
        EXPECT_EQ(g->ColWidth(0), c.bandsShown ? 600 : 0);
        for (const auto& [r, col, text] : c.texts)
            EXPECT_EQ(g->TextMatrix(r, col), QString::fromUtf8(text)) << r << ',' << col;
    }
}

TEST_F(DigitResultsTest, PageRowsCarryTheCaptionUpToTheLastDigitColumn)
{
    const struct {
        CategoryId category;
        LanguageId language;
        int row;
        const char* caption;
        QColor text;
    } cases[] = {
        {Category::NumbersMarathon, Language::English, 1, "Page 1", QColor(75, 94, 79)},
        {Category::NumbersMarathon, Language::English, 105, "Page 5", QColor(75, 94, 79)},
        {Category::NumbersMarathon, Language::ChineseTraditional, 105, "第5頁", QColor(75, 94, 79)},
        {Category::BinaryDigits, Language::ChineseSimplified, 157, "第7页", QColor(0, 0, 128)},
        {Category::BinaryDigits, Language::Turkish, 27, "Sayfa 2", QColor(0, 0, 128)},
    };
    for (const auto& c : cases) {
        const int D = digitParams(c.category).digitsPerRow;
        SCOPED_TRACE(c.caption);
        LoadLanguage(c.language);
        memorize(c.category);
        DigitResultsWindow* w = open(c.category);
        ASSERT_NE(w, nullptr);
        FlexGrid* g = w->gSonuclar;
        for (int col = 1; col <= D + 1; ++col)
            EXPECT_EQ(g->TextMatrix(c.row, col), QString::fromUtf8(c.caption)) << col;
        EXPECT_EQ(g->TextMatrix(c.row, D + 2), QString());
        EXPECT_EQ(g->model().mergedRange(c.row, 10), (CellRange{c.row, 1, c.row, D + 1}));
        EXPECT_EQ(colour(g, c.row, 1), w->pageRowColour.name());
        EXPECT_EQ(colour(g, c.row, D + 1), w->pageRowColour.name());
        EXPECT_EQ(fore(g, c.row, 1), c.text.name());
        EXPECT_EQ(colour(g, c.row, D + 2), w->pointsColour.name()) << "the points column keeps its colour";
        EXPECT_EQ(colour(g, c.row + 2, 1), w->lineLabelColour.name());
    }
}

TEST_F(DigitResultsTest, TheCursorStaysOnTheDigitsAndTheHighlightFollowsItsGroup)
{
    // Numbers Marathon's defaults: groups of two digits, twenty a line.
    memorize(Category::NumbersMarathon);
    DigitResultsWindow* w = open(Category::NumbersMarathon);
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->gSonuclar;
    const auto groupAt = [](int row, int col) { return (row - 1 - (row - 1) / 26 - 1) * 20 + (col - 2) / 2 + 1; };
    EXPECT_FALSE(w->firstActivation());
    EXPECT_EQ(w->currentGroup, 1);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(colour(g, 0, 2), tint.name());
    EXPECT_EQ(colour(g, 0, 3), tint.name());
    EXPECT_EQ(colour(g, 2, 1), tint.name());
    EXPECT_EQ(colour(g, 2, 2), empty.name()) << "the digit cells keep the colours of the score";

    enum class Move { Up, Down, Click };
    const struct {
        const char* name;
        int fromRow, fromCol;
        Move move;
        int toRow, toCol; // clicks only
        int row, col;     // where the cursor ends
        bool keepsGroup;
    } cases[] = {
        {"Down from the last line of page 1 steps over the page row", 26, 9, Move::Down, 0, 0, 28, 9, false},
        {"Up from the first line of page 2 steps back", 28, 9, Move::Up, 0, 0, 26, 9, false},
        {"Up on line 1 stays on line 1", 2, 5, Move::Up, 0, 0, 2, 5, false},
        {"a click on a line number goes to the line's first digit", 10, 20, Move::Click, 40, 1, 40, 2, false},
        {"a click on a page row going up lands above it", 60, 7, Move::Click, 53, 7, 52, 7, false},
        {"a click on a page row going down lands below it", 40, 7, Move::Click, 53, 7, 54, 7, false},
        {"a click on the points keeps the highlight", 12, 30, Move::Click, 12, 42, 12, 42, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->Select(c.fromRow, c.fromCol);
        const int before = w->currentGroup;
        ASSERT_EQ(before, groupAt(c.fromRow, c.fromCol));
        const int beforeLabelRow = c.fromRow;
        switch (c.move) {
        case Move::Up: QTest::keyClick(g, Qt::Key_Up); break;
        case Move::Down: QTest::keyClick(g, Qt::Key_Down); break;
        case Move::Click: click(g, c.toRow, c.toCol); break;
        }
        EXPECT_EQ(g->Row(), c.row);
        EXPECT_EQ(g->Col(), c.col);
        const int group = c.keepsGroup ? before : groupAt(c.row, c.col);
        EXPECT_EQ(w->currentGroup, group);
        // Only the current group's header number and line label are tinted.
        const int headerCol = (group - 1) % 20 * 2 + 2;
        const int labelRow = c.keepsGroup ? beforeLabelRow : c.row;
        EXPECT_EQ(colour(g, 0, headerCol), tint.name());
        EXPECT_EQ(colour(g, 0, headerCol == 2 ? 4 : 2), QString());
        EXPECT_EQ(colour(g, labelRow, 1), tint.name());
        if (labelRow != c.fromRow) {
            EXPECT_EQ(colour(g, c.fromRow, 1), w->lineLabelColour.name());
        }
    }

    // A later activation changes nothing.
    g->Select(70, 11);
    const int group = w->currentGroup;
    w->Form_Activate();
    EXPECT_EQ(w->currentGroup, group);
    EXPECT_EQ(g->Row(), 70);
}

TEST_F(DigitResultsTest, EveryDigitIsAGroupWhenGroupsAreOneDigit)
{
    setGroups(Category::NumbersMarathon, "1", "1");
    memorize(Category::NumbersMarathon);
    DigitResultsWindow* w = open(Category::NumbersMarathon);
    ASSERT_NE(w, nullptr);
    const struct {
        int row, col, group;
    } cases[] = {{2, 3, 2}, {3, 2, 41}, {28, 2, 1001}, {130, 41, 5000}, {2, 2, 1}};
    for (const auto& c : cases) {
        w->gSonuclar->Select(c.row, c.col);
        EXPECT_EQ(w->currentGroup, c.group) << c.row << ',' << c.col;
        EXPECT_EQ(colour(w->gSonuclar, 0, c.col), tint.name()) << c.row << ',' << c.col;
    }
}

TEST_F(DigitResultsTest, FinishGoesBackToTheSettingsPage)
{
    memorize(Category::BinaryDigits);
    DigitResultsWindow* w = open(Category::BinaryDigits);
    ASSERT_NE(w, nullptr);
    clickButton(w->btnFinish);
    const std::vector<std::pair<int, int>> settingsPage{{Category::BinaryDigits, Stage::SettingsScreen}};
    EXPECT_EQ(visits, settingsPage);
    EXPECT_TRUE(w->handedOver());
}

TEST_F(DigitResultsTest, LayoutAtTheUsualSize)
{
    const struct {
        const char* name;
        CategoryId category;
        const char* width;
        const char* height;
        const char* set02;
        int digitWidth; // twips
        int rowHeight;  // twips
        QRect grid;
    } cases[] = {
        // 410 twips would need 1280.33 pixels with the band column (1240.33
        // without) against 1230: 395, a grid 1210.33 (1170.33) wide.
        {"NM bands", Category::NumbersMarathon, "4", "2", "1", 395, 575, {35, 253, 1210, 435}},
        {"NM header only", Category::NumbersMarathon, "2", "1", "1", 395, 575, {55, 253, 1170, 435}},
        {"NM neither", Category::NumbersMarathon, "3", "1", "2", 395, 628, {55, 243, 1170, 445}},
        // 546 twips: 1279 (1239) against 1230, so 531 and 1219 (1179).
        {"BD bands", Category::BinaryDigits, "3", "2", "1", 531, 575, {30, 253, 1219, 435}},
        {"BD header only", Category::BinaryDigits, "3", "1", "1", 531, 575, {50, 253, 1179, 435}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setGroups(c.category, c.width, c.height, c.set02);
        memorize(c.category);
        DigitResultsWindow* w = open(c.category);
        ASSERT_NE(w, nullptr);
        FlexGrid* g = w->gSonuclar;
        const int D = digitParams(c.category).digitsPerRow;
        ASSERT_EQ(w->size(), QSize(1280, 743));
        EXPECT_EQ(g->ColWidth(2), c.digitWidth);
        EXPECT_EQ(g->ColWidth(D + 1), c.digitWidth);
        EXPECT_EQ(g->ColWidth(1), 750);
        EXPECT_EQ(g->ColWidth(D + 2), 750);
        EXPECT_EQ(g->RowHeight(2), c.rowHeight);
        EXPECT_EQ(g->RowHeight(1), 390);
        EXPECT_EQ(g->RowHeight(27), 390);
        EXPECT_EQ(g->geometry(), c.grid);
        // The columns fill the grid beside the scroll bar: no sideways scrolling.
        EXPECT_EQ(g->contentWidthPixels() + 17, c.grid.width());
        EXPECT_EQ(w->gScore->geometry(), QRect(c.grid.x(), c.grid.y() - 156, 700, 136));
        EXPECT_EQ(w->btnFinish->geometry(), QRect(c.grid.right() + 1 - 150, c.grid.y() - 70, 150, 50));
        EXPECT_EQ(w->gAciklama->geometry().topLeft(), QPoint(25, c.grid.bottom() + 1 + 10));
        EXPECT_EQ(w->gAciklama->width(), 1230);
        EXPECT_GT(w->gAciklama->height(), 0);
    }
}

TEST_F(DigitResultsTest, AResizeLaysTheRowsOutAgain)
{
    memorize(Category::NumbersMarathon);
    DigitResultsWindow* w = open(Category::NumbersMarathon);
    ASSERT_NE(w, nullptr);
    w->resize(1000, 600);
    // 302 pixels for the grid: (302 - 26 - 26) / 10 x 15 = 375 twips, which
    // fits; the page rows and the header row get their heights back.
    EXPECT_EQ(w->gSonuclar->RowHeight(2), 375);
    EXPECT_EQ(w->gSonuclar->RowHeight(53), 390);
    EXPECT_EQ(w->gSonuclar->RowHeight(0), 390);
    // (1000 - 187) x 15 / 40 = 304.875: 305 twips would need 960.33 pixels
    // against 950, so 290.
    EXPECT_EQ(w->gSonuclar->ColWidth(2), 290);
    w->resize(1280, 743);
    EXPECT_EQ(w->gSonuclar->RowHeight(2), 575);
    EXPECT_EQ(w->gSonuclar->ColWidth(2), 395);
}

} // namespace

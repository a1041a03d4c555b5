#include "support/MainWindowFixture.h"

#include "core/CategorySettings.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/KitWindows.h"

#include <QTimer>

using namespace talvendo;
using talvendo::testing::MainWindowFixture;

namespace {

struct Cell {
    int row;
    int col;
    const char* text; // nullptr: a picture cell, not checked for text
    const char* data; // nullptr: no data
};

struct PageCase {
    CategoryId category;
    int rows;
    int cols;
    const char* editableCells;
    QRect grid; // at 1280 x 768
    int buttonTop;
    std::vector<Cell> cells;
};

class SettingsPagesTest : public MainWindowFixture {
protected:
    FlexGrid& grid() { return *main->gSettings; }
};

TEST_F(SettingsPagesTest, EachPageShowsTheDefaultsWhereTheyBelong)
{
    start();
    const PageCase pages[] = {
        {Category::SpeedCards, 7, 5, ",0;2,2;2,2;3,4;2,6;2,", {25, 459, 1230, 153}, 647,
         {{0, 2, "1", nullptr}, {2, 2, nullptr, "1"}, {4, 2, "Yes", "0"}, {6, 2, "60", nullptr}}},
        {Category::NumbersMarathon, 15, 5, ",0;2,4;2,8;2,10;2,12;2,14;2,0;3,", {25, 389, 1230, 280}, 689,
         {{0, 2, "2", nullptr}, {0, 3, "2", nullptr}, {2, 2, "ends in the current row(s)", "0"},
          {2, 3, "ends in the current row(s)", nullptr}, {4, 2, "1", nullptr}, {6, 2, "ends in the current page", "0"},
          {8, 2, "for each page separately", "0"}, {10, 2, "Yes", "0"}, {12, 2, "60", nullptr}, {14, 2, "60", nullptr}}},
        {Category::BinaryDigits, 15, 5, ",0;2,4;2,8;2,10;2,12;2,14;2,0;3,", {25, 389, 1230, 280}, 689,
         {{0, 2, "3", nullptr}, {0, 3, "3", nullptr}, {12, 2, "30", nullptr}}},
        {Category::NamesFaces, 5, 4, ",0;2,2;2,4;2,", {25, 494, 1230, 100}, 654,
         {{0, 2, "Yes", "0"}, {2, 2, "15", nullptr}, {4, 2, "60", nullptr}}},
        {Category::FlashNumbers, 5, 4, ",0;2,2;2,4;2,", {25, 474, 1230, 100}, 634,
         {{0, 2, "Yes", "0"}, {2, 2, "Yes", "0"}, {4, 2, "60", nullptr}}},
        {Category::FlashAnzan, 5, 4, ",0;2,2;2,4;2,", {25, 474, 1230, 100}, 634,
         {{0, 2, "Yes", "0"}, {2, 2, "Yes", "0"}, {4, 2, "60", nullptr}}},
        {Category::NumbersAndShapes, 5, 4, ",0;2,2;2,4;2,", {25, 474, 1230, 100}, 634,
         {{0, 2, "Yes", "0"}, {2, 2, "Yes", "0"}, {4, 2, "60", nullptr}}},
        {Category::SpokenNumbers, 5, 5, ",0;2,2;2,4;2,", {25, 474, 1230, 100}, 634,
         {{0, 2, "English", "0"}, {0, 3, "English", nullptr}, {2, 2, "Yes", "0"}, {4, 2, "60", nullptr}}},
        {Category::MentalSquareRoot, 3, 4, ",0;2,2;2,", {25, 494, 1230, 64}, 618,
         {{0, 2, "Yes", "0"}, {2, 2, "60", nullptr}}},
        {Category::MentalAddition, 7, 5, ",0;2,2;2,4;2,6;2,", {25, 484, 1230, 136}, 670,
         {{0, 2, "right to left", "0"}, {0, 3, "right to left", nullptr}, {2, 2, "1", nullptr}, {4, 2, "Yes", "0"},
          {6, 2, "60", nullptr}}},
        {Category::MentalMultiplication, 7, 6, ",0;2,2;2,2;3,4;2,6;2,", {25, 459, 1230, 153}, 647,
         {{0, 4, "right to left", nullptr}, {2, 2, nullptr, "1"}, {4, 2, "Yes", "0"}, {6, 2, "60", nullptr}}},
        {Category::MentalDivision, 5, 6, ",0;2,2;2,4;2,", {25, 459, 1230, 100}, 594,
         {{0, 2, "right to left", "0"}, {2, 2, "Yes", "0"}, {4, 2, "60", nullptr}}},
        {Category::CalendarDates, 13, 6, ",0;2,2;2,4;2,6;2,8;2,10;2,12;2,", {25, 389, 1230, 244}, 663,
         {{0, 4, "MON-TUE-WED-THU-FRI-SAT-SUN", nullptr}, {0, 2, "MON-TUE-WED-THU-FRI-SAT-SUN", "0"},
          {2, 3, "MONDAY", nullptr}, {4, 2, "MONDAY", "0"}, {6, 2, "Yes", "0"}, {8, 2, "18-05-1972", "0"},
          {10, 2, "Yes", "0"}, {12, 2, "60", nullptr}}},
    };
    for (const PageCase& page : pages) {
        SCOPED_TRACE(categoryName(page.category));
        openPage(page.category);
        EXPECT_EQ(grid().Rows(), page.rows);
        EXPECT_EQ(grid().Cols(), page.cols);
        EXPECT_EQ(main->editableCells, QString::fromLatin1(page.editableCells));
        EXPECT_EQ(grid().geometry(), page.grid);
        EXPECT_EQ(main->btnControl01->geometry(), QRect(300, page.buttonTop, 180, 50));
        EXPECT_EQ(main->btnControl03->geometry(), QRect(540, page.buttonTop, 200, 50));
        EXPECT_EQ(main->btnControl02->geometry(), QRect(800, page.buttonTop, 180, 50));
        for (const Cell& c : page.cells) {
            if (c.text) {
                EXPECT_EQ(grid().TextMatrix(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
            }
            const QString data = grid().Cell(CellProperty::Data, c.row, c.col).toString();
            EXPECT_EQ(data, c.data ? QString::fromLatin1(c.data) : QString()) << "data of " << c.row << "," << c.col;
        }
        EXPECT_EQ(grid().TextMatrix(0, 1), QStringLiteral(":"));
        EXPECT_EQ(grid().Row(), 0);
        EXPECT_EQ(grid().Col(), 2);
        EXPECT_FALSE(grid().ComboList().isEmpty()) << "(0, 2) holds its list";
        EXPECT_TRUE(grid().hasFocus());
    }
}

TEST_F(SettingsPagesTest, StoredValuesOutsideTheEntries)
{
    start();
    auto root = app().settingsDoc->child("Ayarlar");
    auto set = [&](const char* element, const char* attribute, const char* value) {
        xml::setAttribute(root.child(element), attribute, std::string_view(value));
    };
    set("CalendarDates", "set02", "8");
    set("CalendarDates", "set04", "3");
    openPage(Category::CalendarDates);
    EXPECT_EQ(grid().TextMatrix(2, 2), QString());
    EXPECT_EQ(grid().TextMatrix(2, 3), QString());
    EXPECT_EQ(grid().Cell(CellProperty::Data, 2, 2).toString(), QStringLiteral("7"));
    EXPECT_EQ(grid().TextMatrix(6, 2), QString());
    EXPECT_EQ(grid().Cell(CellProperty::Data, 6, 2).toString(), QStringLiteral("2"));

    set("MentalAddition", "set01", "5");
    openPage(Category::MentalAddition);
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("left to right"));
    EXPECT_EQ(grid().Cell(CellProperty::Data, 0, 2).toString(), QStringLiteral("4"));

    set("SpokenNumbers", "set01", "2");
    openPage(Category::SpokenNumbers);
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("Turkish"));

    set("MentalMultiplication", "set02", "01");
    openPage(Category::MentalMultiplication);
    EXPECT_EQ(grid().Cell(CellProperty::Data, 2, 2).toString(), QStringLiteral("2")) << "only \"1\" is the first format";

    set("NumbersMarathon", "set01", "7");
    openPage(Category::NumbersMarathon);
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("7")) << "a number outside the list is shown as stored";

    // A width the page cannot compute with is shown as the default.
    set("NumbersMarathon", "set01", "0");
    openPage(Category::NumbersMarathon);
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("2"));

    root.child("NamesFaces").remove_attribute("set02");
    openPage(Category::NamesFaces);
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("15"));
    EXPECT_EQ(grid().TextMatrix(4, 2), QStringLiteral("60"));
}

TEST_F(SettingsPagesTest, TheDateFormatsFollowTheLanguage)
{
    start();
    xml::setAttribute(app().settingsDoc->child("Ayarlar").child("CalendarDates"), "set05", std::string_view("2"));
    openPage(Category::CalendarDates);
    EXPECT_EQ(grid().TextMatrix(8, 2), QStringLiteral("18-May-1972"));
    EXPECT_EQ(grid().Cell(CellProperty::Data, 8, 2).toString(), QStringLiteral("1"));
    grid().Select(8, 2);
    EXPECT_EQ(grid().ComboList().count(QLatin1Char('|')), 7) << "eight formats";

    LoadLanguage(Language::ChineseTraditional);
    openPage(Category::CalendarDates);
    EXPECT_EQ(grid().TextMatrix(8, 2), QStringLiteral("05-18-1972"));
    EXPECT_EQ(grid().Cell(CellProperty::Data, 8, 2).toString(), QStringLiteral("1"));
    grid().Select(8, 2);
    EXPECT_EQ(grid().ComboList().count(QLatin1Char('|')), 3) << "four formats";

    xml::setAttribute(app().settingsDoc->child("Ayarlar").child("CalendarDates"), "set05", std::string_view("6"));
    openPage(Category::CalendarDates);
    EXPECT_EQ(grid().TextMatrix(8, 2), QStringLiteral("18-05-1972"));
    EXPECT_EQ(grid().Cell(CellProperty::Data, 8, 2).toString(), QStringLiteral("0"));
}

TEST_F(SettingsPagesTest, LateElementsAreAddedOnceWhenTheirScreenIsBuilt)
{
    QFile file(folder.filePath(QStringLiteral("settings.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Ayarlar language=\"1\"/>");
    file.close();
    start();
    EXPECT_FALSE(app().settingsDoc->child("Ayarlar").child("FlashAnzan"));
    openPage(Category::FlashAnzan);
    pugi::xml_document saved;
    ASSERT_TRUE(xml::loadFile(saved, folder.filePath(QStringLiteral("settings.xml"))));
    EXPECT_STREQ(saved.child("Ayarlar").child("FlashAnzan").attribute("set03").value(), "60");
    EXPECT_EQ(grid().TextMatrix(4, 2), QStringLiteral("60"));
}

} // namespace

namespace {

// A hand-edited value reads the same on the settings page, in the countdown
// and in the stage window: the page shows the clock setting as Yes exactly
// when the window shows its clock, and the countdown runs the concentration
// seconds the one reader gives.
TEST_F(SettingsPagesTest, AHandEditedValueReadsTheSameEverywhere)
{
    start();
    auto element = app().settingsDoc->child("Ayarlar").child("MentalSquareRoot");
    const StageWindowFacts& facts = *stageWindowFacts(Category::MentalSquareRoot, Stage::RecallOrCompetition);
    for (const char* text : {"1", " 1", "01", "1.0", "2", "", "abc", "1e9", "-1"}) {
        xml::setAttribute(element, "set01", std::string_view(text));
        xml::setAttribute(element, "set02", std::string_view(text));
        openPage(Category::MentalSquareRoot);
        const bool pageSaysYes = grid().TextMatrix(0, 2) == caption("SettingsCaption26");
        KitStageWindow window(facts, nullptr);
        EXPECT_EQ(pageSaysYes, window.clock().showClock) << '"' << text << '"';

        xml::setAttribute(element, "set02", std::string_view(text == std::string("1") ? "30" : text));
        app().stageCode = Stage::Concentration;
        main->ekranObjeleriAyarla();
        EXPECT_EQ(main->countdownSeconds, validatedSetting(Category::MentalSquareRoot, "set02")) << '"' << text << '"';
        main->trmSure->stop();
    }
}

} // namespace

namespace {

// Everything a cell of the page is drawn with, and the page as drawn.
struct PageLook {
    QStringList cells;
    QImage image;
};

PageLook lookOf(FlexGrid& g)
{
    PageLook look;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            look.cells << QStringLiteral("(%1,%2) \"%3\" font %4 %5 %6 back %7 fore %8 style %9 align %10 picture %11")
                              .arg(r)
                              .arg(c)
                              .arg(g.TextMatrix(r, c))
                              .arg(g.cellFont(r, c).pixelSize())
                              .arg(g.cellFont(r, c).bold())
                              .arg(g.cellFont(r, c).underline())
                              .arg(g.Cell(CellProperty::BackColor, r, c).value<QColor>().name())
                              .arg(g.Cell(CellProperty::ForeColor, r, c).value<QColor>().name())
                              .arg(g.Cell(CellProperty::TextStyle, r, c).toInt())
                              .arg(g.Cell(CellProperty::Alignment, r, c).toInt())
                              .arg(g.Cell(CellProperty::Picture, r, c).isValid());
    look.image = g.viewport()->grab().toImage();
    return look;
}

class PageAfterPageTest : public MainWindowFixture, public ::testing::WithParamInterface<CategoryId> {
protected:
    // A new run of the program on the same settings file: a grid that has
    // drawn nothing yet.
    void restart()
    {
        main.reset();
        backdrop.reset();
        resetAppState();
        initSharedState(QStringLiteral("."));
        setUpProgram(windows);
        start();
    }
};

// A page looks the same whichever pages were shown before it: nothing of
// their fonts, colours, styles or alignments stays behind.
TEST_P(PageAfterPageTest, APageBuiltAfterOthersLooksAsBuiltFirst)
{
    const CategoryId page = GetParam();
    start();
    for (CategoryId other = Category::first; other <= Category::last; ++other) {
        if (other == page)
            continue;
        openPage(other);
        main->gSettings->viewport()->grab(); // drawn, as the competitor sees it
    }
    openPage(page);
    const PageLook after = lookOf(*main->gSettings);
    restart();
    openPage(page);
    const PageLook first = lookOf(*main->gSettings);
    EXPECT_EQ(after.cells, first.cells);
    EXPECT_TRUE(after.image == first.image) << "drawn differently after the other pages";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageAfterPageTest,
                         ::testing::Range<CategoryId>(Category::first, static_cast<CategoryId>(Category::last + 1)),
                         [](const ::testing::TestParamInfo<CategoryId>& info) {
                             return std::string(categoryName(info.param));
                         });

} // namespace

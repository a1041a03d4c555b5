#include "support/MainWindowFixture.h"

#include "core/CategorySettings.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "categories/calculation/CalculationParams.h"
#include "categories/calendar/CalendarSettings.h"
#include "categories/cards/CardSettings.h"
#include "categories/digits/DigitCategory.h"
#include "categories/flash/FlashCategory.h"
#include "stagekit/KitWindows.h"
#include "stagekit/StageWindowTable.h"

#include <QTimer>
#include <functional>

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

// A stored value the page does not offer is shown as the program reads it:
// the default, or for a Yes/No or a "first only when 1" choice the second.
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
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("MONDAY"));
    EXPECT_EQ(grid().TextMatrix(2, 3), QStringLiteral("MONDAY"));
    EXPECT_EQ(grid().Cell(CellProperty::Data, 2, 2).toString(), QStringLiteral("0"));
    EXPECT_EQ(grid().TextMatrix(6, 2), QStringLiteral("No"));
    EXPECT_EQ(grid().Cell(CellProperty::Data, 6, 2).toString(), QStringLiteral("1"));

    set("MentalAddition", "set01", "5");
    openPage(Category::MentalAddition);
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("left to right"));
    EXPECT_EQ(grid().Cell(CellProperty::Data, 0, 2).toString(), QStringLiteral("1"));

    set("SpokenNumbers", "set01", "2");
    openPage(Category::SpokenNumbers);
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("Turkish"));

    set("MentalMultiplication", "set02", "01");
    openPage(Category::MentalMultiplication);
    EXPECT_EQ(grid().Cell(CellProperty::Data, 2, 2).toString(), QStringLiteral("1")) << "\"01\" is the number 1";

    set("NumbersMarathon", "set01", "7");
    openPage(Category::NumbersMarathon);
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("2")) << "a number outside the list is shown as the default";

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

// What the competition does with a setting, read as the stage windows and
// the countdown read it, as text.
using Reading = std::function<QString()>;

QString number(int value)
{
    return QString::number(value);
}

Reading clockShown(CategoryId category)
{
    return [category] {
        KitStageWindow window(*stageWindowFacts(category, isMemoryCategory(category) ? Stage::Memorization
                                                                                    : Stage::RecallOrCompetition),
                              nullptr);
        return number(window.clock().showClock);
    };
}

Reading countdownSeconds(CategoryId category)
{
    return [category] { return number(validatedSetting(category, concentrationAttribute(category))); };
}

Reading cards(int cards::CardSettings::*field)
{
    return [field] { return number(cards::readCardSettings(categorySettings(Category::SpeedCards)).*field); };
}

template <typename Field>
Reading digits(CategoryId category, Field DigitSettings::*field)
{
    return [category, field] {
        const DigitSettings s = readDigitSettings(digitParams(category), categorySettings(category));
        if constexpr (std::is_same_v<Field, std::vector<int>>) {
            QStringList runs;
            for (const int run : s.*field)
                runs << number(run);
            return runs.join(QLatin1Char('-'));
        } else {
            return number(s.*field);
        }
    };
}

template <typename Field>
Reading calculation(CategoryId category, Field CalculationSettings::*field)
{
    return [category, field] { return number(readCalculationSettings(category, categorySettings(category)).*field); };
}

template <typename Field>
Reading calendar(Field CalendarSettings::*field)
{
    return [field] {
        return number(readCalendarSettings(categorySettings(Category::CalendarDates), app().languageIndex).*field);
    };
}

Reading memorizationSeconds(CategoryId category)
{
    return [category] { return number(stageWindowFacts(category, Stage::Memorization)->limitFromSettings()); };
}

// A hand-edited value is shown on the page as the competition will use it,
// START stores what is shown, and the competition then does exactly what it
// would have done with the hand-edited value.
TEST_F(SettingsPagesTest, TheCompetitionDoesWhatThePageShows)
{
    const char* const hugeNegative = "-2147483648";
    const char* const hugePositive = "99999999999";
    const struct Case {
        CategoryId category;
        const char* attribute;
        const char* handEdited;
        int row;
        int col;
        const char* shown; // null: a picture row, whose data is what START stores
        const char* stored;
        Reading used;
    } cases[] = {
        // Numbers.
        {Category::SpeedCards, "set01", hugeNegative, 0, 2, "1", "1", cards(&cards::CardSettings::cardsPerPage)},
        {Category::SpeedCards, "set01", "2147483647", 0, 2, "1", "1", cards(&cards::CardSettings::cardsPerPage)},
        {Category::SpeedCards, "set01", "abc", 0, 2, "1", "1", cards(&cards::CardSettings::cardsPerPage)},
        {Category::SpeedCards, "set01", "7", 0, 2, "1", "1", cards(&cards::CardSettings::cardsPerPage)},
        {Category::SpeedCards, "set01", " 3", 0, 2, "3", "3", cards(&cards::CardSettings::cardsPerPage)},
        {Category::SpeedCards, "set04", hugePositive, 6, 2, "60", "60", countdownSeconds(Category::SpeedCards)},
        {Category::SpeedCards, "set04", hugeNegative, 6, 2, "60", "60", countdownSeconds(Category::SpeedCards)},
        {Category::SpeedCards, "set04", "7", 6, 2, "60", "60", countdownSeconds(Category::SpeedCards)},
        {Category::SpeedCards, "set04", "15", 6, 2, "15", "15", countdownSeconds(Category::SpeedCards)},
        {Category::NumbersMarathon, "set01", hugeNegative, 0, 2, "2", "2", digits(Category::NumbersMarathon, &DigitSettings::blockWidth)},
        {Category::NumbersMarathon, "set07", "7", 12, 2, "60", "60", memorizationSeconds(Category::NumbersMarathon)},
        {Category::NamesFaces, "set02", "abc", 2, 2, "15", "15", memorizationSeconds(Category::NamesFaces)},
        {Category::NamesFaces, "set03", hugePositive, 4, 2, "60", "60", countdownSeconds(Category::NamesFaces)},
        // Choices.
        {Category::NumbersMarathon, "set02", "abc", 2, 2, "overflows to the next row(s)", "2",
         digits(Category::NumbersMarathon, &DigitSettings::rowEnds)},
        {Category::NumbersMarathon, "set02", hugeNegative, 2, 3, "overflows to the next row(s)", "2",
         digits(Category::NumbersMarathon, &DigitSettings::rowEnds)},
        {Category::NumbersMarathon, "set05", "3", 8, 2, "for each page separately", "1",
         digits(Category::NumbersMarathon, &DigitSettings::sequentialNumbers)},
        {Category::NumbersMarathon, "set05", hugePositive, 8, 2, "for each page separately", "1",
         digits(Category::NumbersMarathon, &DigitSettings::sequentialNumbers)},
        {Category::SpokenNumbers, "set01", "3", 0, 3, "English", "1", [] { return number(static_cast<int>(spokenVoice())); }},
        {Category::SpokenNumbers, "set01", "abc", 0, 2, "English", "1", [] { return number(static_cast<int>(spokenVoice())); }},
        {Category::MentalAddition, "set01", "01", 0, 3, "left to right", "2",
         calculation(Category::MentalAddition, &CalculationSettings::rightToLeft)},
        {Category::MentalAddition, "set01", hugeNegative, 0, 2, "left to right", "2",
         calculation(Category::MentalAddition, &CalculationSettings::rightToLeft)},
        {Category::CalendarDates, "set01", "3", 0, 4, "MON-TUE-WED-THU-FRI-SAT-SUN", "1", calendar(&CalendarSettings::dayAbbrevSet)},
        {Category::CalendarDates, "set02", "8", 2, 3, "MONDAY", "1", calendar(&CalendarSettings::firstButtonDay)},
        {Category::CalendarDates, "set03", hugeNegative, 4, 2, "MONDAY", "1", calendar(&CalendarSettings::keyZeroDay)},
        {Category::CalendarDates, "set03", "abc", 4, 2, "MONDAY", "1", calendar(&CalendarSettings::keyZeroDay)},
        {Category::CalendarDates, "set03", "7", 4, 2, "SUNDAY", "7", calendar(&CalendarSettings::keyZeroDay)},
        {Category::CalendarDates, "set05", "9", 8, 2, "18-05-1972", "1", calendar(&CalendarSettings::dateFormat)},
        {Category::CalendarDates, "set05", hugePositive, 8, 3, "18-05-1972", "1", calendar(&CalendarSettings::dateFormat)},
        // Yes/No.
        {Category::SpeedCards, "set03", hugeNegative, 4, 2, "No", "2", clockShown(Category::SpeedCards)},
        {Category::SpeedCards, "set03", "3", 4, 2, "No", "2", clockShown(Category::SpeedCards)},
        {Category::SpeedCards, "set03", "abc", 4, 2, "No", "2", clockShown(Category::SpeedCards)},
        {Category::SpeedCards, "set03", "01", 4, 2, "Yes", "1", clockShown(Category::SpeedCards)},
        {Category::NumbersMarathon, "set06", "0", 10, 2, "No", "2", clockShown(Category::NumbersMarathon)},
        {Category::CalendarDates, "set04", "3", 6, 2, "No", "2", calendar(&CalendarSettings::highlightActive)},
        {Category::CalendarDates, "set06", hugePositive, 10, 2, "No", "2", calendar(&CalendarSettings::showClock)},
        // Pictures.
        {Category::SpeedCards, "set02", hugeNegative, 2, 2, nullptr, "2", cards(&cards::CardSettings::symbolSystem)},
        {Category::SpeedCards, "set02", "abc", 2, 2, nullptr, "2", cards(&cards::CardSettings::symbolSystem)},
        {Category::SpeedCards, "set02", " 1", 2, 2, nullptr, "1", cards(&cards::CardSettings::symbolSystem)},
        {Category::MentalMultiplication, "set02", "3", 2, 2, nullptr, "1",
         calculation(Category::MentalMultiplication, &CalculationSettings::questionFormat)},
        {Category::MentalMultiplication, "set02", hugePositive, 2, 2, nullptr, "1",
         calculation(Category::MentalMultiplication, &CalculationSettings::questionFormat)},
        {Category::MentalMultiplication, "set02", "01", 2, 2, nullptr, "1",
         calculation(Category::MentalMultiplication, &CalculationSettings::questionFormat)},
        {Category::MentalMultiplication, "set02", "2", 2, 2, nullptr, "2",
         calculation(Category::MentalMultiplication, &CalculationSettings::questionFormat)},
        // Grouping patterns, for a width of 3.
        {Category::BinaryDigits, "set09", "3-3-4", 0, 3, "3", "3", digits(Category::BinaryDigits, &DigitSettings::runWidths)},
        {Category::BinaryDigits, "set09", hugeNegative, 0, 3, "3", "3", digits(Category::BinaryDigits, &DigitSettings::runWidths)},
        {Category::BinaryDigits, "set09", "abc", 0, 3, "3", "3", digits(Category::BinaryDigits, &DigitSettings::runWidths)},
        {Category::BinaryDigits, "set09", " 2-1 ", 0, 3, "2-1", "2-1", digits(Category::BinaryDigits, &DigitSettings::runWidths)},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << categoryName(c.category) << ' ' << c.attribute << "=\"" << c.handEdited << '"');
        pugi::xml_node element = categorySettings(c.category);
        xml::setAttribute(element, c.attribute, std::string_view(c.handEdited));
        const QString used = c.used();
        openPage(c.category);
        if (c.shown)
            EXPECT_EQ(grid().TextMatrix(c.row, c.col), QString::fromUtf8(c.shown));
        else
            EXPECT_EQ(grid().Cell(CellProperty::Data, c.row, c.col).toString(), QString::fromLatin1(c.stored));
        main->btnControl_MouseMove(2, 0, 10, 10);
        main->btnControl_Click(2); // START
        ASSERT_EQ(app().stageCode, Stage::Concentration);
        main->trmSure->stop();
        EXPECT_STREQ(element.attribute(c.attribute).value(), c.stored);
        EXPECT_EQ(c.used(), used) << "the competition does what the page showed";
        EXPECT_EQ(main->countdownSeconds, validatedSetting(c.category, concentrationAttribute(c.category)));
    }
}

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

#include "support/MainWindowFixture.h"

#include "core/SettingsRules.h"
#include "platform/TimeOfDayClock.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageRegistry.h"

#include <QListWidget>
#include <QTimer>

using namespace talvendo;
using talvendo::testing::MainWindowFixture;

namespace {

TEST(SettingsRules, EditableCellsAreAddedAtTheEndAndCutOut)
{
    QString cells = QStringLiteral(",0;2,4;2,8;2,10;2,12;2,14;2,0;3,");
    const QString original = cells;
    addEditableCell(cells, 2, 2);
    EXPECT_EQ(cells, original + QStringLiteral("2;2,"));
    addEditableCell(cells, 2, 2);
    EXPECT_EQ(cells, original + QStringLiteral("2;2,")) << "added once";
    EXPECT_TRUE(isEditableCell(cells, 2, 2));
    EXPECT_FALSE(isEditableCell(cells, 2, 3));
    EXPECT_FALSE(isEditableCell(cells, 4, 3)) << "\"14;2\" is not \"4;2\" followed by more";
    removeEditableCell(cells, 2, 2);
    EXPECT_EQ(cells, original);
    removeEditableCell(cells, 0, 3);
    EXPECT_EQ(cells, QStringLiteral(",0;2,4;2,8;2,10;2,12;2,14;2,"));
    EXPECT_TRUE(isEditableCell(cells, 14, 2));
}

TEST(SettingsRules, GroupingPatternsByWidth)
{
    const std::pair<int, const char*> cases[] = {
        {1, ""}, {2, "2|1-1"}, {3, "3|1-2|2-1|1-1-1"}, {4, "4|2-2|3-1|1-3"}, {13, ""}, {0, ""},
    };
    for (const auto& [width, list] : cases)
        EXPECT_EQ(GroupingPatternList(width), QString::fromLatin1(list)) << width;
    EXPECT_EQ(GroupingPatternList(12).split(QLatin1Char('|')).size(), 10);
    EXPECT_EQ(GroupingPatternList(9).split(QLatin1Char('|')).size(), 13);
}

TEST(SettingsRules, RowsWithNothingToDecide)
{
    // Numbers Marathon widths 1, 2, 4, 5 grey row 2; Binary Digits 1, 2, 3, 5, 6, 10.
    for (int w = 1; w <= 12; ++w) {
        EXPECT_EQ(groupsFillExactly(40, w), w == 1 || w == 2 || w == 4 || w == 5 || w == 8 || w == 10) << w;
        EXPECT_EQ(groupsFillExactly(30, w), w == 1 || w == 2 || w == 3 || w == 5 || w == 6 || w == 10) << w;
    }
    EXPECT_TRUE(groupsFillExactly(25, 1));
    EXPECT_FALSE(groupsFillExactly(25, 2));
}

class SettingsEditingTest : public MainWindowFixture {
protected:
    FlexGrid& grid() { return *main->gSettings; }
    // Picks a list entry of the current cell, as the competitor does.
    void choose(int index)
    {
        grid().EditCell();
        auto* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        auto* list = popup->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(index);
        QTest::keyClick(list, Qt::Key_Return);
    }
    void clickButton(int index)
    {
        main->btnControl_MouseMove(index, 0, 10, 10);
        main->btnControl_Click(index);
    }
    pugi::xml_node savedElement(pugi::xml_document& doc, const char* name)
    {
        EXPECT_TRUE(xml::loadFile(doc, folder.filePath(QStringLiteral("settings.xml"))));
        return doc.child("Ayarlar").child(name);
    }
};

TEST_F(SettingsEditingTest, GreyedRowsCannotBeEnteredByAnyMeans)
{
    start();
    openPage(Category::NumbersMarathon); // width 2: row 2 greyed
    EXPECT_EQ(grid().Cell(CellProperty::TextStyle, 2, 0).toInt(), 4);
    EXPECT_EQ(grid().Cell(CellProperty::ForeColor, 2, 2).value<QColor>(), QColor(175, 175, 175));
    grid().Select(2, 2);
    EXPECT_EQ(grid().Row(), 0) << "by the program";
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().cellRect(2, 2).center());
    EXPECT_EQ(grid().Row(), 0) << "by the mouse";
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(grid().Row(), 4) << "Down jumps over the greyed row to the next value";
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(grid().Row(), 0);
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(grid().Row(), 0) << "nothing above row 0";
    QTest::keyClick(&grid(), Qt::Key_Right);
    EXPECT_EQ(grid().Col(), 3) << "the pattern cell is editable while the width is above 1";
}

TEST_F(SettingsEditingTest, AWidthOfThreeThenFourGivesBackThePage)
{
    start();
    openPage(Category::NumbersMarathon);
    const QString original = main->editableCells;
    EXPECT_EQ(original, QStringLiteral(",0;2,4;2,8;2,10;2,12;2,14;2,0;3,"));
    choose(2); // width 3
    EXPECT_EQ(grid().TextMatrix(0, 2), QStringLiteral("3"));
    EXPECT_EQ(main->editableCells, original + QStringLiteral("2;2,"));
    EXPECT_EQ(grid().Cell(CellProperty::TextStyle, 2, 0).toInt(), 0);
    EXPECT_EQ(grid().Cell(CellProperty::ForeColor, 2, 0).value<QColor>(), QColor(11, 3, 103));
    // The pattern: the list of the width shown, and back to the width when it changes.
    grid().Select(0, 3);
    EXPECT_EQ(grid().ComboList(), QStringLiteral("3|1-2|2-1|1-1-1"));
    choose(1);
    EXPECT_EQ(grid().TextMatrix(0, 3), QStringLiteral("1-2"));
    grid().Select(0, 2);
    choose(3); // width 4
    EXPECT_EQ(grid().TextMatrix(0, 3), QStringLiteral("4"));
    EXPECT_EQ(main->editableCells, original);
    choose(0); // width 1: the pattern cell goes out of reach
    EXPECT_FALSE(isEditableCell(main->editableCells, 0, 3));
}

TEST_F(SettingsEditingTest, StartStoresWhatThePageShowsThenCountsDown)
{
    ScopedFakeClock clock(1000.0);
    start();
    openPage(Category::CalendarDates);
    grid().Select(8, 2);
    choose(1); // the second date format
    EXPECT_EQ(grid().Cell(CellProperty::Data, 8, 2).toString(), QStringLiteral("1"));
    grid().Select(12, 2);
    choose(0); // 5 seconds
    clickButton(2);
    pugi::xml_document saved;
    const auto element = savedElement(saved, "CalendarDates");
    EXPECT_STREQ(element.attribute("set05").value(), "2");
    EXPECT_STREQ(element.attribute("set07").value(), "5");
    EXPECT_EQ(app().stageCode, Stage::Concentration);
    EXPECT_TRUE(main->trmSure->isActive());
    EXPECT_EQ(main->countdownStart, 1000.0f);
    EXPECT_TRUE(main->picTime->isVisible());
    EXPECT_EQ(main->btnControl01->geometry(), QRect(550, 568, 180, 50));

    // At zero the calculation category goes straight to its competition.
    clearStageWindowRegistry(); // the kit's own window stands in for the category's
    clock.clock().advance(4.4);
    main->trmSure_Timer();
    EXPECT_EQ(app().stageCode, Stage::Concentration);
    clock.clock().advance(0.6);
    main->trmSure_Timer();
    EXPECT_FALSE(main->trmSure->isActive());
    EXPECT_EQ(app().stageCode, Stage::RecallOrCompetition);
    EXPECT_FALSE(main->picTime->isVisible());
    ASSERT_NE(main->openStageWindow(), nullptr);
    EXPECT_EQ(main->openStageWindow()->geometry(), QRect(0, 25, 1280, 743));
}

TEST_F(SettingsEditingTest, CancelReturnsWithTheStoredValues)
{
    start();
    openPage(Category::MentalSquareRoot);
    grid().Select(2, 2);
    choose(3); // 30 seconds
    clickButton(2);
    clickButton(1); // CANCEL
    EXPECT_FALSE(main->trmSure->isActive());
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("30"));
    // BACK drops an edit that START never stored.
    grid().Select(2, 2);
    choose(0);
    clickButton(1);
    EXPECT_EQ(app().currentCategory, Category::MainMenu);
    openPage(Category::MentalSquareRoot);
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("30"));
}

TEST_F(SettingsEditingTest, PicturesAreChosenByClickOrEnter)
{
    start();
    openPage(Category::SpeedCards);
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().Col(), 2);
    QTest::keyClick(&grid(), Qt::Key_Right);
    EXPECT_EQ(grid().Col(), 3);
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(grid().Cell(CellProperty::Data, 2, 2).toString(), QStringLiteral("2"));
    EXPECT_FALSE(grid().isEditing()) << "a picture cell opens no editor";
    // A click on a caption is refused and keeps the second picture chosen.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().cellRect(0, 0).center());
    EXPECT_EQ(grid().Cell(CellProperty::Data, 2, 2).toString(), QStringLiteral("2"));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().cellRect(2, 2).center());
    EXPECT_EQ(grid().Cell(CellProperty::Data, 2, 2).toString(), QStringLiteral("1"));
    clickButton(2);
    pugi::xml_document saved;
    EXPECT_STREQ(savedElement(saved, "SpeedCards").attribute("set02").value(), "1");
}

// The cursor on a picture row shows, on the picture it stands on, and
// leaves the other picture as it was.
TEST_F(SettingsEditingTest, TheCursorShowsOnThePictureRow)
{
    start();
    for (const CategoryId category : {Category::SpeedCards, Category::MentalMultiplication}) {
        SCOPED_TRACE(categoryName(category));
        openPage(category);
        const auto picture = [&](int col) { return grid().viewport()->grab().toImage().copy(grid().cellRect(2, col)); };
        const QImage first = picture(2);
        const QImage second = picture(3);
        QTest::keyClick(&grid(), Qt::Key_Down);
        ASSERT_EQ(grid().Row(), 2);
        EXPECT_NE(picture(2), first) << "the cursor on the first picture";
        EXPECT_EQ(picture(3), second);
        QTest::keyClick(&grid(), Qt::Key_Right);
        ASSERT_EQ(grid().Col(), 3);
        EXPECT_EQ(picture(2), first);
        EXPECT_NE(picture(3), second) << "the cursor on the second picture";
        QTest::keyClick(&grid(), Qt::Key_Left);
        EXPECT_EQ(picture(3), second) << "gone with the cursor";
        QTest::keyClick(&grid(), Qt::Key_Up);
        ASSERT_EQ(grid().Row(), 0);
        EXPECT_EQ(picture(2), first);
    }
}

// Every white box of a value that spans several columns opens its list
// wherever it is clicked, with the cursor elsewhere or on it already.
TEST_F(SettingsEditingTest, AClickAnywhereOnAValueBoxOpensItsList)
{
    start();
    auto root = app().settingsDoc->child("Ayarlar");
    // Widths and heights that leave the digit pages' dependent rows on.
    for (const char* digits : {"NumbersMarathon", "BinaryDigits"}) {
        xml::setAttribute(root.child(digits), "set01", std::string_view(digits[0] == 'N' ? "3" : "4"));
        xml::setAttribute(root.child(digits), "set03", std::string_view("2"));
    }
    const struct {
        CategoryId category;
        int row;
        int lastCol;
    } boxes[] = {
        {Category::NumbersMarathon, 2, 3}, {Category::NumbersMarathon, 6, 3}, {Category::NumbersMarathon, 8, 3},
        {Category::BinaryDigits, 2, 3},    {Category::BinaryDigits, 8, 3},    {Category::SpokenNumbers, 0, 3},
        {Category::MentalAddition, 0, 3},  {Category::MentalMultiplication, 0, 4},
        {Category::MentalDivision, 0, 4},  {Category::CalendarDates, 0, 4},   {Category::CalendarDates, 2, 3},
        {Category::CalendarDates, 4, 3},   {Category::CalendarDates, 8, 3},
    };
    for (const auto& box : boxes) {
        openPage(box.category);
        const int elsewhere = box.row == 0 ? 4 : 0;
        const int entries = static_cast<int>(
            settingsCellList(box.category, box.row, 2, app().languageIndex, grid().TextMatrix(0, 2).toInt()).count(QLatin1Char('|')) + 1);
        for (int col = 2; col <= box.lastCol; ++col) {
            for (const int from : {elsewhere, box.row}) {
                SCOPED_TRACE(QStringLiteral("%1 (%2, %3) from row %4")
                                 .arg(QString::fromLatin1(categoryName(box.category)))
                                 .arg(box.row)
                                 .arg(col)
                                 .arg(from)
                                 .toStdString());
                grid().Select(from, 2);
                ASSERT_EQ(grid().Row(), from);
                QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().cellRect(box.row, col).center());
                EXPECT_EQ(grid().Row(), box.row);
                EXPECT_EQ(grid().Col(), 2);
                auto* popup = QApplication::activePopupWidget();
                ASSERT_NE(popup, nullptr) << "the list is open";
                ASSERT_NE(popup->findChild<QListWidget*>(), nullptr);
                EXPECT_EQ(popup->findChild<QListWidget*>()->count(), entries);
                QTest::keyClick(popup->findChild<QListWidget*>(), Qt::Key_Escape);
                EXPECT_FALSE(grid().isEditing());
            }
        }
    }
}

} // namespace

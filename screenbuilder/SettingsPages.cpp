// The settings pages of the thirteen categories: one sequence of steps,
// driven by a table of how the pages differ.
#include "screenbuilder/ScreenBuilder.h"

#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/Languages.h"
#include "mainwindow/FrmMain.h"
#include "core/SettingsRules.h"
#include "platform/Rounding.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"

#include <QFontMetrics>
#include <vector>

namespace talvendo {

namespace {

// Every value is shown as the settings reader gives it, which is what the
// countdown and the stage windows use and what START stores back.
enum class Kind {
    Number,     // the number
    Choice,     // the entry at the position (Yes/No too)
    Picture,    // two pictures, the one read chosen
    DateFormat, // the formats the interface language offers
};

constexpr int valueRow = 420;
constexpr int spacerRow = 120;
constexpr int pictureRow = 675;

struct Value {
    int row;
    const char* captionKey;
    const char* attribute;
    Kind kind;
    int lastCol = 2;                      // the value range is (row, 2) to (row, lastCol)
    std::vector<const char*> entries = {}; // caption keys, or fixed texts when fixedTexts
    bool fixedTexts = false;
};

struct Page {
    CategoryId category;
    int rows;
    int cols;
    std::vector<int> rowHeights;
    std::vector<int> widths; // columns 1 to last; 0: fitted or not set (see the page)
    bool merging;
    std::vector<Value> values;
    QString editableCells;
    std::vector<int> cursorRows; // first moves, then (0, 2)
    int k1;
    int k2;
    const char* measuredCaption = nullptr; // widens column 0, in every language
    int valueFontFirstCol = 0;              // font size 12 from this column ...
    int valueFontLastCol = 0;               // ... to this one
    int pictureAlignment = -1;              // of column 2, on a page with a picture row
    const char* pictures[4] = {};           // first chosen, second plain, first plain, second chosen
};

const std::vector<const char*> yesNo{"SettingsCaption26", "SettingsCaption27"};
const std::vector<const char*> weekdays{"SettingsCaption37", "SettingsCaption38", "SettingsCaption39", "SettingsCaption40",
                                        "SettingsCaption41", "SettingsCaption42", "SettingsCaption43"};
const std::vector<const char*> direction{"SettingsCaption16", "SettingsCaption17"};

std::vector<int> alternating(int rows)
{
    std::vector<int> heights;
    for (int r = 0; r < rows; ++r)
        heights.push_back(r % 2 ? spacerRow : valueRow);
    return heights;
}

const Page& pageOf(CategoryId category)
{
    static const std::vector<Page> pages = [] {
        std::vector<Page> p;
        Page speedCards{Category::SpeedCards, 7, 5, {valueRow, spacerRow, pictureRow, spacerRow, valueRow, spacerRow, valueRow},
                        {300, 2490, 2490, 15}, false,
                        {{0, "SettingsCaption1", "set01", Kind::Number},
                         {2, "SettingsCaption2", "set02", Kind::Picture, 3},
                         {4, "SettingsCaption28", "set03", Kind::Choice, 2, yesNo},
                         {6, "SettingsCaption3", "set04", Kind::Number}},
                        QStringLiteral(",0;2,2;2,2;3,4;2,6;2,"), {4}, 75, 35, "SettingsCaption1"};
        speedCards.pictureAlignment = 7;
        speedCards.pictures[0] = "imgKart1D";
        speedCards.pictures[1] = "imgKart2B";
        speedCards.pictures[2] = "imgKart1B";
        speedCards.pictures[3] = "imgKart2D";
        p.push_back(speedCards);

        Page digits{Category::NumbersMarathon, 15, 5, alternating(15), {300, 1500, 0, 15}, true,
                    {{0, "SettingsCaption6", "set01", Kind::Number},
                     {2, "SettingsCaption8", "set02", Kind::Choice, 3, {"SettingsCaption9", "SettingsCaption10"}},
                     {4, "SettingsCaption7", "set03", Kind::Number},
                     {6, "SettingsCaption12", "set04", Kind::Choice, 3, {"SettingsCaption13", "SettingsCaption44"}},
                     {8, "SettingsCaption29", "set05", Kind::Choice, 3, {"SettingsCaption30", "SettingsCaption31"}},
                     {10, "SettingsCaption28", "set06", Kind::Choice, 2, yesNo},
                     {12, "SettingsCaption11", "set07", Kind::Number},
                     {14, "SettingsCaption3", "set08", Kind::Number}},
                    QStringLiteral(",0;2,4;2,8;2,10;2,12;2,14;2,"), {4}, 5, 20};
        digits.valueFontFirstCol = 2;
        digits.valueFontLastCol = 3;
        p.push_back(digits);
        digits.category = Category::BinaryDigits;
        p.push_back(digits);

        p.push_back({Category::NamesFaces, 5, 4, alternating(5), {300, 1500, 15}, false,
                     {{0, "SettingsCaption28", "set01", Kind::Choice, 2, yesNo},
                      {2, "SettingsCaption11", "set02", Kind::Number},
                      {4, "SettingsCaption3", "set03", Kind::Number}},
                     QStringLiteral(",0;2,2;2,4;2,"), {4, 2}, 110, 60});

        Page flash{Category::FlashNumbers, 5, 4, alternating(5), {300, 1500, 15}, false,
                   {{0, "SettingsCaption56", "set01", Kind::Choice, 2, yesNo},
                    {2, "SettingsCaption28", "set02", Kind::Choice, 2, yesNo},
                    {4, "SettingsCaption3", "set03", Kind::Number}},
                   QStringLiteral(",0;2,2;2,4;2,"), {2}, 90, 60};
        p.push_back(flash);
        flash.category = Category::FlashAnzan;
        p.push_back(flash);
        flash.category = Category::NumbersAndShapes;
        p.push_back(flash);

        p.push_back({Category::SpokenNumbers, 5, 5, alternating(5), {300, 1500, 2700, 0}, true,
                     {{0, "SettingsCaption61", "set01", Kind::Choice, 3, {"English", "Turkish"}, true},
                      {2, "SettingsCaption28", "set02", Kind::Choice, 2, yesNo},
                      {4, "SettingsCaption3", "set03", Kind::Number}},
                     QStringLiteral(",0;2,2;2,4;2,"), {3}, 90, 60});

        p.push_back({Category::MentalSquareRoot, 3, 4, alternating(3), {300, 1500, 15}, false,
                     {{0, "SettingsCaption28", "set01", Kind::Choice, 2, yesNo},
                      {2, "SettingsCaption3", "set02", Kind::Number}},
                     QStringLiteral(",0;2,2;2,"), {2}, 110, 60});

        Page addition{Category::MentalAddition, 7, 5, alternating(7), {300, 1500, 2175, 15}, true,
                      {{0, "SettingsCaption15", "set01", Kind::Choice, 3, direction},
                       {2, "SettingsCaption6", "set02", Kind::Number},
                       {4, "SettingsCaption28", "set03", Kind::Choice, 2, yesNo},
                       {6, "SettingsCaption3", "set04", Kind::Number}},
                      QStringLiteral(",0;2,2;2,4;2,6;2,"), {2}, 100, 50};
        addition.valueFontFirstCol = 2;
        addition.valueFontLastCol = 4;
        p.push_back(addition);

        Page multiplication{Category::MentalMultiplication, 7, 6,
                            {valueRow, spacerRow, pictureRow, spacerRow, valueRow, spacerRow, valueRow},
                            {300, 1500, 2040, 675, 15}, true,
                            {{0, "SettingsCaption15", "set01", Kind::Choice, 4, direction},
                             {2, "SettingsCaption18", "set02", Kind::Picture, 3},
                             {4, "SettingsCaption28", "set03", Kind::Choice, 2, yesNo},
                             {6, "SettingsCaption3", "set04", Kind::Number}},
                            QStringLiteral(",0;2,2;2,2;3,4;2,6;2,"), {4}, 75, 35, "SettingsCaption15"};
        multiplication.pictureAlignment = 1;
        multiplication.pictures[0] = "imgCarpma1D";
        multiplication.pictures[1] = "imgCarpma2B";
        multiplication.pictures[2] = "imgCarpma1B";
        multiplication.pictures[3] = "imgCarpma2D";
        p.push_back(multiplication);

        // set02 of Mental Division has no row: the page never shows it.
        p.push_back({Category::MentalDivision, 5, 6, alternating(5), {300, 1500, 2040, 675, 15}, true,
                     {{0, "SettingsCaption15", "set01", Kind::Choice, 4, direction},
                      {2, "SettingsCaption28", "set03", Kind::Choice, 2, yesNo},
                      {4, "SettingsCaption3", "set04", Kind::Number}},
                     QStringLiteral(",0;2,2;2,4;2,"), {4}, 75, 35, "SettingsCaption15"});

        Page calendar{Category::CalendarDates, 13, 6, alternating(13), {300, 1500, 750, 4650, 15}, true,
                      {{0, "SettingsCaption32", "set01", Kind::Choice, 4, {"SettingsCaption33", "SettingsCaption34"}},
                       {2, "SettingsCaption35", "set02", Kind::Choice, 3, weekdays},
                       {4, "SettingsCaption36", "set03", Kind::Choice, 3, weekdays},
                       {6, "SettingsCaption45", "set04", Kind::Choice, 2, yesNo},
                       {8, "SettingsCaption18", "set05", Kind::DateFormat, 3},
                       {10, "SettingsCaption28", "set06", Kind::Choice, 2, yesNo},
                       {12, "SettingsCaption3", "set07", Kind::Number}},
                      QStringLiteral(",0;2,2;2,4;2,6;2,8;2,10;2,12;2,"), {4}, 5, 30};
        calendar.valueFontFirstCol = 2;
        calendar.valueFontLastCol = 5;
        p.push_back(calendar);
        return p;
    }();
    for (const Page& page : pages)
        if (page.category == category)
            return page;
    return pages.front();
}

QString entryText(const Value& value, int index)
{
    if (index < 0 || index >= static_cast<int>(value.entries.size()))
        return {};
    const char* entry = value.entries[static_cast<std::size_t>(index)];
    return value.fixedTexts ? QString::fromLatin1(entry) : caption(entry);
}

int textWidth(const QString& text, double points)
{
    return QFontMetrics(makeFont(QStringLiteral("Tahoma"), points, QFont::Bold)).horizontalAdvance(text);
}

// The date formats of a language, as caption keys in their list order.
std::vector<const char*> dateFormats(LanguageId language)
{
    if (language == 6 || language == 7)
        return {"SettingsCaption47", "SettingsCaption50", "SettingsCaption52", "SettingsCaption54"};
    return {"SettingsCaption47", "SettingsCaption48", "SettingsCaption50", "SettingsCaption51",
            "SettingsCaption52", "SettingsCaption53", "SettingsCaption54", "SettingsCaption55"};
}

void writeRange(FlexGrid& g, const Value& v, const QString& text)
{
    for (int c = 2; c <= v.lastCol; ++c)
        g.setTextMatrix(v.row, c, text);
}

void showValue(FrmMain& main, const Page& page, const Value& v, const pugi::xml_node& element)
{
    FlexGrid& g = *main.gSettings;
    const int value = v.kind == Kind::DateFormat ? validatedDateFormat(element, app().languageIndex)
                                                 : validatedSetting(page.category, element, v.attribute);
    switch (v.kind) {
    case Kind::Number: g.setTextMatrix(v.row, 2, QString::number(value)); break;
    case Kind::Choice:
        writeRange(g, v, entryText(v, value - 1));
        g.setCell(CellProperty::Data, v.row, 2, QString::number(value - 1));
        break;
    case Kind::Picture: {
        const bool first = value == 1;
        g.setCell(CellProperty::Picture, v.row, 2, QVariant::fromValue(main.smallPicture(first ? page.pictures[0] : page.pictures[2])));
        g.setCell(CellProperty::Picture, v.row, 3, QVariant::fromValue(main.smallPicture(first ? page.pictures[1] : page.pictures[3])));
        g.setCell(CellProperty::Data, v.row, 2, first ? QStringLiteral("1") : QStringLiteral("2"));
        break;
    }
    case Kind::DateFormat: {
        const auto formats = dateFormats(app().languageIndex);
        writeRange(g, v, caption(formats[static_cast<std::size_t>(value - 1)]));
        g.setCell(CellProperty::Data, v.row, 2, QString::number(value - 1));
        break;
    }
    }
}

} // namespace

void BuildSettingsPage(FrmMain& main, ScreenBuild& build)
{
    const CategoryId category = app().currentCategory;
    const Page& page = pageOf(category);
    const pugi::xml_node& element = build.categoryElement;
    FlexGrid& g = *main.gSettings;
    const int W = main.width();
    const int H = main.height();
    const int rowLength = digitRowLength(category);
    const bool digitPage = rowLength > 0;

    // 1, 2: the button row.
    main.btnCaption1 = caption("ButtonCaption1");
    main.btnCaption2 = caption("ButtonCaption2");
    main.btnCaption3 = caption("ButtonCaption10");
    main.btnControl01->show();
    main.btnControl02->show();
    main.btnControl03->show();

    // 3, 4: a clean grid of the page's shape.
    g.Clear();
    if (page.merging)
        g.setMergeCells(MergeMode::RestrictRows);
    g.setRows(page.rows);
    g.setCols(page.cols);
    for (int r = 0; r < page.rows; ++r)
        g.setRowHeight(r, page.rowHeights[static_cast<std::size_t>(r)]);

    // 5, 6: the caption column, half the grid, widened to a measured caption.
    int col0 = static_cast<int>(roundToWhole((W - 50) / 2.0 * 15.0 - (digitPage ? 150 : 0)));
    QString measured;
    if (page.measuredCaption)
        measured = caption(page.measuredCaption) + QStringLiteral(" :");
    else if (digitPage && app().languageIndex == Language::German)
        measured = caption("SettingsCaption8") + QStringLiteral(":");
    else if (digitPage && app().languageIndex == Language::French)
        measured = caption("SettingsCaption29") + QStringLiteral(":");
    if (!measured.isEmpty()) {
        const int labelWidth = textWidth(measured, 14);
        if (col0 / 15.0 < labelWidth)
            col0 = labelWidth * 15;
    }
    g.setColWidth(0, col0);

    // 7: the other columns; the digit pages fit column 3 to their choice texts.
    for (std::size_t i = 0; i < page.widths.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        if (page.widths[i] > 0)
            g.setColWidth(col, page.widths[i]);
    }
    if (category == Category::SpokenNumbers)
        g.setColWidth(4, 15); // stretched as the last column
    if (digitPage) {
        int col3 = (W - 50) * 15 - (col0 + 300 + 1500 + 15);
        int widest = 0;
        for (const char* key : {"SettingsCaption9", "SettingsCaption10", "SettingsCaption13", "SettingsCaption44",
                                "SettingsCaption30", "SettingsCaption31"})
            widest = std::max(widest, textWidth(caption(key), 11));
        // At least a column's room for the pattern, should the texts be short.
        const int m = std::max(static_cast<int>(roundToWhole(widest + 25 - 1500 / 15.0)), 40);
        if (col3 / 15 > m)
            col3 = m * 15;
        g.setColWidth(3, col3);
    }

    // 8: value fonts.
    if (page.valueFontLastCol > 0)
        g.setCell(CellProperty::FontSize, 0, page.valueFontFirstCol, page.rows - 1, page.valueFontLastCol, 12.0);
    if (digitPage)
        for (const int row : {2, 6, 8})
            g.setCell(CellProperty::FontSize, row, 2, 11.0);

    // 9, 10, 11: alignments and caption colour.
    g.setColAlignment(-1, FlexAlign::LeftCenter);
    g.setColAlignment(0, FlexAlign::RightCenter);
    g.setColAlignment(1, FlexAlign::CenterCenter);
    if (page.pictureAlignment >= 0)
        for (int r = 0; r < page.rows; ++r)
            g.setCell(CellProperty::PictureAlignment, r, 2, page.pictureAlignment);
    g.setCell(CellProperty::ForeColor, 0, 0, page.rows - 1, 1, QColor(11, 3, 103));

    // 12, 13: captions and values.
    for (const Value& v : page.values) {
        g.setTextMatrix(v.row, 0, caption(v.captionKey));
        g.setTextMatrix(v.row, 1, QStringLiteral(":"));
    }
    for (const Value& v : page.values)
        showValue(main, page, v, element);
    if (digitPage)
        g.setTextMatrix(0, 3, validatedGroupingPattern(category, element));

    // 14: the cells the cursor may reach.
    main.editableCells = page.editableCells;
    if (digitPage) {
        const int width = g.TextMatrix(0, 2).toInt();
        main.setSettingsRowEnabled(2, !groupsFillExactly(rowLength, width));
        main.setSettingsRowEnabled(6, !groupsFillExactly(25, g.TextMatrix(4, 2).toInt()));
        if (width > 1)
            addEditableCell(main.editableCells, 0, 3);
    }

    // 15, 16: merged ranges, frames and white value cells.
    for (const Value& v : page.values)
        if (v.lastCol > 2 && v.kind != Kind::Picture)
            g.setMergeRow(v.row, true);
    std::vector<std::pair<int, int>> ranges; // (row, last column)
    for (const Value& v : page.values) {
        if (v.kind == Kind::Picture)
            continue;
        if (digitPage && v.row == 0) {
            ranges.emplace_back(0, 2);
            ranges.emplace_back(0, -3); // the pattern cell on its own
            continue;
        }
        ranges.emplace_back(v.row, v.lastCol);
    }
    for (const auto& [row, last] : ranges) {
        const int first = last < 0 ? -last : 2;
        const int end = last < 0 ? -last : last;
        g.Select(row, first, row, end);
        g.CellBorder(build.cellBorderColour, 1, 1, 1, 1, 0, 0);
        g.setCell(CellProperty::BackColor, row, first, row, end, build.valueCellColour);
    }

    // 17: the cursor, so that (0, 2) is entered and gets its list.
    for (const int row : page.cursorRows)
        g.Select(row, 2);
    g.Select(0, 2);

    // 18 to 21: placement.
    int h = 0;
    for (int r = 0; r < page.rows; ++r)
        h += g.RowHeight(r);
    const double top = H / 2.0 + page.k1;
    g.setGeometry(25, static_cast<int>(roundToWhole(top)), W - 50, static_cast<int>(roundToWhole(h / 15.0)));
    build.buttonRowTop = static_cast<int>(roundToWhole(top + h / 15.0 + page.k2));
    g.show();
    g.setFocus(Qt::OtherFocusReason);
    build.paintButtonRow = true;
}

} // namespace talvendo

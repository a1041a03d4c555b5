#include "categories/digits/DigitPageGrid.h"

#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/Rounding.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"

#include <string>

namespace talvendo {

namespace {

constexpr int pageRows = DigitCategoryParams::rowsPerPage + 1;

void setPart(pugi::xml_node element, const GroupPart& part)
{
    element.append_attribute("rowStart").set_value(part.rowStart);
    element.append_attribute("rowEnd").set_value(part.rowEnd);
    element.append_attribute("colStart").set_value(part.colStart);
    element.append_attribute("colEnd").set_value(part.colEnd);
}


} // namespace

void styleMemorizationGrid(FlexGrid& g)
{
    g.setCols(43);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setFontSize(15);
    g.setBackColor(digitColours::gridBack);
    g.setBackColorAlternate(digitColours::gridBack);
    g.setForeColor(digitColours::gridText);
    g.setBackColorFixed(QColor(192, 192, 192));
    g.setForeColorFixed(QColor(0, 0, 0));
    g.setHighLight(FlexHighLight::Never);
    g.setFocusRect(FlexFocusRect::None);
    g.setGridColor(QColor(255, 255, 255));
    g.setGridColorFixed(QColor(234, 255, 239));
    g.setGridLines(FlexGridLines::Flat);
    g.setGridLinesFixed(FlexGridLines::Flat);
    g.setBackColorBkg(QColor(255, 255, 255));
    g.setSheetBorder(QColor(197, 214, 237));
    g.setEditable(FlexEdit::None);
    g.setScrollBars(FlexScrollBars::Both);
    g.setScrollTrack(true);
}

SheetStyle answerSheetStyle(const DigitCategoryParams& params, const DigitSettings& settings)
{
    return {answerSheetGeometry(params, settings), 1, 2, digitColours::groupFrame, 1};
}

SheetStyle resultsSheetStyle()
{
    return {resultsSheetGeometry, 0, 1, QColor(0, 0, 0), 2};
}

QString pageCaption(int page)
{
    const QString text = caption("SettingsCaption14");
    const LanguageId language = app().languageIndex;
    if (language == Language::ChineseTraditional || language == Language::ChineseSimplified) {
        QString withNumber = text;
        return withNumber.replace(QLatin1Char('X'), QString::number(page));
    }
    return text + QLatin1Char(' ') + QString::number(page);
}

QColor gridColourA(const FlexGrid& grid)
{
    return grid.BackColorAlternate();
}

void BuildPageGrid(FlexGrid& g, const DigitCategoryParams& params, const DigitSettings& settings,
                   const CompetitionDocument* digits, DigitSheet& sheet)
{
    const int D = params.digitsPerRow;
    const int last = params.lastDigitCol();
    const int W = settings.blockWidth;
    g.setCols(params.gridCols());
    g.setRows(params.gridRowsWithoutHeader());
    sheet.groupsEndInRow = groupsEndInRow(params, settings);
    int FR = 0;
    if (sheet.groupsEndInRow) {
        g.setFixedRows(1);
        FR = 1;
        g.setRows(g.Rows() + 1);
        int k = 1;
        for (int c = 3; c <= last; c += W, ++k)
            for (int cc = c; cc <= std::min(c + W - 1, last); ++cc)
                g.setTextMatrix(0, cc, QString::number(k));
        g.setCell(CellProperty::FontSize, 0, 3, 0, last, 13.0);
        g.setMergeRow(0, true);
    } else {
        g.setFixedRows(0);
    }
    const int rows = g.Rows();
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    g.setMergeCells(MergeMode::Free);
    g.setCell(CellProperty::ForeColor, 0, 2, rows - 1, 2, digitColours::labelText);
    g.setCell(CellProperty::ForeColor, 0, 0, rows - 1, 0, digitColours::labelText);
    g.setCell(CellProperty::BackColor, FR, 1, rows - 1, 1, gridColourA(g));
    if (FR > 0)
        g.setCell(CellProperty::BackColor, 0, 0, g.BackColor());

    const bool chinese = app().languageIndex == Language::ChineseTraditional
        || app().languageIndex == Language::ChineseSimplified;
    const bool numberWithinPage = sheet.groupsEndInRow && settings.blockHeight == 1 && !settings.sequentialNumbers;
    for (int r = FR; r < rows; ++r) {
        if (isPageRow(r, FR)) {
            const int page = r / pageRows + 1;
            if (!chinese)
                g.setCell(CellProperty::FontSize, r, 2, r, last, 13.0);
            const QString text = pageCaption(page);
            for (int c = 2; c <= last; ++c)
                g.setTextMatrix(r, c, text);
            g.setCell(CellProperty::BackColor, r, 2, r, last, digitColours::pageRow);
            g.setCell(CellProperty::ForeColor, r, 2, r, last, digitColours::labelText);
            g.setMergeRow(r, true);
            continue;
        }
        const int page = (r - FR) / pageRows;
        const int x = r - page - FR;
        g.setTextMatrix(r, 0, QString::number(page + 1));
        g.setCell(CellProperty::FontSize, r, 0, 22.0);
        g.setCell(CellProperty::BackColor, r, 2, digitColours::lineLabel);
        g.setCell(CellProperty::FontSize, r, 2, 13.0);
        g.setTextMatrix(r, 2, QString::number(numberWithinPage ? (r - FR) % pageRows : x));
        if (digits)
            for (int j = 1; j <= D; ++j)
                g.setTextMatrix(r, j + 2,
                                QString::fromUtf8(digits->cell(params.category, x, j).attribute("soru").value()));
    }

    BuildGroupDocument(g, params, settings, answerSheetStyle(params, settings), sheet);

    g.setMergeCol(0, true);
    g.setMergeCol(1, true);
    g.setCell(CellProperty::FontSize, 0, 1, rows - 1, 1, 13.0);
    g.setCell(CellProperty::ForeColor, 0, 1, rows - 1, 1, digitColours::bandText);
    g.Select(FR + 1, 3);
}

void BuildGroupDocument(FlexGrid& g, const DigitCategoryParams& params, const DigitSettings& settings,
                        const SheetStyle& style, DigitSheet& sheet)
{
    sheet.style = style;
    sheet.groupsEndInRow = groupsEndInRow(params, settings);
    sheet.groupDoc.reset();
    xml::appendProcessingInstruction(sheet.groupDoc);
    sheet.root = sheet.groupDoc.append_child("Gruplar");
    sheet.layout = layOutGroups(params, settings, style.geometry);

    int number = 1;
    for (const DigitGroup& group : sheet.layout.groups) {
        pugi::xml_node element = sheet.root.append_child(("Grup_" + std::to_string(number)).c_str());
        setPart(element, group.main);
        g.setCell(CellProperty::Data, group.main.rowStart, group.main.colStart, group.main.rowEnd, group.main.colEnd,
                  number);
        if (group.alt) {
            setPart(element.append_child("AltGrup"), *group.alt);
            g.setCell(CellProperty::Data, group.alt->rowStart, group.alt->colStart, group.alt->rowEnd,
                      group.alt->colEnd, number);
        }
        ++number;
    }
    if (sheet.layout.oneDigitGroups)
        return;
    // A frame on the right and lower edges of every part, the left and top
    // edges left as they are.
    for (const DigitGroup& group : sheet.layout.groups) {
        for (const GroupPart* part : {&group.main, group.alt ? &*group.alt : nullptr}) {
            if (!part)
                continue;
            g.Select(part->rowStart, part->colStart, part->rowEnd, part->colEnd);
            g.CellBorder(style.frameColour, -1, -1, style.frameWidth, style.frameWidth, 0, 0);
        }
    }
    for (const BandLabel& band : sheet.layout.bands)
        for (int r = band.rowStart; r <= band.rowEnd; ++r)
            g.setTextMatrix(r, style.bandCol, QString::number(band.label));
}

QRect layOutAnswerGrid(FlexGrid& g, int D, int blockHeight, int W, int H)
{
    const int FR = g.FixedRows();
    const int c1 = FR > 0 && blockHeight > 1 ? 600 : 0;
    const int budget = H - 116;
    int rowHeight = static_cast<int>(roundToWhole(static_cast<double>(budget) / (FR + 26) * 15));
    if (static_cast<float>(budget) < static_cast<float>((FR + 26) * rowHeight) / 15.0f)
        rowHeight -= 15; // once, whatever the test then says
    g.setRowHeight(-1, rowHeight);
    const double gridHeight = (FR + 26) * rowHeight / 15.0;
    int colWidth = static_cast<int>(roundToWhole((W - 50 - 50 - 50 - 17) * 15.0 / D));
    if (static_cast<float>(W - 50) < static_cast<float>(D * colWidth + 750 + c1 + 750 + 255) / 15.0f)
        colWidth -= 15;
    g.setColWidth(-1, colWidth);
    const double gridWidth = (D * colWidth + 750 + c1 + 750 + 255) / 15.0;
    g.setColWidth(0, 750);
    g.setColWidth(1, c1);
    g.setColWidth(2, 750);
    g.setColHidden(1, c1 == 0);
    const double left = (W - gridWidth) / 2;
    const double top = (H - (gridHeight + 116)) / 2 + 90;
    g.setGeometry(static_cast<int>(roundToWhole(left)), static_cast<int>(roundToWhole(top)),
                  static_cast<int>(roundToWhole(gridWidth)), static_cast<int>(roundToWhole(gridHeight)));
    return g.geometry();
}

void keepPagesAligned(FlexGrid& g, int oldTopRow, int newTopRow)
{
    if (newTopRow - oldTopRow == 25)
        g.setTopRow(g.TopRow() + 1);
    else if (newTopRow - oldTopRow == -25 && newTopRow > 0)
        g.setTopRow(g.TopRow() - 1);
}

// ----------------------------------------------------------- highlighting

namespace {

void paintPart(FlexGrid& g, CellProperty property, const GroupPart& p, const QVariant& value)
{
    g.setCell(property, p.rowStart, p.colStart, p.rowEnd, p.colEnd, value);
}

int captionRowOf(int lastRow, int fixedRows)
{
    return (lastRow - 1 - fixedRows) / pageRows * pageRows + fixedRows;
}

} // namespace

void GroupHighlighter::HighlightGroup(int currentGroup) const
{
    const DigitGroup* group = sheet.layout.group(currentGroup);
    if (!group)
        return;
    const bool paintsDigits = variant != HighlightVariant::Results;
    if (paintsDigits) {
        const std::array<Colour, 10>& colours = app().rowColors;
        for (const RunPaint& run : groupRuns(*group, runWidths)) {
            const Colour c = colours[static_cast<std::size_t>(run.colour) % colours.size()];
            paintPart(grid, CellProperty::BackColor, run.area, QColor(c.red, c.green, c.blue));
        }
    }
    for (const GroupPart* part : {&group->main, group->alt ? &*group->alt : nullptr}) {
        if (!part)
            continue;
        if (paintsDigits)
            paintPart(grid, CellProperty::ForeColor, *part, digitColours::highlightedText);
        if (variant == HighlightVariant::Memorization)
            grid.Select(part->rowEnd, part->colEnd);
        grid.ShowCell(part->rowStart - 1, part->colStart);
        grid.ShowCell(part->rowEnd, part->colEnd);
    }
    const int firstRow = group->main.rowStart;
    const int lastRow = group->lastRow();
    const int FR = sheet.fixedRows();
    const SheetStyle& style = sheet.style;
    if (sheet.groupsEndInRow) {
        grid.setCell(CellProperty::BackColor, 0, group->main.colStart, 0, group->main.colEnd, digitColours::tint);
        grid.setCell(CellProperty::BackColor, firstRow, style.lineLabelCol, lastRow, style.lineLabelCol,
                     digitColours::tint);
        if (blockHeight > 1)
            grid.setCell(CellProperty::BackColor, firstRow, style.bandCol, lastRow, style.bandCol, digitColours::tint);
    }
    grid.setCell(CellProperty::BackColor, captionRowOf(lastRow, FR), style.lineLabelCol, pageRowColour);
}

void GroupHighlighter::UnhighlightGroup(int currentGroup) const
{
    const DigitGroup* group = sheet.layout.group(currentGroup);
    if (!group)
        return;
    const bool results = variant == HighlightVariant::Results;
    if (!results) {
        for (const GroupPart* part : {&group->main, group->alt ? &*group->alt : nullptr}) {
            if (!part)
                continue;
            paintPart(grid, CellProperty::BackColor, *part, digitColours::leftGroup);
            paintPart(grid, CellProperty::ForeColor, *part, QVariant());
        }
    }
    const int firstRow = group->main.rowStart;
    const int lastRow = group->lastRow();
    const int FR = sheet.fixedRows();
    const SheetStyle& style = sheet.style;
    if (sheet.groupsEndInRow) {
        grid.setCell(CellProperty::BackColor, 0, style.geometry.firstDigitCol, 0, grid.Cols() - 1, QVariant());
        grid.setCell(CellProperty::BackColor, firstRow, style.lineLabelCol, lastRow, style.lineLabelCol,
                     lineLabelColour);
        if (blockHeight > 1)
            grid.setCell(CellProperty::BackColor, FR, style.bandCol, grid.Rows() - 1, style.bandCol,
                         results ? QVariant() : QVariant(gridColourA(grid)));
    }
    grid.setCell(CellProperty::BackColor, captionRowOf(lastRow, FR), style.lineLabelCol, pageRowColour);
}

} // namespace talvendo

// Editing a settings page: where the cursor may go, the list of each cell,
// what a choice stores, the picture rows and the dependent rows of the
// digit pages.
#include "mainwindow/FrmMain.h"
#include "core/SettingsRules.h"

#include "core/AppState.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/VbKeys.h"

namespace talvendo {

namespace {
// Captions of enabled rows use captionColour; every cell of a disabled row uses disabledColour.
const QColor captionColour(11, 3, 103);
const QColor disabledColour(175, 175, 175);
} // namespace

// Sets the grid's look and edit mode and routes its events to the gSettings_ handlers below.
void FrmMain::setUpSettingsGrid()
{
    FlexGrid& g = *gSettings;
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontSize(14.25);
    g.setFontBold(true);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setBackColor(QColor(197, 214, 237));
    g.setBackColorBkg(QColor(197, 214, 237));
    g.setForeColor(QColor(0, 0, 0));
    g.setGridLines(FlexGridLines::None);
    g.setHighLight(FlexHighLight::Always);
    g.setBackColorSel(QColor(255, 255, 192));
    g.setForeColorSel(QColor(128, 0, 0));
    g.setFocusRect(FlexFocusRect::None);
    g.setExtendLastCol(true);
    g.setEditable(FlexEdit::KeyboardMouse);
    g.setScrollBars(FlexScrollBars::None);
    connect(&g, &FlexGrid::BeforeRowColChange, this, &FrmMain::gSettings_BeforeRowColChange);
    connect(&g, &FlexGrid::AfterRowColChange, this, &FrmMain::gSettings_AfterRowColChange);
    connect(&g, &FlexGrid::BeforeEdit, this, &FrmMain::gSettings_BeforeEdit);
    connect(&g, &FlexGrid::ComboCloseUp, this, &FrmMain::gSettings_ComboCloseUp);
    connect(&g, &FlexGrid::AfterEdit, this, &FrmMain::gSettings_AfterEdit);
    connect(&g, &FlexGrid::Click, this, &FrmMain::gSettings_Click);
    connect(&g, &FlexGrid::KeyDown, this, &FrmMain::gSettings_KeyDown);
}

void FrmMain::gSettings_BeforeRowColChange(int, int, int newRow, int newCol, bool& cancel)
{
    // The move rule holds for the mouse, the keys and the program alike.
    if (!buildingScreen && !isEditableCell(editableCells, newRow, newCol))
        cancel = true;
}

// Clears the list before computing the new one. A width in cell (0, 2) that does not parse as a
// number counts as 0.
void FrmMain::gSettings_AfterRowColChange(int, int, int newRow, int newCol)
{
    const CategoryId category = app().currentCategory;
    if (category < Category::first || category > Category::last)
        return;
    gSettings->setComboList(QString());
    const int widthShown = gSettings->TextMatrix(0, 2).trimmed().toInt();
    gSettings->setComboList(settingsCellList(category, newRow, newCol, app().languageIndex, widthShown));
}

void FrmMain::gSettings_BeforeEdit(int row, int col, bool& cancel)
{
    // A picture is chosen by a click or Enter, never through an editor.
    if (gSettings->Cell(CellProperty::Picture, row, col).isValid())
        cancel = true;
}

void FrmMain::gSettings_ComboCloseUp(int, int, bool& finishEdit)
{
    // A choice is committed as soon as the list closes, with no second confirming step.
    finishEdit = true;
}

void FrmMain::gSettings_AfterEdit(int row, int col)
{
    const CategoryId category = app().currentCategory;
    // Stores the list index as the cell's data only if the shown text is the chosen item's text.
    if (settingsCellKeepsPosition(category, row, col) && gSettings->ComboItemText() == gSettings->TextMatrix(row, col))
        gSettings->setCell(CellProperty::Data, row, col, QString::number(gSettings->ComboIndex()));
    const int length = digitRowLength(category);
    // Length 0 marks a page without digit rows, which has no dependent rows to update.
    if (length == 0)
        return;
    if (row == 0 && col == 2) {
        // A new width: the pattern falls back to one run of the whole width.
        gSettings->setTextMatrix(0, 3, gSettings->TextMatrix(0, 2));
        const int width = gSettings->TextMatrix(0, 2).trimmed().toInt();
        // The groups row is greyed exactly when the width divides the row length evenly, as judged
        // by groupsFillExactly. The pattern cell stays reachable only for widths above 1.
        setSettingsRowEnabled(2, !groupsFillExactly(length, width));
        if (width > 1)
            addEditableCell(editableCells, 0, 3);
        else
            removeEditableCell(editableCells, 0, 3);
    } else if (row == 4 && col == 2) {
        setSettingsRowEnabled(6, !groupsFillExactly(25, gSettings->TextMatrix(4, 2).trimmed().toInt()));
    }
}

// Enabling restores the two caption colours, flat text and the value cell's place in
// editableCells; disabling does the reverse.
void FrmMain::setSettingsRowEnabled(int row, bool enabled)
{
    if (enabled) {
        gSettings->setCell(CellProperty::ForeColor, row, 0, row, 1, captionColour);
        gSettings->setCell(CellProperty::ForeColor, row, 2, row, 3, QColor(0, 0, 0));
        gSettings->setCell(CellProperty::TextStyle, row, 0, row, 3, FlexTextStyle::Flat);
        addEditableCell(editableCells, row, 2);
    } else {
        // Switched off: engraved grey, and out of the cursor's reach.
        gSettings->setCell(CellProperty::ForeColor, row, 0, row, 3, disabledColour);
        gSettings->setCell(CellProperty::TextStyle, row, 0, row, 3, FlexTextStyle::InsetLight);
        removeEditableCell(editableCells, row, 2);
    }
}

void FrmMain::gSettings_Click()
{
    choosePictureAtCursor();
}

void FrmMain::choosePictureAtCursor()
{
    const CategoryId category = app().currentCategory;
    // Per category, the pair of pictures for choice 1 (columns 2 and 3), then the pair for choice
    // 2.
    const char* names[4] = {};
    if (category == Category::SpeedCards) {
        names[0] = "imgKart1D", names[1] = "imgKart2B", names[2] = "imgKart1B", names[3] = "imgKart2D";
    } else if (category == Category::MentalMultiplication) {
        names[0] = "imgCarpma1D", names[1] = "imgCarpma2B", names[2] = "imgCarpma1B", names[3] = "imgCarpma2D";
    } else {
        return;
    }
    const int row = gSettings->Row();
    const int col = gSettings->Col();
    // Only the two cells of row 2 hold the choice; clicks anywhere else change nothing.
    if (row != 2 || (col != 2 && col != 3))
        return;
    const bool first = col == 2;
    // Both cells are repainted as one pair. For SpeedCards with column 3, cell 2 gets imgKart1B,
    // cell 3 gets imgKart2D, and the data of (2, 2) becomes "2".
    gSettings->setCell(CellProperty::Picture, 2, 2, QVariant::fromValue(smallPicture(first ? names[0] : names[2])));
    gSettings->setCell(CellProperty::Picture, 2, 3, QVariant::fromValue(smallPicture(first ? names[1] : names[3])));
    gSettings->setCell(CellProperty::Data, 2, 2, first ? QStringLiteral("1") : QStringLiteral("2"));
}

void FrmMain::gSettings_KeyDown(int& keyCode, int)
{
    // The key is not consumed: the grid's own move follows, under the move rule.
    const int row = gSettings->Row();
    const int col = gSettings->Col();
    switch (keyCode) {
    case VbKey::Return:
        if (gSettings->Cell(CellProperty::Picture, row, col).isValid())
            choosePictureAtCursor();
        break;
    case VbKey::Down:
        // Searches for the nearest editable row below in the same column; if none is found, the
        // row is unchanged. Up searches the same way above.
        for (int r = row + 1; r < gSettings->Rows(); ++r)
            if (isEditableCell(editableCells, r, col)) {
                gSettings->setRow(r);
                break;
            }
        break;
    case VbKey::Up:
        for (int r = row - 1; r >= 0; --r)
            if (isEditableCell(editableCells, r, col)) {
                gSettings->setRow(r);
                break;
            }
        break;
    default: break;
    }
}

} // namespace talvendo

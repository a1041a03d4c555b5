// The notice shown before the Names-and-Faces settings page: where its
// faces and names come from, and a site for practising with new ones.
#include "screenbuilder/ScreenBuilder.h"

#include "core/Languages.h"
#include "mainwindow/FrmMain.h"
#include "platform/Rounding.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"

namespace talvendo {

void BuildNoticePage(FrmMain& main, ScreenBuild& build)
{
    FlexGrid& g = *main.gAciklama;
    g.setBackColorFixed(g.BackColor());
    g.setBackColorBkg(g.BackColor());
    g.setCols(3);
    g.setRows(12);
    g.setFontSize(13);

    const char* keys[] = {"Aciklama3", "Aciklama4", "Aciklama5", "Aciklama6", "Aciklama7", "Aciklama8"};
    for (int row = 1; row <= 6; ++row)
        g.setTextMatrix(row, 1, caption(keys[row - 1]));
    g.setTextMatrix(8, 1, QString::fromLatin1(FrmMain::namesFacesSiteText));
    g.setTextMatrix(9, 1, caption("Aciklama10"));
    g.setTextMatrix(10, 1, caption("Aciklama11"));

    g.setCell(CellProperty::FontSize, 1, 1, 14.0);
    g.setCell(CellProperty::FontSize, 10, 1, 8.0);
    g.setCell(CellProperty::ForeColor, 1, 1, QColor(255, 0, 0));
    g.setCell(CellProperty::FontBold, 1, 1, true);
    g.setCell(CellProperty::BackColor, 1, 1, QColor(151, 188, 238));
    g.setCell(CellProperty::ForeColor, 8, 1, QColor(0, 0, 255));
    g.setCell(CellProperty::FontUnderline, 8, 1, true);
    g.setCell(CellProperty::Alignment, 1, 1, FlexAlign::CenterCenter);
    g.setCell(CellProperty::Alignment, 8, 1, 10, 1, FlexAlign::CenterCenter);
    g.setCell(CellProperty::BackColor, 8, 1, QColor(255, 255, 192));
    g.setCell(CellProperty::BackColor, 9, 1, QColor(255, 255, 0));
    g.setCell(CellProperty::BackColor, 10, 1, QColor(242, 242, 0));
    g.setCell(CellProperty::ForeColor, 9, 1, QColor(0, 0, 128));

    g.Select(8, 1, 10, 1);
    g.CellBorder(QColor(0, 0, 0), 2, 2, 2, 2, 0, 0);

    g.setColWidth(0, 120);
    g.setColWidth(1, 11730);
    g.setColWidth(2, 120);
    g.setAutoSizeMode(FlexAutoSize::RowHeight);
    g.AutoSize(1, 1, false, 90);
    for (const int spacer : {0, 7, 11})
        g.setRowHeight(spacer, 120);

    int twips = 30;
    for (int row = 0; row < g.Rows(); ++row)
        twips += g.RowHeight(row);
    const double h = twips / 15.0;
    const int W = main.width();
    const int H = main.height();
    const int top = static_cast<int>(roundToWhole((H - (h + 20 + 20 + 50 + 25)) / 2.0)) + 24;
    g.setGeometry((W - 800) / 2, top, 800, static_cast<int>(roundToWhole(h)));
    g.show();

    main.btnCaption1 = caption("ButtonCaption9");
    main.btnControl01->show();
    build.buttonRowTop = static_cast<int>(roundToWhole(top + h + 30));
    build.paintButtonRow = true;
}

} // namespace talvendo

#include "stagekit/AttentionNotice.h"

#include "core/Languages.h"
#include "platform/Rounding.h"
#include "platform/gui/FlexGrid.h"

#include <QColor>

namespace talvendo {

FlexGrid* makeAttentionNotice(QWidget* window, int& noticeHeight)
{
    auto* g = new FlexGrid(window);
    g->setObjectName(QStringLiteral("gAciklama"));
    g->setFontName(QStringLiteral("Tahoma"));
    g->setBackColor(QColor(215, 229, 248));
    g->setBackColorFixed(g->BackColor());
    g->setBackColorBkg(g->BackColor());
    g->setGridLines(FlexGridLines::None);
    g->setFocusRect(FlexFocusRect::None);
    g->setHighLight(FlexHighLight::Never);
    g->setWordWrap(true);
    g->setScrollBars(FlexScrollBars::None);
    g->setFocusPolicy(Qt::NoFocus);
    g->setCols(3);
    g->setRows(8);
    g->setFontSize(13);
    for (int row = 1; row <= 6; ++row)
        g->setTextMatrix(row, 1, caption("Aciklama", 11 + row));
    g->setCell(CellProperty::FontSize, 1, 1, 14.0);
    g->setCell(CellProperty::FontBold, 1, 1, true);
    g->setCell(CellProperty::ForeColor, 1, 1, QColor(255, 0, 0));
    g->setCell(CellProperty::BackColor, 1, 1, QColor(151, 188, 238));
    g->setCell(CellProperty::Alignment, 1, 1, FlexAlign::CenterCenter);
    g->setColWidth(0, 120);
    g->setColWidth(1, 10230);
    g->setColWidth(2, 120);
    g->setAutoSizeMode(FlexAutoSize::RowHeight);
    g->AutoSize(1, 1, false, 90);
    g->setRowHeight(0, 120);
    g->setRowHeight(7, 120);
    int twips = 0;
    for (int row = 0; row < g->Rows(); ++row)
        twips += g->RowHeight(row);
    noticeHeight = static_cast<int>(roundToWhole(twips / 15.0 + 2));
    g->hide();
    return g;
}

} // namespace talvendo

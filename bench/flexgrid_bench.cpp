// Grid benchmark: building the largest results sheet (183 x 33, every cell
// formatted), its first paint, and repainting its visible area as it is
// scrolled through its pages.
#include "platform/gui/FlexGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace talvendo;

namespace {

void build(FlexGrid& grid)
{
    grid.setRows(183);
    grid.setCols(33);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setFontName(QStringLiteral("Tahoma"));
    grid.setFontSize(12.75);
    grid.setFontBold(true);
    grid.setWordWrap(true);
    grid.setMergeCells(MergeMode::Free);
    grid.setRowHeight(-1, 556);
    grid.setColWidth(-1, 395);
    grid.setColAlignment(-1, FlexAlign::CenterCenter);
    for (int r = 1; r < grid.Rows(); ++r) {
        const bool pageRow = r % 26 == 1;
        grid.setMergeRow(r, pageRow);
        for (int c = 1; c < grid.Cols(); ++c) {
            grid.setTextMatrix(r, c, pageRow ? QStringLiteral("Page %1").arg(r / 26 + 1)
                                             : QStringLiteral("%1\r\n%2").arg((r + c) % 2).arg((r * c) % 2));
            grid.setCell(CellProperty::BackColor, r, c, QColor::fromRgb(0xE5EFFB + (r * 7 + c) % 3));
            grid.setCell(CellProperty::ForeColor, r, c, (r + c) % 5 ? QColor(0, 0, 0) : QColor(255, 0, 0));
            grid.setCell(CellProperty::Data, r, c, r * 100 + c);
        }
    }
    for (int r = 2; r + 2 < grid.Rows(); r += 3) {
        grid.Select(r, 1, r + 2, 3);
        grid.CellBorder(Qt::black, -1, -1, 2, 2, 0, 0);
    }
    grid.Select(2, 1);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    FlexGrid grid;
    grid.resize(1230, 627);
    grid.show();

    QElapsedTimer timer;
    timer.start();
    build(grid);
    const double buildMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    timer.restart();
    grid.viewport()->render(&image); // the first paint: nothing kept yet
    const double coldMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    constexpr int rounds = 50;
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        grid.setTopRow(1 + (i * 26) % 150);
        grid.viewport()->render(&image);
    }
    const double paintMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / rounds;
    std::printf("build 183 x 33 formatted grid:   %7.2f ms\n", buildMs);
    std::printf("first paint of the visible area: %7.2f ms\n", coldMs);
    std::printf("repaint visible area (average):  %7.2f ms (cells drawn before are kept as pictures)\n", paintMs);
    return 0;
}

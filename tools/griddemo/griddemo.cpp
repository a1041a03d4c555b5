// Four grids side by side: a settings page with lists and a greyed row, a
// digit sheet with merged page rows and group outlines, an answer grid that
// takes digits, and a results table with pictures and merged cells.
#include "platform/gui/FlexGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QWidget>

using namespace talvendo;

namespace {

FlexGrid* settingsPage()
{
    auto* g = new FlexGrid;
    g->setRows(7);
    g->setCols(4);
    g->setFontSize(14.25);
    g->setFontBold(true);
    g->setGridLines(FlexGridLines::None);
    g->setBackColor(QColor(197, 214, 237));
    g->setBackColorBkg(QColor(197, 214, 237));
    g->setBackColorSel(QColor(255, 255, 192));
    g->setForeColorSel(QColor(128, 0, 0));
    g->setFocusRect(FlexFocusRect::None);
    g->setEditable(FlexEdit::KeyboardMouse);
    g->setMergeCells(MergeMode::RestrictRows);
    g->setMergeRow(2, true);
    g->setColWidth(0, 3600);
    g->setColWidth(1, 300);
    g->setColWidth(2, 1500);
    g->setColWidth(3, 1500);
    for (int r = 0; r < 7; ++r)
        g->setRowHeight(r, r % 2 ? 120 : 420);
    g->setColAlignment(0, FlexAlign::RightCenter);
    g->setColAlignment(1, FlexAlign::CenterCenter);
    const char* captions[] = {"Digits per group", "", "The rightmost group", "", "Timer is enabled", "",
                              "Concentration (sec.)"};
    const char* values[] = {"4", "", "ends in the row", "", "Yes", "", "60"};
    for (int r = 0; r < 7; r += 2) {
        g->setTextMatrix(r, 0, QString::fromLatin1(captions[r]));
        g->setTextMatrix(r, 1, QStringLiteral(":"));
        g->setTextMatrix(r, 2, QString::fromLatin1(values[r]));
        g->setCell(CellProperty::BackColor, r, 2, r, r == 2 ? 3 : 2, QColor(Qt::white));
        g->Select(r, 2, r, r == 2 ? 3 : 2);
        g->CellBorder(QColor(128, 128, 128), 1, 1, 1, 1, 0, 0);
    }
    g->setTextMatrix(2, 3, g->TextMatrix(2, 2));
    g->setCell(CellProperty::ForeColor, 2, 0, 2, 3, QColor(175, 175, 175));
    g->setCell(CellProperty::TextStyle, 2, 0, 2, 3, FlexTextStyle::InsetLight);
    QObject::connect(g, &FlexGrid::AfterRowColChange, g, [g](int, int, int row, int) {
        g->setComboList(row == 0 ? QStringLiteral("#1;1|#2;2|#3;3|#4;4|#5;5|#6;6")
                        : row == 4 ? QStringLiteral("#0;Yes|#1;No")
                        : row == 6 ? QStringLiteral("#0;5|#1;10|#2;15|#3;30|#4;45|#5;60")
                                   : QString());
    });
    QObject::connect(g, &FlexGrid::BeforeRowColChange, g,
                     [](int, int, int row, int col, bool& cancel) { cancel = col != 2 || row % 2 || row == 2; });
    QObject::connect(g, &FlexGrid::ComboCloseUp, g, [](int, int, bool& finish) { finish = true; });
    g->Select(4, 2);
    g->Select(0, 2);
    return g;
}

FlexGrid* digitSheet()
{
    auto* g = new FlexGrid;
    g->setRows(30);
    g->setCols(14);
    g->setFixedRows(1);
    g->setFontSize(15);
    g->setFontBold(true);
    g->setBackColor(QColor(230, 244, 233));
    g->setBackColorFixed(QColor(234, 255, 239));
    g->setGridColor(Qt::white);
    g->setGridColorFixed(QColor(234, 255, 239));
    g->setHighLight(FlexHighLight::Never);
    g->setFocusRect(FlexFocusRect::None);
    g->setColAlignment(-1, FlexAlign::CenterCenter);
    g->setMergeCells(MergeMode::Free);
    g->setRowHeight(-1, 348);
    g->setColWidth(-1, 410);
    g->setColWidth(0, 600);
    g->setMergeRow(0, true);
    for (int c = 1; c < 14; ++c)
        g->setTextMatrix(0, c, QString::number((c - 1) / 3 + 1));
    for (int r = 1; r < 30; ++r) {
        if (r % 13 == 1) {
            g->setMergeRow(r, true);
            for (int c = 0; c < 14; ++c)
                g->setTextMatrix(r, c, QStringLiteral("Page %1").arg(r / 13 + 1));
            g->setCell(CellProperty::BackColor, r, 0, r, 13, QColor(151, 188, 238));
            g->setCell(CellProperty::FontSize, r, 0, r, 13, 13.0);
            continue;
        }
        g->setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c < 14; ++c)
            g->setTextMatrix(r, c, QString::number((r * 7 + c * 3) % 10));
        for (int c = 1; c + 2 < 14; c += 3) {
            g->Select(r, c, r, c + 2);
            g->CellBorder(QColor(173, 198, 179), -1, -1, 1, 1, 0, 0);
        }
    }
    g->setCell(CellProperty::BackColor, 3, 4, 3, 6, QColor(229, 249, 148));
    g->setCell(CellProperty::BackColor, 3, 5, QColor(182, 204, 90));
    g->Select(2, 1);
    return g;
}

FlexGrid* answerGrid()
{
    auto* g = new FlexGrid;
    g->setRows(6);
    g->setCols(10);
    g->setFontSize(20);
    g->setFontBold(true);
    g->setColAlignment(-1, FlexAlign::CenterCenter);
    g->setRowHeight(-1, 500);
    g->setColWidth(-1, 480);
    g->setEditable(FlexEdit::KeyboardMouse);
    g->setBackColorSel(QColor(255, 255, 192));
    g->setForeColorSel(Qt::black);
    QObject::connect(g, &FlexGrid::BeforeEdit, g, [g](int, int, bool&) { g->setEditMaxLength(1); });
    QObject::connect(g, &FlexGrid::KeyPressEdit, g, [](int, int, int& key) {
        if (key != 8 && (key < '0' || key > '9'))
            key = 0;
    });
    QObject::connect(g, &FlexGrid::ChangeEdit, g, [g] {
        if (!g->EditText().isEmpty() && g->Col() + 1 < g->Cols())
            g->Select(g->Row(), g->Col() + 1);
    });
    g->setTextMatrix(0, 0, QStringLiteral("type digits:"));
    g->setMergeCells(MergeMode::RestrictRows);
    g->setMergeRow(0, true);
    for (int c = 1; c < 5; ++c)
        g->setTextMatrix(0, c, QStringLiteral("type digits:"));
    g->Select(2, 1);
    return g;
}

FlexGrid* resultsTable()
{
    auto* g = new FlexGrid;
    g->setRows(8);
    g->setCols(6);
    g->setFontSize(12.75);
    g->setFontBold(true);
    g->setGridLines(FlexGridLines::None);
    g->setHighLight(FlexHighLight::Never);
    g->setFocusRect(FlexFocusRect::None);
    g->setBackColor(QColor(242, 247, 253));
    g->setColAlignment(-1, FlexAlign::CenterCenter);
    g->setRowHeight(-1, 480);
    g->setColWidth(-1, 900);
    g->setMergeCells(MergeMode::RestrictRows);
    QPixmap tick(20, 20);
    tick.fill(Qt::transparent);
    {
        QPainter p(&tick);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 150, 0), 3));
        p.drawPolyline(QPolygon{{3, 10}, {8, 15}, {17, 4}});
    }
    g->setTextMatrix(0, 0, QStringLiteral("QUESTION"));
    g->setTextMatrix(0, 1, QStringLiteral("QUESTION"));
    g->setTextMatrix(0, 2, QStringLiteral("ANSWER"));
    g->setTextMatrix(0, 3, QStringLiteral("ANSWER"));
    g->setMergeRow(0, true);
    g->setCell(CellProperty::BackColor, 0, 0, 0, 5, QColor(151, 188, 238));
    for (int r = 1; r < 8; ++r) {
        g->setMergeRow(r, true);
        g->setTextMatrix(r, 0, QString::number(r));
        g->setTextMatrix(r, 1, QStringLiteral("%1 x %2").arg(r * 7).arg(r + 3));
        if (r % 3) {
            g->setTextMatrix(r, 2, QStringLiteral(" "));
            g->setTextMatrix(r, 3, QStringLiteral(" "));
            g->setCell(CellProperty::Picture, r, 2, QVariant::fromValue(tick));
            g->setCell(CellProperty::PictureAlignment, r, 2, 4);
        } else {
            g->setTextMatrix(r, 2, QString::number(r * 7 * (r + 3) + 1));
            g->setCell(CellProperty::ForeColor, r, 2, QColor(Qt::red));
        }
    }
    g->Select(0, 0, 7, 3);
    g->CellBorder(QColor(128, 128, 128), 1, 1, 1, 1, -1, 1);
    return g;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Grid demo"));
    auto* layout = new QGridLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Settings page")), 0, 0);
    layout->addWidget(settingsPage(), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Digit sheet")), 0, 1);
    layout->addWidget(digitSheet(), 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Answer grid")), 2, 0);
    layout->addWidget(answerGrid(), 3, 0);
    layout->addWidget(new QLabel(QStringLiteral("Results table")), 2, 1);
    layout->addWidget(resultsTable(), 3, 1);
    window.resize(1240, 760);
    window.show();
    return QApplication::exec();
}

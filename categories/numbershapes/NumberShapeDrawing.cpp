/*
 * Helpers that paint the number-and-shape windows' picture boxes. Shape tiles are cut from one of
 * the host's two sheets, and numbers are printed centred with a white shadow. Each show function
 * fills the box's stored picture with its ground colour and then draws on top, through
 * paintStored.
 */
#include "categories/numbershapes/NumberShapeDrawing.h"

#include "categories/numbershapes/NumberShapeQuestions.h"
#include "platform/Rounding.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/SkinDrawing.h"
#include "stagekit/StageHost.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

namespace talvendo::numbershapes {

PictureBox* makeBox(QWidget* parent, const QString& name, const QColor& ground)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    QPalette palette = box->palette();
    // The ground colour goes into the box's Window palette role.
    palette.setColor(QPalette::Window, ground);
    box->setPalette(palette);
    return box;
}

const QImage& shapeSheet(int tileSize)
{
    // A function-local static, so the reference returned stays valid when there is no host.
    static const QImage none;
    StageHost* host = stageHost();
    if (!host)
        return none;
    // Any tile size other than largeTileSize selects the 150 sheet.
    return host->picture(tileSize == largeTileSize ? "pNumbersShapes400" : "pNumbersShapes150");
}

void drawShapeTile(QPainter& painter, const QImage& sheet, int shape, int tileSize, QPoint at)
{
    const QRect tile = shapeTile(shape, tileSize);
    // An empty tile rectangle means the sheet has no such shape, and nothing is drawn.
    if (tile.isEmpty() || sheet.isNull())
        return;
    // Only the tile's pixels are read; the sheet is not converted or copied.
    painter.drawImage(at, sheet, tile);
}

void showShapeTile(PictureBox& box, const QColor& ground, int shape, int tileSize, QPoint at)
{
    const QImage& sheet = shapeSheet(tileSize);
    const QRect area(QPoint(0, 0), box.size());
    // One pass over the kept picture, which is reused from item to item.
    box.paintStored([&](QPainter& p) {
        p.fillRect(area, ground);
        drawShapeTile(p, sheet, shape, tileSize, at);
    });
}

void drawShadowedNumber(QPainter& painter, const QSize& size, const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The text is centred on its advance width and line height; for example a box 800 wide and
    // text 300 wide gives x = 250.
    const double x = (size.width() - metrics.horizontalAdvance(text)) / 2;
    const double y = (size.height() - metrics.height()) / 2;
    const auto at = [&](double left, double top) {
        // Both coordinates are rounded to whole pixels, and ascent is added afterwards because
        // drawText positions text by its baseline.
        return QPointF(static_cast<double>(roundToWhole(left)), static_cast<double>(roundToWhole(top)) + metrics.ascent());
    };
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    // The white copy is drawn first, one pixel right and down, so the black copy drawn over it
    // leaves only a white edge showing.
    painter.drawText(at(x + 1, y + 1), text);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(at(x, y), text);
}

void showShadowedNumber(PictureBox& box, const QColor& ground, const QString& text, const QFont& font)
{
    const QRect area(QPoint(0, 0), box.size());
    box.paintStored([&](QPainter& p) {
        p.fillRect(area, ground);
        drawShadowedNumber(p, area.size(), text, font);
    });
}

void showCentredText(PictureBox& box, const QColor& ground, const QString& text, const QFont& font,
                     const QColor& colour)
{
    const QRect area(QPoint(0, 0), box.size());
    box.paintStored([&](QPainter& p) {
        p.fillRect(area, ground);
        drawCentredCaption(p, area, text, font, colour);
    });
}

} // namespace talvendo::numbershapes

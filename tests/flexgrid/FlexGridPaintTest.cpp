#include "GridFixture.h"

#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

using namespace talvendo;
using talvendo::testing::GridFixture;

namespace {

class PaintTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        grid->setGridLines(FlexGridLines::None);
        grid->setHighLight(FlexHighLight::Never);
        grid->setFocusRect(FlexFocusRect::None);
        grid->setBackColor(Qt::white);
        grid->setBackColorBkg(QColor(50, 50, 50));
    }
    QImage shot() { return grid->viewport()->grab().toImage(); }
    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
};

TEST_F(PaintTest, BordersAreDrawnInsideEachCell)
{
    // Columns are 60 pixels, rows 20. A 2-pixel black frame around (1,1)-(2,2).
    grid->Select(1, 1, 2, 2);
    grid->CellBorder(Qt::black, 2, 2, 2, 2, 0, 0);
    // A sunken edge between (4,0) and (4,1): light outside, dark inside.
    grid->Select(4, 0);
    grid->CellBorder(QColor(224, 224, 224), -1, -1, 1, -1, -1, -1);
    grid->Select(4, 1);
    grid->CellBorder(QColor(128, 128, 128), 1, -1, -1, -1, -1, -1);
    const QImage image = shot();
    const struct {
        int x;
        int y;
        QColor colour;
        const char* where;
    } pixels[] = {
        {60, 30, Qt::black, "left edge, first pixel"},
        {61, 30, Qt::black, "left edge, second pixel"},
        {62, 30, Qt::white, "inside the frame"},
        {90, 20, Qt::black, "top edge"},
        {90, 22, Qt::white, "below the top edge"},
        {179, 50, Qt::black, "right edge"},
        {177, 50, Qt::white, "left of the right edge"},
        {120, 30, Qt::white, "no inner vertical line"},
        {90, 40, Qt::white, "no inner horizontal line"},
        {59, 90, QColor(224, 224, 224), "light line of the left cell"},
        {60, 90, QColor(128, 128, 128), "dark line of the right cell"},
        {61, 90, Qt::white, "then the cell"},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(at(image, p.x, p.y), p.colour) << p.where << " (" << p.x << "," << p.y << ")";
}

TEST_F(PaintTest, FixedRowsStayWhileTheRestScrolls)
{
    grid->setRows(60);
    grid->setRowHeight(-1, 300);
    grid->setFixedRows(1);
    grid->setBackColorFixed(Qt::red);
    for (int r = 1; r < 60; ++r)
        grid->setCell(CellProperty::BackColor, r, 0, r, 5, QColor(r, 100, 100));
    grid->setTopRow(30);
    const QImage image = shot();
    EXPECT_EQ(at(image, 10, 10), QColor(Qt::red));
    EXPECT_EQ(at(image, 10, 30), QColor(30, 100, 100)) << "the first row under the fixed one is the top row";
    EXPECT_EQ(at(image, 10, 50), QColor(31, 100, 100));
}

TEST_F(PaintTest, FractionalRowsLieAtTheirRoundedEdges)
{
    grid->setRowHeight(-1, 348);
    for (int r = 0; r < 10; ++r)
        grid->setCell(CellProperty::BackColor, r, 0, r, 5, r % 2 ? QColor(Qt::blue) : QColor(Qt::green));
    const QImage image = shot();
    const std::pair<int, QColor> rows[] = {{22, Qt::green}, {23, Qt::blue}, {45, Qt::blue}, {46, Qt::green},
                                           {69, Qt::green}, {70, Qt::blue}};
    for (const auto& [y, colour] : rows)
        EXPECT_EQ(at(image, 5, y), colour) << "y " << y;
}

TEST_F(PaintTest, AMergedBlockShowsItsFirstCellsLook)
{
    grid->setMergeCells(MergeMode::RestrictRows);
    grid->setMergeRow(0, true);
    grid->setTextMatrix(0, 0, QStringLiteral(" "));
    grid->setTextMatrix(0, 1, QStringLiteral(" "));
    grid->setCell(CellProperty::BackColor, 0, 0, QColor(Qt::yellow));
    grid->setCell(CellProperty::BackColor, 0, 1, QColor(Qt::cyan));
    grid->setGridLines(FlexGridLines::Flat);
    grid->setGridColor(Qt::black);
    const QImage image = shot();
    EXPECT_EQ(at(image, 90, 10), QColor(Qt::yellow)) << "the second cell shows the first cell's colour";
    EXPECT_EQ(at(image, 59, 10), QColor(Qt::yellow)) << "no grid line inside the block";
    EXPECT_EQ(at(image, 119, 10), QColor(Qt::black)) << "the grid line after the block";
}

TEST_F(PaintTest, EmptyCellColoursGiveTheGridsColourBack)
{
    grid->setCell(CellProperty::BackColor, 0, 0, QColor(Qt::magenta));
    grid->setCell(CellProperty::BackColor, 0, 0, QVariant());
    grid->setBackColorAlternate(QColor(240, 240, 200));
    const QImage image = shot();
    EXPECT_EQ(at(image, 10, 10), QColor(Qt::white));
    EXPECT_EQ(at(image, 10, 30), QColor(240, 240, 200)) << "odd rows take the alternate colour";
    EXPECT_EQ(at(image, 370, 10), QColor(50, 50, 50)) << "beyond the cells";
}

TEST_F(PaintTest, TheCurrentCellIsHighlightedWhenAsked)
{
    grid->setHighLight(FlexHighLight::Always);
    grid->setBackColorSel(QColor(255, 255, 192));
    grid->Select(1, 1);
    EXPECT_EQ(at(shot(), 90, 30), QColor(255, 255, 192));
    grid->setHighLight(FlexHighLight::Never);
    EXPECT_EQ(at(shot(), 90, 30), QColor(Qt::white));
}

// A picture that fills its cell still shows which cell is current: the
// highlight tints it; a grid that never highlights draws it as it is.
TEST_F(PaintTest, ACurrentPictureCellIsHighlightedToo)
{
    QPixmap picture(60, 20);
    picture.fill(Qt::white);
    {
        QPainter ink(&picture);
        ink.fillRect(0, 0, 10, 10, Qt::black);
    }
    grid->setCell(CellProperty::Picture, 1, 1, 2, 1, QVariant::fromValue(picture));
    grid->setBackColorSel(QColor(255, 255, 192));
    grid->setHighLight(FlexHighLight::Always);
    grid->Select(1, 1);
    QImage image = shot();
    EXPECT_EQ(at(image, 90, 30), QColor(255, 255, 192)) << "the current picture in the highlight's colour";
    EXPECT_EQ(at(image, 62, 22), QColor(Qt::black)) << "and still itself";
    EXPECT_EQ(at(image, 90, 50), QColor(Qt::white)) << "the picture below is not current";
    grid->setHighLight(FlexHighLight::Never);
    image = shot();
    EXPECT_EQ(at(image, 90, 30), QColor(Qt::white));
    EXPECT_EQ(at(image, 62, 22), QColor(Qt::black));
}

// Texts are kept as pictures between paints; a kept "Yes" in one size must
// never stand in for the same "Yes" in another.
TEST_F(PaintTest, ATextIsDrawnInItsOwnSizeWhateverWasDrawnBefore)
{
    grid->setFontSize(14.25);
    grid->setTextMatrix(0, 1, QStringLiteral("Yes"));
    const QRect cell = grid->cellRect(0, 1);
    const QImage large = shot().copy(cell);
    grid->setCell(CellProperty::FontSize, 0, 1, 11.0);
    const QImage small = shot().copy(cell);
    EXPECT_NE(small, large) << "the smaller size is drawn";
    grid->Clear();
    grid->setTextMatrix(0, 1, QStringLiteral("Yes"));
    EXPECT_EQ(shot().copy(cell), large) << "cleared, the cell is in the grid's size again";
    grid->setCell(CellProperty::FontSize, 0, 1, 11.0);
    EXPECT_EQ(shot().copy(cell), small);
}

TEST_F(PaintTest, ExtendLastColReachesTheRightEdge)
{
    grid->setCols(2);
    grid->setCell(CellProperty::BackColor, 0, 1, QColor(Qt::green));
    EXPECT_EQ(at(shot(), 300, 10), QColor(50, 50, 50));
    grid->setExtendLastCol(true);
    EXPECT_EQ(at(shot(), 300, 10), QColor(Qt::green));
}

// What a change repaints: the changed cells (their borders lie inside them)
// and the merged blocks they belong to before and after, nothing more.
class RepaintTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        grid->viewport()->installEventFilter(&watch);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 6; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1").arg(r * 6 + c));
        settle();
    }
    // Lets every pending paint happen and forgets it.
    void settle()
    {
        QApplication::processEvents();
        watch.painted = QRegion();
    }
    QRegion paintedNow()
    {
        QApplication::processEvents();
        return watch.painted;
    }
    QRect cell(int r, int c) const { return QRect(grid->colLeftPixels(c), grid->rowTopPixels(r), 60, 20); }

    struct Watch : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } watch;
};

TEST_F(RepaintTest, AnEditRepaintsOnlyItsCell)
{
    grid->setTextMatrix(3, 2, QStringLiteral("x"));
    EXPECT_EQ(paintedNow(), QRegion(cell(3, 2)));
    settle();
    grid->setCell(CellProperty::BackColor, 4, 1, 4, 2, QColor(Qt::yellow));
    EXPECT_EQ(paintedNow(), QRegion(cell(4, 1).united(cell(4, 2))));
    settle();
    grid->setTextMatrix(3, 2, QStringLiteral("x"));
    EXPECT_TRUE(paintedNow().isEmpty()) << "the same text again changes nothing";
}

TEST_F(RepaintTest, MovingTheCursorRepaintsTheOldAndTheNewCell)
{
    grid->setHighLight(FlexHighLight::Always);
    grid->Select(1, 1);
    settle();
    grid->Select(2, 4);
    EXPECT_EQ(paintedNow(), QRegion(cell(1, 1)) + QRegion(cell(2, 4)));
}

TEST_F(RepaintTest, AChangeOfMergedTextRepaintsTheBlocksBeforeAndAfter)
{
    grid->setMergeCells(MergeMode::Free);
    grid->setMergeRow(5, true);
    for (int c = 1; c <= 4; ++c)
        grid->setTextMatrix(5, c, QStringLiteral("same"));
    settle();
    // Cell 3 leaves the block of cells 1 to 4; cells 1, 2 and 4 look new too.
    grid->setTextMatrix(5, 3, QStringLiteral("other"));
    const QRect block = cell(5, 1).united(cell(5, 4));
    EXPECT_TRUE(paintedNow().contains(block));
    EXPECT_EQ(paintedNow().boundingRect(), block);
    // Back again: the four merge, and only their row repaints.
    settle();
    grid->setTextMatrix(5, 3, QStringLiteral("same"));
    EXPECT_EQ(paintedNow().boundingRect(), block);
}

} // namespace

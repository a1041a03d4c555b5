/*
 * Shows the memorization window's number-shape items in turn, one per paced step of the stage kit.
 * The constructor generates the run's questions into the competition document and indexes them,
 * then makes the two boxes. Each item is drawn into two pixmaps by prepareItem ahead of its step.
 * ShowNextItem copies those pixmaps into the boxes, repaints at once, and a quarter second later
 * prepares the following item. Without a document there is no index, and no item is ever shown.
 */
#include "categories/numbershapes/NumberShapeMemorizationWindow.h"

#include "categories/numbershapes/NumberShapeDrawing.h"
#include "categories/numbershapes/NumberShapeLayout.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageButton.h"

#include <QPainter>
#include <QTimer>

namespace talvendo {

using namespace numbershapes;

NumberShapeMemorizationWindow::NumberShapeMemorizationWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , numberFont_(makeFont(QStringLiteral("Arial"), 120, QFont::Bold))
{
    // A new run: the questions are drawn before anything is shown.
    if (CompetitionDocument* doc = app().competitionDoc.get()) {
        // Questions are generated before the index is built, so the index sees this run's
        // questions.
        GenerateQuestions(*doc);
        questions_ = std::make_unique<QuestionIndex>(doc->category(Category::NumbersAndShapes));
    }
    pSoru = makeBox(this, QStringLiteral("pSoru"), numberGround);
    pSekil = makeBox(this, QStringLiteral("pSekil"), shapeGround);
}

NumberShapeMemorizationWindow::~NumberShapeMemorizationWindow() = default;

void NumberShapeMemorizationWindow::prepareItem(int itemIndex)
{
    // The reset comes first, so an item that cannot be found leaves index 0 and nothing ready to
    // show.
    prepared_ = {};
    const std::optional<MemorizationItem> item = questions_ ? memorizationItem(*questions_, itemIndex)
                                                            : std::nullopt;
    if (!item)
        return;
    prepared_.number = QPixmap(pSoru->size());
    prepared_.number.fill(numberGround);
    {
        QPainter p(&prepared_.number);
        drawShadowedNumber(p, pSoru->size(), item->number, numberFont_);
    }
    prepared_.shape = QPixmap(pSekil->size());
    prepared_.shape.fill(shapeGround);
    {
        QPainter p(&prepared_.shape);
        drawShapeTile(p, shapeSheet(largeTileSize), item->shape, largeTileSize, itemTileOffset);
    }
    prepared_.index = itemIndex;
}

void NumberShapeMemorizationWindow::ShowNextItem(int itemIndex)
{
    // The item is drawn again if the ready one is a different item, or if either box has been
    // resized since it was drawn.
    if (prepared_.index != itemIndex || prepared_.number.size() != pSoru->size()
        || prepared_.shape.size() != pSekil->size())
        prepareItem(itemIndex);
    // Past the last item nothing is ready, so the boxes and itemOnScreen_ keep the previous item.
    if (prepared_.index != itemIndex)
        return;
    pSoru->paintStored([this](QPainter& p) { p.drawPixmap(0, 0, prepared_.number); });
    pSekil->paintStored([this](QPainter& p) { p.drawPixmap(0, 0, prepared_.shape); });
    // Painted now, both boxes in one pass: an update would wait for the
    // platform's next update slot, up to 5 ms later on X11.
    repaint(pSoru->geometry().united(pSekil->geometry()));
    itemOnScreen_ = itemIndex;
    // The next item is drawn a quarter of a second later, away from this
    // step and long before it is due.
    QTimer::singleShot(250, this, [this, itemIndex] {
        if (itemOnScreen_ == itemIndex && !endedEarly())
            prepareItem(itemIndex + 1);
    });
}

void NumberShapeMemorizationWindow::pacedStep(int index)
{
    ShowNextItem(index);
}

QList<QWidget*> NumberShapeMemorizationWindow::framedControls() const
{
    return {pSoru};
}

QList<QWidget*> NumberShapeMemorizationWindow::memorizationMaterial() const
{
    return {pSoru, pSekil};
}

void NumberShapeMemorizationWindow::layoutControls(int W, int H)
{
    const MemorizationLayout l = memorizationLayout(W, H);
    pSoru->setGeometry(l.pSoru);
    pSekil->setGeometry(l.pSekil);
    btnFinish->setGeometry(l.btnFinish);
    btnBack->setGeometry(l.btnBack);
}

} // namespace talvendo

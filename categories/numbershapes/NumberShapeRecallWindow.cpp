/*
 * The recall stage window shows a number over six shape boxes at each paced step and lets the
 * competitor choose one. It builds a QuestionIndex and a RecallChoices from the app's document and
 * forwards each paced step to ShowNextQuestion. Mouse events on the boxes pass through
 * ShapeBoxClicks and become pSekil_Click. The selection frame pSecim is repositioned after every
 * step, click and layout so it follows the chosen box. recordAnswers ends the stage in
 * RecallChoices, which writes the last answer.
 */
#include "categories/numbershapes/NumberShapeRecallWindow.h"

#include "categories/numbershapes/NumberShapeDrawing.h"
#include "categories/numbershapes/NumberShapeLayout.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageHost.h"

#include <QMouseEvent>

namespace talvendo {

using namespace numbershapes;

NumberShapeRecallWindow::NumberShapeRecallWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , numberFont_(makeFont(QStringLiteral("Arial"), 200, QFont::Bold))
{
    // With no document, questions_ and choices_ stay null, and every method that uses them returns
    // early or reports none.
    if (CompetitionDocument* doc = app().competitionDoc.get()) {
        questions_ = std::make_unique<QuestionIndex>(doc->category(Category::NumbersAndShapes));
        // choices_ keeps a reference to *questions_. Because choices_ is declared later, it is
        // destroyed first.
        choices_ = std::make_unique<RecallChoices>(*questions_);
    }
    pSoru = makeBox(this, QStringLiteral("pSoru"), numberGround);
    // Made first, so that it lies behind the shapes and shows as their frame.
    pSecim = makeBox(this, QStringLiteral("pSecim"), frameColour);
    // The frame stays hidden until a box is chosen; placeSelectionFrame then sets its real
    // geometry.
    pSecim->setGeometry(0, 0, 170, 170);
    pSecim->hide();
    const QCursor hand = stageHost() ? stageHost()->handCursor() : QCursor(Qt::PointingHandCursor);
    for (int i = 0; i < choiceCount; ++i) {
        PictureBox* box = makeBox(this, QStringLiteral("pSekil"), shapeGround);
        // eventFilter reads this property to tell which box an event belongs to.
        box->setProperty("Index", i);
        box->setMouseIcon(hand);
        box->setMousePointer(99);
        box->installEventFilter(this);
        pSekil[static_cast<std::size_t>(i)] = box;
    }
}

NumberShapeRecallWindow::~NumberShapeRecallWindow() = default;

int NumberShapeRecallWindow::currentChoice() const
{
    return choices_ ? choices_->currentChoice() : -1;
}

int NumberShapeRecallWindow::Tag(int index) const
{
    const RecallQuestion* shown = choices_ ? choices_->onScreen() : nullptr;
    if (!shown || index < 0 || index >= choiceCount)
        return -1;
    return shown->boxShapes[static_cast<std::size_t>(index)];
}

int NumberShapeRecallWindow::questionOnScreen() const
{
    const RecallQuestion* shown = choices_ ? choices_->onScreen() : nullptr;
    // Returns 0 before the first question is shown.
    return shown ? shown->node.attribute("hatirlamapos").as_int() : 0;
}

void NumberShapeRecallWindow::ShowNextQuestion(int itemIndex)
{
    if (!choices_)
        return;
    // When showQuestion returns null (past the last question), the boxes keep their pictures.
    if (const RecallQuestion* question = choices_->showQuestion(itemIndex)) {
        showShadowedNumber(*pSoru, numberGround, question->number, numberFont_);
        for (int i = 0; i < choiceCount; ++i)
            showShapeTile(*pSekil[static_cast<std::size_t>(i)], shapeGround,
                          question->boxShapes[static_cast<std::size_t>(i)], smallTileSize);
    }
    // After a real step the choice is cleared, so this hides the frame.
    placeSelectionFrame();
}

void NumberShapeRecallWindow::pacedStep(int index)
{
    ShowNextQuestion(index);
}

void NumberShapeRecallWindow::pSekil_Click(int index)
{
    if (!choices_)
        return;
    choices_->click(index);
    placeSelectionFrame();
}

void NumberShapeRecallWindow::placeSelectionFrame()
{
    const int chosen = currentChoice();
    if (chosen < 0) {
        pSecim->hide();
        return;
    }
    pSecim->setGeometry(selectionFrame(pSekil[static_cast<std::size_t>(chosen)]->geometry()));
    pSecim->show();
}

void NumberShapeRecallWindow::recordAnswers()
{
    if (choices_)
        choices_->finish();
}

// Takes window coordinates and returns -1 when the point lies over no box.
int NumberShapeRecallWindow::boxAt(const QPoint& windowPoint) const
{
    for (int i = 0; i < choiceCount; ++i)
        if (pSekil[static_cast<std::size_t>(i)]->geometry().contains(windowPoint))
            return i;
    return -1;
}

bool NumberShapeRecallWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QVariant index = watched->property("Index");
    auto* box = qobject_cast<QWidget*>(watched);
    // Events of objects that are not this window's shape boxes go straight to the base class.
    if (!box || !index.isValid() || box->parentWidget() != this)
        return StageWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            clicks_.press(index.toInt());
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is no click of its own.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            clicks_.secondPressOfDoubleClick(index.toInt());
            // Consuming the event keeps the double click from acting as a further press.
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The box under the pointer, which holds the mouse until the
            // release, decides: a release over another box is no click.
            const QPoint at = box->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
            if (const std::optional<int> clicked = clicks_.release(boxAt(at)))
                pSekil_Click(*clicked);
        }
        break;
    default: break;
    }
    // Press and release events also reach the base class after being noted here.
    return StageWindow::eventFilter(watched, event);
}

QList<QWidget*> NumberShapeRecallWindow::framedControls() const
{
    QList<QWidget*> framed(pSekil.begin(), pSekil.end());
    framed << pSoru;
    return framed;
}

void NumberShapeRecallWindow::layoutControls(int W, int H)
{
    const RecallLayout l = recallLayout(W, H);
    pSoru->setGeometry(l.pSoru);
    for (int i = 0; i < choiceCount; ++i)
        pSekil[static_cast<std::size_t>(i)]->setGeometry(l.pSekil[static_cast<std::size_t>(i)]);
    btnFinish->setGeometry(l.btnFinish);
    // The frame goes with its shape.
    placeSelectionFrame();
}

} // namespace talvendo

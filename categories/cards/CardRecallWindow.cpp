/*
 * Runs the recall stage of the cards category: 52 answer slots in one panel, the 52 deck-list
 * cards in another, an empty-card button and an overlay picture that carries a card to its slot.
 * Clicks and drops go through input.handle to the RecallBoard, which answers with a Placement.
 * PlaceCard then starts a FlightPlan, and the single-shot timer steps it against a monotonic
 * clock. At the end, land passes the placement back to board.land, and the RecallChange it returns
 * redraws only the affected slots. Layout repaints the slot and list templates only when a size or
 * the slot face changes, and every slot picture is drawn from those templates.
 */
#include "categories/cards/CardRecallWindow.h"

#include "categories/cards/CardImage.h"
#include "categories/cards/CardModel.h"
#include "categories/cards/CardPainters.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/Rounding.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace talvendo::cards {

namespace {

int rounded(double value)
{
    return static_cast<int>(roundToWhole(value));
}

QRect pixels(const QRectF& r)
{
    // Each field is rounded on its own, so the right edge is not always the rounded x + width.
    return {rounded(r.x()), rounded(r.y()), rounded(r.width()), rounded(r.height())};
}

void paintGround(QWidget* panel)
{
    // Without auto fill the palette's Window colour would not be painted behind the children.
    panel->setAutoFillBackground(true);
    QPalette ground = panel->palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(skin::windowGround));
    panel->setPalette(ground);
}

// Where a taken card leaves its mark on the deck list.
const QColor placeholderColour(129, 172, 230);

} // namespace

CardRecallWindow::CardRecallWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , settings(readCardSettings(categorySettings(Category::SpeedCards)))
{
    picCevaplarAlt = new QWidget(this);
    picCevaplarAlt->setObjectName(QStringLiteral("picCevaplarAlt"));
    paintGround(picCevaplarAlt);
    for (int i = 0; i < deckSize; ++i) {
        // Each slot carries its 0-based index, which imgCevap_Click turns into slot number index +
        // 1.
        auto* slot = new CardImage(picCevaplarAlt, i);
        slot->setObjectName(QStringLiteral("imgCevap"));
        slot->setMousePointer(1);
        connect(slot, &CardImage::Click, this, &CardRecallWindow::imgCevap_Click);
        imgCevap.push_back(slot);
    }

    picListeAlt = new PictureBox(this);
    picListeAlt->setObjectName(QStringLiteral("picListeAlt"));
    paintGround(picListeAlt);
    for (int i = 0; i < deckSize; ++i) {
        auto* card = new CardImage(picListeAlt, i);
        card->setObjectName(QStringLiteral("imgListe"));
        card->setMousePointer(99);
        connect(card, &CardImage::Click, this, &CardRecallWindow::imgListe_Click);
        // The lambdas drop the event's third argument and forward the rest.
        connect(card, &CardImage::MouseDown, this,
                [this](int index, int button, int, double x, double y) { imgListe_MouseDown(index, button, x, y); });
        connect(card, &CardImage::MouseMove, this,
                [this](int index, int button, int, double x, double y) { imgListe_MouseMove(index, button, x, y); });
        connect(card, &CardImage::MouseUp, this,
                [this](int index, int button, int, double x, double y) { imgListe_MouseUp(index, button, x, y); });
        imgListe.push_back(card);
    }

    pBosAlt = new QWidget(this);
    pBosAlt->setObjectName(QStringLiteral("pBosAlt"));
    imgBos = new CardImage(pBosAlt, 0);
    imgBos->setObjectName(QStringLiteral("imgBos"));
    imgBos->setMousePointer(99);
    connect(imgBos, &CardImage::Click, this, [this] { imgBos_Click(); });

    // The flying picture, over everything while a card is on its way.
    pAnim = new QWidget(this);
    pAnim->setObjectName(QStringLiteral("pAnim"));
    imgAnim = new CardImage(pAnim, 0, true);
    imgAnim->setObjectName(QStringLiteral("imgAnim"));
    // Hidden until PlaceCard raises and shows it.
    pAnim->hide();

    flightTimer = new QTimer(this);
    flightTimer->setObjectName(QStringLiteral("flightTimer"));
    // One shot per frame: scheduleFrame starts the timer anew for each frame, and the precise
    // timer type keeps the millisecond waits close.
    flightTimer->setSingleShot(true);
    flightTimer->setTimerType(Qt::PreciseTimer);
    connect(flightTimer, &QTimer::timeout, this, &CardRecallWindow::flightTimer_Timer);
}

// ------------------------------------------------------------------ layout

double CardRecallWindow::clockCentre(int W) const
{
    return recallLayout(W, height()).clockCentre;
}

void CardRecallWindow::layoutControls(int W, int H)
{
    const RecallLayout r = recallLayout(W, H);
    // Compared before setGeometry, since after it the sizes would always match.
    const bool rowResized = picCevaplarAlt->size() != r.answerRow.size();
    picCevaplarAlt->setGeometry(r.answerRow);
    // The face's font and gap follow the window's width.
    const SlotFace face = slotFace(W, r.answers);
    // Only the gap and the font size decide whether the slot pictures must be repainted.
    const bool faceChanged = face.gap != face_.gap || face.fontSize != face_.fontSize;
    // A null template means the first layout, which must build the templates.
    if (rowResized || pCevap_.isNull() || faceChanged)
        picCevaplarAlt_Resize(r.answerRow.size());

    const bool listResized = picListeAlt->size() != r.deckList.size();
    picListeAlt->setGeometry(r.deckList);
    if (listResized || pListe_.isNull())
        picListeAlt_Resize(r.deckList.size());
    // Placed after the list resize so the button uses the new list_ layout.
    const QRect emptyButton = list_.emptyButton(r.deckList.topLeft());
    pBosAlt->setGeometry(emptyButton);
    imgBos->setGeometry(0, 0, emptyButton.width(), emptyButton.height());

    btnFinish->setGeometry(pixels(r.btnFinish));
}

void CardRecallWindow::picCevaplarAlt_Resize(QSize size)
{
    row_ = answerRowLayout(size.width(), size.height());
    // The face follows the window's width, not the row's.
    face_ = slotFace(width(), row_);
    const QImage& skin = stageTemplate();
    pCevap_ = paintSlotTemplate(skin, {row_.slotWidth, row_.slotHeight}, row_.numberStripWidth);
    pCevapSolYesil_ = paintCurrentSlotStrip(skin, {row_.numberStripWidth, row_.slotHeight});
    // Every slot shows what it holds, whatever its new size.
    for (int s = 1; s <= deckSize; ++s) {
        // The templates are painted first because redrawSlot draws nothing while pCevap_ is null.
        imgCevap[static_cast<std::size_t>(s - 1)]->setGeometry(row_.slot(s));
        redrawSlot(s);
    }
}

void CardRecallWindow::picListeAlt_Resize(QSize size)
{
    list_ = deckListLayout(size.width(), size.height());
    const QImage& skin = stageTemplate();
    pListe_ = deckListCardTemplate(skin, {list_.cardWidth, list_.cardHeight});
    picListeAlt->Cls(QColor::fromRgb(skin::windowGround));
    // QRect's right and bottom are the last pixels inside it, so the four lines outline each
    // placeholder within its own area.
    picListeAlt->paintStored([this](QPainter& p) {
        p.setPen(placeholderColour);
        for (int i = 0; i < deckSize; ++i) {
            const QRect r = list_.placeholder(i);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.drawLine(r.bottomRight(), r.bottomLeft());
            p.drawLine(r.bottomLeft(), r.topLeft());
        }
    });
    // A card placed in a slot stays hidden, its placeholder showing.
    for (int i = 0; i < deckSize; ++i) {
        CardImage* card = imgListe[static_cast<std::size_t>(i)];
        // Hidden cards get the new picture too, so a card brought back later already has the face
        // for the new size.
        card->setPicture(deckListFace(pListe_, skin, list_, i, settings.symbolSystem));
        card->setGeometry(list_.card(i));
    }
    imgBos->setPicture(emptyMarkerFace(pListe_, list_));
}

// ------------------------------------------------------------------- slots

void CardRecallWindow::redrawSlot(int slot)
{
    // Numbers outside 1 to 52, and any call before the first layout, draw nothing.
    if (slot < 1 || slot > deckSize || pCevap_.isNull())
        return;
    CardImage* image = imgCevap[static_cast<std::size_t>(slot - 1)];
    image->Tag = board.tag(slot);
    switch (board.state(slot)) {
    case SlotState::Blank:
        // A blank slot that is the board's current slot gets the green strip.
        image->setPicture(slot == board.currentSlot() ? currentSlot(pCevap_, pCevapSolYesil_, face_, slot)
                                                       : blankSlot(pCevap_, face_, slot));
        image->setMousePointer(1);
        break;
    case SlotState::Marked:
        image->setPicture(markedSlot(pCevap_, face_, slot));
        image->setMousePointer(99);
        break;
    case SlotState::Card:
        image->setPicture(cardSlot(pCevap_, stageTemplate(), face_, slot, board.cardIn(slot), settings.symbolSystem));
        image->setMousePointer(99);
        break;
    }
}

void CardRecallWindow::apply(const RecallChange& change)
{
    if (!change.happened)
        return;
    // A card taken back from a slot was hidden by land, at the size its flight shrank it to, so it
    // gets its full list geometry back before it shows.
    if (change.returnedListIndex >= 0) {
        // Back in the list at its full size.
        CardImage* card = imgListe[static_cast<std::size_t>(change.returnedListIndex)];
        card->setGeometry(list_.card(change.returnedListIndex));
        card->show();
    }
    // Only the slots concerned are drawn again.
    redrawSlot(change.previousCurrent);
    for (int s : change.redrawnSlots)
        redrawSlot(s);
    redrawSlot(change.currentSlot);
    pBosAlt->setVisible(board.emptyButtonVisible());
}

void CardRecallWindow::openingStep()
{
    // The board is activated before the first current slot is drawn with its green strip.
    board.activate();
    redrawSlot(board.currentSlot());
}

// ------------------------------------------------------------------- input

void CardRecallWindow::imgListe_Click(int index)
{
    input.handle([this, index] {
        // The board decides; no placement means the click changes nothing.
        if (const std::optional<Placement> p = board.clickListCard(index))
            PlaceCard(*p);
    });
}

void CardRecallWindow::imgBos_Click()
{
    input.handle([this] {
        if (const std::optional<Placement> p = board.clickEmptyButton())
            PlaceCard(*p);
    });
}

void CardRecallWindow::imgCevap_Click(int index)
{
    // A slot click changes the board at once, with no flight.
    input.handle([this, slot = index + 1] { apply(board.clickSlot(slot)); });
}

void CardRecallWindow::imgListe_MouseDown(int, int button, double x, double y)
{
    // Only button 1 records where a drag could start.
    if (button == 1) {
        dragStartX_ = x;
        dragStartY_ = y;
    }
}

int CardRecallWindow::slotUnder(CardImage* dragged, double x, double y) const
{
    // The point goes from the dragged card's coordinates through the window's into the answer
    // row's, where the slot geometries live; 0 means no slot is under it.
    const QPoint inRow = picCevaplarAlt->mapFrom(this, dragged->mapTo(this, QPoint(rounded(x), rounded(y))));
    for (int s = 1; s <= deckSize; ++s)
        if (imgCevap[static_cast<std::size_t>(s - 1)]->geometry().contains(inRow))
            return s;
    return 0;
}

void CardRecallWindow::imgListe_MouseMove(int index, int button, double x, double y)
{
    CardImage* card = imgListe[static_cast<std::size_t>(index)];
    if (dragged_ < 0) {
        // A drag begins only once dragStarts accepts the move from the point recorded at the
        // press.
        if (!dragStarts(button, dragStartX_, dragStartY_, x, y))
            return;
        dragged_ = index;
        dragOverSlot_ = 0;
        card->beginDrag();
    }
    // While one card is being dragged, moves reported by the other cards are ignored.
    if (dragged_ != index)
        return;
    const int slot = slotUnder(card, x, y);
    // Only a change of slot counts: the old slot is left (state 1) before the new one is entered
    // (state 0).
    if (slot == dragOverSlot_)
        return;
    if (dragOverSlot_ > 0)
        imgCevap_DragOver(dragOverSlot_ - 1, index, 1);
    if (slot > 0)
        imgCevap_DragOver(slot - 1, index, 0);
    dragOverSlot_ = slot;
}

void CardRecallWindow::imgListe_MouseUp(int index, int, double x, double y)
{
    if (dragged_ != index)
        return;
    CardImage* card = imgListe[static_cast<std::size_t>(index)];
    const int slot = slotUnder(card, x, y);
    if (dragOverSlot_ > 0)
        imgCevap_DragOver(dragOverSlot_ - 1, index, 1);
    // The drag state is cleared before the drop is handled.
    dragged_ = -1;
    dragOverSlot_ = 0;
    // A drop beside the slots does nothing.
    if (slot > 0)
        imgCevap_DragDrop(slot - 1, index);
    card->setMousePointer(99);
}

void CardRecallWindow::imgCevap_DragOver(int index, int listIndex, int state)
{
    CardImage* card = imgListe[static_cast<std::size_t>(listIndex)];
    // On entering, the pointer follows the board's drop-pointer answer; on leaving it is reset to
    // 0; any other state is ignored.
    if (state == 0)
        card->setMousePointer(board.dragPointerOver(index + 1) == DropPointer::Hand ? 99 : 12);
    else if (state == 1)
        card->setMousePointer(0);
}

void CardRecallWindow::imgCevap_DragDrop(int index, int listIndex)
{
    input.handle([this, listIndex, slot = index + 1] {
        if (const std::optional<Placement> p = board.dropOnSlot(listIndex, slot))
            PlaceCard(*p);
    });
}

// ------------------------------------------------------------------ flight

void CardRecallWindow::PlaceCard(const Placement& placement)
{
    const QRect slot = row_.slot(placement.slot);
    // The card lands past the number strip, on the slot's card area, in window coordinates.
    const QPointF target(picCevaplarAlt->x() + slot.x() + row_.numberStripWidth, picCevaplarAlt->y() + slot.y());
    QRectF source;
    if (placement.emptyMarker()) {
        source = pBosAlt->geometry();
        imgAnim->setPicture(imgBos->picture());
    } else {
        const QRect card = list_.card(placement.listIndex);
        // The list card's rectangle is moved from list coordinates to window coordinates.
        source = QRectF(picListeAlt->pos() + card.topLeft(), card.size());
        imgAnim->setPicture(imgListe[static_cast<std::size_t>(placement.listIndex)]->picture());
    }
    flight_.emplace(source, target, !placement.emptyMarker());
    flying_ = placement;
    // Input is held from takeOff until land calls input.landed; the start time is taken before
    // frame 1, so every due time counts from here.
    input.takeOff();
    flightStart_ = monotonicNow();
    // Raised so the flying card passes over both panels.
    pAnim->raise();
    pAnim->show();
    showFrame(1);
    scheduleFrame();
}

void CardRecallWindow::showFrame(int step)
{
    flightStep_ = step;
    // Both the old overlay rectangle and the new one are repainted, so nothing of the last frame
    // stays on screen.
    QRegion changed(pAnim->geometry());
    const QRect frame = pixels(flight_->frame(step));
    pAnim->setGeometry(frame);
    imgAnim->setGeometry(0, 0, frame.width(), frame.height());
    changed += frame;
    if (!flying_.emptyMarker()) {
        // The card left in the list shrinks towards its top-left corner.
        CardImage* card = imgListe[static_cast<std::size_t>(flying_.listIndex)];
        // The list card's old rectangle, in window coordinates, is added before the card shrinks.
        changed += QRect(picListeAlt->pos() + card->pos(), card->size());
        const QSizeF left = flight_->listCardSize(step);
        card->resize(rounded(left.width()), rounded(left.height()));
    }
    // Each frame is on screen before the next one is due.
    repaint(changed);
}

void CardRecallWindow::scheduleFrame()
{
    const double due = flightStart_ + flight_->dueAt(flightStep_);
    const double wait = std::max(0.0, due - monotonicNow());
    // The wait is rounded up to whole milliseconds so the timer never fires before the due time,
    // and it is never negative: a due time 0.1234 s from now waits 124 ms.
    flightTimer->start(static_cast<int>(std::ceil(wait * 1000.0)));
}

void CardRecallWindow::flightTimer_Timer()
{
    // A timeout after landing finds no flight and does nothing.
    if (!flight_)
        return;
    const double elapsed = monotonicNow() - flightStart_;
    // A timer that fires early only reschedules.
    if (elapsed <= flight_->dueAt(flightStep_)) {
        scheduleFrame();
        return;
    }
    // The frame whose time has come; one that is already over is skipped.
    int next = flightStep_ + 1;
    // Frames whose own due time has passed are skipped: with step 3 shown and elapsed past
    // dueAt(4) and dueAt(5) but not dueAt(6), frame 6 is shown next.
    while (next <= flight_->steps() && elapsed > flight_->dueAt(next))
        ++next;
    // Once every step is over, the card lands and held input is released.
    if (next > flight_->steps()) {
        land(true);
        return;
    }
    showFrame(next);
    scheduleFrame();
}

void CardRecallWindow::land(bool thenHeldInput)
{
    // The timer stops and the flight clears before the board changes, so nothing later steps a
    // finished flight.
    flightTimer->stop();
    const Placement placement = flying_;
    flight_.reset();
    flightStep_ = 0;
    pAnim->hide();
    if (!placement.emptyMarker())
        imgListe[static_cast<std::size_t>(placement.listIndex)]->hide();
    apply(board.land(placement));
    // EndRecall lands with false, so in that case input.landed is not called.
    if (thenHeldInput)
        input.landed();
}

// ---------------------------------------------------------------- finishing

void CardRecallWindow::EndRecall()
{
    // A card still in the air lands first, so it counts.
    if (flight_)
        land(false);
    StageWindow::EndRecall();
}

void CardRecallWindow::recordAnswers()
{
    // Answers are written only when a competition document exists.
    if (AppState& s = app(); s.competitionDoc)
        WriteRecallAnswers(board, *s.competitionDoc);
}

} // namespace talvendo::cards

/*
 * A picture box that paints one card image and turns Qt mouse events into the index-tagged
 * MouseDown, MouseMove, MouseUp and Click signals that the Speed Cards windows connect to. A press
 * sets pressed_, and beginDrag can mark that press as a drag. The release emits MouseUp first,
 * then decides from those flags whether a Click follows.
 */
#include "categories/cards/CardImage.h"

#include "platform/gui/VbKeys.h"
#include "stagekit/StageTemplate.h"

#include <QMouseEvent>
#include <QPainter>

namespace talvendo::cards {

CardImage::CardImage(QWidget* parent, int index, bool stretch)
    : QWidget(parent)
    , index_(index)
    , stretch_(stretch)
{
    // An image box takes no focus: the keys stay with the window.
    setFocusPolicy(Qt::NoFocus);
}

void CardImage::setPicture(const QImage& picture)
{
    picture_ = picture;
    // The pixmap is converted once here, so each paint only draws it.
    shown_ = QPixmap::fromImage(picture);
    update();
}

void CardImage::clearPicture()
{
    picture_ = QImage();
    shown_ = QPixmap();
    update();
}

void CardImage::setMousePointer(int pointer)
{
    pointer_ = pointer;
    switch (pointer) {
    case 1: setCursor(Qt::ArrowCursor); break;
    case 12: setCursor(Qt::ForbiddenCursor); break;
    case 99: setCursor(stageHandCursor()); break;
    default: unsetCursor(); break;
    }
}

void CardImage::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter p(this);
    if (stretch_)
        p.drawPixmap(rect(), shown_);
    else
        p.drawPixmap(0, 0, shown_);
}

void CardImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    dragging_ = false;
    // Each press clears the drag flag, so only a beginDrag made after this press can cancel its
    // click.
    emit MouseDown(index_, vbButton(event->button()), vbShift(event->modifiers()), event->position().x(),
                   event->position().y());
}

void CardImage::mouseMoveEvent(QMouseEvent* event)
{
    // A move reports every held button through buttons(), not one changed button.
    emit MouseMove(index_, vbButton(event->buttons()), vbShift(event->modifiers()), event->position().x(),
                   event->position().y());
}

void CardImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dragged = dragging_;
    dragging_ = false;
    const bool pressed = pressed_;
    pressed_ = false;
    const QPointF pos = event->position();
    emit MouseUp(index_, vbButton(event->button()), vbShift(event->modifiers()), pos.x(), pos.y());
    // The edges count as inside: a release at x equal to width() still clicks.
    const bool over = pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
    if (pressed && over && !dragged && event->button() == Qt::LeftButton)
        emit Click(index_);
}

} // namespace talvendo::cards

#include "platform/gui/PictureBox.h"

#include "platform/gui/VbKeys.h"

#include <QMouseEvent>
#include <QPainter>

namespace talvendo {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintStored(const std::function<void(QPainter&)>& paint)
{
    if (stored_.size() != size()) {
        QPixmap resized(size());
        resized.fill(palette().window().color());
        if (!stored_.isNull()) {
            QPainter p(&resized);
            p.drawPixmap(0, 0, stored_);
        }
        stored_ = resized;
    }
    {
        QPainter p(&stored_);
        paint(p);
    }
    screen_ = QPixmap();
    update();
}

void PictureBox::paintOnScreen(const std::function<void(QPainter&)>& paint)
{
    if (screen_.isNull())
        screen_ = stored_.isNull() ? QPixmap(size()) : stored_.copy();
    {
        QPainter p(&screen_);
        paint(p);
    }
    update();
}

void PictureBox::Refresh()
{
    screen_ = QPixmap();
    update();
}

void PictureBox::Cls(const QColor& background)
{
    stored_ = QPixmap(size());
    stored_.fill(background);
    screen_ = QPixmap();
    update();
}

void PictureBox::setCapture()
{
    if (!hasCapture())
        grabMouse();
}

void PictureBox::releaseCapture()
{
    if (hasCapture())
        releaseMouse();
}

bool PictureBox::hasCapture() const
{
    return QWidget::mouseGrabber() == this;
}

void PictureBox::setMousePointer(int pointer)
{
    switch (pointer) {
    case 1: setCursor(Qt::ArrowCursor); break;
    case 99: setCursor(mouseIcon_); break;
    default: unsetCursor(); break;
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap& shown = screen_.isNull() ? stored_ : screen_;
    if (shown.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawPixmap(0, 0, shown);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    screen_ = QPixmap();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(vbButton(event->buttons()), vbShift(event->modifiers()), event->position().x(),
                   event->position().y());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    emit MouseDown(vbButton(event->button()), vbShift(event->modifiers()), event->position().x(),
                   event->position().y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(vbButton(event->button()), vbShift(event->modifiers()), event->position().x(),
                 event->position().y());
    // A click is a press and a release over the box: a release far away
    // while the box held the capture is not one.
    const QPointF pos = event->position();
    const bool over = pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
    if (pressed_ && over) {
        pressed_ = false;
        emit Click();
    }
    pressed_ = false;
}

} // namespace talvendo

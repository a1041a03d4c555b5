#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace talvendo::cards {

// An image box of the Speed Cards windows: one card picture, a Tag that
// holds the card's state, a mouse pointer, and the mouse events with the
// member's index, the button state (1 left, 2 right, 4 middle) and the
// position in pixels. The picture is shown at its own size from the
// top-left corner (a box made smaller shows part of it), or stretched to
// the box.
class CardImage : public QWidget {
    Q_OBJECT
public:
    CardImage(QWidget* parent, int index, bool stretch = false);

    int index() const { return index_; }
    void setPicture(const QImage& picture);
    void clearPicture();
    const QImage& picture() const { return picture_; }
    QString Tag;

    // 0 the default, 1 the arrow, 12 no drop, 99 the program's hand.
    void setMousePointer(int pointer);
    int mousePointer() const { return pointer_; }

    // A press that turned into a drag ends in no click.
    void beginDrag() { dragging_ = true; }
    bool dragging() const { return dragging_; }

signals:
    void Click(int index);
    void MouseDown(int index, int button, int shift, double x, double y);
    void MouseMove(int index, int button, int shift, double x, double y);
    void MouseUp(int index, int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    bool stretch_;
    QImage picture_;
    QPixmap shown_;
    int pointer_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
};

} // namespace talvendo::cards

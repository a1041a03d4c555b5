#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace talvendo {

// A picture box: a control that shows a stored picture and paints itself.
// What is drawn "with automatic redraw on" goes into the stored picture and
// stays; what is drawn "straight to the screen" (a hover or pressed look)
// lies over it until the next Refresh. Its mouse events carry the button
// state (1 left, 2 right, 4 middle), the shift state and the position in
// pixels, as the windows' handlers expect them.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Paints into the stored picture (sized to the control) and shows it.
    void paintStored(const std::function<void(QPainter&)>& paint);
    // Paints over what is shown, without touching the stored picture.
    void paintOnScreen(const std::function<void(QPainter&)>& paint);
    // Shows the stored picture again.
    void Refresh();
    // Clears the stored picture to the control's background colour.
    void Cls(const QColor& background);
    const QPixmap& storedPicture() const { return stored_; }

    // The mouse capture: every mouse event comes here until released.
    void setCapture();
    void releaseCapture();
    bool hasCapture() const;

    // The pointer: 0 default, 1 arrow, 99 the box's own MouseIcon.
    void setMousePointer(int pointer);
    void setMouseIcon(const QCursor& cursor) { mouseIcon_ = cursor; }

signals:
    void MouseMove(int button, int shift, double x, double y);
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap stored_;
    QPixmap screen_; // the stored picture with on-screen paints over it
    QCursor mouseIcon_;
    bool pressed_ = false;
};

} // namespace talvendo

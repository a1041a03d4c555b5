#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

namespace talvendo {

// The four-corner gradient of the backdrop: the area split along the
// diagonal from the top-left to the bottom-right corner into two
// triangles, each shaded linearly between its three corners' colours.
QImage DrawGradient(const QSize& size, const QColor& topLeft, const QColor& topRight, const QColor& bottomRight,
                    const QColor& bottomLeft);

// The full-screen backdrop behind the program's windows. Loaded hidden at
// start-up and painted once; the main window's first window button shows
// and hides it. When it is clicked or focused it hands the focus on to the
// program's windows.
class FrmZFon : public QWidget {
    Q_OBJECT
public:
    explicit FrmZFon(QWidget* parent = nullptr);

    // The load handler: cover the whole screen. The gradient is painted
    // when the backdrop is first shown (it starts hidden).
    void Form_Load();
    // Where the focus goes when the backdrop gets it.
    void setFocusHandler(std::function<void()> handler) { focusHandler_ = std::move(handler); }
    const QImage& picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    mutable QImage picture_;
    std::function<void()> focusHandler_;
};

} // namespace talvendo

#include "core/FrmZFon.h"

#include "platform/Rounding.h"
#include "platform/gui/Desktop.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace talvendo {

QImage DrawGradient(const QSize& size, const QColor& topLeft, const QColor& topRight, const QColor& bottomRight,
                    const QColor& bottomLeft)
{
    QImage image(size, QImage::Format_RGB32);
    const double w = std::max(1, size.width());
    const double h = std::max(1, size.height());
    // Two triangles split along the diagonal from the top left: within a
    // row, each is a straight run of every channel, stepped pixel by pixel.
    struct Channels {
        double r, g, b;
    };
    const auto of = [](const QColor& c) { return Channels{double(c.red()), double(c.green()), double(c.blue())}; };
    const Channels c1 = of(topLeft), c2 = of(topRight), c3 = of(bottomRight), c4 = of(bottomLeft);
    const auto level = [](double v) { return std::clamp(static_cast<int>(std::nearbyint(v)), 0, 255); };
    const auto run = [&](QRgb* line, int from, int to, Channels start, Channels step) {
        for (int x = from; x < to; ++x) {
            const double k = x;
            line[x] = qRgb(level(start.r + k * step.r), level(start.g + k * step.g), level(start.b + k * step.b));
        }
    };
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double v = y / h;
        // Below the diagonal (u < v): (1 - v) c1 + u c3 + (v - u) c4.
        const Channels belowStart{(1 - v) * c1.r + v * c4.r, (1 - v) * c1.g + v * c4.g, (1 - v) * c1.b + v * c4.b};
        const Channels belowStep{(c3.r - c4.r) / w, (c3.g - c4.g) / w, (c3.b - c4.b) / w};
        // On and above it (u >= v): (1 - u) c1 + (u - v) c2 + v c3.
        const Channels aboveStart{c1.r - v * c2.r + v * c3.r, c1.g - v * c2.g + v * c3.g, c1.b - v * c2.b + v * c3.b};
        const Channels aboveStep{(c2.r - c1.r) / w, (c2.g - c1.g) / w, (c2.b - c1.b) / w};
        const int diagonal = std::clamp(static_cast<int>(std::ceil(v * w)), 0, size.width());
        run(line, 0, diagonal, belowStart, belowStep);
        run(line, diagonal, size.width(), aboveStart, aboveStep);
    }
    return image;
}

FrmZFon::FrmZFon(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmZFon"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void FrmZFon::Form_Load()
{
    const QRect screen = screenGeometry();
    setGeometry(screen);
    picture_ = QImage();
    update();
}

const QImage& FrmZFon::picture() const
{
    if (picture_.size() != size())
        picture_ = DrawGradient(size(), QColor(80, 0, 0), QColor(0, 80, 0), QColor(0, 0, 80), QColor(40, 40, 0));
    return picture_;
}

void FrmZFon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture());
}

void FrmZFon::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (focusHandler_)
        focusHandler_();
}

void FrmZFon::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (focusHandler_)
        focusHandler_();
}

} // namespace talvendo

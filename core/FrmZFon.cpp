#include "core/FrmZFon.h"

#include "platform/Rounding.h"
#include "platform/gui/Desktop.h"

#include <QPainter>
#include <algorithm>

namespace talvendo {

QImage DrawGradient(const QSize& size, const QColor& topLeft, const QColor& topRight, const QColor& bottomRight,
                    const QColor& bottomLeft)
{
    QImage image(size, QImage::Format_RGB32);
    const double w = std::max(1, size.width());
    const double h = std::max(1, size.height());
    auto mix = [](double a, const QColor& ca, double b, const QColor& cb, double c, const QColor& cc) {
        auto channel = [&](int va, int vb, int vc) {
            return std::clamp(static_cast<int>(roundToWhole(a * va + b * vb + c * vc)), 0, 255);
        };
        return qRgb(channel(ca.red(), cb.red(), cc.red()), channel(ca.green(), cb.green(), cc.green()),
                    channel(ca.blue(), cb.blue(), cc.blue()));
    };
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double v = y / h;
        for (int x = 0; x < size.width(); ++x) {
            const double u = x / w;
            if (v <= u) // above the diagonal: corners 1, 2, 3
                line[x] = mix(1.0 - u, topLeft, u - v, topRight, v, bottomRight);
            else // below: corners 1, 3, 4
                line[x] = mix(1.0 - v, topLeft, u, bottomRight, v - u, bottomLeft);
        }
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
    picture_ = DrawGradient(screen.size(), QColor(80, 0, 0), QColor(0, 80, 0), QColor(0, 0, 80), QColor(40, 40, 0));
    update();
}

void FrmZFon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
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

#include "stagekit/StageButton.h"

#include "platform/Rounding.h"
#include "platform/gui/Fonts.h"
#include "stagekit/StageTemplate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace talvendo {

namespace {

constexpr double designPoints = 12.75;
constexpr int capWidth = 20;
constexpr int tileWidth = 10;
// A caption fits when it leaves ten pixels free at each end.
constexpr int captionMargin = 20;

constexpr QRgb captionBlack = 0xFF000000;
constexpr QRgb captionOlive = 0xFF404000; // RGB(64,64,0), on the light hover and pressed bars

// Stage button fonts are sized in pixels (makeFont), which loses the point
// size. The sizes a caption takes are the design size and whole points
// below it, each with its own pixel size, so the point size is found again
// as the first step of that ladder that is no larger than the font.
double captionPoints(const QFont& font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    for (double points = designPoints; points >= stageButtonFloorPoints; points -= 1.0) {
        if (pixelSizeAt96Dpi(points) <= font.pixelSize())
            return points;
    }
    return stageButtonFloorPoints;
}

void setCaptionPoints(QFont& font, double points)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(points);
    else
        font.setPixelSize(pixelSizeAt96Dpi(points));
}

// Lowers the font a point at a time until the caption fits between the
// caps or the floor is reached.
void fitCaption(QFont& font, const QString& caption, double room)
{
    double points = captionPoints(font);
    while (QFontMetrics(font).horizontalAdvance(caption) > room && points > stageButtonFloorPoints) {
        points = std::max(points - 1.0, stageButtonFloorPoints);
        setCaptionPoints(font, points);
    }
}

// A plain copy of a template piece: its own pixels replace what was there.
void copyPiece(QPainter& p, double x, const QImage& templ, const QRect& piece)
{
    p.drawImage(QPointF(x, 0), templ, piece);
}

} // namespace

QFont stageButtonFont()
{
    return makeFont(QStringLiteral("Tahoma"), designPoints, QFont::Bold);
}

bool PaintButton(QPainter& p, const QImage& templ, QSizeF size, const QString& state, const QString& caption,
                 QFont& font)
{
    skin::ButtonLook look;
    QRgb captionColour;
    if (state == QLatin1String("N")) {
        look = skin::ButtonLook::Normal;
        captionColour = captionBlack;
    } else if (state == QLatin1String("H")) {
        look = skin::ButtonLook::MouseOver;
        captionColour = captionOlive;
    } else if (state == QLatin1String("P")) {
        look = skin::ButtonLook::Pressed;
        captionColour = captionOlive;
    } else {
        return false;
    }

    const double width = size.width();
    const double height = size.height();
    p.save();
    p.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The middle tile runs under the caps and past the right edge, so any
    // width is covered without a seam.
    for (int i = 0; i < width / tileWidth; ++i)
        copyPiece(p, i * tileWidth, templ, skin::buttonMiddleTile(look));
    copyPiece(p, 0, templ, skin::buttonLeftCap(look));
    copyPiece(p, static_cast<double>(roundToWhole(width - capWidth)), templ, skin::buttonRightCap(look));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    fitCaption(font, caption, width - captionMargin);
    p.setFont(font);
    p.setPen(QColor::fromRgb(captionColour));
    const QRect textRect(0, 0, static_cast<int>(roundToWhole(width)), static_cast<int>(roundToWhole(height)));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    p.restore();
    return true;
}

bool PaintArrowButton(QPainter& p, const QImage& templ, skin::Arrow arrow, const QString& state)
{
    const HoverLook look = lookFromState(state);
    skin::ArrowLook tile;
    switch (look) {
    case HoverLook::Normal: tile = skin::ArrowLook::Normal; break;
    case HoverLook::MouseOver: tile = skin::ArrowLook::MouseOver; break;
    case HoverLook::Pressed: tile = skin::ArrowLook::Pressed; break;
    case HoverLook::Passive: tile = skin::ArrowLook::Passive; break;
    case HoverLook::None:
    default: return false;
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    copyPiece(p, 0, templ, skin::arrowTile(arrow, tile));
    p.restore();
    return true;
}

// ---- HoverButton ------------------------------------------------------------

HoverButton::HoverButton(QWidget* parent)
    : PictureBox(parent)
{
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(skin::windowGround));
    setPalette(ground);
    setMouseIcon(stageHandCursor());
    setMousePointer(1);

    connect(this, &PictureBox::MouseMove, this, [this](int button, int, double x, double y) {
        endStaleHover();
        apply(machine_.mouseMove(button, x, y, width(), height(), hasCapture()));
    });
    connect(this, &PictureBox::MouseDown, this, [this](int, int, double, double) {
        endStaleHover();
        apply(machine_.mouseDown());
    });
    connect(this, &PictureBox::Click, this, [this] {
        endStaleHover();
        apply(machine_.click());
    });
}

void HoverButton::showLook(HoverLook look)
{
    if (look == HoverLook::None || width() <= 0 || height() <= 0)
        return;
    const auto draw = [this, look](QPainter& p) { drawLook(p, look); };
    if (isRetainedLook(look)) {
        Cls(palette().window().color());
        paintStored(draw);
        Refresh();
    } else {
        paintOnScreen(draw);
    }
}

void HoverButton::apply(const HoverStep& step)
{
    showLook(step.look);
    if (step.capture == CaptureStep::Take)
        setCapture();
    else if (step.capture == CaptureStep::Release)
        releaseCapture();
    if (step.pointer != 0)
        setMousePointer(step.pointer);
    if (step.acts)
        emit clicked();
}

void HoverButton::endStaleHover()
{
    if (machine_.hover() && !hasCapture())
        apply(machine_.captureLost());
}

bool HoverButton::event(QEvent* event)
{
    switch (event->type()) {
    // The button disappears or its window stops taking the mouse (another
    // window came to the front, or a box blocks it): the hover ends here,
    // and the capture with it, or the button would swallow every mouse
    // event of the program.
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        apply(machine_.captureLost());
        break;
    // The pointer can only leave while the button does not hold the
    // capture, that is after it lost it.
    case QEvent::Leave:
        endStaleHover();
        break;
    default:
        break;
    }
    return PictureBox::event(event);
}

void HoverButton::resizeEvent(QResizeEvent* event)
{
    PictureBox::resizeEvent(event);
    apply(machine_.resize());
}

// ---- StageButton --------------------------------------------------------------

StageButton::StageButton(QWidget* parent, std::function<QString()> caption)
    : HoverButton(parent)
    , caption_(std::move(caption))
    , font_(stageButtonFont())
{
}

bool StageButton::drawLook(QPainter& p, HoverLook look)
{
    return PaintButton(p, stageTemplate(), size(), lookState(look), caption_ ? caption_() : QString(), font_);
}

// ---- PageArrow ------------------------------------------------------------------

PageArrow::PageArrow(QWidget* parent, skin::Arrow arrow)
    : HoverButton(parent)
    , arrow_(arrow)
{
}

bool PageArrow::PaintArrowButton(const QString& state)
{
    const HoverLook look = lookFromState(state);
    if (look == HoverLook::None)
        return false;
    showLook(look);
    return true;
}

void PageArrow::setTag(const QString& tag)
{
    tag_ = tag;
    apply(machine().setPassive(tag == QLatin1String("1"), hasCapture()));
}

bool PageArrow::drawLook(QPainter& p, HoverLook look)
{
    return talvendo::PaintArrowButton(p, stageTemplate(), arrow_, lookState(look));
}

} // namespace talvendo

#pragma once

#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/ButtonHover.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace talvendo {

// The caption font of every stage button: Tahoma bold at 12.75 pt.
QFont stageButtonFont();
// A caption never shrinks below this size; what still does not fit is cut
// off at the button's edges.
inline constexpr double stageButtonFloorPoints = 6.0;

// Paints a stage button of the given size in the look `state` ("N" normal,
// "H" mouse over, "P" pressed) from the skin template: the middle tile
// repeated across the width, then the two caps, then the caption centred on
// the whole button in one line. A caption wider than the space between the
// caps shrinks `font` a point at a time down to the floor; the smaller size
// stays, so the button never grows its caption back. Any other state paints
// nothing, leaves the font alone and returns false. Nothing outside the
// button's rectangle is touched.
bool PaintButton(QPainter& p, const QImage& templ, QSizeF size, const QString& state, const QString& caption,
                 QFont& font);

// Paints a page arrow's 60 by 60 tile in the look `state` ("N", "H", "P" or
// "Pas" passive) at (0,0). Any other state paints nothing and returns false.
bool PaintArrowButton(QPainter& p, const QImage& templ, skin::Arrow arrow, const QString& state);

// A picture box that behaves as a stage button: it lights up while the
// pointer is over it, shows itself pressed, and emits clicked() only for a
// click that follows a hover. The normal look lives in the retained
// picture; the hover and pressed looks lie over it until the next redraw.
class HoverButton : public PictureBox {
    Q_OBJECT
public:
    // 1 while the pointer is over the button and the button holds the
    // capture, else 0.
    int hover() const { return machine_.hover(); }

signals:
    // The button's action: a click while hovered. Nothing else emits it.
    void clicked();

protected:
    explicit HoverButton(QWidget* parent);

    // Paints one look: the retained looks into the retained picture, the
    // others over it on screen.
    void showLook(HoverLook look);
    // Carries out what the hover machine asked for.
    void apply(const HoverStep& step);
    ButtonHover& machine() { return machine_; }

    // Draws `look` at the button's current size; false when it has none.
    virtual bool drawLook(QPainter& p, HoverLook look) = 0;

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A hover whose capture has gone elsewhere is over.
    void endStaleHover();

    ButtonHover machine_;
};

// BACK, FINISH, START RECALL STAGE, SKIP, the weekday buttons and the Speed
// Cards NEXT/PREVIOUS: a 50-pixel-high bar with a caption.
class StageButton : public HoverButton {
    Q_OBJECT
public:
    // `caption` is asked for the text anew at every paint, so a button that
    // follows the language follows it, and one that keeps the text of its
    // window's start simply returns that copy.
    StageButton(QWidget* parent, std::function<QString()> caption);

    // This button's own caption font, which may have shrunk.
    const QFont& captionFont() const { return font_; }

protected:
    bool drawLook(QPainter& p, HoverLook look) override;

private:
    std::function<QString()> caption_;
    QFont font_;
};

// The NEXT and PREVIOUS page arrows of the Names-and-Faces windows: 60 by 60
// tiles without a caption. Tag "1" makes an arrow passive (nothing to page
// to): it shows the passive look and ignores the pointer.
class PageArrow : public HoverButton {
    Q_OBJECT
public:
    PageArrow(QWidget* parent, skin::Arrow arrow);

    // Paints a look: "N" and "Pas" into the retained picture, "H" and "P"
    // on screen only. Any other state paints nothing and returns false.
    bool PaintArrowButton(const QString& state);

    // Sets the tag and shows the look that goes with it: passive for "1",
    // normal otherwise. An arrow that turns passive lets go of its capture
    // and hover, since it will see no more moves.
    void setTag(const QString& tag);
    QString tag() const { return tag_; }

protected:
    bool drawLook(QPainter& p, HoverLook look) override;

private:
    skin::Arrow arrow_;
    QString tag_;
};

} // namespace talvendo

// The main menu's category buttons, the window buttons of the title band,
// the backdrop and the links.
#include "mainwindow/FrmMain.h"
#include "platform/gui/SkinDrawing.h"

#include "core/AppState.h"
#include "core/FrmZFon.h"
#include "core/Links.h"
#include "platform/Rounding.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace talvendo {

namespace {

// Positions 0 to 6 fill the left column and 7 to 13 the right column at x 390, each 360 x 50 with
// rows 55 apart; position 9 gives (390, 110).
QRect categoryButtonRect(int position)
{
    return QRect(position >= 7 ? 390 : 0, 55 * (position % 7), 360, 50);
}

QColor categoryCaptionColour(skin::ButtonLook look)
{
    switch (look) {
    case skin::ButtonLook::MouseOver: return QColor(64, 64, 0);
    case skin::ButtonLook::Inactive: return QColor(128, 128, 128);
    default: return QColor(0, 0, 0);
    }
}

// Button 1 held down during a move shows the pressed look instead of the hover look.
skin::ButtonLook pressedOrHover(int button)
{
    return button == 1 ? skin::ButtonLook::Pressed : skin::ButtonLook::MouseOver;
}

} // namespace

// ------------------------------------------------------ category buttons

void FrmMain::paintCategoryButton(int position, skin::ButtonLook look, bool toScreen)
{
    const QRect rect = categoryButtonRect(position);
    // value() yields an empty string for a position past the list's end, which converts to
    // category 0.
    const QString text = caption("Category", categoryOrder.value(position).toInt());
    // Each caption starts again from 13 points and shrinks until it fits 340
    // pixels; below 6 points it is clipped instead.
    const double points = fittedPointSize(QStringLiteral("Tahoma"), QFont::Bold, text, 340, 13.0, 6.0);
    const QFont font = makeFont(QStringLiteral("Tahoma"), points, QFont::Bold);
    // One painter routine serves both targets, so the live highlight and the stored image always
    // look alike.
    auto paint = [&](QPainter& p) {
        paintButtonStrip(p, pSablon, rect, look);
        drawCentredCaption(p, rect, text, font, categoryCaptionColour(look));
    };
    if (toScreen)
        pGirisButonlar->paintOnScreen(paint);
    else
        pGirisButonlar->paintStored(paint);
}

// Fills the panel's stored image with the tiled strip, clipped to the panel height, then paints
// the thirteen buttons normal and the fourteenth inactive. Refresh then shows the stored image.
void FrmMain::DrawCategoryButtons()
{
    const int innerHeight = pGirisButonlar->height();
    pGirisButonlar->paintStored([&](QPainter& p) {
        const QRect strip(skin::buttonPanelStrip.x(), skin::buttonPanelStrip.y(), 10,
                          std::min(innerHeight, skin::buttonPanelStrip.height()));
        tilePiece(p, pSablon, strip, {0, 0}, (pGirisButonlar->width() + 9) / 10, true);
    });
    for (int position = 0; position < 13; ++position)
        paintCategoryButton(position, skin::ButtonLook::Normal, false);
    paintCategoryButton(13, skin::ButtonLook::Inactive, false);
    pGirisButonlar->Refresh();
}

// Lower edges are open and upper edges closed: x = 0 or y = 50.5 returns 0, as do the 5-pixel gaps
// between rows and the 30-pixel gap between columns. Results are 1-based, so position = result -
// 1.
int FrmMain::categoryButtonAt(double x, double y)
{
    for (int p = 1; p <= 7; ++p)
        if (x > 0 && x <= 360 && y > 55 * (p - 1) && y <= 55 * (p - 1) + 50)
            return p;
    // The fourteenth rectangle is never tested: that button reacts to nothing.
    for (int p = 8; p <= 13; ++p)
        if (x > 390 && x <= 750 && y > 55 * (p - 8) && y <= 55 * (p - 8) + 50)
            return p;
    return 0;
}

void FrmMain::pGirisButonlar_MouseMove(int button, int, double x, double y)
{
    const int p = categoryButtonAt(x, y);
    // A repaint is due when the pointer reaches a different button, or leaves every button while
    // the panel holds the capture.
    const bool changed = (p != categoryHover && p != 0) || (pGirisButonlar->hasCapture() && p == 0);
    // Refresh restores the stored image, which clears the previous highlight.
    if (changed && categoryHover > 0)
        pGirisButonlar->Refresh();
    if (p == 0 && pGirisButonlar->hasCapture()) {
        pGirisButonlar->releaseCapture();
        categoryHover = 0;
    }
    if (p != 0 && p != categoryHover) {
        paintCategoryButton(p - 1, pressedOrHover(button), true);
        // Capture keeps the panel receiving moves, so leaving a button is seen and the highlight
        // can be removed.
        pGirisButonlar->setCapture();
        categoryHover = p;
    }
    pGirisButonlar->setMousePointer(categoryHover > 0 ? 99 : 1);
}

void FrmMain::pGirisButonlar_MouseDown(int, int, double, double)
{
    if (categoryHover > 0)
        paintCategoryButton(categoryHover - 1, skin::ButtonLook::Pressed, true);
}

// Acts only on a button hovered at the time of the click.
void FrmMain::pGirisButonlar_Click()
{
    if (categoryHover <= 0)
        return;
    pGirisButonlar->releaseCapture();
    pGirisButonlar->Refresh();
    // The hover number is 1-based and categoryOrder is 0-based.
    const auto category = static_cast<CategoryId>(categoryOrder.value(categoryHover - 1).toInt());
    // The old screen's objects are hidden before the state changes; the new ones are then arranged
    // and painted for the new pair.
    ekranObjeleriGizle();
    app().currentCategory = category;
    // Names and Faces opens its notice page, and every other category opens its settings page,
    // which receives the grid focus below.
    app().stageCode = category == Category::NamesFaces ? Stage::MenuOrNotice : Stage::SettingsScreen;
    ekranObjeleriAyarla();
    temelYarismaEkraniCiz();
    if (category != Category::NamesFaces)
        gSettings->setFocus(Qt::OtherFocusReason);
    // Cleared so that the next move onto any button paints its highlight again.
    categoryHover = 0;
}

// --------------------------------------------------------- window buttons

void FrmMain::paintWindowButton(int slot, skin::WindowButtonLook look, bool toScreen)
{
    // Slot 3 and any other slot number keep the inactive glyph; slots are 17 pixels apart.
    QRect glyph = skin::inactiveWindowGlyph;
    switch (slot) {
    case 1: glyph = skin::windowGlyph(skin::WindowButton::Backdrop, look); break;
    case 2: glyph = skin::windowGlyph(skin::WindowButton::Minimise, look); break;
    case 4: glyph = skin::windowGlyph(skin::WindowButton::Close, look); break;
    default: break;
    }
    auto paint = [&](QPainter& p) { copyPiece(p, pSablon, glyph, {17 * (slot - 1), 0}); };
    if (toScreen)
        PFormKontrol->paintOnScreen(paint);
    else
        PFormKontrol->paintStored(paint);
}

int FrmMain::windowButtonAt(double x)
{
    int hit = 0;
    if (x > 0 && x <= 17)
        hit = 1;
    else if (x > 17 && x <= 34)
        hit = 2;
    else if (x > 51 && x <= 68)
        hit = 4;
    // The third slot (34 < X <= 51) is never hovered, pressed or clicked.
    return hit;
}

// Same hover, capture and release pattern as the category panel, over the three live slots.
void FrmMain::PFormKontrol_MouseMove(int button, int, double x, double)
{
    const int hit = windowButtonAt(x);
    const bool changed = (hit != windowButtonHover && hit != 0) || (PFormKontrol->hasCapture() && hit == 0);
    if (changed && windowButtonHover != 0)
        PFormKontrol->Refresh();
    if (hit == 0 && PFormKontrol->hasCapture()) {
        PFormKontrol->releaseCapture();
        windowButtonHover = 0;
    }
    if (hit != 0 && hit != windowButtonHover) {
        paintWindowButton(hit, button == 1 ? skin::WindowButtonLook::Pressed : skin::WindowButtonLook::MouseOver, true);
        PFormKontrol->setCapture();
        windowButtonHover = hit;
    }
}

void FrmMain::PFormKontrol_MouseDown(int, int, double, double)
{
    if (windowButtonHover != 0)
        paintWindowButton(windowButtonHover, skin::WindowButtonLook::Pressed, true);
}

// A click with no slot hovered only releases the capture.
void FrmMain::PFormKontrol_Click()
{
    PFormKontrol->releaseCapture();
    switch (windowButtonHover) {
    case 1:
        ToggleBackdrop();
        PFormKontrol->Refresh();
        windowButtonHover = 0;
        break;
    case 2:
        showMinimized();
        PFormKontrol->Refresh();
        windowButtonHover = 0;
        // Still switched on: the backdrop comes back with the window.
        if (backdropShown && backdrop_)
            backdrop_->hide();
        break;
    case 4: close(); break;
    default: break;
    }
}

void FrmMain::ToggleBackdrop()
{
    // The flag flips even when no backdrop exists, so it can be out of step with what is on
    // screen.
    backdropShown = !backdropShown;
    if (!backdrop_)
        return;
    if (backdropShown) {
        // The window is centred first, then raised and activated after the backdrop shows, so it
        // stays above the backdrop.
        ArrangeWindows();
        backdrop_->show();
        raise();
        activateWindow();
    } else {
        backdrop_->hide();
    }
}

// Centres the outer frame in the desktop work area and clamps negative results to 0. A 1280 x 1024
// area at (0, 0) with a 1000 x 800 frame gives (140, 112).
void FrmMain::ArrangeWindows()
{
    const QRect frame = frameGeometry();
    const QRect area = desktopWorkArea();
    const int w = frame.width();
    const int h = frame.height();
    int x = static_cast<int>(roundToWhole((area.width() - w) / 2.0 + area.x()));
    int y = static_cast<int>(roundToWhole((area.height() - h) / 2.0 + area.y()));
    move(std::max(0, x), std::max(0, y));
    // The open stage window lies on this window and moves with it.
}

void FrmMain::UnloadAllForms()
{
    // The guard makes the shutdown run once, however often this is called.
    if (unloading_)
        return;
    unloading_ = true;
    // No question and nothing saved: a running stage is abandoned.
    if (backdrop_)
        backdrop_->close();
    // QPointer entries become null when their window has been destroyed, and those entries are
    // skipped.
    for (const auto& window : stageWindows_)
        if (window)
            window->close();
    QApplication::quit();
}

// ------------------------------------------------------------------ links

void FrmMain::lbKucukURL_Click()
{
    OpenURL(QString::fromLatin1(productSiteAddress));
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The link opens only if the button is released inside the label. The release is consumed
    // either way, and every other event goes to the base filter.
    if (watched == lbKucukURL && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (lbKucukURL->rect().contains(mouse->position().toPoint()))
            lbKucukURL_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMain::gAciklama_MouseDown(int, int, double, double)
{
    // Any button over the link row opens the practice site.
    if (gAciklama->MouseRow() == 8)
        OpenURL(QString::fromLatin1(namesFacesSiteAddress));
}

void FrmMain::gAciklama_MouseMove(int, int, double, double)
{
    gAciklama->setMousePointer(gAciklama->MouseRow() == 8 ? FlexPointer::Custom : FlexPointer::Default);
}

} // namespace talvendo

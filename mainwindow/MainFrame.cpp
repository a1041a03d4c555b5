// The main window's frame, title band and captions.
#include "mainwindow/FrmMain.h"
#include "platform/gui/SkinDrawing.h"

#include "core/AppState.h"
#include "platform/Rounding.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"

#include <QLabel>
#include <cmath>

namespace talvendo {

namespace {

// The preview of each category on its settings page: a 400 x 300 cell of
// the preview sheet.
QPoint previewCell(CategoryId category)
{
    // Several categories share one cell: FlashNumbers, SpokenNumbers and NumbersAndShapes all take
    // (1200, 0), and MentalMultiplication and MentalDivision both take (400, 300). Any other
    // value, MainMenu included, falls back to the top-left cell.
    switch (category) {
    case Category::SpeedCards: return {0, 0};
    case Category::NumbersMarathon: return {800, 0};
    case Category::BinaryDigits: return {0, 600};
    case Category::NamesFaces: return {400, 600};
    case Category::FlashNumbers:
    case Category::SpokenNumbers:
    case Category::NumbersAndShapes: return {1200, 0};
    case Category::MentalAddition: return {0, 300};
    case Category::MentalMultiplication:
    case Category::MentalDivision: return {400, 300};
    case Category::MentalSquareRoot: return {800, 300};
    case Category::CalendarDates: return {400, 0};
    case Category::FlashAnzan: return {800, 600};
    default: return {0, 0};
    }
}

// Counts the 10-pixel tiles needed to cover a length, rounding up: 805 gives (805 + 9) / 10 = 81
// tiles, so the last tile spans 800 to 809 and is clipped.
int tilesFor(int length)
{
    return (length + 9) / 10;
}

} // namespace

// Paints the whole background into an off-screen picture, then stores it and asks for a repaint.
// Bands and edges go down first and corners last, so each corner lies over the edge tiles beneath
// it.
void FrmMain::temelYarismaEkraniCiz()
{
    const int W = width();
    const int H = height();
    const int Tw = pSablon.width();
    const int Th = pSablon.height();
    const CategoryId category = app().currentCategory;
    const StageId stage = app().stageCode;
    const bool mainMenu = category == Category::MainMenu;
    // A value in neither range gets only the frame, its corners and the link labels, with no
    // caption or banner.
    const bool categoryScreen = category >= Category::first && category <= Category::last;

    QPixmap picture(W, H);
    picture.fill(palette().window().color());
    QPainter p(&picture);

    // The bands and edges, tile by tile; a last tile past the edge is clipped.
    tilePiece(p, pSablon, mainMenu ? skin::mainBandTile : skin::categoryBandTile, {0, 0}, tilesFor(W), true);
    // The bottom band comes from the template's last 20 rows at x 50; the right edge comes from
    // its last 20 columns at y 260.
    tilePiece(p, pSablon, QRect(50, Th - 20, 10, 20), {0, H - 20}, tilesFor(W), true);
    tilePiece(p, pSablon, skin::leftEdgeTile, {0, 0}, tilesFor(H), false);
    tilePiece(p, pSablon, QRect(Tw - 20, 260, 20, 10), {W - 20, 0}, tilesFor(H), false);

    if (categoryScreen) {
        copyPiece(p, pSablon, skin::categoryTopLeft, {0, 0});
        copyPiece(p, pSablon, skin::categoryTopRight, {W - 30, 0});
        // Once a category screen has been painted, the face stays Arial, so the main menu title
        // drawn later also uses Arial.
        windowFontFace = QStringLiteral("Arial");
        const int left = Qt::AlignLeft | Qt::AlignTop;
        // The two rectangles are one pixel apart, which sets the offset between the caption and
        // its shadow.
        drawShadowedText(p, QRect(QPoint(211, 28), QPoint(W - 1, H - 1)), QRect(QPoint(210, 27), QPoint(W - 1, H - 1)),
                         left, caption("Category", category), makeFont(QStringLiteral("Arial"), 15, QFont::Bold),
                         QColor(0, 0, 128));
        // Stays empty for any stage other than the settings screen and the concentration
        // countdown.
        QString screenCaption;
        if (stage == Stage::SettingsScreen)
            screenCaption = caption("SettingsCaption0");
        else if (stage == Stage::Concentration)
            screenCaption = caption("ConsantrationCaption");
        const int right = Qt::AlignRight | Qt::AlignTop;
        drawShadowedText(p, QRect(QPoint(0, 31), QPoint(W - 69 - 1, H - 1)), QRect(QPoint(0, 30), QPoint(W - 70 - 1, H - 1)),
                         right, screenCaption, makeFont(QStringLiteral("Arial"), 12, QFont::Bold), QColor(255, 0, 0));
        // Centred across the width: with W = 1000, x = (1000 - 400) / 2 = 300, at y 100.
        if (stage == Stage::SettingsScreen)
            copyPiece(p, pEkranlar(), QRect(previewCell(category), QSize(400, 300)),
                      {static_cast<int>(roundToWhole((W - 400) / 2.0)), 100});
    } else if (mainMenu) {
        copyPiece(p, pSablon, skin::mainTopLeft, {0, 0});
        copyPiece(p, pSablon, QRect(Tw - 30, 0, 30, 60), {W - 30, 0});
        const QFont titleFont = makeFont(windowFontFace, 28, QFont::Bold);
        const QString title = caption("Title");
        drawShadowedText(p, QRect(QPoint(4, 37), QPoint(W - 1, H - 1)), QRect(QPoint(0, 35), QPoint(W - 1, H - 1)),
                         Qt::AlignHCenter | Qt::AlignTop, title, titleFont, QColor(192, 0, 0));
        // The banner is centred in the space between the title and the bottom 410 pixels. With H =
        // 768 and th = 45, inner = 768 - 410 - 37 - 45 = 276, and y = (276 - 214) / 2 + 45 + 37 -
        // 15 = 98.
        const int th = QFontMetrics(titleFont).height();
        const double inner = static_cast<double>(roundToWhole(H - 410.0 - 37.0 - th));
        const int y = static_cast<int>(roundToWhole((inner - 214.0) / 2.0 + th + 37.0 - 15.0));
        copyPiece(p, pSablon, skin::banner, {static_cast<int>(roundToWhole((W - 435) / 2.0)), y});
        // Paints the buttons into the button panel control, not into this picture.
        DrawCategoryButtons();
    }

    // Run on every repaint, because the labels follow the window-button panel, whose place depends
    // on the width.
    placeLinkLabels();
    copyPiece(p, pSablon, QRect(0, Th - 40, 40, 40), {0, H - 40});
    copyPiece(p, pSablon, QRect(Tw - 40, Th - 40, 40, 40), {W - 40, H - 40});
    p.end();
    // background_ is replaced only after the painter has ended, so it never holds a picture that
    // is half drawn.
    background_ = picture;
    update();
}

void FrmMain::placeLinkLabels()
{
    // The link sits 20 pixels left of the window buttons; its shadow lies one pixel down and
    // right, and the link is raised last so it stays on top.
    lbKucukURL->move(PFormKontrol->x() - lbKucukURL->width() - 20, 3);
    lbKucukURLGolge->move(lbKucukURL->x() + 1, lbKucukURL->y() + 1);
    lbKucukURLGolge->raise();
    lbKucukURL->raise();
}

} // namespace talvendo

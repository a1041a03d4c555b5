#include "stagekit/StageButton.h"

#include "platform/gui/Fonts.h"
#include "stagekit/StageTemplate.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace talvendo;

namespace {

// ---- Painting ---------------------------------------------------------------

// A template whose every pixel names its own position, so a painted pixel
// tells where in the template it was copied from.
const QImage& coordinateTemplate()
{
    static const QImage image = [] {
        QImage t(skin::templateWidth, skin::templateHeight, QImage::Format_ARGB32);
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x)
                t.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) | ((y >> 8) << 4)));
        }
        return t;
    }();
    return image;
}

QPoint sourceOf(QRgb pixel)
{
    return {qRed(pixel) | ((qBlue(pixel) & 15) << 8), qGreen(pixel) | ((qBlue(pixel) >> 4) << 8)};
}

// Canvases start transparent; every template pixel is opaque, so whatever
// is still transparent was not painted.
constexpr QRgb untouched = 0x00000000;

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(untouched);
    return image;
}

QImage whiteTemplate()
{
    QImage t(skin::templateWidth, skin::templateHeight, QImage::Format_ARGB32);
    t.fill(Qt::white);
    return t;
}

// Paints one look onto `image` and returns what PaintButton returned.
bool paint(QImage& image, const QImage& templ, QSizeF size, const QString& state, const QString& caption,
           QFont& font)
{
    QPainter p(&image);
    return PaintButton(p, templ, size, state, caption, font);
}

// Each column of a button's 50 rows comes from the left cap, a middle tile
// or the right cap of the look's row; nothing outside the button changes.
TEST(PaintButton, CopiesCapsAndTilesFromTheLooksRow)
{
    const struct {
        double width;
        int height;
        const char* state;
        int top;
        int rightCapX;
    } cases[] = {
        {140, 50, "N", 593, 120},
        {145, 50, "H", 643, 125},   // 15 tiles, the last cut off at the edge
        {150, 60, "P", 693, 130},   // taller than the skin: rows 50.. stay as they were
        {15, 50, "N", 593, -5},     // the right cap lies over the left one
        {144.5, 50, "N", 593, 124}, // 124.5 rounds to the even neighbour
    };
    for (const auto& c : cases) {
        const int fullColumns = static_cast<int>(c.width); // the column after them is partly the button's
        QImage image = canvas(fullColumns + 10, c.height + 10);
        QFont font = stageButtonFont();
        ASSERT_TRUE(paint(image, coordinateTemplate(), QSizeF(c.width, c.height), c.state, QString(), font));
        int wrong = 0;
        QString first;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb got = image.pixel(x, y);
                QString expected;
                if (x == fullColumns && fullColumns < c.width)
                    continue;
                if (x >= fullColumns || y >= std::min(c.height, 50)) {
                    if (got == untouched)
                        continue;
                    expected = "untouched";
                } else {
                    const QPoint from = x >= c.rightCapX ? QPoint(228 + x - c.rightCapX, c.top + y)
                                        : x < 20         ? QPoint(68 + x, c.top + y)
                                                         : QPoint(90 + x % 10, c.top + y);
                    if (qAlpha(got) == 255 && sourceOf(got) == from)
                        continue;
                    expected = QStringLiteral("(%1,%2)").arg(from.x()).arg(from.y());
                }
                if (wrong++ == 0)
                    first = QStringLiteral("pixel (%1,%2) should be %3").arg(x).arg(y).arg(expected);
            }
        }
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << " " << c.state << ": " << first.toStdString();
    }
}

TEST(PaintButton, AnyOtherStateDrawsNothingAndKeepsTheFont)
{
    for (const char* state : {"n", "h", "Pas", "", "N ", "NN"}) {
        QImage image = canvas(60, 50);
        QFont font = stageButtonFont();
        const int pixels = font.pixelSize();
        EXPECT_FALSE(paint(image, coordinateTemplate(), QSizeF(60, 50), state, "START RECALL STAGE", font))
            << '"' << state << '"';
        EXPECT_EQ(image, canvas(60, 50)) << '"' << state << '"';
        EXPECT_EQ(font.pixelSize(), pixels) << '"' << state << '"';
    }
}

bool hasPixel(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

TEST(PaintButton, CaptionIsBlackWhenNormalAndOliveOtherwise)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb olive = qRgb(64, 64, 0);
    const struct {
        std::vector<const char*> states; // painted in turn on one canvas
        QRgb colour;
        QRgb absent;
    } cases[] = {
        {{"N"}, black, olive},
        {{"H"}, olive, black},
        {{"P"}, olive, black},
        {{"H", "N"}, black, olive},
    };
    for (const auto& c : cases) {
        QImage image = canvas(140, 50);
        QFont font = stageButtonFont();
        for (const char* state : c.states)
            paint(image, whiteTemplate(), QSizeF(140, 50), state, "BACK", font);
        EXPECT_TRUE(hasPixel(image, c.colour)) << c.states.back();
        EXPECT_FALSE(hasPixel(image, c.absent)) << c.states.back();
    }
}

// The bounding box of everything that is not the white of the template.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(PaintButton, CaptionIsCentredOnTheWholeButton)
{
    const struct {
        int width;
        int height;
    } cases[] = {{140, 50}, {200, 80}, {500, 50}};
    QImage reference(140, 50, QImage::Format_ARGB32);
    reference.fill(Qt::white);
    QFont font = stageButtonFont();
    paint(reference, whiteTemplate(), QSizeF(140, 50), "N", "BACK", font);
    const QRect referenceInk = inkBox(reference);
    // The caption's advance is centred, so the ink's margins differ by as
    // much as the first letter's left bearing and the last one's right.
    const QFontMetrics metrics(font);
    const int bearings = metrics.leftBearing(QChar(u'B')) - metrics.rightBearing(QChar(u'K'));
    for (const auto& c : cases) {
        QImage image(c.width, c.height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        paint(image, whiteTemplate(), QSizeF(c.width, c.height), "N", "BACK", font);
        const QRect ink = inkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(std::abs(ink.left() - (c.width - 1 - ink.right()) - bearings), 1) << c.width << "x" << c.height;
        // Centred on the full height, even where the skin is only 50 rows.
        EXPECT_EQ(ink.top() - referenceInk.top(), (c.height - 50) / 2) << c.width << "x" << c.height;
        EXPECT_EQ(ink.size(), referenceInk.size()) << c.width << "x" << c.height;
    }
}

// Pixel sizes of the caption font from 12.75 pt down a point at a time,
// ending at the 6-pt floor.
constexpr int ladder[] = {17, 16, 14, 13, 12, 10, 9, 8};

int widthAt(int pixels, const QString& caption)
{
    QFont font = stageButtonFont();
    font.setPixelSize(pixels);
    return QFontMetrics(font).horizontalAdvance(caption);
}

TEST(PaintButton, CaptionShrinksAPointAtATimeUntilItFits)
{
    const QString finish = "FINISH";
    const int finishWidth = widthAt(17, finish);
    const struct {
        QString caption;
        int width;
        int pixels; // 0: the first size that fits, whatever the font's widths
    } cases[] = {
        {"BACK", 140, 17},
        {"", 140, 17},
        {finish, finishWidth + 20, 17}, // exactly the room: it fits
        {finish, finishWidth + 19, 16},
        {"START RECALL STAGE", 500, 17},
        {"START RECALL STAGE", 140, 0},
        {"START RECALL STAGE", 60, 8}, // does not fit even at the floor
        {"BACK", 20, 8}, // no room at all: stops at the floor
        {"BACK", 15, 8},
    };
    for (const auto& c : cases) {
        QImage image = canvas(std::max(c.width, 1), 50);
        QFont font = stageButtonFont();
        paint(image, coordinateTemplate(), QSizeF(c.width, 50), "N", c.caption, font);
        const int got = font.pixelSize();
        const std::string label = c.caption.toStdString() + " in " + std::to_string(c.width);
        if (c.pixels != 0) {
            EXPECT_EQ(got, c.pixels) << label;
            continue;
        }
        const auto step = std::find(std::begin(ladder), std::end(ladder), got);
        ASSERT_NE(step, std::end(ladder)) << label << ": " << got << " px is not a size of the ladder";
        ASSERT_NE(step, std::begin(ladder)) << label;
        EXPECT_LE(widthAt(got, c.caption), c.width - 20) << label;
        EXPECT_GT(widthAt(*(step - 1), c.caption), c.width - 20) << label << ": shrank more than needed";
    }
}

TEST(PaintButton, ShrunkCaptionNeverGrowsBack)
{
    QImage image = canvas(140, 50);
    QFont font = stageButtonFont();
    paint(image, coordinateTemplate(), QSizeF(140, 50), "N", "START RECALL STAGE", font);
    const int shrunk = font.pixelSize();
    ASSERT_LT(shrunk, 17);
    paint(image, coordinateTemplate(), QSizeF(140, 50), "H", "OK", font);
    EXPECT_EQ(font.pixelSize(), shrunk);
    paint(image, coordinateTemplate(), QSizeF(15, 50), "N", "OK", font);
    EXPECT_EQ(font.pixelSize(), 8);
    paint(image, coordinateTemplate(), QSizeF(140, 50), "N", "OK", font);
    EXPECT_EQ(font.pixelSize(), 8);
}

TEST(PaintButton, CaptionThatCannotFitIsCutAtTheButtonsEdge)
{
    QImage image = canvas(60, 50);
    QFont font = stageButtonFont();
    paint(image, whiteTemplate(), QSizeF(15, 50), "N", "START RECALL STAGE", font);
    EXPECT_FALSE(inkBox(image.copy(0, 0, 15, 50)).isEmpty()) << "the caption is drawn";
    EXPECT_EQ(image.copy(15, 0, 45, 50), canvas(45, 50)) << "but not past the button";
}

TEST(PaintArrowButton, CopiesTheTileOfTheArrowAndLook)
{
    const struct {
        skin::Arrow arrow;
        const char* state;
        QPoint tile;
    } cases[] = {
        {skin::Arrow::Next, "N", {740, 569}},     {skin::Arrow::Next, "H", {800, 569}},
        {skin::Arrow::Next, "P", {860, 569}},     {skin::Arrow::Next, "Pas", {920, 569}},
        {skin::Arrow::Previous, "N", {740, 629}}, {skin::Arrow::Previous, "Pas", {920, 629}},
    };
    for (const auto& c : cases) {
        QImage image = canvas(70, 70);
        QPainter p(&image);
        ASSERT_TRUE(PaintArrowButton(p, coordinateTemplate(), c.arrow, c.state)) << c.state;
        p.end();
        for (const QPoint at : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 59), QPoint(59, 59), QPoint(31, 17)})
            EXPECT_EQ(sourceOf(image.pixel(at)), c.tile + at) << c.state << " at " << at.x() << "," << at.y();
        EXPECT_EQ(image.pixel(60, 30), untouched) << c.state;
        EXPECT_EQ(image.pixel(30, 60), untouched) << c.state;
    }
    for (const char* state : {"pas", "n", "", "PAS"}) {
        QImage image = canvas(60, 60);
        QPainter p(&image);
        EXPECT_FALSE(PaintArrowButton(p, coordinateTemplate(), skin::Arrow::Next, state)) << '"' << state << '"';
        p.end();
        EXPECT_EQ(image, canvas(60, 60)) << '"' << state << '"';
    }
}

// ---- The buttons as widgets ---------------------------------------------------

enum class Kind { Button, Arrow };

enum class Act {
    Enter,          // a move inside, no mouse button held
    EnterLeftHeld,  // a move inside with the left button held
    Leave,          // a move outside, which the capture brings to the button
    LeaveLeftHeld,
    Press,
    Release,        // over the button
    ReleaseOutside,
    OtherGrabs,     // another widget takes the capture and gives it up again
    ReleasedElsewhere,
    HideAndShow,    // the window is hidden and shown again
    HideButton,     // the button alone is hidden and shown again
    Deactivate,     // another window becomes active, then this one again
    ModalBox,       // a modal box opens and closes
    Resize,
    Passive,        // arrows: Tag "1"
    Active,         // arrows: Tag ""
};

class StageButtonWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The offscreen platform cannot grab the real pointer and says so at
        // every capture; the capture itself works within the program.
        previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                                    const QString& text) {
            if (!text.contains(QLatin1String("does not support grabbing the mouse")))
                previousHandler(type, context, text);
        });
        ASSERT_FALSE(stageTemplate().isNull());
        host.resize(400, 300);
        other = new QWidget(&host);
        other->setGeometry(300, 200, 50, 50);
        host.show();
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    void make(Kind kind)
    {
        if (kind == Kind::Button) {
            button.reset(new StageButton(&host, [] { return QStringLiteral("BACK"); }));
            button->setGeometry(20, 20, 140, 50);
        } else {
            button.reset(new PageArrow(&host, skin::Arrow::Next));
            button->setGeometry(20, 20, 60, 60);
        }
        button->show();
        clicks = 0;
        QObject::connect(button.get(), &HoverButton::clicked, [this] { ++clicks; });
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton changed, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, button->mapToGlobal(at), changed, held, Qt::NoModifier);
        QApplication::sendEvent(button.get(), &event);
    }

    void act(Act a)
    {
        const QPointF in(30, 25);
        const QPointF out(200, 25);
        switch (a) {
        case Act::Enter: mouse(QEvent::MouseMove, in, Qt::NoButton, Qt::NoButton); break;
        case Act::EnterLeftHeld: mouse(QEvent::MouseMove, in, Qt::NoButton, Qt::LeftButton); break;
        case Act::Leave: mouse(QEvent::MouseMove, out, Qt::NoButton, Qt::NoButton); break;
        case Act::LeaveLeftHeld: mouse(QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton); break;
        case Act::Press: mouse(QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton); break;
        case Act::Release: mouse(QEvent::MouseButtonRelease, in, Qt::LeftButton, Qt::NoButton); break;
        case Act::ReleaseOutside: mouse(QEvent::MouseButtonRelease, out, Qt::LeftButton, Qt::NoButton); break;
        case Act::OtherGrabs:
            other->grabMouse();
            other->releaseMouse();
            break;
        case Act::ReleasedElsewhere: button->releaseMouse(); break;
        case Act::HideAndShow:
            host.hide();
            host.show();
            QApplication::setActiveWindow(&host);
            break;
        case Act::HideButton:
            button->hide();
            button->show();
            break;
        case Act::Deactivate: {
            QWidget window;
            window.show();
            QApplication::setActiveWindow(&window);
            QApplication::setActiveWindow(&host);
            break;
        }
        case Act::ModalBox: {
            QWidget box;
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            box.close();
            QApplication::setActiveWindow(&host);
            break;
        }
        case Act::Resize: button->resize(button->width() + 10, button->height()); break;
        case Act::Passive: static_cast<PageArrow*>(button.get())->setTag("1"); break;
        case Act::Active: static_cast<PageArrow*>(button.get())->setTag(""); break;
        }
    }

    // A fresh painting of a look at the button's size, on the button's ground.
    QImage painted(Kind kind, const QString& state, QFont font) const
    {
        QImage image(button->size(), QImage::Format_ARGB32);
        image.fill(QColor::fromRgb(skin::windowGround));
        QPainter p(&image);
        if (kind == Kind::Button)
            PaintButton(p, stageTemplate(), button->size(), state, "BACK", font);
        else
            PaintArrowButton(p, stageTemplate(), skin::Arrow::Next, state);
        return image;
    }

    // Whether `picture` (what the button shows, or its retained picture) is
    // the look `state`; else which look it is.
    ::testing::AssertionResult isLook(Kind kind, const QPixmap& picture, const QString& state) const
    {
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        const QFont font = kind == Kind::Button ? static_cast<StageButton*>(button.get())->captionFont() : QFont();
        if (image == painted(kind, state, font))
            return ::testing::AssertionSuccess();
        for (const char* look : {"N", "H", "P", "Pas"}) {
            if (image == painted(kind, look, font))
                return ::testing::AssertionFailure() << "it is \"" << look << "\"";
        }
        return ::testing::AssertionFailure() << "it is no known look";
    }

    void TearDown() override { qInstallMessageHandler(previousHandler); }

    static inline QtMessageHandler previousHandler = nullptr;
    QWidget host;
    QWidget* other = nullptr;
    std::unique_ptr<HoverButton> button;
    int clicks = 0;
};

TEST_F(StageButtonWidget, ClickActsOnlyAfterAHoverThatKeptTheCapture)
{
    using enum Act;
    const struct {
        const char* name;
        std::vector<Act> acts;
        int clicks;
        const char* shown;
        int hover;
    } cases[] = {
        {"nothing yet", {}, 0, "N", 0},
        {"enter", {Enter}, 0, "H", 1},
        {"enter with the left held", {EnterLeftHeld}, 0, "P", 1},
        {"enter and press", {Enter, Press}, 0, "P", 1},
        {"press without a move first", {Press, Release}, 0, "N", 0},
        {"enter and click", {Enter, Press, Release}, 1, "N", 0},
        {"click twice without moving", {Enter, Press, Release, Press, Release}, 1, "N", 0},
        {"click, move, click", {Enter, Press, Release, Enter, Press, Release}, 2, "N", 0},
        {"click, then move again", {Enter, Press, Release, Enter}, 1, "H", 1},
        {"enter, leave, click", {Enter, Leave, Press, Release}, 0, "N", 0},
        {"press, drag out and back, release", {Enter, Press, LeaveLeftHeld, EnterLeftHeld, Release}, 1, "N", 0},
        {"press, drag out, release outside", {Enter, Press, LeaveLeftHeld, ReleaseOutside}, 0, "N", 0},
        {"press, release outside while captured", {Enter, Press, ReleaseOutside}, 0, "P", 1},
        {"another widget takes the capture", {Enter, OtherGrabs, Press, Release}, 0, "N", 0},
        {"the capture is released elsewhere", {Enter, ReleasedElsewhere, Press, Release}, 0, "N", 0},
        {"released elsewhere, then a press", {Enter, ReleasedElsewhere, Press}, 0, "N", 0},
        {"released elsewhere during a press", {Enter, Press, ReleasedElsewhere, Release}, 0, "N", 0},
        {"the button is hidden", {Enter, HideButton}, 0, "N", 0},
        {"the window is hidden", {Enter, HideAndShow}, 0, "N", 0},
        {"the window is hidden, then a click", {Enter, HideAndShow, Press, Release}, 0, "N", 0},
        {"another window is activated", {Enter, Deactivate}, 0, "N", 0},
        {"a modal box opens", {Enter, ModalBox}, 0, "N", 0},
        {"a modal box opens, then a click", {Enter, ModalBox, Press, Release}, 0, "N", 0},
        {"resize while hovered", {Enter, Resize}, 0, "N", 1},
        {"resize while hovered, move inside", {Enter, Resize, Enter}, 0, "N", 1},
        {"resize while hovered, click", {Enter, Resize, Press, Release}, 1, "N", 0},
    };
    for (Kind kind : {Kind::Button, Kind::Arrow}) {
        for (const auto& c : cases) {
            make(kind);
            for (Act a : c.acts)
                act(a);
            const std::string label = std::string(kind == Kind::Button ? "button: " : "arrow: ") + c.name;
            EXPECT_EQ(clicks, c.clicks) << label;
            EXPECT_EQ(button->hover(), c.hover) << label;
            EXPECT_EQ(QWidget::mouseGrabber() == button.get(), c.hover == 1) << label << ": capture";
            EXPECT_TRUE(isLook(kind, button->grab(), c.shown)) << label << ": shown";
            EXPECT_TRUE(isLook(kind, button->storedPicture(), "N")) << label << ": retained";
            button.reset();
        }
    }
}

TEST_F(StageButtonWidget, PassiveArrowIgnoresThePointer)
{
    using enum Act;
    const struct {
        const char* name;
        std::vector<Act> acts;
        int clicks;
        const char* shown;
        int hover;
    } cases[] = {
        {"passive", {Passive}, 0, "Pas", 0},
        {"passive, enter and click", {Passive, EnterLeftHeld, Press, Release}, 0, "Pas", 0},
        {"passive, resize", {Passive, Resize}, 0, "Pas", 0},
        {"turns passive while hovered", {Enter, Passive}, 0, "Pas", 0},
        {"turns passive while pressed, then a release", {Enter, Press, Passive, Release}, 0, "Pas", 0},
        {"active again", {Passive, Active}, 0, "N", 0},
        {"active again, then a click", {Passive, Active, Enter, Press, Release}, 1, "N", 0},
        {"made active while hovered", {Enter, Active}, 0, "N", 1},
    };
    for (const auto& c : cases) {
        make(Kind::Arrow);
        for (Act a : c.acts)
            act(a);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(button->hover(), c.hover) << c.name;
        EXPECT_EQ(QWidget::mouseGrabber() == button.get(), c.hover == 1) << c.name << ": capture";
        EXPECT_TRUE(isLook(Kind::Arrow, button->grab(), c.shown)) << c.name << ": shown";
        EXPECT_TRUE(isLook(Kind::Arrow, button->storedPicture(), c.shown)) << c.name << ": retained";
        button.reset();
    }
}

} // namespace

// Text placed by its height lands where the layout formulas put it with the
// text heights Windows gives the fonts, on a 1280 x 768 main window.
#include "support/MainWindowFixture.h"

#include "platform/TimeOfDayClock.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/TemplateMap.h"

#include <QFontMetrics>
#include <QPainter>

using namespace talvendo;
using talvendo::testing::MainWindowFixture;

namespace {

// The box around the dark-blue clock digits (their white shadow and the
// box's background left out).
QRect digitInk(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

using TextPlacementTest = MainWindowFixture;

// The title in bold 28-point Tahoma is 45 pixels high (ascent 37 and
// descent 8 of its Windows metrics), so the banner's top is
// round((round(768 - 410 - 37 - 45) - 214) / 2 + 45 + 37 - 15) = 98.
TEST_F(TextPlacementTest, TheBannerStandsBelowTheTitleAsOnWindows)
{
    start();
    ASSERT_EQ(main->size(), QSize(1280, 768));
    EXPECT_EQ(QFontMetrics(makeFont(QStringLiteral("Tahoma"), 28, QFont::Bold)).height(), 45);
    const QImage frame = main->background().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage banner = main->pSablon.copy(skin::banner).convertToFormat(QImage::Format_ARGB32);
    int top = -1;
    for (int y = 40; y < 200 && top < 0; ++y) {
        if (frame.copy(422, y, banner.width(), banner.height()) == banner)
            top = y;
    }
    EXPECT_EQ(top, 98);
}

// The countdown box is "00" in bold 150-point Tahoma plus 8 pixels each
// way: 241 pixels of text height (ascent 200, descent 41) make it 249 high,
// centred at y (768 - 249) / 2; the digits' line starts 4 pixels inside it
// and their baseline lies the ascent below. Across, the digits are centred.
TEST_F(TextPlacementTest, TheCountdownDigitsStandWhereTheirWindowsHeightPutsThem)
{
    ScopedFakeClock clock(1000.0);
    start();
    main->ekranObjeleriGizle();
    app().currentCategory = Category::NumbersMarathon;
    app().stageCode = Stage::Concentration;
    main->ekranObjeleriAyarla();
    main->temelYarismaEkraniCiz();
    main->countdownStart = timeOfDay();
    main->trmSure_Timer();

    ASSERT_EQ(main->picTime->storedPicture().size(), main->picTime->size());
    const QRect box = main->picTime->geometry();
    EXPECT_EQ(box.height(), 241 + 8);
    EXPECT_EQ(box.y(), (768 - 249) / 2);
    EXPECT_LE(std::abs(box.center().x() - 640), 1);

    // The digits as they look with their baseline at that depth, drawn
    // apart, and where they came out in the box.
    const QFont font = makeFont(QStringLiteral("Tahoma"), 150, QFont::Bold);
    QImage alone(box.size(), QImage::Format_ARGB32);
    alone.fill(QColor(197, 214, 237));
    {
        QPainter p(&alone);
        p.setFont(font);
        p.setPen(QColor(11, 3, 103));
        p.drawText(QPoint(0, 4 + 200), QStringLiteral("60"));
    }
    const QRect expected = digitInk(alone);
    const QRect ink = digitInk(main->picTime->storedPicture().toImage());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(std::abs(ink.top() - expected.top()), 1) << "ink from " << ink.top() << " to " << ink.bottom();
    EXPECT_LE(std::abs(ink.bottom() - expected.bottom()), 1) << "ink from " << ink.top() << " to " << ink.bottom();
    const double centre = box.x() + (ink.left() + ink.right() + 1) / 2.0;
    EXPECT_LE(std::abs(centre - 640), 1.0) << "ink from " << ink.left() << " to " << ink.right();
}

} // namespace

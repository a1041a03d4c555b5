// The clock digits stand where the clock face's formula puts them with the
// text height Windows gives bold 36-point Tahoma: 58 pixels (ascent 48,
// descent 10), so in an 81-pixel box the line starts (81 - 58) / 2 = 11.5
// pixels down and the baseline lies 48 below that; across, the text is
// centred.
#include "support/StageFixture.h"

#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"

#include <QFontMetrics>
#include <QPainter>

using namespace talvendo;
using talvendo::testing::StageFixture;

namespace {

// The box around the dark-blue digits, their white shadow left out.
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

class ClockFaceTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        start();
    }
};

TEST_F(ClockFaceTest, DigitsStandWhereTheWindowsTextHeightPutsThem)
{
    const QFont font = makeFont(QStringLiteral("Tahoma"), 36, QFont::Bold);
    ASSERT_EQ(QFontMetrics(font).height(), 58);
    ASSERT_EQ(QFontMetrics(font).ascent(), 48);
    const struct {
        CategoryId category;
        StageId stage;
    } cases[] = {{Category::FlashNumbers, Stage::RecallOrCompetition}, {Category::SpeedCards, Stage::RecallOrCompetition}};
    for (const auto& c : cases) {
        StageWindow* w = openStage(c.category, c.stage);
        ASSERT_NE(w, nullptr);
        tickAt(w, 0.01);
        const QString text = w->clock().clockText;
        const QSize size = w->picTime->size();
        ASSERT_EQ(size.height(), 81);

        QImage alone(size, QImage::Format_ARGB32);
        alone.fill(QColor(215, 229, 248));
        {
            QPainter p(&alone);
            p.setFont(font);
            p.setPen(QColor(11, 3, 103));
            p.drawText(QPointF(0, 11.5 + 48), text);
        }
        const QRect expected = digitInk(alone);
        const QRect ink = digitInk(w->picTime->storedPicture().toImage());
        ASSERT_FALSE(ink.isEmpty()) << w->objectName().toStdString();
        EXPECT_LE(std::abs(ink.top() - expected.top()), 1) << w->objectName().toStdString() << " ink from " << ink.top();
        EXPECT_LE(std::abs(ink.bottom() - expected.bottom()), 1) << w->objectName().toStdString() << " ink to " << ink.bottom();
        const double centre = (ink.left() + ink.right() + 1) / 2.0;
        EXPECT_LE(std::abs(centre - size.width() / 2.0), 1.0)
            << w->objectName().toStdString() << " ink from " << ink.left() << " to " << ink.right();
        closeStages();
    }
}

} // namespace

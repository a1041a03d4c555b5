#include "platform/gui/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

// Windows sizes a font by the em's pixel height at 96 DPI; our layouts
// were measured in those pixels.
TEST(Fonts, PointSizesBecomeTheirPixelHeightsAt96Dpi)
{
    struct Case {
        double points;
        int pixels;
    };
    for (const Case c : {Case{36, 48}, {13, 17}, {12.75, 17}, {15, 20}, {12, 16}, {27.75, 37}, {8.25, 11}, {24, 32}}) {
        EXPECT_EQ(pixelSizeAt96Dpi(c.points), c.pixels) << c.points << " pt";
        const QFont font = makeFont("Tahoma", c.points, QFont::Bold);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.points << " pt";
        EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels) << c.points << " pt";
    }
}

// The stage clocks: "0:00:00" in a 212-pixel box and "00:00" in a
// 162-pixel one, in the clock font, bold 36 pt "Tahoma".
TEST(Fonts, ClockTextsFitTheirBoxes)
{
    const QFont clock = makeFont("Tahoma", 36, QFont::Bold);
    ASSERT_EQ(QFontInfo(clock).family(), "Talvendo Tahoma") << "the program's own Tahoma is not registered";
    ASSERT_TRUE(QFontInfo(clock).bold());
    struct Case {
        const char* text;
        int box;
    };
    const QFontMetrics metrics(clock);
    for (const Case c : {Case{"0:00:00", 212}, Case{"00:00", 162}}) {
        const int width = metrics.horizontalAdvance(QString::fromLatin1(c.text));
        EXPECT_LE(width, c.box) << c.text;
        // A font that fell back to something tiny would fit too.
        EXPECT_GT(width, c.box * 3 / 4) << c.text;
    }
}

TEST(Fonts, FamiliesResolveToTheirMetricSubstitutes)
{
    struct Case {
        const char* asked;
        const char* used;
    };
    for (const Case c : {Case{"Tahoma", "Talvendo Tahoma"}, {"tahoma", "Talvendo Tahoma"}, {"Arial", "Liberation Sans"},
             {"Verdana", "Talvendo Verdana"}, {"SimSun", "WenQuanYi Micro Hei"}, {"Microsoft YaHei", "WenQuanYi Micro Hei"},
             {"\u5B8B\u4F53", "WenQuanYi Micro Hei"}}) {
        EXPECT_EQ(resolvedFontFamily(QString::fromUtf8(c.asked)), c.used) << c.asked;
        EXPECT_EQ(QFontInfo(makeFont(QString::fromUtf8(c.asked), 12, QFont::Normal)).family(), c.used) << c.asked;
    }
}

TEST(Fonts, AMissingFamilyFallsBackToTheWindowFont)
{
    const QFont font = makeFont("No Such Family 123", 12.75, QFont::Bold);
    EXPECT_EQ(resolvedFontFamily("No Such Family 123"), "Talvendo Tahoma");
    EXPECT_EQ(QFontInfo(font).family(), "Talvendo Tahoma");
    EXPECT_TRUE(QFontInfo(font).bold());
    EXPECT_EQ(QFontInfo(font).pixelSize(), 17);
}

// Chinese captions are drawn in the Latin fonts too; their characters must
// come out as glyphs of the Chinese family, not as empty boxes.
TEST(Fonts, ChineseCharactersHaveGlyphs)
{
    const QFont font = makeFont("Tahoma", 12, QFont::Bold);
    const QFontMetrics metrics(font);
    const QString chinese = QString::fromUtf8("\u901F\u8BB0\u6251\u514B"); // "speed cards"
    EXPECT_GT(metrics.horizontalAdvance(chinese), 4 * 12) << "every character at least as wide as the em's 3/4";
    const QFontMetrics chineseMetrics(makeFont("SimSun", 12, QFont::Bold));
    for (const QChar c : chinese)
        EXPECT_TRUE(chineseMetrics.inFont(c)) << static_cast<int>(c.unicode());
}

// Turkish captions: the capital I with dot above stands where the capital I
// stands, with no gap after it.
TEST(Fonts, TheTurkishDottedCapitalIsWhole)
{
    for (const int weight : {QFont::Normal, QFont::Bold}) {
        const QFontMetrics metrics(makeFont("Tahoma", 13, weight));
        const QRect plain = metrics.boundingRect(QChar(u'I'));
        const QRect dotted = metrics.boundingRect(QChar(u'\u0130'));
        EXPECT_EQ(metrics.horizontalAdvance(QChar(u'\u0130')), metrics.horizontalAdvance(QChar(u'I'))) << weight;
        EXPECT_LE(std::abs(dotted.center().x() - plain.center().x()), 1) << weight;
        EXPECT_GE(dotted.width(), plain.width()) << "the whole letter, not a bare stroke; weight " << weight;
        EXPECT_LT(dotted.top(), plain.top()) << "the dot above, weight " << weight;
    }
}

} // namespace

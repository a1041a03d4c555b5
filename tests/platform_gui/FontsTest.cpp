#include "platform/gui/Fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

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

// The darkness across the middle of a one-stem letter, in pixels: the
// stem's width, its grey edges counted by their share.
double stemWidth(const QFont& font, QChar letter)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.height() * 2, metrics.height() * 2, QImage::Format_Grayscale8);
    image.fill(255);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(metrics.height() / 2, metrics.ascent() + metrics.height() / 2), QString(letter));
    }
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 128) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0)
        return 0;
    const uchar* row = image.constScanLine((top + bottom) / 2);
    double dark = 0;
    for (int x = 0; x < image.width(); ++x)
        dark += (255 - row[x]) / 255.0;
    return dark;
}

// Bold Tahoma is truly bold: its stems are about twice the regular's, as
// in Windows' Tahoma Bold, at caption, clock and countdown sizes.
TEST(Fonts, BoldTahomaStemsAreTwiceTheRegulars)
{
    for (const double points : {12.75, 36.0, 150.0}) {
        for (const QChar letter : {QChar(u'l'), QChar(u'I')}) {
            const double regular = stemWidth(makeFont("Tahoma", points, QFont::Normal), letter);
            const double bold = stemWidth(makeFont("Tahoma", points, QFont::Bold), letter);
            ASSERT_GT(regular, 0) << points << " pt";
            EXPECT_GE(bold / regular, 1.75) << points << " pt " << letter.toLatin1() << ": " << regular << " / " << bold;
            EXPECT_LE(bold / regular, 2.25) << points << " pt " << letter.toLatin1() << ": " << regular << " / " << bold;
        }
    }
}

// The faces keep Tahoma's and Tahoma Bold's advance widths (units of the
// 2048-unit em, so at 2048 pixels they are pixels): every caption is as
// wide as the layouts expect.
TEST(Fonts, TahomaFacesKeepTheirAdvanceWidths)
{
    const struct {
        char letter;
        int regular;
        int bold;
    } cases[] = {{'0', 1118, 1304}, {'H', 1382, 1565}, {'I', 764, 990}, {'a', 1075, 1226}, {':', 725, 744}, {' ', 639, 600}};
    for (const auto& c : cases) {
        for (const int weight : {QFont::Normal, QFont::Bold}) {
            QFont font = makeFont("Tahoma", 12, weight);
            font.setPixelSize(2048);
            const double advance = QFontMetricsF(font).horizontalAdvance(QChar::fromLatin1(c.letter));
            EXPECT_NEAR(advance, weight == QFont::Bold ? c.bold : c.regular, 0.5) << c.letter << " weight " << weight;
        }
    }
}

// Text heights as Windows gives them: the ascent and the descent of the
// font's Windows metrics, each scaled to the pixel size and rounded. The
// layouts place text with these heights.
TEST(Fonts, TextHeightsAreThoseOfWindows)
{
    const struct {
        const char* family;
        int ascent; // units of the 2048-unit em
        int descent;
        std::initializer_list<double> points;
    } cases[] = {
        {"Tahoma", 2049, 423, {8.25, 9, 9.75, 12, 12.75, 13, 15, 20.25, 24, 28, 36, 150}},
        {"Arial", 1854, 434, {8.25, 9, 12, 12.75, 15, 20.25, 36}},
        {"Verdana", 2059, 430, {8.25, 9.75, 12, 12.75, 15, 20.25, 24, 36}},
    };
    for (const auto& c : cases) {
        for (const double points : c.points) {
            const int pixels = pixelSizeAt96Dpi(points);
            const long ascent = std::lround(c.ascent * pixels / 2048.0);
            const long descent = std::lround(c.descent * pixels / 2048.0);
            for (const int weight : {QFont::Normal, QFont::Bold}) {
                const QFontMetrics metrics(makeFont(c.family, points, weight));
                EXPECT_EQ(metrics.ascent(), ascent) << c.family << " " << points << " pt, weight " << weight;
                EXPECT_EQ(metrics.height(), ascent + descent) << c.family << " " << points << " pt, weight " << weight;
            }
        }
    }
}

// The fonts are inside the program: a copy of this program in an empty
// folder, on a system that shows it no fonts at all, still draws Tahoma,
// truly bold and with its widths.
TEST(Fonts, AProgramAloneInAFolderStillHasItsFonts)
{
    if (qEnvironmentVariableIsSet("TALVENDO_FONTS_ALONE"))
        GTEST_SKIP() << "this is the copy";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("alone"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QFile config(folder.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    config.close();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVENDO_FONTS_ALONE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("96"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(copy, {QStringLiteral("--gtest_filter=Fonts.ClockTextsFitTheirBoxes:Fonts.BoldTahoma*:Fonts.TahomaFaces*:"
                                        "Fonts.TheTurkishDottedCapitalIsWhole:Fonts.ChineseCharactersHaveGlyphs")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 5 tests"))) << qPrintable(output);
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

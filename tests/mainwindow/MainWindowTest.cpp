#include "support/MainWindowFixture.h"

#include "core/Languages.h"
#include "core/Links.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureAsset.h"
#include "platform/gui/PictureBox.h"
#include "platform/Xml.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

using namespace talvendo;
using talvendo::testing::MainWindowFixture;

namespace {

class ScreenSizeTest : public MainWindowFixture, public ::testing::WithParamInterface<std::pair<int, QSize>> {
protected:
    void SetUp() override
    {
        screenHeight = GetParam().first;
        MainWindowFixture::SetUp();
    }
};

TEST_P(ScreenSizeTest, OnlyTheScreenHeightCounts)
{
    const auto [height, expected] = GetParam();
    const bool loaded = main->Form_Load();
    if (expected.isEmpty()) {
        EXPECT_FALSE(loaded);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last(), QApplication::applicationName() + QStringLiteral(": Minimum secreen resolution must be 1024x768"));
        return;
    }
    EXPECT_TRUE(loaded);
    EXPECT_EQ(main->size(), expected) << "screen height " << height;
    if (height < 800) {
        EXPECT_EQ(main->pos(), QPoint(0, 0)) << "the whole screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, ScreenSizeTest,
                         ::testing::Values(std::make_pair(767, QSize()), std::make_pair(768, QSize(1280, 768)),
                                           std::make_pair(799, QSize(1280, 799)),
                                           std::make_pair(800, QSize(1280, 768)),
                                           std::make_pair(1024, QSize(1280, 768))));

// The first main menu on screens of several sizes: the window takes the
// whole of a low screen, and the link label stands beside the window buttons
// from the start.
class FirstMenuTest : public MainWindowFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        screenHeight = GetParam().height();
        MainWindowFixture::SetUp();
        overrideScreenGeometry(QRect(QPoint(0, 0), GetParam()));
    }
};

TEST_P(FirstMenuTest, TheLinkLabelStandsBesideTheWindowButtons)
{
    start();
    const QSize screen = GetParam();
    const int W = main->width();
    EXPECT_EQ(W, screen.height() < 800 ? screen.width() : 1280);
    EXPECT_EQ(main->PFormKontrol->geometry(), QRect(W - 72, 4, 68, 15));
    const QRect label = main->lbKucukURL->geometry();
    EXPECT_TRUE(main->lbKucukURL->isVisible());
    EXPECT_EQ(label.right() + 1, W - 72 - 20);
    EXPECT_EQ(label.y(), 3);
    EXPECT_EQ(main->lbKucukURLGolge->pos(), label.topLeft() + QPoint(1, 1));
    // On screen: the window shows more than its frame where the label stands.
    EXPECT_NE(main->grab(label).toImage(), main->background().copy(label).toImage());
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstMenuTest,
                         ::testing::Values(QSize(1024, 768), QSize(1366, 768), QSize(1280, 799), QSize(1280, 1024)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

using StartUpTest = MainWindowFixture;

TEST_F(StartUpTest, LoadingBuildsTheDocumentsAndTheMenu)
{
    start();
    EXPECT_TRUE(app().settingsDoc);
    EXPECT_TRUE(app().competitionDoc);
    EXPECT_EQ(app().languageIndex, 1);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("settings.xml"))));
    EXPECT_FALSE(main->isLoading);
    EXPECT_EQ(main->categoryOrder.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,11,13,6,7,8,9,10,12,14"));
    // The chooser shows the stored language and offers all seven.
    EXPECT_EQ(main->gLanguage->TextMatrix(0, 0), QStringLiteral(" English"));
    EXPECT_EQ(main->gLanguage->Cell(CellProperty::Data, 0, 0).toString(), QStringLiteral("1"));
    EXPECT_TRUE(main->gLanguage->ColComboList(0).endsWith(QLatin1Char('|')));
    // The main menu at its places on a 1280 x 768 window.
    EXPECT_EQ(main->pGirisButonlar->geometry(), QRect(265, 348, 750, 380));
    EXPECT_EQ(main->lbLanguage->pos(), QPoint(478, 303));
    EXPECT_EQ(main->gLanguage->geometry(), QRect(572, 301, 230, 25));
    EXPECT_EQ(main->PFormKontrol->geometry(), QRect(1208, 4, 68, 15));
    EXPECT_FALSE(main->gLanguage->hasFocus()) << "loading gives the chooser no focus";
    // Without the shape sheets beside the program, each is reported and
    // start-up goes on.
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(StartUpTest, TheMainMenuIsPaintedWhereItBelongs)
{
    start();
    const QImage shot = main->grab().toImage();
    const QImage& templ = main->pSablon;
    // The banner's left edge is at 422; its rows come from the template.
    const int bannerTop = [&] {
        for (int y = 60; y < 300; ++y)
            if (shot.pixel(422 + 30, y) == templ.pixel(68 + 30, 241 + 20) && shot.pixel(422 + 100, y) == templ.pixel(68 + 100, 241 + 20))
                return y - 20;
        return -1;
    }();
    ASSERT_GT(bannerTop, 0);
    for (const QPoint p : {QPoint(30, 20), QPoint(200, 100), QPoint(380, 150)})
        EXPECT_EQ(shot.pixel(422 + p.x(), bannerTop + p.y()), templ.pixel(68 + p.x(), 241 + p.y())) << p.x() << "," << p.y();
    // The panel's gap between the columns shows the panel strip.
    EXPECT_EQ(shot.pixel(265 + 375, 348 + 10), templ.pixel(30 + 5, 260 + 10));
    // The first button's middle shows the normal strip.
    EXPECT_EQ(shot.pixel(265 + 40, 348 + 3), templ.pixel(90 + 0, 593 + 3));
}

TEST_F(StartUpTest, ChoosingALanguageRelabelsAndStoresIt)
{
    start();
    main->gLanguage->Select(0, 0);
    main->gLanguage->EditCell();
    auto* list = QApplication::activePopupWidget() ? QApplication::activePopupWidget()->findChild<QListWidget*>() : nullptr;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 7);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(app().languageIndex, Language::Turkish);
    EXPECT_EQ(main->gLanguage->Cell(CellProperty::TextDisplay, 0, 0).toString(), QString::fromUtf8(" Türkçe (Turkish)"));
    EXPECT_EQ(caption("Title"), QString::fromUtf8("TALVENDO YARIŞMA SİMÜLATÖRÜ"));
    pugi::xml_document file;
    ASSERT_TRUE(xml::loadFile(file, folder.filePath(QStringLiteral("settings.xml"))));
    EXPECT_STREQ(file.child("Ayarlar").attribute("language").value(), "5");
    EXPECT_TRUE(main->pGirisButonlar->hasFocus()) << "the category buttons take the focus after a change";
}

TEST_F(StartUpTest, AMissingHelpFileIsReported)
{
    start();
    messages.clear();
    app().languageIndex = Language::French;
    ShowHelp(101);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("TALVENDO: The file '%1' could not be found!")
                               .arg(folder.filePath(QStringLiteral("Talvendo_fr/speed-cards.html"))));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Talvendo_fr")));
    QFile help(folder.filePath(QStringLiteral("Talvendo_fr/speed-cards.html")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    ShowHelp(101);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(help.fileName()).toString()});
}

TEST(Backdrop, FourCornersInTwoTriangles)
{
    const QImage image = DrawGradient(QSize(1280, 1024), QColor(80, 0, 0), QColor(0, 80, 0), QColor(0, 0, 80),
                                      QColor(40, 40, 0));
    EXPECT_EQ(image.size(), QSize(1280, 1024));
    auto near = [](QRgb got, QColor want) {
        return std::abs(qRed(got) - want.red()) <= 1 && std::abs(qGreen(got) - want.green()) <= 1
            && std::abs(qBlue(got) - want.blue()) <= 1;
    };
    EXPECT_TRUE(near(image.pixel(0, 0), QColor(80, 0, 0)));
    EXPECT_TRUE(near(image.pixel(1279, 0), QColor(0, 80, 0)));
    EXPECT_TRUE(near(image.pixel(1279, 1023), QColor(0, 0, 80)));
    EXPECT_TRUE(near(image.pixel(0, 1023), QColor(40, 40, 0)));
    // On the diagonal only the two shared corners mix.
    EXPECT_TRUE(near(image.pixel(640, 512), QColor(40, 0, 40)));
}

} // namespace

namespace {

// The shape sheets are only checked when the program starts and decoded when
// Number-Shape's countdown begins; a sheet found missing at the start is
// reported once and never looked for again.
TEST_F(StartUpTest, ShapeSheetsAreDecodedWhenTheirCategoryStarts)
{
    for (const char* name : {"150x150-All.tvd", "400x400-All.tvd"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVENDO_BUILD_DIR "/") + QLatin1String(name), folder.filePath(QLatin1String(name))));
    start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    main->prepareStagePictures(Category::NumbersAndShapes);
    EXPECT_EQ(main->picture("pNumbersShapes150").size(), QSize(750, 9450));
    EXPECT_EQ(main->picture("pNumbersShapes400").size(), QSize(2000, 25200));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(StartUpTest, AMissingSheetIsReportedAtTheStartOnly)
{
    start();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("Talvendo: ") + folder.filePath(QStringLiteral("150x150-All.tvd"))
                               + QStringLiteral(" dosyası bulunamadı!"));
    main->prepareStagePictures(Category::NumbersAndShapes);
    EXPECT_TRUE(main->picture("pNumbersShapes400").isNull());
    EXPECT_EQ(messages.size(), 2);
}

// A sheet whose header claims its picture over a few bytes of data is
// reported unreadable at the start, once, instead of being decoded later
// into a grey sheet; the other sheet is still decoded.
TEST_F(StartUpTest, ASheetWithoutItsPictureIsReportedAtTheStartOnly)
{
    QFile real(QStringLiteral(TALVENDO_BUILD_DIR "/150x150-All.tvd"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray jpeg = restorePictureAsset(real.readAll());
    QFile lying(folder.filePath(QStringLiteral("150x150-All.tvd")));
    ASSERT_TRUE(lying.open(QIODevice::WriteOnly));
    lying.write(protectPictureAsset(jpeg.left(jpeg.indexOf("\xFF\xDA") + 64) + "\xFF\xD9"));
    lying.close();
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVENDO_BUILD_DIR "/400x400-All.tvd"), folder.filePath(QStringLiteral("400x400-All.tvd"))));

    start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Talvendo: ") + lying.fileName() + QStringLiteral(" dosyası okunamadı!"));
    main->prepareStagePictures(Category::NumbersAndShapes);
    EXPECT_TRUE(main->picture("pNumbersShapes150").isNull());
    EXPECT_EQ(main->picture("pNumbersShapes400").size(), QSize(2000, 25200));
    EXPECT_EQ(messages.size(), 1);
}

} // namespace

#include "support/StageFixture.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/KitWindows.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

#include <QLineEdit>
#include <QPainter>

using namespace talvendo;
using talvendo::testing::StageFixture;

namespace {

class StageLayoutTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        start();
    }
    static QRgb templ(int x, int y) { return stageTemplate().pixel(x, y); }
};

TEST_F(StageLayoutTest, ChromeAndClockPanelComeFromTheTemplate)
{
    StageWindow* w = openStage(Category::BinaryDigits, Stage::Memorization);
    const QImage& s = w->surface();
    const int W = s.width(), H = s.height();
    ASSERT_EQ(QSize(W, H), QSize(1280, 743));
    const struct {
        QPoint at;
        QPoint from;
    } pieces[] = {
        {{0, 0}, {195, 122}},                  // top-left corner
        {{1000, 30}, {400, 152}},              // top band tile
        {{W - 30, 0}, {422, 122}},             // top-right corner
        {{5, 300}, {5, 260}},                  // left edge tile
        {{W - 15, 300}, {1265, 260}},          // right edge tile
        {{300, H - 15}, {50, 785}},            // bottom band tile
        {{0, H - 40}, {0, 760}},               // bottom-left corner
        {{W - 1, H - 1}, {1279, 799}},         // bottom-right corner
        {{590, 26}, {474, 97}},                // clock panel, 100 right of centre: left cap
        {{659 + 81, 80}, {545 + 1, 151}},      // its middle strips
        {{590 + 231 + 68, 82}, {610 + 68, 153}}, // and its right cap
    };
    for (const auto& p : pieces)
        EXPECT_EQ(s.pixel(p.at), templ(p.from.x(), p.from.y())) << p.at.x() << ',' << p.at.y();
    EXPECT_EQ(w->picTime->geometry(), QRect(659, 0, 162, 81));
}

// A window whose own layout puts the clock at three fifths of its width.
class OffCentreClockWindow : public KitStageWindow {
public:
    using KitStageWindow::KitStageWindow;

protected:
    double clockCentre(int W) const override { return W * 0.6; }
};

TEST_F(StageLayoutTest, AWindowMayCentreItsClockItself)
{
    registerStageWindow<OffCentreClockWindow>("frmSpeedCards_Rec");
    StageWindow* w = openStage(Category::SpeedCards, Stage::RecallOrCompetition);
    ASSERT_NE(dynamic_cast<OffCentreClockWindow*>(w), nullptr);
    // Centre 768: the panel from 618 to 917, the box over its middle.
    EXPECT_EQ(w->picTime->geometry(), QRect(687, 0, 162, 81));
    const QImage& s = w->surface();
    EXPECT_EQ(s.pixel(618, 26), templ(474, 97));
    EXPECT_EQ(s.pixel(917, 82), templ(678, 153));
    // The main window widens: the clock follows the window's own centre.
    main->resize(1400, 768);
    EXPECT_EQ(w->picTime->geometry(), QRect(759, 0, 162, 81));
}

TEST_F(StageLayoutTest, RelayoutAfterAnEarlyFinishFramesTheNotice)
{
    StageWindow* w = openStage(Category::NumbersMarathon, Stage::Memorization);
    auto* kit = static_cast<KitStageWindow*>(w);
    const QRect material = kit->content->geometry();
    EXPECT_EQ(w->surface().pixel(material.left() - 4, material.top() - 4), templ(544, 282)) << "the material is framed";
    tickAt(w, 10);
    w->finishNow();
    ASSERT_TRUE(w->attentionNotice()->isVisible());
    EXPECT_TRUE(w->btnCevabaGec->isVisible());
    EXPECT_FALSE(w->btnFinish->isVisible());
    EXPECT_FALSE(w->btnBack->isVisible());
    // The main window grows: the stage window follows and is laid out anew.
    main->resize(1400, 900);
    ASSERT_EQ(w->size(), QSize(1400, 875));
    const QRect notice = w->attentionNotice()->geometry();
    EXPECT_EQ(notice.left(), 350);
    EXPECT_EQ(w->btnCevabaGec->geometry(), QRect(450, notice.bottom() + 1 + 50, 500, 50));
    const QImage& s = w->surface();
    EXPECT_EQ(s.pixel(notice.left() - 4, notice.top() - 4), templ(544, 282)) << "the notice is framed";
    const QRect hidden = kit->content->geometry();
    EXPECT_EQ(s.pixel(hidden.left() - 4, hidden.top() - 4), skin::windowGround) << "the hidden material is not";
}

TEST_F(StageLayoutTest, PanelAndPictureBoxFramesGoIntoTheBoxPicture)
{
    StageWindow* w = openStage(Category::FlashAnzan, Stage::RecallOrCompetition);
    auto* panel = new PictureBox(w);
    panel->setGeometry(100, 150, 300, 200);
    auto* bar = new QWidget(panel);
    bar->setGeometry(20, 30, 100, 16);
    w->PaintPanelFrame(bar, panel);
    const QImage inPanel = panel->storedPicture().toImage();
    EXPECT_EQ(inPanel.pixel(16, 26), templ(544, 282));
    EXPECT_EQ(inPanel.pixel(120, 46), templ(656 + 0, 303 + (46 - 30) % 4));
    // The window's own picture is untouched there.
    EXPECT_NE(w->surface().pixel(116, 176), templ(544, 282));

    auto* photo = new PictureBox(w);
    photo->resize(128, 148);
    StageWindow::PaintPictureBoxFrame(photo);
    const QImage framed = photo->storedPicture().toImage();
    EXPECT_EQ(framed.pixel(0, 0), templ(544, 282));
    EXPECT_EQ(framed.pixel(127, 147), templ(659, 368));
}

// A competition window whose answer grid keeps the focus.
class GridWindow : public KitStageWindow {
public:
    GridWindow(const StageWindowFacts& facts, QWidget* parent)
        : KitStageWindow(facts, parent)
    {
        gSoru = new QLineEdit(this);
        gSoru->setObjectName(QStringLiteral("gSoru"));
        keepFocusOn(gSoru, {content});
    }
    QLineEdit* gSoru;
};

TEST_F(StageLayoutTest, AnswerGridKeepsTheFocusInCalculationWindows)
{
    const StageWindowFacts* facts = stageWindowFacts(Category::MentalAddition, Stage::RecallOrCompetition);
    registerStageWindow<GridWindow>(facts->name);
    auto* w = static_cast<GridWindow*>(openStage(facts->category, facts->stage));
    for (QWidget* control : std::initializer_list<QWidget*>{w->btnBack, w->btnFinish, w->picTime, w->content, w}) {
        w->setFocus();
        w->btnBack->clearFocus();
        control->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), w->gSoru) << control->objectName().toStdString();
    }
}

// A window that paints a strip of its own across the bottom of its ground.
class StripWindow : public KitStageWindow {
public:
    using KitStageWindow::KitStageWindow;
    static constexpr QRgb strip = 0xff010203;

protected:
    void paintWindowPieces(QPainter& p, int W, int H) override { p.fillRect(0, H - 100, W, 100, QColor(strip)); }
};

// A window's own pieces lie over the chrome and under the frames of its
// controls, and are painted anew with every layout.
TEST_F(StageLayoutTest, AWindowsOwnPiecesLieBetweenTheChromeAndTheFrames)
{
    const StageWindowFacts* facts = stageWindowFacts(Category::NamesFaces, Stage::Memorization);
    registerStageWindow<StripWindow>(facts->name);
    auto* w = static_cast<StripWindow*>(openStage(facts->category, facts->stage));
    for (const QSize size : {QSize(1280, 743), QSize(1400, 875)}) {
        main->resize(size.width(), size.height() + 25);
        const QImage& s = w->surface();
        ASSERT_EQ(s.size(), size);
        const int H = size.height();
        EXPECT_EQ(s.pixel(500, H - 50), StripWindow::strip) << "over the chrome's bottom band";
        EXPECT_EQ(s.pixel(10, H - 5), StripWindow::strip) << "over its corner";
        EXPECT_NE(s.pixel(500, H - 110), StripWindow::strip) << "above the strip";
        const QRect content = w->content->geometry(); // its bottom edge at H - 90
        EXPECT_EQ(s.pixel(content.left() - 4, content.bottom() + 4), templ(544, 368)) << "the frame lies over it";
    }
}

} // namespace

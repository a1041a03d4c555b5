/*
 * Drives the Speed Cards memorization window inside the running program. Settings are changed
 * before each open, and the tests check the live widgets' geometry, paging, card pictures and
 * small-card state, along with keys and mouse buttons and every way the stage can end. Time is
 * given by hand through tickAt and runTo, and confirmation boxes are answered through whenBoxShows
 * or answerIfAsked. visits is compared with only() to see which stage, if any, was opened next.
 * tickAt runs half a second ahead of the time used, so ticking at 40.5 records 40.
 */
#include "cards/CardFixture.h"

#include "categories/cards/CardImage.h"
#include "categories/cards/CardMemorizationWindow.h"
#include "categories/cards/CardModel.h"
#include "categories/cards/CardPainters.h"
#include "categories/cards/CardSheets.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"

#include <QLabel>

using namespace talvendo;
using namespace talvendo::cards;
using talvendo::testing::CardStageTest;

namespace {

class CardMemorizationTest : public CardStageTest {
protected:
    CardMemorizationWindow* open(std::optional<double> at = std::nullopt)
    {
        return CardStageTest::open<CardMemorizationWindow>(Stage::Memorization, at);
    }
    static QString memTime() { return attribute(cards(), "mem_time"); }
    static std::vector<QString> labels(CardMemorizationWindow* w)
    {
        std::vector<QString> texts;
        for (QLabel* l : w->lbKartNo)
            texts.push_back(l->text());
        return texts;
    }
    static bool shown(QWidget* control, QWidget* w) { return control->isVisibleTo(w); }
    // The ground of a small card, inside it below the corner square.
    static QRgb groundOf(CardImage* small) { return small->picture().pixel(60, small->height() - 12); }
    // Stops as soon as the page reaches firstCard or NEXT is hidden, so it cannot page past the
    // last page.
    static void pageTo(CardMemorizationWindow* w, int firstCard)
    {
        while (w->paging.firstCardOfPage() < firstCard && w->paging.nextVisible())
            w->NextPage();
    }
};

TEST_F(CardMemorizationTest, LayoutAtTheUsualSize)
{
    const struct {
        const char* set01;
        std::vector<int> cardLefts;
        int nextLeft;
    } cases[] = {{"1", {556}, 735}, {"2", {436, 674}, 853}, {"3", {318, 556, 794}, 973}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set01);
        set("set01", c.set01);
        CardMemorizationWindow* w = open();
        ASSERT_EQ(w->size(), QSize(1280, 743));
        EXPECT_EQ(w->picTime->geometry(), QRect(559, 0, 162, 81));
        EXPECT_EQ(w->picAcilanKartlar->geometry(), QRect(23, 365, 1234, 356));
        EXPECT_EQ(w->imgKucukKart[0]->geometry(), QRect(6, 0, 94, 89));
        EXPECT_EQ(w->imgKucukKart[51]->geometry(), QRect(6 + 12 * 94, 267, 94, 89));
        ASSERT_EQ(w->imgBuyukKart.size(), c.cardLefts.size());
        for (std::size_t i = 0; i < c.cardLefts.size(); ++i) {
            EXPECT_EQ(w->imgBuyukKart[i]->geometry(), QRect(c.cardLefts[i], 90, 169, 267)) << i;
            EXPECT_EQ(w->lbKartNo[i]->geometry(), QRect(c.cardLefts[i] - 54, 201, 48, 45)) << i;
        }
        EXPECT_EQ(w->btnPrev->geometry(), QRect(c.cardLefts.front() - 150, 287, 140, 50));
        EXPECT_EQ(w->btnNext->geometry(), QRect(c.nextLeft, 287, 140, 50));
        EXPECT_EQ(w->btnFinish->geometry(), QRect(1120, 120, 140, 50));
        EXPECT_EQ(w->btnBack->geometry(), QRect(1120, 58, 140, 50));
        const QRect notice = w->attentionNotice()->geometry();
        EXPECT_EQ(notice.left(), 290);
        EXPECT_EQ(w->btnCevabaGec->geometry(), QRect(390, notice.bottom() + 1 + 50, 500, 50));
    }
}

TEST_F(CardMemorizationTest, LayoutOfANarrowerMainWindow)
{
    CardMemorizationWindow* w = open();
    main->resize(1024, 768);
    ASSERT_EQ(w->size(), QSize(1024, 743));
    // 975 wide at 24.5, to even: 24; no side margin for the small cards.
    EXPECT_EQ(w->picAcilanKartlar->geometry(), QRect(24, 365, 975, 356));
    EXPECT_EQ(w->imgKucukKart[0]->geometry(), QRect(0, 0, 75, 89));
    EXPECT_EQ(w->imgKucukKart[12]->geometry(), QRect(900, 0, 75, 89));
    EXPECT_EQ(w->imgBuyukKart[0]->geometry(), QRect(428, 90, 169, 267)); // 427.5 to even
    EXPECT_EQ(w->picTime->geometry(), QRect(431, 0, 162, 81));
    // FINISH keeps a 20-pixel right margin at both widths: 1280 − 160 = 1120 and 1024 − 160 = 864.
    EXPECT_EQ(w->btnFinish->geometry(), QRect(864, 120, 140, 50));
}

TEST_F(CardMemorizationTest, PagesOfOneTwoAndThreeCards)
{
    const struct {
        const char* set01;
        std::vector<QString> firstPage;
        std::vector<QString> lastPage;
        int pages;
    } cases[] = {
        {"1", {"1"}, {"52"}, 52},
        {"2", {"1", "2"}, {"51", "52"}, 26},
        {"3", {"1", "2", "3"}, {"52", "", ""}, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set01);
        set("set01", c.set01);
        CardMemorizationWindow* w = open();
        EXPECT_EQ(labels(w), c.firstPage);
        EXPECT_FALSE(shown(w->btnPrev, w));
        EXPECT_TRUE(shown(w->btnNext, w));
        int pages = 1;
        while (shown(w->btnNext, w)) {
            w->NextPage();
            ++pages;
            EXPECT_TRUE(shown(w->btnPrev, w)) << pages;
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(labels(w), c.lastPage);
        // The empty places of the last page show no card.
        for (std::size_t i = 0; i < w->imgBuyukKart.size(); ++i)
            EXPECT_EQ(w->imgBuyukKart[i]->picture().isNull(), c.lastPage[i].isEmpty()) << i;
        EXPECT_TRUE(w->paging.lastCardShown());
    }
}

TEST_F(CardMemorizationTest, BigCardsShowTheShuffledDeckInTheChosenDesign)
{
    for (const char* set02 : {"1", "2"}) {
        set("set02", set02);
        set("set01", "2");
        CardMemorizationWindow* w = open();
        // set02 = 1 selects sheet 1 and any other value here selects sheet 2, so each big card
        // must equal the face cut from that sheet for the card in its slot.
        const QImage& sheet = cardSheet(QByteArray(set02) == "1" ? 1 : 2);
        for (int i = 0; i < 2; ++i) {
            const int card = cardFromText(attribute(slot(i + 1), "soru"));
            ASSERT_TRUE(isCard(card));
            EXPECT_EQ(w->deck[static_cast<std::size_t>(i)], card);
            EXPECT_EQ(w->imgBuyukKart[static_cast<std::size_t>(i)]->picture(), bigCardFace(sheet, card, {169, 267}))
                << "set02 " << set02 << ", position " << i + 1;
        }
    }
}

TEST_F(CardMemorizationTest, SmallCardsOpenWithTheirPageAndOpenItAgain)
{
    set("set01", "3");
    CardMemorizationWindow* w = open();
    w->NextPage();
    w->NextPage(); // positions 7 to 9
    // After two pages of three, positions 7 to 9 are shown. Index 7 is position 8 on the page,
    // index 1 is position 2 from an earlier page, and index 20 is position 21, which has not been
    // shown yet.
    CardImage* onPage = w->imgKucukKart[7];
    CardImage* earlier = w->imgKucukKart[1];
    CardImage* unopened = w->imgKucukKart[20];
    EXPECT_EQ(onPage->Tag, QStringLiteral("1"));
    EXPECT_EQ(earlier->Tag, QStringLiteral("1"));
    EXPECT_EQ(unopened->Tag, QString());
    EXPECT_EQ(groundOf(onPage), skin::highlightedSmallCardGround);
    EXPECT_EQ(groundOf(earlier), skin::plainSmallCardGround);
    EXPECT_EQ(groundOf(unopened), skin::plainSmallCardGround);

    QTest::mouseClick(unopened, Qt::LeftButton);
    EXPECT_EQ(w->paging.firstCardOfPage(), 7) << "an unopened card ignores clicks";
    QTest::mouseClick(w->imgKucukKart[5], Qt::LeftButton); // position 6: the page 4 to 6
    EXPECT_EQ(w->paging.firstCardOfPage(), 4);
    EXPECT_EQ(labels(w), (std::vector<QString>{"4", "5", "6"}));
    EXPECT_EQ(groundOf(onPage), skin::plainSmallCardGround) << "the page left stays open, in the plain look";
    EXPECT_EQ(groundOf(w->imgKucukKart[3]), skin::highlightedSmallCardGround);
    QTest::mouseClick(onPage, Qt::LeftButton);
    EXPECT_EQ(w->paging.firstCardOfPage(), 7) << "and opens again, also forward";
}

// Left on the first page does nothing because there is no earlier page. Right and a left click on
// a big card page forward, and a right click pages back. The middle button and Up do nothing.
TEST_F(CardMemorizationTest, KeysAndMouseButtonsPageWhereTheButtonsLead)
{
    set("set01", "2");
    CardMemorizationWindow* w = open();
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(w->paging.firstCardOfPage(), 1);
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(w->paging.firstCardOfPage(), 3);
    QTest::mouseClick(w->imgBuyukKart[1], Qt::LeftButton);
    EXPECT_EQ(w->paging.firstCardOfPage(), 5);
    QTest::mouseClick(w->imgBuyukKart[0], Qt::RightButton);
    EXPECT_EQ(w->paging.firstCardOfPage(), 3);
    QTest::mouseClick(w->imgBuyukKart[0], Qt::MiddleButton);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(w->paging.firstCardOfPage(), 3);
    // The keys reach the window whatever was clicked last.
    clickButton(w->btnNext);
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(w->paging.firstCardOfPage(), 3);
}

TEST_F(CardMemorizationTest, EnterAsksToFinishOnlyOnceTheLastCardWasShown)
{
    set("set01", "3");
    CardMemorizationWindow* w = open();
    bool asked = false;
    answerIfAsked(QMessageBox::No, asked);
    // On the first page, before position 52 has been shown, Enter asks nothing.
    QTest::keyClick(w, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    pageTo(w, 52);
    w->PrevPage(); // on any page once position 52 has been shown
    // At 40.5 the time used is 40.0, which is stored as "40".
    tickAt(w, 40.5);
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    QTest::keyClick(w, Qt::Key_Enter);
    EXPECT_TRUE(w->endedEarly());
    EXPECT_EQ(memTime(), QStringLiteral("40"));
    // After the early finish Enter does nothing: the time stays.
    tickAt(w, 80.5);
    asked = false;
    answerIfAsked(QMessageBox::Yes, asked);
    QTest::keyClick(w, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(memTime(), QStringLiteral("40"));
    EXPECT_TRUE(visits.empty());
}

TEST_F(CardMemorizationTest, EarlyFinishShowsTheNoticeAndTheClockRunsOnToRecall)
{
    set("set03", "2"); // no clock shown while memorizing
    CardMemorizationWindow* w = open();
    // 83.956 minus the half second is 83.456, stored to two places as "83.46".
    tickAt(w, 83.956); // 83.456 s used
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    clickButton(w->btnFinish);
    EXPECT_EQ(memTime(), QStringLiteral("83.46"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->picAcilanKartlar, w->imgBuyukKart[0], w->lbKartNo[0],
                                                          w->btnPrev, w->btnNext, w->btnBack, w->btnFinish})
        EXPECT_FALSE(shown(hidden, w)) << hidden->objectName().toStdString();
    EXPECT_TRUE(shown(w->attentionNotice(), w));
    EXPECT_TRUE(shown(w->btnCevabaGec, w));
    // The arrows lead nowhere any more.
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(w->paging.firstCardOfPage(), 1);
    // The clock is drawn from now on and hands over at the limit.
    tickAt(w, 90.5);
    EXPECT_EQ(w->clock().clockText, QStringLiteral("01:30"));
    EXPECT_TRUE(visits.empty());
    runTo(w, 300.6);
    EXPECT_EQ(visits, only(Stage::RecallOrCompetition));
    EXPECT_EQ(memTime(), QStringLiteral("83.46"));
}

TEST_F(CardMemorizationTest, EveryEndingHandsOverExactlyOnce)
{
    enum class Ask { Finish, Back };
    enum class Reply { Yes, No, TimeOut };
    // Each row names the button pressed, the reply to its box, and whether the limit passes while
    // the box is open. At 296.9, 300 − (296.9 − 0.5) = 3.6 s are left. A limit passed during the
    // box records exactly "300" and hands over to recall as soon as the box closes, whatever the
    // reply. An early No records nothing. BACK Yes goes to the settings screen without a time.
    const struct {
        const char* name;
        Ask ask;
        Reply reply;
        bool limitDuringBox;
        std::optional<StageId> handedTo; // at once, when the box closes
        const char* memTime;
    } cases[] = {
        {"FINISH Yes early", Ask::Finish, Reply::Yes, false, std::nullopt, "150"},
        {"FINISH Yes after the limit", Ask::Finish, Reply::Yes, true, Stage::RecallOrCompetition, "300"},
        {"FINISH No after the limit", Ask::Finish, Reply::No, true, Stage::RecallOrCompetition, "300"},
        {"FINISH timed out after the limit", Ask::Finish, Reply::TimeOut, true, Stage::RecallOrCompetition, "300"},
        {"FINISH No early", Ask::Finish, Reply::No, false, std::nullopt, nullptr},
        {"BACK Yes", Ask::Back, Reply::Yes, false, Stage::SettingsScreen, nullptr},
        {"BACK No after the limit", Ask::Back, Reply::No, true, Stage::RecallOrCompetition, "300"},
        {"BACK timed out after the limit", Ask::Back, Reply::TimeOut, true, Stage::RecallOrCompetition, "300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // mem_time is cleared first, so each row sees only the time its own case recorded.
        write(cards(), "mem_time", "");
        CardMemorizationWindow* w = open();
        const double asked = c.limitDuringBox ? 296.9 : 150.5; // 3.6 s left, or plenty
        tickAt(w, asked);
        whenBoxShows([&, w](QMessageBox* box) {
            w->trmMsgBox->stop(); // the test gives the countdown its ticks
            if (c.limitDuringBox)
                runTo(w, 300.7);
            switch (c.reply) {
            case Reply::Yes: press(box, QMessageBox::Yes); break;
            case Reply::No: press(box, QMessageBox::No); break;
            case Reply::TimeOut:
                // A timeout gives the countdown at most five ticks and stops as soon as the box
                // has closed.
                for (int tick = 0; tick < 5 && app().msgBoxWindow; ++tick)
                    w->trmMsgBox_Timer();
                break;
            }
        });
        if (c.ask == Ask::Finish)
            clickButton(w->btnFinish);
        else
            clickButton(w->btnBack);
        if (c.handedTo)
            EXPECT_EQ(visits, only(*c.handedTo));
        else
            EXPECT_TRUE(visits.empty());
        EXPECT_EQ(memTime(), QString::fromLatin1(c.memTime ? c.memTime : ""));
        // Nothing more happens when the clock runs on.
        runTo(w, 400);
        settle();
        if (c.handedTo)
            EXPECT_EQ(visits, only(*c.handedTo));
        else
            EXPECT_EQ(visits, only(Stage::RecallOrCompetition)) << "the limit hands over";
        // Stages are closed after each row, so the next open starts a fresh window.
        closeStages();
    }
}

TEST_F(CardMemorizationTest, StartRecallStageKeepsTheRecordedTime)
{
    CardMemorizationWindow* w = open();
    tickAt(w, 0.2); // the clock is still below zero
    // With the clock still below zero, finishing records 0 rather than a negative time.
    w->finishNow();
    EXPECT_EQ(memTime(), QStringLiteral("0"));
    clickButton(w->btnCevabaGec);
    EXPECT_EQ(visits, only(Stage::RecallOrCompetition));
    EXPECT_EQ(memTime(), QStringLiteral("0"));
}

TEST_F(CardMemorizationTest, ARelayoutRedrawsFromTheState)
{
    set("set01", "2");
    CardMemorizationWindow* w = open();
    w->NextPage();
    w->NextPage(); // positions 5 and 6
    const QImage shownCard = w->imgBuyukKart[1]->picture();
    // At 1400 × 875 the overview is (1400 − 1234) / 2 = 83 from the left and 384 high, ending at
    // 853, 22 above the bottom. Small cards grow to 96 high. Labels, pictures, tags and grounds
    // must come back from the window's state rather than be reset.
    main->resize(1400, 900);
    ASSERT_EQ(w->size(), QSize(1400, 875));
    EXPECT_EQ(w->picAcilanKartlar->geometry(), QRect(83, 469, 1234, 384));
    EXPECT_EQ(w->imgKucukKart[0]->geometry(), QRect(6, 0, 94, 96));
    EXPECT_EQ(labels(w), (std::vector<QString>{"5", "6"})) << "the labels keep their numbers";
    EXPECT_EQ(w->imgBuyukKart[1]->picture(), shownCard);
    EXPECT_EQ(w->imgKucukKart[1]->Tag, QStringLiteral("1"));
    EXPECT_EQ(groundOf(w->imgKucukKart[1]), skin::plainSmallCardGround);
    EXPECT_EQ(groundOf(w->imgKucukKart[4]), skin::highlightedSmallCardGround);
    // The opened card shows its face: its suit symbol below the corner.
    const int card = w->deck[1];
    const QRect symbol = smallCardSuitSymbol(suitOf(card), SymbolGround::Pale);
    // For a card 96 high the suit symbol sits at (6, 43). The pixel 18 in from the symbol's corner
    // must match the same pixel of the pale symbol in pSablon.
    EXPECT_EQ(w->imgKucukKart[1]->picture().pixel(6 + 18, 43 + 18),
              QImage(skin::picturePath("pSablon")).pixel(symbol.x() + 18, symbol.y() + 18));
    EXPECT_TRUE(shown(w->btnPrev, w));
    EXPECT_TRUE(shown(w->btnNext, w));
}

TEST_F(CardMemorizationTest, AHandEditedCardCountReadsAsOneCardAPage)
{
    // A stored count that is out of range, negative, huge or not a number gives one card a page.
    for (const char* stored : {"0", "4", "-2", "1000", "x"}) {
        set("set01", stored);
        CardMemorizationWindow* w = open();
        EXPECT_EQ(w->imgBuyukKart.size(), 1u) << stored;
        EXPECT_EQ(w->paging.cardsPerPage(), 1) << stored;
    }
}

} // namespace

/*
 * Drives the memorization window of the Flash and Spoken Numbers categories on the fixture's fake
 * clock with its recorded sounds. Each test writes settings, opens the window, moves time on with
 * runTo, and then checks several results: the digit on screen, the painted picture, the clips and
 * beeps played, the hand-over recorded in visits, and the mem_time written to the category. A
 * message box is answered by registering whenBoxShows before the call that raises it. A looped
 * case ends with settle, and where a hand-over happened it also clears visits, so the next case
 * starts from nothing.
 */
#include "flash/FlashFixture.h"

#include "categories/flash/FlashMemorizationWindow.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

#include <QImage>

using namespace talvendo;
using talvendo::testing::FlashStageTest;

namespace {

class FlashMemorizationTest : public FlashStageTest {
protected:
    // Hides the fixture's template open so a test names only the category; the stage is always
    // memorization.
    FlashMemorizationWindow* open(CategoryId category)
    {
        return FlashStageTest::open<FlashMemorizationWindow>(category, Stage::Memorization);
    }
    // The played sounds other than BEEP, in playing order, so clip sequences compare without beeps
    // mixed in.
    QStringList clips() const
    {
        QStringList names;
        for (const auto& p : sounds->played())
            if (p.name != QStringLiteral("BEEP"))
                names << p.name;
        return names;
    }
    int beeps() const
    {
        int n = 0;
        for (const auto& p : sounds->played())
            n += p.name == QStringLiteral("BEEP");
        return n;
    }
    // The stored picture of the digit area, as an image whose pixels can be read.
    static QImage picture(const FlashMemorizationWindow* w) { return w->pSoru->storedPicture().toImage(); }
    // Whether the digit area holds black pixels: a painted digit.
    static bool showsADigit(const FlashMemorizationWindow* w)
    {
        const QImage image = picture(w);
        // Only every second row and column is read, which still finds any black mark at least two
        // pixels wide and tall.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixel(x, y) == qRgb(0, 0, 0))
                    return true;
        return false;
    }
    // The one visit memorization should cause: the same category's recall stage.
    const std::vector<std::pair<int, int>> recall(CategoryId category) const
    {
        return {{category, Stage::RecallOrCompetition}};
    }
};

TEST_F(FlashMemorizationTest, LayoutAtTheUsualSize)
{
    for (CategoryId category : {Category::FlashNumbers, Category::SpokenNumbers}) {
        SCOPED_TRACE(categoryName(category));
        FlashMemorizationWindow* w = open(category);
        // An assertion, because every geometry below holds only at this size.
        ASSERT_EQ(w->size(), QSize(1280, 743));
        EXPECT_EQ(w->picTime->geometry(), QRect(559, 0, 162, 81));
        EXPECT_EQ(w->pSoru->geometry(), QRect(240, 124, 800, 500));
        EXPECT_EQ(w->btnFinish->geometry(), QRect(970, 644, 140, 50));
        EXPECT_EQ(w->btnBack->geometry(), QRect(170, 644, 140, 50));
        EXPECT_TRUE(w->pSoru->isVisible());
        EXPECT_FALSE(w->btnCevabaGec->isVisible());
        EXPECT_FALSE(w->attentionNotice()->isVisible());
    }
}

TEST_F(FlashMemorizationTest, LoadingDrawsNewDigitsAndEmptiesTheAnswers)
{
    for (CategoryId category : {Category::FlashNumbers, Category::SpokenNumbers}) {
        SCOPED_TRACE(categoryName(category));
        // Answers are filled first, so an empty answer afterwards proves that opening cleared it.
        for (int n = 1; n <= 600; ++n)
            setCevap(category, n, QStringLiteral("4"));
        open(category);
        QString previous;
        // Each slot holds exactly one decimal digit, and two consecutive slots never hold the same
        // digit.
        for (int n = 1; n <= 600; ++n) {
            const QString d = soru(category, n);
            ASSERT_TRUE(d.size() == 1 && d[0].isDigit()) << n;
            ASSERT_NE(d, previous) << n;
            ASSERT_EQ(cevap(category, n), QString()) << n;
            previous = d;
        }
    }
}

// The whole stage on the fake clock, 10-ms ticks: digit k + 1 from the
// clock's second k, digit 600 at 09:59 and still at 10:00, the sounds of
// each setting, and one hand-over with the full time at 600.5 s.
TEST_F(FlashMemorizationTest, TheDigitsFollowTheClockWithTheSoundsOfEachSetting)
{
    // As the case names show, set01 turns the BEEP on or off for Flash and picks the voice for
    // Spoken, and set02 "2" hides the clock. The 601 beeps are one at the first tick plus one at
    // each of the seconds 1 to 600.
    const struct {
        const char* name;
        CategoryId category;
        const char* set01;
        const char* set02;
        int beeps;
        const char* clipPrefix; // "" when nothing is spoken
    } cases[] = {
        {"Flash, BEEP on", Category::FlashNumbers, "1", "1", 601, ""},
        {"Flash, BEEP off", Category::FlashNumbers, "2", "1", 0, ""},
        {"Flash, BEEP on, clock hidden", Category::FlashNumbers, "1", "2", 601, ""},
        {"Spoken, English", Category::SpokenNumbers, "1", "1", 0, "EN_"},
        {"Spoken, Turkish, clock hidden", Category::SpokenNumbers, "2", "2", 0, "TR_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.category, "set01", c.set01);
        set(c.category, "set02", c.set02);
        sounds->clear();
        FlashMemorizationWindow* w = open(c.category);
        // Spoken Numbers plays a clip for each digit and paints none; Flash paints the digit and
        // plays no clip.
        const bool spoken = *c.clipPrefix != '\0';
        const auto clip = [&](int n) { return QString::fromLatin1(c.clipPrefix) + soru(c.category, n); };

        // Digit 1 is presented at the activation, before the clock starts.
        EXPECT_EQ(w->digitOnScreen().number, 1);
        EXPECT_EQ(showsADigit(w), !spoken);
        EXPECT_EQ(clips(), spoken ? QStringList{clip(1)} : QStringList{});
        EXPECT_EQ(beeps(), 0);
        runTo(w, 0.01); // the first tick: digit 1 again, with the first BEEP
        EXPECT_EQ(w->digitOnScreen().number, 1);
        EXPECT_EQ(beeps(), c.beeps ? 1 : 0);

        // For k = 1 the check runs at 0.99 s, where digit 1 must still show, and at 1.015 s, where
        // digit 2 must show.
        for (int k = 1; k <= 599; ++k) {
            // The face rounds the used time to hundredths and then to whole
            // seconds, halves to even: second k shows from 5 ms before to
            // 10 ms after k seconds since the activation.
            runTo(w, k - 0.01);
            ASSERT_EQ(w->digitOnScreen().number, k) << "just before second " << k;
            runTo(w, k + 0.015);
            ASSERT_EQ(w->digitOnScreen().number, k + 1) << "at second " << k;
        }
        EXPECT_EQ(w->clock().clockText, QStringLiteral("09:59"));
        runTo(w, 600.015);
        EXPECT_EQ(w->clock().clockText, QStringLiteral("10:00"));
        EXPECT_EQ(w->digitOnScreen().number, 600) << "digit 600 stays at 10:00";
        EXPECT_EQ(showsADigit(w), !spoken);
        // Neither 10:00 nor 600.49 s hands over; the hand-over comes between 600.49 and 600.505
        // and writes the full 600.
        EXPECT_TRUE(visits.empty());
        runTo(w, 600.49);
        EXPECT_TRUE(visits.empty()) << "handed over before the limit";
        runTo(w, 600.505);
        EXPECT_EQ(visits, recall(c.category));
        EXPECT_EQ(attribute(c.category, "mem_time"), QStringLiteral("600"));

        EXPECT_EQ(beeps(), c.beeps);
        if (spoken) {
            // Digit 1's clip plays twice, at the activation and again at the first tick, then once
            // for each of digits 2 to 600: 601 clips in all.
            QStringList expected{clip(1), clip(1)};
            for (int n = 2; n <= 600; ++n)
                expected << clip(n);
            EXPECT_EQ(clips(), expected);
            // Clip k + 1 is asked for in the tick that first shows second k
            // (times of day are single precision: 4 ms apart at 10:00).
            std::vector<double> at;
            for (const auto& p : sounds->played())
                if (p.name != QStringLiteral("BEEP"))
                    at.push_back(p.time - t0);
            ASSERT_EQ(at.size(), 601u);
            EXPECT_LT(at[1], 0.015) << "digit 1 again at the first tick";
            for (int k = 1; k <= 599; ++k) {
                // Clip k + 1 must fall in [k - 0.01, k + 0.025): the 15 ms of the showing tick
                // plus 10 ms of single-precision slack.
                ASSERT_GE(at[static_cast<std::size_t>(k + 1)], k - 0.01) << "clip of digit " << k + 1;
                ASSERT_LT(at[static_cast<std::size_t>(k + 1)], k + 0.025) << "clip of digit " << k + 1;
            }
        } else {
            EXPECT_EQ(clips(), QStringList{});
        }
        settle();
    }
}

// Only set01 "2" gives Turkish clips; "1", "3", "0", "x" and an empty value all give English ones.
TEST_F(FlashMemorizationTest, AVoiceThePageNeverOffersSpeaksEnglish)
{
    const struct {
        const char* set01;
        const char* prefix;
    } cases[] = {{"1", "EN_"}, {"2", "TR_"}, {"3", "EN_"}, {"0", "EN_"}, {"x", "EN_"}, {"", "EN_"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set01);
        set(Category::SpokenNumbers, "set01", c.set01);
        sounds->clear();
        FlashMemorizationWindow* w = open(Category::SpokenNumbers);
        // By 3.015 s five clips have played: digit 1 at the activation, digit 1 at the first tick,
        // then digits 2, 3 and 4 at seconds 1, 2 and 3.
        runTo(w, 3.015);
        QStringList expected;
        for (int n : {1, 1, 2, 3, 4})
            expected << QString::fromLatin1(c.prefix) + soru(Category::SpokenNumbers, n);
        EXPECT_EQ(clips(), expected);
    }
}

TEST_F(FlashMemorizationTest, SpokenNumbersShowsOnlyTheEmblem)
{
    FlashMemorizationWindow* w = open(Category::SpokenNumbers);
    runTo(w, 5.005);
    const QImage shown = picture(w);
    ASSERT_EQ(shown.size(), QSize(800, 500));
    // The reference is the banner region of the stage template, converted to RGB32 so both images
    // compare pixel by pixel.
    const QImage emblem = stageTemplate().copy(skin::banner).convertToFormat(QImage::Format_RGB32);
    // (800 - 392) / 2 and (500 - 214) / 2.
    EXPECT_EQ(shown.copy(204, 143, 392, 214).convertToFormat(QImage::Format_RGB32), emblem);
    // A pixel outside the emblem must show the area's background colour, not a digit.
    EXPECT_EQ(shown.pixel(5, 5), qRgb(192, 192, 255));
}

TEST_F(FlashMemorizationTest, AResizeRepaintsTheDigitOnScreenNotTheNextOne)
{
    FlashMemorizationWindow* w = open(Category::FlashNumbers);
    // At 41.5 s second 41 shows, so digit 42 is on screen.
    runTo(w, 41.5);
    ASSERT_EQ(w->digitOnScreen().number, 42);
    const QImage before = picture(w);
    // Two resizes force repaints; processEvents delivers them before the picture is read.
    w->pSoru->resize(700, 400);
    w->pSoru->resize(800, 500);
    QCoreApplication::processEvents();
    // Neighbouring digits always differ, so digit 43 would paint otherwise.
    EXPECT_EQ(w->digitOnScreen().number, 42);
    EXPECT_EQ(picture(w), before);
    // A resize of the whole window must keep the same digit and picture too.
    w->resize(1300, 760);
    EXPECT_EQ(w->digitOnScreen().number, 42);
    EXPECT_EQ(picture(w), before);
}

TEST_F(FlashMemorizationTest, EarlyFinishKeepsTheTimeShowsTheNoticeAndStopsTheDigits)
{
    for (CategoryId category : {Category::FlashNumbers, Category::SpokenNumbers}) {
        SCOPED_TRACE(categoryName(category));
        set(category, "set02", "2"); // clock hidden
        FlashMemorizationWindow* w = open(category);
        // mem_time keeps two decimals, so the 123.456 s used is written as 123.46.
        runTo(w, 123.956); // 123.456 s used
        EXPECT_TRUE(w->picTime->storedPicture().isNull()) << "the hidden clock is not drawn";
        const int shown = w->digitOnScreen().number;
        EXPECT_EQ(shown, 124);
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        // Confirming FINISH early hides the digit area and both buttons and shows the notice and
        // START RECALL STAGE; nothing is handed over yet.
        w->btnFinish_Click();
        EXPECT_EQ(attribute(category, "mem_time"), QStringLiteral("123.46"));
        EXPECT_FALSE(w->pSoru->isVisible());
        EXPECT_FALSE(w->btnBack->isVisible());
        EXPECT_FALSE(w->btnFinish->isVisible());
        EXPECT_TRUE(w->attentionNotice()->isVisible());
        EXPECT_TRUE(w->btnCevabaGec->isVisible());
        EXPECT_TRUE(visits.empty());

        sounds->clear();
        // Long after the early finish, neither a new digit nor any sound appears.
        runTo(w, 300.005);
        EXPECT_EQ(w->digitOnScreen().number, shown) << "nothing is presented after the early finish";
        EXPECT_TRUE(sounds->played().empty());
        EXPECT_FALSE(w->picTime->storedPicture().isNull()) << "the clock is drawn from now on";
        // START RECALL STAGE hands over, and the time recorded at FINISH stays.
        clickButton(w->btnCevabaGec);
        EXPECT_EQ(visits, recall(category));
        EXPECT_EQ(attribute(category, "mem_time"), QStringLiteral("123.46"));
        settle();
        visits.clear();

        // Waiting instead of START RECALL STAGE: recall at the limit, time kept.
        w = open(category);
        runTo(w, 10.3);
        whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
        w->btnFinish_Click();
        // Waiting past the limit hands over as well, and mem_time stays the 9.8 taken at FINISH,
        // not 600.
        runTo(w, 601);
        EXPECT_EQ(visits, recall(category));
        EXPECT_EQ(attribute(category, "mem_time"), QStringLiteral("9.8"));
        settle();
        visits.clear();
    }
}

// The limit falls due while a box is open: one hand-over, and the time the
// answer leads to.
TEST_F(FlashMemorizationTest, TheLimitBehindABoxEndsTheStageOnce)
{
    // Each case names the button, the answer given in its box, the stage expected next, and the
    // mem_time expected; an empty mem_time means the attribute must be absent.
    const struct {
        const char* name;
        bool back;
        QMessageBox::StandardButton answer;
        StageId next;
        const char* memTime; // "" when none is written
    } cases[] = {
        {"FINISH, No", false, QMessageBox::No, Stage::RecallOrCompetition, "600"},
        {"FINISH, Yes", false, QMessageBox::Yes, Stage::RecallOrCompetition, "600"},
        {"BACK, No", true, QMessageBox::No, Stage::RecallOrCompetition, "600"},
        {"BACK, Yes", true, QMessageBox::Yes, Stage::SettingsScreen, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes an earlier mem_time, so the case that writes none can be told apart.
        doc().category(Category::FlashNumbers).remove_attribute("mem_time");
        FlashMemorizationWindow* w = open(Category::FlashNumbers);
        runTo(w, 597.4);
        // The box handler moves the clock past the limit while the box is still open, and nothing
        // may hand over until the box is answered.
        whenBoxShows([this, w, &c](QMessageBox* box) {
            runTo(w, 601);
            EXPECT_TRUE(visits.empty()) << "handed over behind the box";
            press(box, c.answer);
        });
        if (c.back)
            w->ConfirmGoBack();
        else
            w->btnFinish_Click();
        // Exactly one visit per case, so the limit and the answer never hand over twice. BACK with
        // Yes goes to the settings screen and writes no mem_time.
        const std::vector<std::pair<int, int>> once{{Category::FlashNumbers, c.next}};
        EXPECT_EQ(visits, once);
        EXPECT_EQ(attribute(Category::FlashNumbers, "mem_time"), QString::fromLatin1(c.memTime));
        EXPECT_EQ(hasAttribute(Category::FlashNumbers, "mem_time"), *c.memTime != '\0');
        settle();
        visits.clear();
    }
}

TEST_F(FlashMemorizationTest, EachRunDrawsItsOwnDigitsAndStartsFromTheFirst)
{
    FlashMemorizationWindow* first = open(Category::FlashNumbers);
    runTo(first, 30.2);
    QString before;
    for (int n = 1; n <= 600; ++n)
        before += soru(Category::FlashNumbers, n);
    whenBoxShows([](QMessageBox* box) { press(box, QMessageBox::Yes); });
    first->ConfirmGoBack();
    settle();
    // A new seed makes the second run's digits differ from the first; TearDown unfixes the seed
    // afterwards.
    randomSource().fixSeed(27);
    FlashMemorizationWindow* second = open(Category::FlashNumbers);
    QString after;
    for (int n = 1; n <= 600; ++n)
        after += soru(Category::FlashNumbers, n);
    EXPECT_NE(after, before);
    // The second run starts at digit 1 and moves on by the clock, not from where the first run
    // stopped.
    EXPECT_EQ(second->digitOnScreen().number, 1);
    runTo(second, 1.015);
    EXPECT_EQ(second->digitOnScreen().number, 2);
}

} // namespace

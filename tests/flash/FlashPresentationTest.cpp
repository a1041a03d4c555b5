#include "categories/flash/FlashPresentation.h"

#include "FlashTestSupport.h"

#include <vector>

using namespace talvendo;
using talvendo::testing::FlashDocumentTest;
using talvendo::testing::nameOf;

namespace {

// The clock's mm:ss face for whole seconds.
QString face(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TEST(FlashTimelineTest, DigitForAClockSecond)
{
    const struct {
        int second;
        int digit;
    } cases[] = {{0, 1}, {1, 2}, {59, 60}, {60, 61}, {598, 599}, {599, 600}, {600, 0}, {601, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(digitNumberForClockSecond(c.second), c.digit) << "second " << c.second;
}

class FlashPresentationTest : public FlashDocumentTest {
protected:
    // One step as the window saw it, and when.
    struct Seen {
        int second;
        PresentationStep step;
    };
    // The whole stage: the first activation, then 100 ticks a second up to
    // 10:00; what the first tick of each second asked for.
    std::vector<Seen> runStage(FlashMemorization& m, int lastSecond = 600)
    {
        std::vector<Seen> seen;
        seen.push_back({-1, m.firstActivation()});
        for (int s = 0; s <= lastSecond; ++s) {
            seen.push_back({s, m.clockText(face(s))});
            // The other 99 ticks of the second show the same face.
            for (int tick = 1; tick < 100; ++tick) {
                const PresentationStep step = m.clockText(face(s));
                EXPECT_FALSE(step.beep || step.presents() || !step.clip.isEmpty()) << "second " << s;
            }
        }
        return seen;
    }
};

TEST_F(FlashPresentationTest, DigitKPlusOneAtClockSecondKWithTheSoundsOfEachSetting)
{
    const FlashCategoryParams& flash = flashNumbersParams();
    const FlashCategoryParams& spoken = spokenNumbersParams();
    const struct {
        const char* name;
        const FlashCategoryParams& params;
        int set01;
        bool showClock;
        int beeps;
        const char* clipPrefix; // "" when nothing is spoken
    } cases[] = {
        {"flash, BEEP on", flash, 1, true, 601, ""},
        {"flash, BEEP off", flash, 2, true, 0, ""},
        {"flash, BEEP on, clock hidden", flash, 1, false, 601, ""},
        {"spoken, English", spoken, 1, true, 0, "EN_"},
        {"spoken, Turkish", spoken, 2, true, 0, "TR_"},
        {"spoken, Turkish, clock hidden", spoken, 2, false, 0, "TR_"},
        {"spoken, voice 5 falls back to English", spoken, 5, true, 0, "EN_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generate(c.params);
        FlashMemorization m(c.params, flashSettings(c.params, c.set01, c.showClock ? 1 : 2), doc);
        EXPECT_EQ(m.clockDrawn(), c.showClock);
        const std::vector<Seen> seen = runStage(m);

        // The activation, the first tick, every second up to 09:59, and 10:00.
        ASSERT_EQ(seen.size(), 602u);
        int beeps = 0;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Seen& s = seen[i];
            const int expected = i == 0 ? 1 : digitNumberForClockSecond(s.second);
            ASSERT_EQ(s.step.digitNumber, expected) << "step " << i << " at second " << s.second;
            ASSERT_EQ(s.step.digit, expected ? soru(c.params, expected) : QString()) << "step " << i;
            const QString clip = *c.clipPrefix && expected ? c.clipPrefix + s.step.digit : QString();
            ASSERT_EQ(s.step.clip, clip) << "step " << i;
            beeps += s.step.beep;
        }
        EXPECT_FALSE(seen[0].step.beep) << "no BEEP with the first activation";
        EXPECT_EQ(seen[1].second, 0);
        EXPECT_EQ(seen[1].step.beep, c.beeps > 0) << "the first BEEP comes with the first tick";
        EXPECT_EQ(seen.back().second, 600);
        EXPECT_EQ(seen.back().step.beep, c.beeps > 0) << "the last BEEP at 10:00, without a digit";
        EXPECT_EQ(beeps, c.beeps);
        // Digit 600 stays on screen after 10:00.
        EXPECT_EQ(m.digitNumberOnScreen(), 600);
        EXPECT_EQ(m.digitOnScreen(), soru(c.params, 600));
    }
}

TEST_F(FlashPresentationTest, ARepaintShowsTheDigitOnScreenNotTheNextOne)
{
    const FlashCategoryParams& p = flashNumbersParams();
    generate(p);
    FlashMemorization m(p, flashSettings(p, 1, 1), doc);
    EXPECT_EQ(m.digitOnScreen(), QString());
    m.firstActivation();
    EXPECT_EQ(m.digitNumberOnScreen(), 1);
    for (int s = 0; s <= 41; ++s)
        m.clockText(face(s));
    EXPECT_EQ(m.itemIndex(), 43);
    EXPECT_EQ(m.digitNumberOnScreen(), 42);
    EXPECT_EQ(m.digitOnScreen(), soru(p, 42));
}

TEST_F(FlashPresentationTest, AfterAnEarlyFinishNothingIsPresentedAndTheClockIsDrawn)
{
    for (const FlashCategoryParams* p : {&flashNumbersParams(), &spokenNumbersParams()}) {
        SCOPED_TRACE(nameOf(*p));
        generate(*p);
        FlashMemorization m(*p, flashSettings(*p, 1, 2), doc);
        m.firstActivation();
        for (int s = 0; s <= 123; ++s)
            m.clockText(face(s));
        EXPECT_FALSE(m.clockDrawn());
        m.FinishEarly(123.456f, QStringLiteral("."));
        EXPECT_TRUE(m.endedEarly());
        EXPECT_TRUE(m.clockDrawn());
        for (int s = 124; s <= 600; ++s) {
            const PresentationStep step = m.clockText(face(s));
            ASSERT_FALSE(step.beep || step.presents() || !step.clip.isEmpty()) << "second " << s;
        }
        EXPECT_EQ(m.digitNumberOnScreen(), 124);
    }
}

TEST_F(FlashPresentationTest, HowTheStageEndsDecidesTheMemorizationTime)
{
    const struct {
        const char* name;
        std::vector<float> finishEarlyAt; // FINISH confirmed with Yes at these used times
        bool timeUp;                      // then the limit (or START RECALL STAGE after the limit)
        const char* separator;
        const char* memTime;              // "" when none is written
    } cases[] = {
        {"FINISH, Yes", {123.456f}, false, ".", "123.46"},
        {"FINISH, Yes, comma locale", {123.456f}, false, ",", "123,46"},
        {"FINISH, Yes, tie to even", {10.125f}, false, ".", "10.12"},
        {"FINISH, Yes, then waiting until the limit keeps the time", {123.456f}, true, ".", "123.46"},
        {"the time is up", {}, true, ".", "600"},
        {"the limit fell due while the FINISH box was open, Yes", {600.73f}, true, ".", "600"},
        {"FINISH, Yes, on the last hundredth", {599.996f}, true, ".", "600"},
        {"FINISH, Yes, before the clock's start", {-0.3f}, false, ".", "0"},
        {"FINISH, Yes, within the first second", {0.42f}, false, ".", "0.42"},
        {"BACK, Yes: nothing written", {}, false, ".", ""},
    };
    const FlashCategoryParams& p = spokenNumbersParams();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompetitionDocument fresh{QStringLiteral(".")};
        FlashMemorization m(p, flashSettings(p, 1, 1), fresh);
        m.firstActivation();
        for (float at : c.finishEarlyAt)
            m.FinishEarly(at, QString::fromLatin1(c.separator));
        if (c.timeUp)
            m.EndMemorization();
        EXPECT_EQ(xml::getAttribute(fresh.category(p.category), "mem_time"), QString::fromLatin1(c.memTime));
        EXPECT_EQ(bool(fresh.category(p.category).attribute("mem_time")), *c.memTime != '\0');
        EXPECT_FALSE(fresh.category(flashNumbersParams().category).attribute("mem_time"));
    }
}

TEST_F(FlashPresentationTest, ALaterRunOverwritesTheTime)
{
    const FlashCategoryParams& p = flashNumbersParams();
    generate(p);
    FlashMemorization first(p, flashSettings(p, 1, 1), doc);
    first.FinishEarly(42.5f, QStringLiteral("."));
    EXPECT_EQ(attribute(p, "mem_time"), QStringLiteral("42.5"));
    FlashMemorization second(p, flashSettings(p, 1, 1), doc);
    second.EndMemorization();
    EXPECT_EQ(attribute(p, "mem_time"), QStringLiteral("600"));
}

TEST(FlashMemTimeTest, KeptTimes)
{
    const struct {
        float used;
        float kept;
    } cases[] = {{0.0f, 0.0f},       {-0.49f, 0.0f},     {0.005f, 0.0f},  {0.016f, 0.02f},
                 {123.456f, 123.46f}, {599.99f, 599.99f}, {600.0f, 600.0f}, {86399.0f, 600.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(earlyMemorizationTime(c.used), c.kept) << "used " << c.used;
    EXPECT_EQ(timeUpMemTimeText(), QStringLiteral("600"));
    EXPECT_EQ(earlyMemTimeText(600.2f, QStringLiteral(",")), QStringLiteral("600"));
    EXPECT_EQ(earlyMemTimeText(61.1f, QStringLiteral(",")), QStringLiteral("61,1"));
}

} // namespace

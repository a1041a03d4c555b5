/*
 * Tests presentedDigit, which turns a digit number into what memorization presents: the slot's
 * digit and, for Spoken Numbers only, a clip named by the voice prefix and the digit. The slots
 * are filled by the fixture's generate before each check.
 */
#include "categories/flash/FlashPresentation.h"

#include "FlashTestSupport.h"

using namespace talvendo;
using talvendo::testing::FlashDocumentTest;
using talvendo::testing::nameOf;

namespace {

class FlashPresentationTest : public FlashDocumentTest {};

TEST_F(FlashPresentationTest, EachDigitAndItsClip)
{
    const FlashCategoryParams& flash = flashNumbersParams();
    const FlashCategoryParams& spoken = spokenNumbersParams();
    const struct {
        const char* name;
        const FlashCategoryParams& params;
        Voice voice;
        const char* clipPrefix; // "" when nothing is spoken
    } cases[] = {
        {"flash", flash, Voice::English, ""},
        {"flash, the voice is not its concern", flash, Voice::Turkish, ""},
        {"spoken, English", spoken, Voice::English, "EN_"},
        {"spoken, Turkish", spoken, Voice::Turkish, "TR_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills all 600 slots of the category so each number has a digit to present.
        generate(c.params);
        for (int n = 1; n <= 600; ++n) {
            const PresentedDigit d = presentedDigit(c.params, c.voice, doc, n);
            ASSERT_TRUE(d.presents()) << n;
            ASSERT_EQ(d.number, n);
            ASSERT_EQ(d.digit, soru(c.params, n)) << n;
            // Spoken gets the voice prefix plus the digit, e.g. "EN_" and "7" give "EN_7"; Flash
            // gets no clip whatever the voice.
            ASSERT_EQ(d.clip, *c.clipPrefix ? c.clipPrefix + d.digit : QString()) << n;
        }
        // The step at 10:00, and anything outside the 600 slots, presents nothing.
        for (int n : {601, 602, 0, -1}) {
            const PresentedDigit d = presentedDigit(c.params, c.voice, doc, n);
            EXPECT_FALSE(d.presents()) << n;
            EXPECT_EQ(d.digit, QString()) << n;
            EXPECT_EQ(d.clip, QString()) << n;
        }
    }
}

TEST_F(FlashPresentationTest, ASlotWithoutADigitPresentsNothing)
{
    const FlashCategoryParams& p = spokenNumbersParams();
    generate(p);
    // Emptying slot 7's digit stops only that slot from presenting; slot 8 still presents.
    xml::setAttribute(doc.slot(p.category, 7), "soru", QString());
    EXPECT_FALSE(presentedDigit(p, Voice::English, doc, 7).presents());
    EXPECT_TRUE(presentedDigit(p, Voice::English, doc, 8).presents());
}

} // namespace

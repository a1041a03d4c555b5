/*
 * Checks the page helpers that need no window. It covers which ten faces each of the eleven pages
 * shows, in memorization order and in recall order, and how a page and a position map to a face
 * number. It also checks the page label built from a language's caption, which arrows look
 * passive, and how keys move the page and the highlighted face.
 */
#include "categories/namesfaces/FacePages.h"

#include "core/AppState.h"
#include "core/Languages.h"
#include "platform/Xml.h"

#include <gtest/gtest.h>

using namespace talvendo;
using namespace talvendo::namesfaces;

namespace {

// placeOnPage(page, position) gives 10 (page - 1) + position, so page 3, position 6 is 20 + 6 =
// 26. A page outside 1 to 11 or a position outside 1 to 10 gives 0.
TEST(FacePages, PagesHoldTenPlacesEach)
{
    EXPECT_EQ(memorizationPageFaces(1), (PageFaces{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(memorizationPageFaces(11), (PageFaces{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
    EXPECT_EQ(placeOnPage(3, 6), 26);
    EXPECT_EQ(placeOnPage(0, 1), 0);
    EXPECT_EQ(placeOnPage(12, 1), 0);
    EXPECT_EQ(placeOnPage(1, 11), 0);
}

// The recall window shows the faces by their place in the recall order:
// page p the faces whose cevappos are 10 (p - 1) + 1 to 10 p, in order.
TEST(FacePages, RecallPagesShowFacesInRecallOrder)
{
    RecallOrder order{};
    for (int s = 1; s <= faceCount; ++s)
        order[static_cast<std::size_t>(s - 1)] = (s * 37) % faceCount + 1; // a permutation
    const PageFaces first = recallPageFaces(order, 1);
    const PageFaces last = recallPageFaces(order, 11);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(first[static_cast<std::size_t>(k - 1)], order[static_cast<std::size_t>(k - 1)]);
        // Page 11 reads the last ten entries of the order, indexes 100 to 109.
        EXPECT_EQ(last[static_cast<std::size_t>(k - 1)], order[static_cast<std::size_t>(100 + k - 1)]);
    }
    // A zero in the order is passed through to the page as is, not skipped or filled.
    order[3] = 0; // a place no face holds
    EXPECT_EQ(recallPageFaces(order, 1)[3], 0);
}

// The caption of SettingsCaption14 in a language's document.
QString pageCaption(LanguageId language)
{
    pugi::xml_document doc;
    const QByteArray text = languageDocumentText(language);
    // A failed parse is reported here, but the helper goes on and returns whatever the node lookup
    // gives.
    EXPECT_TRUE(xml::parseText(doc, std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
    return xml::text(doc.child("Talvendo").child("Text").child("SettingsCaption14"));
}

TEST(FacePages, PageLabelsAppendThePageOrFillItInInChinese)
{
    const struct {
        LanguageId language;
        int page;
        const char* label;
    } cases[] = {
        {Language::English, 3, "Page : 3 / 11"},
        {Language::English, 1, "Page : 1 / 11"},
        {Language::Turkish, 11, "Sayfa : 11 / 11"},
        {Language::German, 2, "Seite : 2 / 11"},
        {Language::ChineseTraditional, 11, "第11頁"},
        {Language::ChineseSimplified, 4, "第4页"},
    };
    // Most languages append " page / 11" to the caption, while the Chinese captions take the page
    // number inside them.
    for (const auto& c : cases)
        EXPECT_EQ(pageLabelText(pageCaption(c.language), c.language, c.page), QString::fromUtf8(c.label))
            << c.language << " page " << c.page;
}

// The label from the loaded captions of the chosen language.
TEST(FacePages, PageLabelFollowsTheLoadedLanguage)
{
    AppState& s = app();
    // languageText points into the document that languageDoc owns, so it is set only after the
    // parse succeeds.
    s.languageDoc = std::make_unique<pugi::xml_document>();
    const QByteArray text = languageDocumentText(Language::ChineseSimplified);
    ASSERT_TRUE(xml::parseText(*s.languageDoc, std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
    s.languageText = s.languageDoc->child("Talvendo").child("Text");
    s.languageIndex = Language::ChineseSimplified;
    EXPECT_EQ(pageLabelText(7), QString::fromUtf8("第7页"));
    // The app state is global, so it is reset here; otherwise later tests would run with the
    // Chinese captions loaded.
    resetAppState();
}

TEST(FacePages, ArrowsArePassiveWhereThereIsNothingToPageTo)
{
    const struct {
        int page;
        bool previousPassive;
        bool nextPassive;
    } cases[] = {{1, true, false}, {2, false, false}, {10, false, false}, {11, false, true}};
    for (const auto& c : cases) {
        const ArrowLooks looks = arrowLooks(c.page);
        EXPECT_EQ(looks.previousPassive, c.previousPassive) << c.page;
        EXPECT_EQ(looks.nextPassive, c.nextPassive) << c.page;
    }
}

TEST(FacePages, PageKeysTurnWithinElevenPages)
{
    const struct {
        int page;
        int key;
        int after;
    } cases[] = {
        {1, key::PageDown, 2},  {10, key::PageDown, 11}, {11, key::PageDown, 11}, {1, key::PageUp, 1},
        {2, key::PageUp, 1},    {11, key::PageUp, 10},   {5, key::Left, 5},       {5, key::Right, 5},
        {5, key::Down, 5},      {5, key::Tab, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageAfterKey(c.page, c.key), c.after) << "page " << c.page << " key " << c.key;
    int page = 1;
    // Eleven steps from page 1 would pass the end, but nextPage stops at 11.
    for (int i = 0; i < 11; ++i)
        page = nextPage(page);
    EXPECT_EQ(page, 11);
    EXPECT_EQ(previousPage(1), 1);
}

// Left and Right walk the ten positions in reading order and stop at the
// ends: they never turn the page.
TEST(FacePages, LeftAndRightMoveWithinThePage)
{
    const struct {
        int active;
        int key;
        int after;
    } cases[] = {
        {1, key::Right, 2}, {5, key::Right, 6}, {9, key::Right, 10}, {10, key::Right, 10},
        {10, key::Left, 9}, {6, key::Left, 5}, {2, key::Left, 1},    {1, key::Left, 1},
        {4, key::Up, 4},    {4, key::PageDown, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(activeFaceAfterKey(c.active, c.key), c.after) << "face " << c.active << " key " << c.key;
}

} // namespace

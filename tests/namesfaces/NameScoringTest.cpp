/*
 * Tests how typed names for the faces are judged. nameMatches and normalName compare names with
 * plain blanks removed and letters upper-cased. The fixture fills every face slot of a
 * CompetitionDocument with a name, a surname and empty answers, and ScoreAnswers then writes a 0
 * or 1 mark per answer and returns how many are right. typedNameResult and typedNameColour turn a
 * typed text and its mark into the shade a results view shows.
 */
#include "categories/namesfaces/NameScoring.h"

#include "categories/namesfaces/FaceQuestions.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

#include <gtest/gtest.h>

using namespace talvendo;
using namespace talvendo::namesfaces;

namespace {

// Blanks anywhere and letter case do not count; anything else does.
TEST(NameScoring, NamesMatchIgnoringSpacesAndCaseOnly)
{
    // Only U+0020 counts as a blank: a tab or a no-break space makes the answer wrong, and text
    // that is empty or all blanks does not match.
    const struct {
        const char* shown;
        const char* typed;
        bool right;
    } cases[] = {
        {"AHMET", " ahmet ", true},
        {"AHMET", "Ah Met", true},
        {"Ahmet", "AHMET", true},
        {"Ahmet", "ahmet", true},
        {"Ali ", "Ali", true},        // a stored trailing blank
        {"Ali ", "ali   ", true},
        {"ALI", "ali", true},         // the same under every interface language
        {"ALI", "alı", true},         // a dotless i upper-cases to I
        {"Ahmet", "Ahmed", false},
        {"Ahmet", "Ahmett", false},
        {"Ahmet", "Ahme", false},
        {"Ahmet", "Ahmet.", false},
        {"Ahmet", "Ah\tmet", false},  // a tab is no blank
        {"Ahmet", "Ah\u00A0met", false}, // nor a no-break space
        {"Ahmet", "", false},
        {"Ahmet", "   ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameMatches(QString::fromUtf8(c.shown), QString::fromUtf8(c.typed)), c.right)
            << "'" << c.shown << "' typed '" << c.typed << "'";
    // normalName is the form both sides are compared in: " ah Met " loses its three blanks and
    // becomes AHMET.
    EXPECT_EQ(normalName(QStringLiteral(" ah Met ")), QStringLiteral("AHMET"));
}

class NameScoringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Face n gets name Name<n> and surname Surname<n>, so one face's answer can be told from
        // its neighbours'; the typed answers start empty.
        for (int n = 1; n <= faceCount; ++n) {
            set(n, "name", QStringLiteral("Name%1").arg(n));
            set(n, "surname", QStringLiteral("Surname%1").arg(n));
            set(n, "cevapname", {});
            set(n, "cevapsurname", {});
        }
    }
    void set(int n, const char* attribute, const QString& value)
    {
        xml::setAttribute(doc.slot(Category::NamesFaces, n), attribute, value);
    }
    QString get(int n, const char* attribute) const
    {
        return xml::getAttribute(doc.slot(Category::NamesFaces, n), attribute);
    }
    CompetitionDocument doc{QStringLiteral(".")};
};

TEST_F(NameScoringTest, EachNameTypedRightEarnsAPointAndItsMark)
{
    // With nothing typed the score is 0, and every face still gets explicit "0" marks rather than
    // missing attributes.
    EXPECT_EQ(ScoreAnswers(doc), 0);
    for (int n = 1; n <= faceCount; ++n) {
        EXPECT_EQ(get(n, "addogru"), QStringLiteral("0")) << n;
        EXPECT_EQ(get(n, "soyaddogru"), QStringLiteral("0")) << n;
    }

    set(1, "cevapname", QStringLiteral("name1"));
    set(1, "cevapsurname", QStringLiteral("SURNAME 1"));
    set(2, "cevapsurname", QStringLiteral("Surname2"));
    set(3, "cevapname", QStringLiteral("Name4")); // another face's name earns nothing
    set(110, "cevapname", QStringLiteral(" Name110"));
    // Four of the five answers count: name1 and SURNAME 1 for face 1 (case and blank ignored),
    // Surname2 and " Name110"; Name4 typed under face 3 earns nothing.
    EXPECT_EQ(ScoreAnswers(doc), 4);
    EXPECT_EQ(get(1, "addogru"), QStringLiteral("1"));
    EXPECT_EQ(get(1, "soyaddogru"), QStringLiteral("1"));
    EXPECT_EQ(get(2, "addogru"), QStringLiteral("0"));
    EXPECT_EQ(get(2, "soyaddogru"), QStringLiteral("1"));
    EXPECT_EQ(get(3, "addogru"), QStringLiteral("0"));
    EXPECT_EQ(get(110, "addogru"), QStringLiteral("1"));
    // The typed text stays as typed.
    EXPECT_EQ(get(1, "cevapsurname"), QStringLiteral("SURNAME 1"));

    // Scoring again changes nothing; a mark that was right is taken back
    // when the answer no longer is.
    EXPECT_EQ(ScoreAnswers(doc), 4);
    EXPECT_EQ(get(1, "addogru"), QStringLiteral("1"));
    set(1, "cevapname", QStringLiteral("Nam"));
    // Shortening face 1's name to Nam drops the total from 4 to 3 and resets its addogru to 0.
    EXPECT_EQ(ScoreAnswers(doc), 3);
    EXPECT_EQ(get(1, "addogru"), QStringLiteral("0"));
}

TEST_F(NameScoringTest, EverythingRightScores220)
{
    for (int n = 1; n <= faceCount; ++n) {
        set(n, "cevapname", get(n, "name").toLower());
        set(n, "cevapsurname", get(n, "surname"));
    }
    // Lower-cased names and exact surnames on every face give two marks per face, 2 × 110 = 220;
    // the two "1" strings join into "11".
    EXPECT_EQ(ScoreAnswers(doc), 220);
    for (int n = 1; n <= faceCount; ++n)
        EXPECT_EQ(get(n, "addogru") + get(n, "soyaddogru"), QStringLiteral("11")) << n;
}

TEST(NameResults, TypedNamesShowEmptyRightOrWrong)
{
    const struct {
        const char* typed;
        const char* mark;
        TypedNameResult result;
        Colour colour;
    } cases[] = {
        {"", "0", TypedNameResult::Empty, {255, 227, 227}},
        {"", "1", TypedNameResult::Empty, {255, 227, 227}}, // the mark is not consulted
        {"ali", "1", TypedNameResult::Right, {160, 221, 140}},
        {"alo", "0", TypedNameResult::Wrong, {255, 89, 89}},
        {" ", "0", TypedNameResult::Wrong, {255, 89, 89}},  // blanks were typed
        {"ali", "", TypedNameResult::Wrong, {255, 89, 89}},
    };
    // An empty typed text is Empty whatever the mark says; otherwise only the mark "1" is Right,
    // and a lone blank or a missing mark shows as Wrong, each result with its own colour.
    for (const auto& c : cases) {
        const TypedNameResult result = typedNameResult(QString::fromUtf8(c.typed), QString::fromUtf8(c.mark));
        EXPECT_EQ(result, c.result) << "'" << c.typed << "' " << c.mark;
        EXPECT_EQ(typedNameColour(result), c.colour) << "'" << c.typed << "' " << c.mark;
    }
}

} // namespace

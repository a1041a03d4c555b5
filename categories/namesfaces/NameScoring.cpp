/*
 * Judges typed names against the shown ones and stores the marks in the document. normalName
 * strips spaces and upper-cases, and nameMatches compares the two normal forms. ScoreAnswers walks
 * every face slot and writes addogru and soyaddogru. The results window then turns the typed text
 * and its mark into one of three outcomes, and each outcome has its own back colour.
 */
#include "categories/namesfaces/NameScoring.h"

#include "categories/namesfaces/FaceQuestions.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

namespace talvendo::namesfaces {

QString normalName(const QString& name)
{
    QString text = name;
    // Every U+0020 is removed, so "Van Dyke" and "vandyke" both become "VANDYKE".
    text.remove(QChar(u' '));
    // QString's case mapping is the same in every locale: a lower-case i
    // typed under the Turkish interface still reads as I.
    return text.toUpper();
}

bool nameMatches(const QString& shown, const QString& typed)
{
    return normalName(shown) == normalName(typed);
}

int ScoreAnswers(CompetitionDocument& doc)
{
    int score = 0;
    for (int n = 1; n <= faceCount; ++n) {
        pugi::xml_node face = doc.slot(Category::NamesFaces, n);
        // A face without a slot is skipped: it earns no points and gets no marks.
        if (!face)
            continue;
        const bool nameRight = nameMatches(xml::getAttribute(face, "name"), xml::getAttribute(face, "cevapname"));
        const bool surnameRight =
            nameMatches(xml::getAttribute(face, "surname"), xml::getAttribute(face, "cevapsurname"));
        xml::setAttribute(face, "addogru", std::string_view(nameRight ? "1" : "0"));
        xml::setAttribute(face, "soyaddogru", std::string_view(surnameRight ? "1" : "0"));
        score += int(nameRight) + int(surnameRight);
    }
    return score;
}

TypedNameResult typedNameResult(const QString& typed, const QString& mark)
{
    if (typed.isEmpty())
        return TypedNameResult::Empty;
    // Only a mark of exactly "1" counts as right; an empty, missing or any other mark is wrong
    // once something was typed.
    return mark == QLatin1String("1") ? TypedNameResult::Right : TypedNameResult::Wrong;
}

Colour typedNameColour(TypedNameResult result)
{
    switch (result) {
    case TypedNameResult::Empty: return {255, 227, 227};
    case TypedNameResult::Right: return {160, 221, 140};
    case TypedNameResult::Wrong: break;
    }
    // Wrong, and any value outside the three cases, gets the strong red.
    return {255, 89, 89};
}

} // namespace talvendo::namesfaces

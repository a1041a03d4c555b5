#include "categories/numbershapes/NumberShapeScoring.h"

#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "core/Languages.h"
#include "platform/Xml.h"

#include <cstring>

namespace talvendo::numbershapes {

Outcome outcomeOf(const pugi::xml_node& question)
{
    if (!question)
        return Outcome::Empty;
    const char* chosen = question.attribute("cevapno").value();
    if (*chosen == '\0')
        return Outcome::Empty;
    return std::strcmp(question.attribute("sekilno").value(), chosen) == 0 ? Outcome::Right : Outcome::Wrong;
}

Tally ScoreAnswers(CompetitionDocument& doc)
{
    Tally tally;
    pugi::xml_node category = doc.category(Category::NumbersAndShapes);
    if (!category)
        return tally;
    for (pugi::xml_node question = category.child("Soru"); question; question = question.next_sibling("Soru")) {
        switch (outcomeOf(question)) {
        case Outcome::Empty: ++tally.empty; break;
        case Outcome::Right: ++tally.right; break;
        case Outcome::Wrong: ++tally.wrong; break;
        }
    }
    tally.score = tally.right - tally.wrong;
    xml::setAttribute(category, "dogru", QString::number(tally.right));
    xml::setAttribute(category, "yanlis", QString::number(tally.wrong));
    xml::setAttribute(category, "bos", QString::number(tally.empty));
    xml::setAttribute(category, "toplampuan", scoreText(tally.score));
    return tally;
}

QString scoreText(int score)
{
    return QString::number(score);
}

ScoreTable scoreTable(const Tally& tally)
{
    const QString separator = QStringLiteral(" : ");
    const QString score = scoreText(tally.score);
    return {{
        {caption("ResultTitle0"), caption("ResultTitle3") + separator, QString::number(tally.right)},
        {score, caption("ResultTitle5") + separator, QString::number(tally.wrong)},
        {score, caption("ResultTitle6") + separator, QString::number(tally.empty)},
    }};
}

Colour outcomeColour(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Right: return rightCellColour;
    case Outcome::Wrong: return wrongCellColour;
    case Outcome::Empty: break;
    }
    return emptyCellColour;
}

int overviewPosition(int row, int column)
{
    if (row < 1 || row > overviewRows || column < 1 || column > overviewColumns)
        return 0;
    return overviewColumns * (row - 1) + column;
}

Colour overviewCellColour(const QuestionIndex& index, int row, int column)
{
    return outcomeColour(outcomeOf(index.bySorupos(overviewPosition(row, column))));
}

QString overviewRowHeader(int row)
{
    return QStringLiteral("%1 - %2").arg(overviewColumns * (row - 1) + 1).arg(overviewColumns * row);
}

QStringList overviewHeaderRow(int row)
{
    QStringList texts;
    for (int c = 1; c <= overviewColumns; ++c)
        texts << QString::number(overviewColumns * (row - 1) + c);
    return texts;
}

DetailContent detailOf(const QuestionIndex& index, int row, int column)
{
    DetailContent detail;
    detail.position = overviewPosition(row, column);
    detail.positionText = QString::number(detail.position);
    const pugi::xml_node question = index.bySorupos(detail.position);
    if (!question)
        return detail;
    detail.found = true;
    detail.number = QString::fromUtf8(question.attribute("sayi").value());
    detail.rightShape = shapeNumber(question.attribute("sekilno").value());
    detail.chosenShape = shapeNumber(question.attribute("cevapno").value());
    return detail;
}

} // namespace talvendo::numbershapes

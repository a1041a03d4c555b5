/*
 * Judges each stored Flash Anzan answer against its sum, adds up the points of the right levels in
 * whole hundredths, and builds the texts and colours of the results window's two grids.
 * levelOutcome is the one test behind both ScoreAnswers and the green or pink level cells. The
 * grid helpers map a row and column to a band, a row kind and a level number.
 */
#include "categories/flashanzan/FlashAnzanScoring.h"

#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Xml.h"

#include <cstring>

namespace talvendo::flashanzan {

namespace {

pugi::xml_node levelNode(const CompetitionDocument& doc, int level)
{
    return doc.slot(Category::FlashAnzan, level);
}

} // namespace

LevelOutcome levelOutcome(const pugi::xml_node& level)
{
    // pugixml gives an empty string for a missing attribute, so a missing `cevap` counts as
    // unanswered, and a missing `soru` makes any typed answer wrong.
    const char* cevap = level.attribute("cevap").value();
    if (*cevap == '\0')
        return LevelOutcome::Unanswered;
    return std::strcmp(cevap, level.attribute("soru").value()) == 0 ? LevelOutcome::Right : LevelOutcome::Wrong;
}

FlashAnzanScore ScoreAnswers(const CompetitionDocument& doc, const QString& decimalSeparator)
{
    FlashAnzanScore score;
    const QString usedTime = xml::getAttribute(doc.category(Category::FlashAnzan), "used_time");
    score.usedTime = static_cast<float>(parseNumberText(usedTime, decimalSeparator).value_or(0.0));
    for (int n = 1; n <= flashAnzanLevelCount; ++n) {
        const pugi::xml_node level = levelNode(doc, n);
        // A missing level is skipped rather than ending the loop, so levels after a gap still
        // count.
        if (!level || levelOutcome(level) != LevelOutcome::Right)
            continue;
        const std::optional<double> points = parseNumberText(xml::getAttribute(level, "puan"), decimalSeparator);
        // Points of "12.5" add 1250. A right level whose `puan` does not read adds nothing,
        // although its cell still shows green.
        if (points)
            score.hundredths += roundToWhole(*points * 100.0);
    }
    return score;
}

QString scoreText(std::int64_t hundredths, const QString& decimalSeparator)
{
    const bool negative = hundredths < 0;
    const std::int64_t magnitude = negative ? -hundredths : hundredths;
    // Trace: 6177822 gives "61778" and cents 22, so ".2" then "2"; 6250 gives cents 50 and only
    // ".5"; 1205 gives ".05"; 4000 gives "40".
    QString text = QString::number(magnitude / 100);
    const int cents = static_cast<int>(magnitude % 100);
    if (cents != 0) {
        text += decimalSeparator + QString::number(cents / 10);
        if (cents % 10 != 0)
            text += QString::number(cents % 10);
    }
    // The sign goes in front of the magnitude's text, so -150 reads "-1.5".
    return negative ? QLatin1Char('-') + text : text;
}

ScoreGridTexts scoreGridTexts(const FlashAnzanScore& score, const QString& decimalSeparator,
                              const QString& scoreCaption, const QString& usedTimeCaption)
{
    return {scoreCaption, scoreText(score.hundredths, decimalSeparator), usedTimeCaption + QStringLiteral(" : "),
            fixed2Text(static_cast<double>(score.usedTime), decimalSeparator)};
}

LevelGridRow levelGridRowKind(int row)
{
    // The last row, 22, gives 22 % 3 = 1, a points row, so the grid ends without a spacer.
    switch (row % 3) {
    case 0: return LevelGridRow::BandHeader;
    case 1: return LevelGridRow::Points;
    default: return LevelGridRow::Spacer;
    }
}

int levelGridLevel(int row, int column)
{
    if (row < 0 || row >= levelGridRows || column < 1 || column > levelsPerBand
        || levelGridRowKind(row) == LevelGridRow::Spacer)
        return 0;
    // Row 4, column 5: band 4 / 3 = 1, so level 12 + 5 = 17; row 21, column 12 gives 96.
    return levelsPerBand * (row / 3) + column;
}

LevelGridCell levelGridCell(const CompetitionDocument& doc, int row, int column, const QString& pointsCaption)
{
    LevelGridCell cell;
    const int n = levelGridLevel(row, column);
    // n is 0 in column 0, so the node is null there and a header cell in that column is coloured
    // but has no number.
    const pugi::xml_node level = n > 0 ? levelNode(doc, n) : pugi::xml_node();
    switch (levelGridRowKind(row)) {
    case LevelGridRow::BandHeader:
        cell.background = colours::bandHeaderGround;
        cell.foreground = colours::bandHeaderText;
        if (level)
            cell.text = QString::number(n);
        break;
    case LevelGridRow::Points:
        if (column == 0) {
            cell.text = pointsCaption;
            break;
        }
        if (!level)
            break;
        switch (levelOutcome(level)) {
        case LevelOutcome::Right:
            // A right level shows `puan` as stored, not the rounded hundredths that ScoreAnswers
            // adds.
            cell.text = xml::getAttribute(level, "puan");
            cell.background = colours::rightGround;
            break;
        case LevelOutcome::Wrong:
            cell.text = QStringLiteral("0");
            cell.background = colours::wrongGround;
            break;
        case LevelOutcome::Unanswered: break;
        }
        break;
    case LevelGridRow::Spacer: cell.background = colours::spacerGround; break;
    }
    return cell;
}

} // namespace talvendo::flashanzan

/*
 * Builds the drop-down lists of the settings cells as text: entries are "#position;shown text"
 * joined by "|", with the shown text taken from the current language's captions. settingsCellList
 * picks one list by category and cell, and returns empty where a cell has no list. The cells the
 * cursor may reach are kept as one comma-separated string, which the add, remove and test
 * functions edit in place and which must begin with a comma. The grouping patterns, digit row
 * lengths and the cells that store a position are fixed switches.
 */
#include "core/SettingsRules.h"

#include "core/Languages.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace talvendo {

namespace {

// Gives "r;c" with its closing comma, e.g. row 12, column 2 gives "12;2,". The callers put a comma
// before it so that "2;2," cannot match inside "12;2,".
QString cellEntry(int row, int col)
{
    return QStringLiteral("%1;%2,").arg(row).arg(col);
}

// "#0;" + A + "|#1;" + B with the captions of the current language.
QString pairList(const char* first, const char* second)
{
    return QStringLiteral("#0;") + caption(first) + QStringLiteral("|#1;") + caption(second);
}

QString yesNoList()
{
    return pairList("SettingsCaption26", "SettingsCaption27");
}

// Positions 0 to 5 stand for the shown values 5 to 60. It does not depend on the language, so it
// is built once.
const QString concentrationList = QStringLiteral("#0;5|#1;10|#2;15|#3;30|#4;45|#5;60");

// Positions equal the shown numbers and do not start at 0: numberedList(1, 4) gives
// "#1;1|#2;2|#3;3|#4;4".
QString numberedList(int from, int to)
{
    QStringList entries;
    for (int i = from; i <= to; ++i)
        entries << QStringLiteral("#%1;%1").arg(i);
    return entries.join(QLatin1Char('|'));
}

// Positions count from 0 in the order of the keys, so reordering the keys changes what each stored
// position means.
QString captionList(const std::vector<const char*>& keys)
{
    QStringList entries;
    for (std::size_t i = 0; i < keys.size(); ++i)
        entries << QStringLiteral("#%1;").arg(i) + caption(keys[i]);
    return entries.join(QLatin1Char('|'));
}

QString weekdayList()
{
    return captionList({"SettingsCaption37", "SettingsCaption38", "SettingsCaption39", "SettingsCaption40",
                        "SettingsCaption41", "SettingsCaption42", "SettingsCaption43"});
}

// Languages 1 to 5 get eight formats and languages 6 or 7 get four, each list numbered from 0.
// Position 1 therefore means a different format in the two groups. Any other language gets no
// list.
QString dateFormatList(LanguageId language)
{
    if (language >= 1 && language <= 5)
        return captionList({"SettingsCaption47", "SettingsCaption48", "SettingsCaption50", "SettingsCaption51",
                            "SettingsCaption52", "SettingsCaption53", "SettingsCaption54", "SettingsCaption55"});
    if (language == 6 || language == 7)
        return captionList({"SettingsCaption47", "SettingsCaption50", "SettingsCaption52", "SettingsCaption54"});
    return {};
}

} // namespace

// Searching with the leading comma makes the match whole: ",2;2," is not found in ",12;2,". A list
// without its first comma never matches its first entry.
bool isEditableCell(const QString& editableCells, int row, int col)
{
    return editableCells.contains(QLatin1Char(',') + cellEntry(row, col));
}

// Duplicates are not added. This relies on the list already ending with a comma, so the new entry
// follows it.
void addEditableCell(QString& editableCells, int row, int col)
{
    if (!isEditableCell(editableCells, row, col))
        editableCells += cellEntry(row, col);
}

void removeEditableCell(QString& editableCells, int row, int col)
{
    // The entry follows its comma: cut what comes after that comma.
    const QString entry = cellEntry(row, col);
    // Example: in ",0;2,2;2," removing 2;2 finds ",2;2," at 4 and cuts 4 characters from 5,
    // leaving ",0;2,". An absent cell leaves the list unchanged.
    const qsizetype at = editableCells.indexOf(QLatin1Char(',') + entry);
    if (at >= 0)
        editableCells.remove(at + 1, entry.size());
}

// Unlike the other lists, these entries carry no "#n;" position, only the pattern text. The runs
// of each pattern add up to the width, e.g. 2-2-1 for 5.
QString GroupingPatternList(int width)
{
    switch (width) {
    case 2: return QStringLiteral("2|1-1");
    case 3: return QStringLiteral("3|1-2|2-1|1-1-1");
    case 4: return QStringLiteral("4|2-2|3-1|1-3");
    case 5: return QStringLiteral("5|4-1|1-4|3-2|2-3|2-2-1|1-2-2|2-1-2");
    case 6: return QStringLiteral("6|3-3|4-2|2-4|2-2-2");
    case 7: return QStringLiteral("7|3-4|4-3|3-3-1|1-3-3|3-1-3|3-2-2|2-3-2|2-2-3");
    case 8: return QStringLiteral("8|4-4|5-3|3-5|3-3-2|2-3-3|3-2-3|2-2-2-2");
    case 9: return QStringLiteral("9|3-3-3|4-3-2|4-2-3|3-2-4|3-4-2|2-3-4|2-4-3|4-4-1|4-1-4|1-4-4|5-4|4-5");
    case 10: return QStringLiteral("10|5-5|3-3-4|4-3-3|3-4-3|2-4-4|4-4-2|4-2-4|2-2-2-2-2|3-3-3-1|3-3-1-3|3-1-3-3|1-3-3-3");
    case 11: return QStringLiteral("11|6-5|5-6|4-4-3|4-3-4|3-4-4|3-3-3-2|3-3-2-3|3-2-3-3|2-3-3-3");
    case 12: return QStringLiteral("12|4-4-4|3-3-3-3|6-6|2-2-2-2-2-2|4-4-2-2|2-2-4-4|2-4-2-4|4-2-4-2|4-2-2-4");
    default: return {};
    }
}

int digitRowLength(CategoryId category)
{
    switch (category) {
    case Category::NumbersMarathon: return 40;
    case Category::BinaryDigits: return 30;
    default: return 0;
    }
}

// A row of 40 with groups of 8 fills exactly; groups of 3 leave 1 over and give false. Negative
// sizes also give true.
bool groupsFillExactly(int length, int size)
{
    // A size of 0 (a hand-edited file) decides nothing either.
    return size <= 0 || length % size == 0;
}

// The cell is compared as a (row, column) pair. widthShown matters only for cell (0, 3) of Numbers
// Marathon and Binary Digits. Cells matched by no branch, and categories not listed, give an empty
// list.
QString settingsCellList(CategoryId category, int row, int col, LanguageId language, int widthShown)
{
    const std::pair<int, int> cell{row, col};
    auto at = [&](int r, int c) { return cell == std::pair<int, int>{r, c}; };
    switch (category) {
    case Category::SpeedCards:
        if (at(0, 2))
            return QStringLiteral("#1;1|#2;2|#3;3");
        if (at(4, 2))
            return yesNoList();
        if (at(6, 2))
            return concentrationList;
        return {};
    case Category::NumbersMarathon:
    case Category::BinaryDigits: {
        const bool marathon = category == Category::NumbersMarathon;
        if (at(0, 2))
            return marathon ? numberedList(1, 6) : numberedList(1, 12);
        if (at(12, 2))
            return marathon ? QStringLiteral("#0;1|#1;5|#2;10|#3;15|#4;30|#5;60") : QStringLiteral("#0;1|#1;5|#2;10|#3;30");
        if (at(0, 3))
            return GroupingPatternList(widthShown);
        if (at(2, 2))
            return pairList("SettingsCaption9", "SettingsCaption10");
        if (at(4, 2))
            return numberedList(1, 4);
        if (at(6, 2))
            return pairList("SettingsCaption13", "SettingsCaption44");
        if (at(8, 2))
            return pairList("SettingsCaption30", "SettingsCaption31");
        if (at(10, 2))
            return yesNoList();
        if (at(14, 2))
            return concentrationList;
        return {};
    }
    case Category::NamesFaces:
        if (at(0, 2))
            return yesNoList();
        if (at(2, 2))
            return QStringLiteral("#0;1|#1;5|#2;10|#3;15");
        if (at(4, 2))
            return concentrationList;
        return {};
    case Category::FlashNumbers:
    case Category::FlashAnzan:
    case Category::NumbersAndShapes:
    case Category::SpokenNumbers:
        if (at(0, 2))
            // The voices are the same two words in every interface language.
            return category == Category::SpokenNumbers ? QStringLiteral("#0;English|#1;Turkish") : yesNoList();
        if (at(2, 2))
            return yesNoList();
        if (at(4, 2))
            return concentrationList;
        return {};
    case Category::MentalAddition:
        if (at(0, 2))
            return pairList("SettingsCaption16", "SettingsCaption17");
        if (at(2, 2))
            return QStringLiteral("#0;1|#1;2|#2;3|#3;4");
        if (at(4, 2))
            return yesNoList();
        if (at(6, 2))
            return concentrationList;
        return {};
    case Category::MentalMultiplication:
        if (at(0, 2))
            return pairList("SettingsCaption16", "SettingsCaption17");
        if (at(4, 2))
            return yesNoList();
        if (at(6, 2))
            return concentrationList;
        return {};
    case Category::MentalDivision:
        if (at(0, 2))
            return pairList("SettingsCaption16", "SettingsCaption17");
        if (at(2, 2))
            return yesNoList();
        if (at(4, 2))
            return concentrationList;
        return {};
    case Category::MentalSquareRoot:
        if (at(0, 2))
            return yesNoList();
        if (at(2, 2))
            return concentrationList;
        return {};
    case Category::CalendarDates:
        if (at(0, 2))
            return pairList("SettingsCaption33", "SettingsCaption34");
        if (at(2, 2) || at(4, 2))
            return weekdayList();
        if (at(6, 2) || at(10, 2))
            return yesNoList();
        if (at(12, 2))
            return concentrationList;
        if (at(8, 2))
            return dateFormatList(language);
        return {};
    default: return {};
    }
}

// Only column 2 can keep a position. Checked case by case, the rows listed are the cells whose
// lists are built from captions, plus the voice list of Spoken Numbers. Numeric lists, such as the
// concentration times and counts, are not among them.
bool settingsCellKeepsPosition(CategoryId category, int row, int col)
{
    if (col != 2)
        return false;
    switch (category) {
    case Category::SpeedCards: return row == 4;
    case Category::NumbersMarathon:
    case Category::BinaryDigits: return row == 2 || row == 6 || row == 8 || row == 10;
    case Category::NamesFaces:
    case Category::MentalSquareRoot: return row == 0;
    case Category::FlashNumbers:
    case Category::FlashAnzan:
    case Category::SpokenNumbers:
    case Category::MentalDivision:
    case Category::NumbersAndShapes: return row == 0 || row == 2;
    case Category::MentalAddition:
    case Category::MentalMultiplication: return row == 0 || row == 4;
    case Category::CalendarDates: return row == 0 || row == 2 || row == 4 || row == 6 || row == 8 || row == 10;
    default: return false;
    }
}

} // namespace talvendo

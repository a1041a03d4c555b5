#pragma once

#include "core/Ids.h"

#include <QString>

namespace talvendo {

// The rules of the settings pages that do not depend on a window.

// editableCells: ",r;c,r;c," — the cells the cursor may reach.
bool isEditableCell(const QString& editableCells, int row, int col);
// Appends "r;c," when absent.
void addEditableCell(QString& editableCells, int row, int col);
// Cuts "r;c," out when present.
void removeEditableCell(QString& editableCells, int row, int col);

// The grouping patterns of a highlighted group of a width (2 to 12): the
// width itself, then its splits into runs ("3|1-2|2-1|1-1-1"); empty for
// any other width.
QString GroupingPatternList(int width);

// Digits in a row of the digit sheets: 40 (Numbers Marathon), 30 (Binary
// Digits), 0 for other categories.
int digitRowLength(CategoryId category);

// The drop-down list of a settings cell of a category in a language; the
// width shown in (0, 2) decides the grouping list. Empty: no list.
QString settingsCellList(CategoryId category, int row, int col, LanguageId language, int widthShown);

// Whether editing a cell stores the chosen entry's position as its data.
bool settingsCellKeepsPosition(CategoryId category, int row, int col);

// Whether a value row of the digit pages has nothing to decide: a group
// width that fills a row exactly (row 2), or a group height that fills a
// page of 25 rows (row 6).
bool groupsFillExactly(int length, int size);

} // namespace talvendo

#pragma once

#include "categories/namesfaces/FaceGrid.h"
#include "categories/namesfaces/FaceQuestions.h"
#include "core/Ids.h"

#include <QString>
#include <array>

namespace talvendo::namesfaces {

inline constexpr int pageCount = 11;

// Key codes as the windows' key handlers receive them.
namespace key {
enum : int {
    Tab = 9,
    Enter = 13,
    PageUp = 33,
    PageDown = 34,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
};
} // namespace key

// Page p (1 to 11) shows places 10 (p - 1) + 1 to 10 p: faces in
// memorization order in the memorization and results windows, places of
// the recall order in the recall window. 0 for a page or position outside.
int placeOnPage(int page, int position);

// The faces of a page at positions 1 to 10 (index position - 1).
using PageFaces = std::array<int, facesPerPage>;
PageFaces memorizationPageFaces(int page);
// The faces whose cevappos are the page's places; 0 where none has it.
PageFaces recallPageFaces(const RecallOrder& order, int page);

// The page label: "Page : 3 / 11" from the caption "Page"; in the two
// Chinese languages the caption itself with its "X" replaced by the page
// number and nothing appended.
QString pageLabelText(const QString& pageCaption, LanguageId language, int page);
// The same from the loaded caption SettingsCaption14 and the chosen language.
QString pageLabelText(int page);

// The arrows are passive (Tag "1", passive look, no pointer handling)
// where there is nothing to page to: the previous arrow on page 1, the next
// arrow on page 11.
struct ArrowLooks {
    bool previousPassive = false;
    bool nextPassive = false;
};
ArrowLooks arrowLooks(int page);

// Turning pages stops at 1 and 11.
int nextPage(int page);
int previousPage(int page);
// Page Down and Page Up turn the page; any other key leaves it.
int pageAfterKey(int page, int keyCode);

// Left and Right move the active face through the ten positions in reading
// order (5 to 6 goes from the end of the upper row to the start of the
// lower) and stop at 1 and 10; they never turn the page. Any other key
// leaves it.
int activeFaceAfterKey(int activeFace, int keyCode);

} // namespace talvendo::namesfaces

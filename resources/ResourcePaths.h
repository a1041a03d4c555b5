#pragma once

#include <QString>

namespace talvendo {

// The caption document of interface language 1 to 7, and the list of the
// seven language names, as resource paths.
QString languageDocumentPath(int language);
QString languageListPath();

// The Speed Cards sheet of symbol system 1 (indices "1" to "10", "V", "D",
// "R") or 2 ("A", "2" to "10", "J", "Q", "K"); 13 columns ace to king by 4
// rows hearts, diamonds, spades, clubs of 169 by 267 pixel cards.
QString cardSheetPath(int symbolSystem);

// Names and Faces: the photo sheet (11 by 10 photos of 120 by 140 pixels,
// men in rows 0 to 4) and the name list document.
QString photoSheetPath();
QString namesFacesListPath();

} // namespace talvendo

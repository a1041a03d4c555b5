#pragma once

#include "core/Ids.h"

#include <QChar>
#include <QString>

namespace talvendo {

class CompetitionDocument;

// Flash Numbers and Spoken Numbers are one design: 600 random digits, one a
// second for ten minutes, typed back into a grid of 24 rows of 25 within
// thirty minutes. They differ only in how a digit reaches the competitor.
struct FlashCategoryParams {
    CategoryId category;             // 5 or 11
    const char* element;             // in the settings and competition documents
    bool spoken;                     // spoken as a sound instead of shown
    const char* memorizationWindow;  // frm..._Mem
    const char* recallWindow;        // frm..._Rec
    const char* resultsWindow;       // frm..._Fin

    static constexpr int digitCount = 600;
    static constexpr int gridRows = 24; // answer rows of the grids
    static constexpr int gridCols = 25; // digits a row
};

const FlashCategoryParams& flashNumbersParams();
const FlashCategoryParams& spokenNumbersParams();
// The parameters of category 5 or 11 (Flash Numbers for anything else).
const FlashCategoryParams& flashParams(CategoryId category);

// The voice of Spoken Numbers.
enum class Voice { English = 1, Turkish = 2 };

// The voice of a validated set01 of Spoken Numbers: 2 Turkish, else English.
// A stored voice the settings page never offers reads as the default, so a
// stage is never run in silence and then scored.
Voice voiceOfSetting(int set01);
// The voice set for Spoken Numbers in the loaded settings.
Voice spokenVoice();

// The sound of a spoken digit: "EN_0" ... "EN_9" or "TR_0" ... "TR_9".
QString spokenClipName(Voice voice, QChar digit);

// Draws 600 new digits into the category's Soru_ slots (reseeding the
// random source first), no two neighbours equal, and empties every answer
// left by an earlier run.
void GenerateDigits(const FlashCategoryParams& params, CompetitionDocument& document);

} // namespace talvendo

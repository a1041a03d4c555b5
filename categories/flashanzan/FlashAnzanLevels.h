#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::flashanzan {

// ---------------------------------------------------------------- numbers

// Draws the `count` numbers of a level whose numbers have `digits` digits
// (1 to 9): each lies in 10^(digits-1) .. 10^digits - 1, so it has no leading
// zero, and never equals the number before it. Draws through randomSource()
// without reseeding it. Other digit counts draw nothing.
std::vector<std::int64_t> drawLevelNumbers(int digits, int count);

// Draws every level's numbers into the competition document (reseeding the
// random source first): the text of Islem_1 .. Islem_k of each level, its
// `soru` (the exact sum as plain digits) and an empty `cevap`. The digits and
// the count of each level are its `hane` and `islem` attributes.
void GenerateQuestions(CompetitionDocument& doc);

// ---------------------------------------------------------------- a level

// What the number of digits decides: the answer time of the level and the
// size of its flashed numbers.
struct HaneTraits {
    int answerSeconds = 0;    // 2 x hane + 3
    int flashFontPoints = 0;  // Arial bold
    friend bool operator==(const HaneTraits&, const HaneTraits&) = default;
};

// For the `hane` texts "1" to "6"; any other text decides nothing.
std::optional<HaneTraits> haneTraits(const QString& haneText);

// The size the flash area has before the first level sets one. A resize
// keeps the running level's size rather than going back to this one.
inline constexpr int defaultFlashFontPoints = 320;

// The milliseconds each number stays on screen: the `hiz` text read in the
// given decimal separator as a single-precision number, times 1000, rounded
// (half to even); nothing when the text is no number.
std::optional<int> flashIntervalMs(const QString& hizText, const QString& decimalSeparator);
int flashIntervalMs(float hiz);

// Everything the competition window needs to run level n.
struct LevelPlan {
    int level = 0;          // n of Soru_n
    int numberCount = 0;    // islem: the numbers flashed
    int intervalMs = 0;     // the pace of the numbers
    HaneTraits traits;      // answer time and flash font size
    QString haneText;       // the three values as stored, for the info grid
    QString islemText;
    QString hizText;
};

// The plan of level n, or nothing when the level does not exist (after the
// last one: the stage ends). `carried` are the traits of the level before,
// which a `hane` text outside "1" to "6" leaves in force. A `hiz` text that
// does not read as a number falls back on the level table's pace, so a level
// can never stand still.
std::optional<LevelPlan> levelPlan(const CompetitionDocument& doc, int level, const QString& decimalSeparator,
                                   const HaneTraits& carried = {});

// The captions of the four text rows of the preparation panel's info grid.
struct LevelInfoCaptions {
    QString questionNumber; // SettingsCaption57 "Question #"
    QString digits;         // SettingsCaption60 "Number of Digits"
    QString numbers;        // SettingsCaption59 "Number of Problems"
    QString duration;       // SettingsCaption58 "Duration (sec.)"
    // The captions of the loaded language.
    static LevelInfoCaptions current();
};

// The seven rows of the info grid for a level: rows 0, 2, 4 and 6 are the
// caption, " : " and the level number, `hane`, `islem` and `hiz` (the stored
// texts, so `hiz` keeps the locale's separator); rows 1, 3 and 5 are empty.
std::array<QString, 7> levelInfoRows(const LevelPlan& plan, const LevelInfoCaptions& captions);

// ---------------------------------------------------------------- answers

// Stores the text typed in the answer phase of a level exactly as typed
// (spaces, signs and separators included; empty when nothing was typed).
void recordAnswer(CompetitionDocument& doc, int level, const QString& typed);

} // namespace talvendo::flashanzan

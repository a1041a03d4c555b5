#pragma once

#include <QString>
#include <cstdint>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::cards {

// Both stages of Speed Cards last at most this long, in seconds.
inline constexpr int stageTimeLimit = 300;

// What a finished run scores, read from the competition document alone.
struct SpeedCardsScore {
    float memTime = 0.0f;       // mem_time as read (shown, and scored after a perfect recall)
    float recTime = 0.0f;       // rec_time as read (shown only)
    int correctBeforeError = 0; // slots matching the deck, from slot 1 up to the first that does not
    bool allRight = false;      // all 52 slots match
    // The score, rounded half to even to two decimals, in hundredths:
    // 30000 / mem_time after a perfect recall, else 100 x right / 52.
    std::int64_t scoreHundredths = 0;
};

// Scores the Speed Cards element of the document; writes nothing. Answers
// are compared with the deck as texts, so an empty slot is a mismatch.
// The score is computed exactly from the times in hundredths; a
// memorization time below 0.01 s counts as 0.01 s, and one that cannot be
// read counts as the whole limit.
SpeedCardsScore ScoreAnswers(const CompetitionDocument& doc, const QString& decimalSeparator);

// The score as shown: no trailing zeros, no separator for a whole score
// ("98.08", "12.5", "50", "0").
QString scoreText(std::int64_t hundredths, const QString& decimalSeparator);

// A time as the results show it: always two decimals ("83.46", "300.00").
QString resultTimeText(float seconds, const QString& decimalSeparator);

// One deck position on the results grid: 14 rows by four bands of five
// columns (number, QUESTION suit and rank, ANSWER suit and rank).
enum class AnswerMark {
    Right, // a tick over the two answer cells
    Empty, // " - " over the two answer cells
    Wrong, // the card given, drawn like the question
};
struct ResultEntry {
    int position = 0;     // 1 to 52
    int row = 0;          // grid row, 1 to 13
    int firstColumn = 0;  // the band's number column: 0, 5, 10 or 15
    int questionCard = 0; // the card to recall (0 if the slot holds none)
    AnswerMark mark = AnswerMark::Empty;
    int answerCard = 0;   // the wrong card given (0 otherwise, or when the text is no card)
};
ResultEntry resultEntry(const CompetitionDocument& doc, int position);

// The header row of the results grid keeps the grid's own font in the two
// Chinese languages and is drawn at 10 points in the others.
double resultsHeaderFontSize(int languageIndex);

} // namespace talvendo::cards

#pragma once

#include "categories/flash/FlashCategory.h"

#include <QString>

namespace talvendo {

class CompetitionDocument;

// What presenting one digit asks of the memorization window: the digit to
// paint (Flash Numbers) or the clip to play (Spoken Numbers). The clock
// brings digit k + 1 when it first shows k seconds, so past digit 600 (at
// 10:00) there is nothing to present and the last digit stays.
struct PresentedDigit {
    int number = 0; // the Soru_ slot presented; 0 when none
    QString digit;  // "0" ... "9"; empty when none
    QString clip;   // Spoken Numbers: "EN_d" or "TR_d"; empty otherwise
    bool presents() const { return number != 0; }
};

PresentedDigit presentedDigit(const FlashCategoryParams& params, Voice voice, const CompetitionDocument& document,
                              int number);

} // namespace talvendo

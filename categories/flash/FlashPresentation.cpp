#include "categories/flash/FlashPresentation.h"

#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

namespace talvendo {

PresentedDigit presentedDigit(const FlashCategoryParams& params, Voice voice, const CompetitionDocument& document,
                              int number)
{
    PresentedDigit presented;
    if (number < 1 || number > FlashCategoryParams::digitCount)
        return presented;
    const QString digit = xml::getAttribute(document.slot(params.category, number), "soru");
    // A slot no generation filled presents nothing rather than a clip of no digit.
    if (digit.size() != 1)
        return presented;
    presented.number = number;
    presented.digit = digit;
    if (params.spoken)
        presented.clip = spokenClipName(voice, digit.at(0));
    return presented;
}

} // namespace talvendo

#include "categories/flash/FlashCategory.h"

#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"

namespace talvendo {

const FlashCategoryParams& flashNumbersParams()
{
    static const FlashCategoryParams params{Category::FlashNumbers, "FlashNumbers", false,
                                            "frmFlashNumbers_Mem", "frmFlashNumbers_Rec", "frmFlashNumbers_Fin"};
    return params;
}

const FlashCategoryParams& spokenNumbersParams()
{
    static const FlashCategoryParams params{Category::SpokenNumbers, "SpokenNumbers", true,
                                            "frmSpokenNumbers_Mem", "frmSpokenNumbers_Rec", "frmSpokenNumbers_Fin"};
    return params;
}

const FlashCategoryParams& flashParams(CategoryId category)
{
    return category == Category::SpokenNumbers ? spokenNumbersParams() : flashNumbersParams();
}

Voice voiceOfSetting(int set01)
{
    return set01 == 2 ? Voice::Turkish : Voice::English;
}

Voice spokenVoice()
{
    return voiceOfSetting(validatedSetting(Category::SpokenNumbers, "set01"));
}

QString spokenClipName(Voice voice, QChar digit)
{
    return (voice == Voice::Turkish ? QStringLiteral("TR_") : QStringLiteral("EN_")) + digit;
}

void GenerateDigits(const FlashCategoryParams& params, CompetitionDocument& document)
{
    RandomSource& random = randomSource();
    random.reseed();
    int previous = -1;
    char text[2] = {0, 0};
    for (int i = 1; i <= FlashCategoryParams::digitCount; ++i) {
        int digit = 0;
        // Equal neighbours would merge into one long sound or one still
        // picture, so a repeat is drawn again.
        do
            digit = static_cast<int>(random.next() * 10.0);
        while (digit == previous);
        text[0] = static_cast<char>('0' + digit);
        pugi::xml_node slot = document.slot(params.category, i);
        slot.attribute("soru").set_value(text);
        slot.attribute("cevap").set_value("");
        previous = digit;
    }
}

} // namespace talvendo

#include "categories/digits/DigitCategory.h"

#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"

#include <QStringList>
#include <algorithm>

namespace talvendo {

const DigitCategoryParams& numbersMarathonParams()
{
    static const DigitCategoryParams params{
        Category::NumbersMarathon, "NumbersMarathon", 40, 125, 10, 6};
    return params;
}

const DigitCategoryParams& binaryDigitsParams()
{
    static const DigitCategoryParams params{
        Category::BinaryDigits, "BinaryDigits", 30, 175, 2, 12};
    return params;
}

const DigitCategoryParams& digitParams(CategoryId category)
{
    return category == Category::BinaryDigits ? binaryDigitsParams() : numbersMarathonParams();
}

namespace {

std::vector<int> runsOf(const QString& split)
{
    std::vector<int> runs;
    for (const QString& part : split.split(QLatin1Char('-')))
        runs.push_back(part.trimmed().toInt());
    return runs;
}

} // namespace

DigitSettings readDigitSettings(const DigitCategoryParams& params, const pugi::xml_node& settings)
{
    const CategoryId c = params.category;
    DigitSettings s;
    s.blockWidth = validatedSetting(c, settings, "set01");
    s.rowEnds = validatedSetting(c, settings, "set02") == 1;
    s.blockHeight = validatedSetting(c, settings, "set03");
    s.pageEnds = validatedSetting(c, settings, "set04") == 1;
    s.sequentialNumbers = validatedSetting(c, settings, "set05") == 2;
    s.showClock = validatedSetting(c, settings, "set06") == 1;
    s.runWidths = runsOf(validatedGroupingPattern(c, settings));
    return s;
}

bool groupsEndInRow(const DigitCategoryParams& params, const DigitSettings& settings)
{
    return params.digitsPerRow % settings.blockWidth == 0 || settings.rowEnds;
}

void GenerateDigits(const DigitCategoryParams& params, CompetitionDocument& document)
{
    RandomSource& random = randomSource();
    random.reseed();
    char text[2] = {0, 0};
    for (int x = 1; x <= params.rowCount; ++x) {
        for (int j = 1; j <= params.digitsPerRow; ++j) {
            pugi::xml_node digit = document.cell(params.category, x, j);
            text[0] = static_cast<char>('0' + static_cast<int>(random.next() * params.alphabet));
            digit.attribute("soru").set_value(text);
            digit.attribute("cevap").set_value("");
        }
    }
}

} // namespace talvendo

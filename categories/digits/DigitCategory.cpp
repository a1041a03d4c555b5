#include "categories/digits/DigitCategory.h"

#include "core/CompetitionDocument.h"
#include "mainwindow/SettingsRules.h"
#include "platform/RandomSource.h"
#include "platform/Rounding.h"
#include "stagekit/StageWindowTable.h"

#include <QStringList>
#include <algorithm>

namespace talvendo {

const DigitCategoryParams& numbersMarathonParams()
{
    static const DigitCategoryParams params{
        Category::NumbersMarathon, "NumbersMarathon", 40, 125, 10, 6, {1, 5, 10, 15, 30, 60}, 2, 60};
    return params;
}

const DigitCategoryParams& binaryDigitsParams()
{
    static const DigitCategoryParams params{
        Category::BinaryDigits, "BinaryDigits", 30, 175, 2, 12, {1, 5, 10, 30}, 3, 30};
    return params;
}

const DigitCategoryParams& digitParams(CategoryId category)
{
    return category == Category::BinaryDigits ? binaryDigitsParams() : numbersMarathonParams();
}

namespace {

// A whole setting within [low, high], else the fallback.
int wholeSetting(const pugi::xml_node& settings, const char* attribute, int low, int high, int fallback)
{
    const double value = settingNumber(settings, attribute);
    const long long whole = roundToWhole(value);
    if (value != static_cast<double>(whole) || whole < low || whole > high)
        return fallback;
    return static_cast<int>(whole);
}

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
    DigitSettings s;
    s.blockWidth = wholeSetting(settings, "set01", 1, params.maxBlockWidth, params.defaultBlockWidth);
    s.rowEnds = settingNumber(settings, "set02") == 1.0;
    s.blockHeight = wholeSetting(settings, "set03", 1, DigitCategoryParams::maxBlockHeight, 1);
    s.pageEnds = settingNumber(settings, "set04") == 1.0;
    s.sequentialNumbers = settingNumber(settings, "set05") == 2.0;
    s.showClock = settingNumber(settings, "set06") == 1.0;
    int minutes = wholeSetting(settings, "set07", 1, 60, params.defaultMinutes);
    if (std::find(params.minutesOffered.begin(), params.minutesOffered.end(), minutes) == params.minutesOffered.end())
        minutes = params.defaultMinutes;
    s.timeLimit = minutes * 60;

    // The split must be one the page offers for this width; a blank one is
    // the whole group as one run.
    const QString split = QString::fromUtf8(settings.attribute("set09").as_string()).trimmed();
    const QString width = QString::number(s.blockWidth);
    const QStringList offered = GroupingPatternList(s.blockWidth).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    const bool usable = split == width || offered.contains(split);
    s.runWidths = runsOf(usable ? split : width);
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

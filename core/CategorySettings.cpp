#include "core/CategorySettings.h"

#include "core/AppState.h"
#include "core/SettingsFile.h"
#include "core/SettingsRules.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace talvendo {

std::optional<double> settingNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    if (!digits || i != text.size())
        return std::nullopt;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // Nothing the program counts with comes near 2^31; beyond it a value
    // would only overflow the whole numbers it is turned into.
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0)
        return std::nullopt;
    return value;
}

std::optional<double> settingNumber(const pugi::xml_node& element, const char* attribute)
{
    const pugi::xml_attribute a = element.attribute(attribute);
    if (!a)
        return std::nullopt;
    return settingNumber(std::string_view(a.value()));
}

std::optional<int> wholeSetting(std::string_view text)
{
    const std::optional<double> value = settingNumber(text);
    if (!value || *value != std::trunc(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<int> wholeSetting(const pugi::xml_node& element, const char* attribute)
{
    const pugi::xml_attribute a = element.attribute(attribute);
    if (!a)
        return std::nullopt;
    return wholeSetting(std::string_view(a.value()));
}

bool settingIs(const pugi::xml_node& element, const char* attribute, int value)
{
    const std::optional<double> read = settingNumber(element, attribute);
    return read && *read == static_cast<double>(value);
}

namespace {

// What a settings page offers for a setting, and what any other stored
// value reads as.
struct Offer {
    const char* attribute;
    std::vector<int> values;
    int otherwise = 0;      // 0: the category's default
    bool exactText = false; // only the plain digits of a value count ("01" is not 1)
};

std::vector<int> upTo(int last, int first = 1)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

const std::vector<int> oneOrTwo{1, 2};
const std::vector<int> concentration{5, 10, 15, 30, 45, 60};

// Yes/No: Yes only as the number 1, anything else No; likewise the choices
// the program reads as "the first only when 1".
Offer yesNo(const char* attribute)
{
    return {attribute, oneOrTwo, 2};
}

const std::vector<Offer>& offers(CategoryId category)
{
    static const std::vector<Offer> speedCards{{"set01", upTo(3)}, yesNo("set02"), yesNo("set03"), {"set04", concentration}};
    static const std::vector<Offer> marathon{{"set01", upTo(6)}, yesNo("set02"),   {"set03", upTo(4)},
                                             yesNo("set04"),     {"set05", oneOrTwo}, yesNo("set06"),
                                             {"set07", {1, 5, 10, 15, 30, 60}}, {"set08", concentration}};
    static const std::vector<Offer> binary{{"set01", upTo(12)}, yesNo("set02"),   {"set03", upTo(4)},
                                           yesNo("set04"),      {"set05", oneOrTwo}, yesNo("set06"),
                                           {"set07", {1, 5, 10, 30}}, {"set08", concentration}};
    static const std::vector<Offer> namesFaces{yesNo("set01"), {"set02", {1, 5, 10, 15}}, {"set03", concentration}};
    static const std::vector<Offer> flashLike{yesNo("set01"), yesNo("set02"), {"set03", concentration}};
    static const std::vector<Offer> spoken{{"set01", oneOrTwo}, yesNo("set02"), {"set03", concentration}};
    static const std::vector<Offer> addition{{"set01", oneOrTwo, 2, true}, {"set02", upTo(4)}, yesNo("set03"),
                                             {"set04", concentration}};
    static const std::vector<Offer> multiplication{{"set01", oneOrTwo, 2, true}, {"set02", oneOrTwo}, yesNo("set03"),
                                                   {"set04", concentration}};
    static const std::vector<Offer> squareRoot{yesNo("set01"), {"set02", concentration}};
    static const std::vector<Offer> calendar{{"set01", oneOrTwo}, {"set02", upTo(7)}, {"set03", upTo(7)}, yesNo("set04"),
                                             {"set05", upTo(8)},  yesNo("set06"),     {"set07", concentration}};
    static const std::vector<Offer> division{yesNo("set01"), {"set02", upTo(8, 0)}, yesNo("set03"), {"set04", concentration}};
    static const std::vector<Offer> none;
    switch (category) {
    case Category::SpeedCards: return speedCards;
    case Category::NumbersMarathon: return marathon;
    case Category::BinaryDigits: return binary;
    case Category::NamesFaces: return namesFaces;
    case Category::FlashNumbers:
    case Category::FlashAnzan:
    case Category::NumbersAndShapes: return flashLike;
    case Category::SpokenNumbers: return spoken;
    case Category::MentalAddition: return addition;
    case Category::MentalMultiplication: return multiplication;
    case Category::MentalSquareRoot: return squareRoot;
    case Category::CalendarDates: return calendar;
    case Category::MentalDivision: return division;
    default: return none;
    }
}

} // namespace

int defaultSetting(CategoryId category, const char* attribute)
{
    // "set01" is the first default.
    if (std::strncmp(attribute, "set", 3) != 0)
        return 0;
    const int index = std::atoi(attribute + 3) - 1;
    const auto& defaults = settingsDefaults(category);
    if (index < 0 || index >= static_cast<int>(defaults.size()))
        return 0;
    return settingNumber(std::string_view(defaults[static_cast<std::size_t>(index)])).value_or(0);
}

int validatedSetting(CategoryId category, const pugi::xml_node& element, const char* attribute)
{
    const int fallback = defaultSetting(category, attribute);
    for (const Offer& offer : offers(category)) {
        if (std::strcmp(offer.attribute, attribute) != 0)
            continue;
        const std::optional<int> stored = wholeSetting(element, attribute);
        const bool offered = stored && std::find(offer.values.begin(), offer.values.end(), *stored) != offer.values.end()
            && (!offer.exactText || std::to_string(*stored) == element.attribute(attribute).value());
        if (offered)
            return *stored;
        return offer.otherwise != 0 ? offer.otherwise : fallback;
    }
    return fallback;
}

int validatedSetting(CategoryId category, const char* attribute)
{
    return validatedSetting(category, categorySettings(category), attribute);
}

int validatedDateFormat(const pugi::xml_node& element, LanguageId language)
{
    const int format = validatedSetting(Category::CalendarDates, element, "set05");
    // The Chinese interfaces offer only the four formats written in digits.
    const bool digitsOnly = language == Language::ChineseTraditional || language == Language::ChineseSimplified;
    return format <= (digitsOnly ? 4 : 8) ? format : defaultSetting(Category::CalendarDates, "set05");
}

QString validatedGroupingPattern(CategoryId category, const pugi::xml_node& element)
{
    const int width = validatedSetting(category, element, "set01");
    const QString whole = QString::number(width);
    const QString split = QString::fromUtf8(element.attribute("set09").as_string()).trimmed();
    const QStringList offered = GroupingPatternList(width).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return split == whole || offered.contains(split) ? split : whole;
}

pugi::xml_node categorySettings(CategoryId category)
{
    const AppState& s = app();
    const char* name = categoryName(category);
    if (!s.settingsDoc || !name)
        return {};
    return s.settingsDoc->child("Ayarlar").child(name);
}

const char* concentrationAttribute(CategoryId category)
{
    switch (category) {
    case Category::SpeedCards:
    case Category::MentalAddition:
    case Category::MentalMultiplication:
    case Category::MentalDivision: return "set04";
    case Category::NumbersMarathon:
    case Category::BinaryDigits: return "set08";
    case Category::MentalSquareRoot: return "set02";
    case Category::CalendarDates: return "set07";
    default: return "set03";
    }
}

} // namespace talvendo

#pragma once

#include "core/Ids.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

namespace talvendo {

// Every setting that is computed with is read here, by one rule.

// A setting's text as a number: blanks around it are ignored; an optional
// sign, digits and an optional decimal fraction make a number; anything else
// (empty, letters, exponents, "nan", "inf", more than 2^31 in size) is none.
std::optional<double> settingNumber(std::string_view text);
std::optional<double> settingNumber(const pugi::xml_node& element, const char* attribute);
// The text as a whole number, when it is one.
std::optional<int> wholeSetting(std::string_view text);

// The setting as a whole number, when it is one.
std::optional<int> wholeSetting(const pugi::xml_node& element, const char* attribute);

// Whether the setting's text reads as the number `value` (" 1", "1.0" as 1);
// what the program does with a setting is read by validatedSetting.
bool settingIs(const pugi::xml_node& element, const char* attribute, int value);

// A category's setting as the program uses it, the settings page, the
// countdown and the stage windows alike: the stored whole number when it is
// one the settings page offers, else the category's default. A Yes/No, and
// any choice the program reads as "the first only when 1" (a picture row,
// the rightmost grouping), reads anything but 1 as 2; the typing direction
// of Additions and Multiplications counts only the plain text "1" as 1.
// The grouping pattern is not a number: validatedGroupingPattern reads it.
int validatedSetting(CategoryId category, const pugi::xml_node& element, const char* attribute);
// The same, from the category's element of the loaded settings.
int validatedSetting(CategoryId category, const char* attribute);

// Calendar Dates' date format in an interface language: the formats it
// offers are fewer in the Chinese interfaces; one beyond them is the first.
int validatedDateFormat(const pugi::xml_node& element, LanguageId language);

// The split of a digit group into coloured runs ("3-3-4") of Numbers
// Marathon or Binary Digits: a pattern the page offers for the group's
// width, else the whole width as one run.
QString validatedGroupingPattern(CategoryId category, const pugi::xml_node& element);

// The category's default of a setting as a number (0 when it has none).
int defaultSetting(CategoryId category, const char* attribute);

// The settings element of a category in the settings document.
pugi::xml_node categorySettings(CategoryId category);

// The attribute that holds a category's concentration seconds.
const char* concentrationAttribute(CategoryId category);

} // namespace talvendo

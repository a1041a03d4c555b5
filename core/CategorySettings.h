#pragma once

#include "core/Ids.h"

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

// Whether the setting reads as the number `value` ("1" Yes, " 1", "1.0").
bool settingIs(const pugi::xml_node& element, const char* attribute, int value);

// A category's setting as the program may compute with it: the stored whole
// number when it is one the settings page offers, else the category's
// default. Settings that are not numbers the program counts with (the
// grouping pattern) are not covered and read their default.
int validatedSetting(CategoryId category, const pugi::xml_node& element, const char* attribute);
// The same, from the category's element of the loaded settings.
int validatedSetting(CategoryId category, const char* attribute);

// The category's default of a setting as a number (0 when it has none).
int defaultSetting(CategoryId category, const char* attribute);

// The settings element of a category in the settings document.
pugi::xml_node categorySettings(CategoryId category);

// The attribute that holds a category's concentration seconds.
const char* concentrationAttribute(CategoryId category);

} // namespace talvendo

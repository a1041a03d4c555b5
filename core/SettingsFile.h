#pragma once

#include "core/AppState.h"
#include "core/Ids.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace talvendo {

// settings.xml beside the program: the interface language and the options
// of each category's settings page, every value a text attribute.

// The default attribute values of a category's element, set01 first.
const std::vector<const char*>& settingsDefaults(CategoryId category);

// The categories in the order of a file built from defaults.
const std::vector<CategoryId>& settingsFileOrder();

// Flash Numbers, Flash Anzan, Spoken Numbers, Mental Division and
// Number-Shape Recognition came later: their elements may be missing from
// an older file and are added when a screen of theirs is first built.
bool isLateSettingsCategory(CategoryId category);

QString settingsFilePath();

// Loads settings.xml into settingsDoc and sets languageIndex. An unusable
// file (one that written back would be more than the reader takes among
// them) is kept as settings.xml.bak and replaced by the defaults; a usable
// one that lacks what the pages need gets it from the defaults. What
// interrupted saves left beside it is cleared away first. All of it in this
// copy's turn at the file.
void LoadSettings();

// Replaces settingsDoc with the defaults and saves it.
void CreateDefaultSettings();

// Writes settingsDoc whole to settings.xml, or leaves the file exactly as
// it was: a failure is reported once a run and the settings stay in memory.
// Bytes the file already holds are not written again. Copies of the program
// take turns at the file, and a save keeps what another copy or a hand edit
// saved since this copy last read or wrote the file, wherever this copy did
// not change the same value and the user did not choose here (those are
// written as chosen); a file that became unusable meanwhile is kept as at
// the start. Messages wait until the copy's turn has ended. Returns whether
// the file holds the settings.
bool SaveSettingsFile();

// What a save does where the file changed since this copy last read or
// wrote it: every value of the file's settings (`file`) that this copy
// has not changed since then (`mine` against `seen`, the settings as last
// read or written), and that the user did not choose here (`chosen`, of
// the root and the elements in it), is taken into `mine`, and every
// element and attribute `mine` lacks. Where both changed a value, this
// copy's stands. Nothing is removed from `mine`, so that what the windows
// hold of it stays valid.
void takeInOtherChanges(pugi::xml_node mine, pugi::xml_node seen, pugi::xml_node file,
                        const SettingsChoices& chosen);

// Appends a missing late element with its defaults and saves the file.
// Returns whether anything was added.
bool AddMissingSettingsElement(CategoryId category);

// What START reads from the settings page: a cell's shown text and its data.
class SettingsCells {
public:
    virtual ~SettingsCells() = default;
    virtual QString cellText(int row, int column) const = 0;
    virtual QString cellData(int row, int column) const = 0;
};

// START: copies the page of currentCategory into its element and saves.
void SaveCategorySettings(const SettingsCells& cells);

} // namespace talvendo

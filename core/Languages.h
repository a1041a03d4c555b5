#pragma once

#include "core/Ids.h"

#include <QByteArray>
#include <QString>

namespace talvendo {

// The caption document of a language and the list of language names, as
// carried inside the program (UTF-8 XML).
QByteArray languageDocumentText(LanguageId language);
QByteArray languageListText();

// The caption for a key in the loaded language: the text of the child of
// languageText named by the key. "Category" + currentCategory and the like
// go through the numbered form.
QString caption(const char* key);
QString caption(const QString& key);
QString caption(const char* prefix, int number);

// What the language chooser shows: its drop-down list ("#0; English|#1; ...|",
// ending with "|"), the name of the current language and its number.
struct LanguageChooserContents {
    QString listText;
    QString cellText;
    LanguageId cellData = 0;
};
LanguageChooserContents languageChooserContents(LanguageId current);

// Makes the chosen language current: stores it in settingsDoc, saves
// settings.xml and loads its captions into languageDoc and languageText.
// A number outside 1 to 7 is taken as English. A language the user chose
// in the list is saved as chosen; the one the settings hold at the start
// is no choice, and a save takes in what another copy chose meanwhile.
enum class LanguageFrom { Choice, Settings };
void LoadLanguage(LanguageId chosen, LanguageFrom from = LanguageFrom::Choice);

} // namespace talvendo

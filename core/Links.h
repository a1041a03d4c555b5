#pragma once

#include "core/Ids.h"

#include <QString>

namespace talvendo {

// The help of an interface language is a folder of HTML pages in the
// application folder ("Talvendo_en", "Talvendo_gr", ... in the order of the
// language list): a start page and one page per category.
QString helpFolderName(LanguageId language);

// The help topic INSTRUCTIONS passes on a category's settings page; 0 for
// the categories the topic table leaves without one.
int helpTopic(CategoryId category);

// The page of the help folder that a topic opens: the page of the topic's
// category; for any other topic (0 included) the page of `category`, or the
// start page when that is no category.
QString helpPageName(int topic, CategoryId category);

// Opens the current language's help page of a topic (helpPageName with the
// current category) in the desktop's browser, or reports "The file '<path>'
// could not be found!" and goes on.
void ShowHelp(int topic);

// Opens a web address in the desktop's browser; false when nothing did.
bool OpenURL(const QString& address);

} // namespace talvendo

#pragma once

#include "core/Ids.h"

#include <QString>

namespace talvendo {

// The help file of an interface language, in the application folder.
QString helpFileName(LanguageId language);

// Opens the current language's help file with the desktop's viewer, or
// reports "The file '<path>' could not be found!" and goes on.
void ShowHelp(int topic);

// Opens a web address in the desktop's browser; false when nothing did.
bool OpenURL(const QString& address);

} // namespace talvendo

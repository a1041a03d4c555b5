#pragma once

#include <QString>

namespace talvendo {

// The caption document of interface language 1 to 7, and the list of the
// seven language names, as resource paths.
QString languageDocumentPath(int language);
QString languageListPath();

} // namespace talvendo

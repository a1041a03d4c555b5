#pragma once

#include "support/SettingsFixture.h"

#include "core/Languages.h"

namespace talvendo::testing {

// A fresh application state with the captions of one language loaded.
class CalendarCaptionsTest : public AppFolderFixture {
protected:
    void useLanguage(LanguageId language) { LoadLanguage(language); }
};

} // namespace talvendo::testing

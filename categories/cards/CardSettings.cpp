#include "categories/cards/CardSettings.h"

#include "core/CategorySettings.h"
#include "core/Ids.h"

namespace talvendo::cards {

CardSettings readCardSettings(const pugi::xml_node& settings)
{
    CardSettings s;
    s.cardsPerPage = validatedSetting(Category::SpeedCards, settings, "set01");
    s.symbolSystem = settingIs(settings, "set02", 1) ? 1 : 2;
    return s;
}

} // namespace talvendo::cards

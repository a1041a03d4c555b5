/*
 * Reads the two Speed Cards settings into a CardSettings value, each through validatedSetting.
 */
#include "categories/cards/CardSettings.h"

#include "core/CategorySettings.h"
#include "core/Ids.h"

namespace talvendo::cards {

CardSettings readCardSettings(const pugi::xml_node& settings)
{
    CardSettings s;
    s.cardsPerPage = validatedSetting(Category::SpeedCards, settings, "set01");
    s.symbolSystem = validatedSetting(Category::SpeedCards, settings, "set02");
    return s;
}

} // namespace talvendo::cards

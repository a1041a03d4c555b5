#pragma once

#include <pugixml.hpp>

namespace talvendo::cards {

// What the Speed Cards windows read of their settings when they load.
struct CardSettings {
    // Big cards per page, 1 to 3 (set01); a value the settings page never
    // offers (a hand-edited file) reads as the default, so paging never
    // divides by zero or makes thousands of card controls.
    int cardsPerPage = 1;
    // The card design (set02): 1 only for a stored 1, 2 for anything else.
    int symbolSystem = 1;
};
CardSettings readCardSettings(const pugi::xml_node& settings);

} // namespace talvendo::cards

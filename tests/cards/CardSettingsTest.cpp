/*
 * Checks how readCardSettings turns a node's "set01" and "set02" texts into cards per page and
 * symbol system, falling back to 1 card per page and symbol system 2 for anything outside the
 * forms it accepts.
 */
#include "categories/cards/CardSettings.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace talvendo::cards;

namespace {

// What a hand-edited settings file may hold, and what the windows make of it.
TEST(CardSettingsTest, CardsPerPageAndSymbolSystemAsStored)
{
    // Cards per page is kept for 1 to 3, and " 3" also reads as 3, while 0, -1, 4, 52, 1000, "x",
    // "" and "2.5" give 1. Symbol system is kept for 1 and 2, and "1.0" and " 1 " read as 1, while
    // 0, 3, 255, "x", "" and -1 give 2.
    const struct {
        const char* set01;
        const char* set02;
        int cardsPerPage;
        int symbolSystem;
    } cases[] = {
        {"1", "1", 1, 1},   {"2", "2", 2, 2},   {"3", "1", 3, 1},    {" 3", "1.0", 3, 1},
        {"0", "0", 1, 2},   {"-1", "3", 1, 2},  {"4", "255", 1, 2},  {"52", "x", 1, 2},
        {"1000", "", 1, 2}, {"x", "-1", 1, 2},  {"", "2", 1, 2},     {"2.5", " 1 ", 1, 1},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node s = doc.append_child("SpeedCards");
        s.append_attribute("set01").set_value(c.set01);
        s.append_attribute("set02").set_value(c.set02);
        const CardSettings read = readCardSettings(s);
        EXPECT_EQ(read.cardsPerPage, c.cardsPerPage) << '"' << c.set01 << '"';
        EXPECT_EQ(read.symbolSystem, c.symbolSystem) << '"' << c.set02 << '"';
    }
    // No attributes at all: the defaults.
    pugi::xml_document doc;
    const CardSettings none = readCardSettings(doc.append_child("SpeedCards"));
    EXPECT_EQ(none.cardsPerPage, 1);
    EXPECT_EQ(none.symbolSystem, 2);
}

} // namespace

/*
 * Checks resultTimeText over a table of stored times and separators: whole or one-decimal values
 * gain two decimals, so "60" shows as "60.00", the stored separator stays, and empty or
 * non-numeric text shows as empty.
 */
#include "categories/namesfaces/FaceTimes.h"

#include <gtest/gtest.h>

using namespace talvendo::namesfaces;

namespace {

TEST(FaceTimes, ResultTimesShowTwoDecimals)
{
    const struct {
        const char* stored;
        const char* separator;
        const char* shown;
    } cases[] = {
        {"7.12", ".", "7.12"}, {"60", ".", "60.00"},  {"1800", ".", "1800.00"}, {"0.3", ".", "0.30"},
        {"7,12", ",", "7,12"}, {"", ".", ""},          {"abc", ".", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultTimeText(QString::fromLatin1(c.stored), QString::fromLatin1(c.separator)),
                  QString::fromLatin1(c.shown))
            << "'" << c.stored << "'";
}

} // namespace

/*
 * Parses a stored stage time with the given decimal separator and prints it with two decimals;
 * unparseable text gives an empty string.
 */
#include "categories/namesfaces/FaceTimes.h"

#include "platform/NumberText.h"

namespace talvendo::namesfaces {

QString resultTimeText(const QString& stored, const QString& decimalSeparator)
{
    const std::optional<double> value = parseNumberText(stored, decimalSeparator);
    if (!value)
        return {};
    return fixed2Text(*value, decimalSeparator);
}

} // namespace talvendo::namesfaces

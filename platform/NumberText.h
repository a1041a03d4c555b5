#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace talvendo {

// The decimal separator of a locale, and of the user's locale.
QString decimalSeparatorOf(const QLocale& locale);
QString userDecimalSeparator();

// A single-precision value as the program writes numbers: at most seven
// significant digits, no decimal part for a whole value, the given decimal
// separator, no grouping ("1", "0.5" or "0,5", "62.5", "111.11"); very large
// or very small magnitudes in exponent form ("1.234568E+07").
QString singleText(float value, const QString& separator);

// The "###0.00" form: two decimals, no grouping ("0.00", "1234.50").
QString fixed2Text(double value, const QString& separator);

// Reads back text written in either form under the same separator.
std::optional<double> parseNumberText(const QString& text, const QString& separator);

} // namespace talvendo

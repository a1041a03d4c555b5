#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace talvendo {

QString decimalSeparatorOf(const QLocale& locale)
{
    return locale.decimalPoint();
}

QString userDecimalSeparator()
{
    return decimalSeparatorOf(QLocale::system());
}

namespace {
QString withSeparator(QString text, const QString& separator)
{
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}
} // namespace

QString singleText(float value, const QString& separator)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text(buffer);
    std::string exponent;
    if (const auto e = text.find('E'); e != std::string::npos) {
        // "1.234568E+07": a sign and at least two exponent digits.
        const int power = std::stoi(text.substr(e + 1));
        char expBuffer[16];
        std::snprintf(expBuffer, sizeof expBuffer, "E%c%02d", power < 0 ? '-' : '+', std::abs(power));
        exponent = expBuffer;
        text.erase(e);
    }
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return withSeparator(QString::fromLatin1(text + exponent), separator);
}

QString fixed2Text(double value, const QString& separator)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text(buffer);
    if (text == "-0.00")
        text = "0.00";
    return withSeparator(QString::fromLatin1(text), separator);
}

std::optional<double> parseNumberText(const QString& text, const QString& separator)
{
    QString t = text.trimmed();
    if (separator != QLatin1String(".")) {
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(separator, QLatin1String("."));
    }
    const std::string s = t.toStdString();
    if (s.empty())
        return std::nullopt;
    const char* first = s.data();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

} // namespace talvendo

#include "platform/NumberText.h"

#include <gtest/gtest.h>

using namespace talvendo;

namespace {

struct SingleCase {
    float value;
    const char* separator;
    const char* expected;
};

TEST(SingleText, SevenSignificantDigitsUnderEitherSeparator)
{
    const SingleCase cases[] = {
        {0.5f, ".", "0.5"},
        {0.5f, ",", "0,5"},
        {1.0f, ".", "1"},
        {1.0f, ",", "1"},
        {62.5f, ".", "62.5"},
        {62.5f, ",", "62,5"},
        {111.11f, ".", "111.11"},
        {5333.33f, ".", "5333.33"},
        {2133.33f, ",", "2133,33"},
        {0.1f, ".", "0.1"},
        {1234567.0f, ".", "1234567"},
        {1234.5678f, ".", "1234.568"},
        {-2.25f, ",", "-2,25"},
        {-0.0f, ".", "0"},
        {0.0f, ".", "0"},
        {12345678.0f, ".", "1.234568E+07"},
        {0.00001f, ".", "1E-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(singleText(c.value, QString::fromLatin1(c.separator)).toStdString(), c.expected)
            << c.value << " with '" << c.separator << "'";
}

TEST(Fixed2Text, TwoDecimalsWithoutGrouping)
{
    const struct {
        double value;
        const char* separator;
        const char* expected;
    } cases[] = {
        {0.0, ".", "0.00"},       {1234.5, ",", "1234,50"}, {1234567.891, ".", "1234567.89"},
        {-0.001, ".", "0.00"},    {-3.5, ",", "-3,50"},     {0.125, ".", "0.12"},
        {0.375, ".", "0.38"},     {59.999, ".", "60.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixed2Text(c.value, QString::fromLatin1(c.separator)).toStdString(), c.expected)
            << c.value << " with '" << c.separator << "'";
}

TEST(ParseNumberText, ReadsBackUnderTheSameSeparator)
{
    const float values[] = {0.5f, 62.5f, 111.11f, 5333.33f, 0.4f, 1.0f, -2.25f, 1234.568f};
    for (const char* sep : {".", ","}) {
        const QString separator = QString::fromLatin1(sep);
        for (const float v : values) {
            const auto back = parseNumberText(singleText(v, separator), separator);
            ASSERT_TRUE(back.has_value()) << v << " with '" << sep << "'";
            EXPECT_EQ(static_cast<float>(*back), v) << v << " with '" << sep << "'";
        }
    }
}

TEST(ParseNumberText, RejectsTextOfAnotherForm)
{
    const struct {
        const char* text;
        const char* separator;
    } cases[] = {{"0.5", ","}, {"", "."}, {"abc", "."}, {"1,5", "."}, {"1.5x", "."}, {"--1", "."}};
    for (const auto& c : cases)
        EXPECT_FALSE(parseNumberText(QString::fromLatin1(c.text), QString::fromLatin1(c.separator)).has_value())
            << '"' << c.text << "\" with '" << c.separator << "'";
    EXPECT_EQ(parseNumberText(QStringLiteral(" 12,75 "), QStringLiteral(",")), 12.75);
    EXPECT_EQ(parseNumberText(QStringLiteral("1E-05"), QStringLiteral(".")), 0.00001);
}

TEST(DecimalSeparator, FollowsTheLocale)
{
    EXPECT_EQ(decimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("."));
    EXPECT_EQ(decimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral(","));
    EXPECT_EQ(decimalSeparatorOf(QLocale(QLocale::Turkish, QLocale::Turkey)), QStringLiteral(","));
}

} // namespace

#include "core/DigitStrings.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace talvendo;

namespace {

TEST(MultiplyDigitStrings, KeepsTheZerosOfTheTopColumns)
{
    const struct {
        const char* a;
        const char* b;
        const char* product;
    } cases[] = {
        {"12345", "1", "000012345"}, {"1", "12345", "000012345"}, {"0", "0", "0"},   {"5", "5", "25"},
        {"10", "1", "010"},          {"99", "99", "9801"},        {"", "", ""},      {"12", "12", "144"},
        {"999", "999", "998001"},    {"123", "45", "05535"},      {"007", "3", "00021"},
        {"99999999", "99999999", "9999999800000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MultiplyDigitStrings(c.a, c.b), c.product) << c.a << " x " << c.b;
}

TEST(MultiplyDigitStrings, AgreesWithMachineArithmetic)
{
    std::mt19937_64 engine(1);
    for (int i = 0; i < 2000; ++i) {
        const auto a = engine() % 1000000000ULL;
        const auto b = engine() % (1ULL << (engine() % 30));
        std::string product = MultiplyDigitStrings(std::to_string(a), std::to_string(b));
        const auto longest = std::max(std::to_string(a).size(), std::to_string(b).size());
        EXPECT_GE(product.size(), 2 * longest - 1);
        product.erase(0, std::min(product.find_first_not_of('0'), product.size() - 1));
        EXPECT_EQ(product, std::to_string(a * b)) << a << " x " << b;
    }
}

} // namespace

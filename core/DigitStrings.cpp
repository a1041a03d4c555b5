#include "core/DigitStrings.h"

#include <cstdint>

namespace talvendo {

std::string MultiplyDigitStrings(std::string_view a, std::string_view b)
{
    const std::string_view longer = a.size() >= b.size() ? a : b;
    const std::string_view shorter = a.size() >= b.size() ? b : a;
    const std::size_t n = longer.size();
    if (n == 0)
        return {};
    const std::string padded = std::string(n - shorter.size(), '0') + std::string(shorter);

    // Digit at place p counted from the right, starting at 1.
    auto digitA = [&](std::size_t p) { return static_cast<std::uint64_t>(longer[n - p] - '0'); };
    auto digitB = [&](std::size_t p) { return static_cast<std::uint64_t>(padded[n - p] - '0'); };

    std::string result;
    std::uint64_t carry = 0;
    for (std::size_t k = 1; k <= 2 * n - 1; ++k) {
        // Every pair of places adding up to k + 1.
        std::uint64_t sum = carry;
        const std::size_t lowest = k + 1 > n ? k + 1 - n : 1;
        const std::size_t highest = k < n ? k : n;
        for (std::size_t i = lowest; i <= highest; ++i)
            sum += digitA(i) * digitB(k + 1 - i);
        result.insert(result.begin(), static_cast<char>('0' + sum % 10));
        carry = sum / 10;
    }
    if (carry > 0)
        result.insert(0, std::to_string(carry));
    return result;
}

} // namespace talvendo

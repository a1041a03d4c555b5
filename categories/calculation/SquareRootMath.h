#pragma once

#include <cstdint>

namespace talvendo {

// The square root of a whole number up to 999999, times 10^decimals
// (decimals 0 to 9), rounded half to even, computed in integers. The root
// of a whole number is whole or irrational, so no tie ever arises and the
// result is the exactly rounded root.
std::uint64_t scaledSquareRoot(std::uint32_t radicand, int decimals);

} // namespace talvendo

#include "categories/calculation/SquareRootMath.h"

#include <cmath>

namespace talvendo {

namespace {
__extension__ typedef unsigned __int128 Wide;

Wide wholeRoot(Wide x)
{
    // An estimate from long double, then corrected to the exact floor.
    Wide s = static_cast<Wide>(std::sqrt(static_cast<long double>(x)));
    while (s > 0 && s * s > x)
        --s;
    while ((s + 1) * (s + 1) <= x)
        ++s;
    return s;
}
} // namespace

std::uint64_t scaledSquareRoot(std::uint32_t radicand, int decimals)
{
    Wide x = radicand;
    for (int i = 0; i < decimals; ++i)
        x *= 100;
    const Wide s = wholeRoot(x);
    // sqrt(x) >= s + 1/2 exactly when x > s^2 + s (x is whole).
    return static_cast<std::uint64_t>(x > s * s + s ? s + 1 : s);
}

} // namespace talvendo

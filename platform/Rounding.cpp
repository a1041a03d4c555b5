#include "platform/Rounding.h"

#include <cfenv>
#include <cmath>

namespace talvendo {

namespace {
long double powerOfTen(int decimals)
{
    long double p = 1.0L;
    for (int i = 0; i < decimals; ++i)
        p *= 10.0L;
    return p;
}

// nearbyint honours the current rounding mode, which is to-nearest-even
// unless somebody changed it; say so explicitly for the scope of one call.
long double nearestEven(long double x)
{
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyintl(x);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return r;
}
} // namespace

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (decimals <= 0)
        return static_cast<double>(nearestEven(value));
    // The extended type holds value * 10^decimals exactly for the magnitudes
    // the program meets, so a tie is a tie of the true value.
    const long double scale = powerOfTen(decimals);
    return static_cast<double>(nearestEven(static_cast<long double>(value) * scale) / scale);
}

float roundHalfEven(float value, int decimals)
{
    return static_cast<float>(roundHalfEven(static_cast<double>(value), decimals));
}

long long roundToWhole(double value)
{
    return static_cast<long long>(nearestEven(value));
}

} // namespace talvendo

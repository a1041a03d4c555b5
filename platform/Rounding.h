#pragma once

namespace talvendo {

// "Rounded" everywhere in this program means to the nearest, a tie going to
// the even neighbour (2.5 -> 2, 3.5 -> 4, 0.125 -> 0.12). std::round and
// qRound take ties away from zero and must not be used for these rules.
// A single-precision value is rounded by its exact binary value.
double roundHalfEven(double value, int decimals);
float roundHalfEven(float value, int decimals);

// To a whole number, ties to even.
long long roundToWhole(double value);

} // namespace talvendo

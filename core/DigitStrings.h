#pragma once

#include <string>
#include <string_view>

namespace talvendo {

// The product of two digit strings by long multiplication, column by column
// from the right. The result keeps the zeros of the top columns: it always
// has at least 2n - 1 digits for a longer factor of n digits ("10" x "1" is
// "010", "1" x "12345" is "000012345"); callers that want a plain number
// strip them. Empty factors give an empty result.
std::string MultiplyDigitStrings(std::string_view a, std::string_view b);

} // namespace talvendo

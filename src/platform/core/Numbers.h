#pragma once
// Number helpers shared by the game: rounding and plain decimal text.
#include <string>

namespace platform {

// Rounds halves upward: floor(x + 0.5).
double roundHalfUp(double x);

// Shortest plain decimal that reads back as the same double, never in exponent form:
// 1237.5 -> "1237.5", -2000 -> "-2000", 2000000 -> "2000000", 0.1 -> "0.1".
std::string formatNumber(double x);

// The text std::to_chars(first, last, x) writes (the shortest that reads back as x, plain
// or with an exponent, whichever is shorter), found with printf and strtod: the browser
// build's C++ library has no floating-point to_chars.
std::string shortestRoundTrip(double x);

// The same text as formatNumber, from shortestRoundTrip; the browser build's formatNumber.
std::string formatNumberPortable(double x);

}  // namespace platform

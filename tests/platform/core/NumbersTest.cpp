/*
 * Pins down how numbers are rounded and turned into text, first with tables of known results, then
 * by reading the text back, and last by running the portable formatter against the standard
 * library over a large set of doubles. The inputs are the same on each run, so a failure can be
 * repeated.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

using platform::formatNumber;
using platform::roundHalfUp;

TEST(Numbers, RoundHalfUp) {
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{0.5, 1}, Case{1.5, 2}, Case{2.5, 3}, Case{-0.5, 0}, Case{-1.5, -1},
                        Case{-2.5, -2}, Case{1.49999, 1}, Case{-1.6, -2}, Case{0, 0}, Case{7, 7}}) {
    EXPECT_EQ(roundHalfUp(c.in), c.out) << c.in;
  }
}

// Large and small values are written out in full without an exponent, negative zero loses its
// sign, and the digits are the fewest that identify the double.
TEST(Numbers, FormatNumberPlainShortest) {
  struct Case {
    double in;
    const char* out;
  };
  for (const Case& c : {
           Case{1237.5, "1237.5"},
           Case{-2000, "-2000"},
           Case{2000000, "2000000"},
           Case{0.1, "0.1"},
           Case{0, "0"},
           Case{-0.0, "0"},
           Case{1e21, "1000000000000000000000"},
           Case{1.5e22, "15000000000000000000000"},
           Case{-1e21, "-1000000000000000000000"},
           Case{1e-7, "0.0000001"},
           Case{1.25e-7, "0.000000125"},
           Case{123456789012, "123456789012"},
           Case{0.30000000000000004, "0.30000000000000004"},
           Case{std::nan(""), "NaN"},
           Case{std::numeric_limits<double>::infinity(), "Infinity"},
           Case{-std::numeric_limits<double>::infinity(), "-Infinity"},
       }) {
    EXPECT_EQ(formatNumber(c.in), c.out) << c.out;
  }
}

// Covers both ends of the double range: the text must hold no exponent, and strtod must return the
// identical value, not a near one.
TEST(Numbers, FormatNumberReadsBackExactly) {
  for (double x : {1e21, 3.14159e25, 1e-300, 5e-324, 1.7976931348623157e308, -4.2e-12}) {
    const std::string s = formatNumber(x);
    EXPECT_EQ(s.find('e'), std::string::npos) << s;
    EXPECT_EQ(std::strtod(s.c_str(), nullptr), x) << s;
  }
}

// The browser build writes numbers with printf and strtod: the same text as std::to_chars for
// money, counts, ratios, powers of two (where the spacing of doubles changes), the ends of
// the range and random bit patterns.
TEST(Numbers, PortableFormatMatchesToChars) {
  std::vector<double> values = {0.1,
                                0.2,
                                0.3,
                                1.0 / 3,
                                2.0 / 3,
                                1e23,
                                9007199254740993.0,
                                5e-324,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                123.456,
                                -0.000123};
  for (int cents = -20000; cents <= 20000; cents += 7) values.push_back(cents / 100.0);
  for (int n = 1; n <= 5000; ++n) values.push_back(n * 1.1);
  // From the smallest subnormal, 2^-1074, to the largest power of two a double holds.
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), -p});
  }
  for (int e = -300; e <= 300; e += 3) values.push_back(std::pow(10.0, e));
  // A fixed nonzero start: the shifts and xors below would keep a zero state at zero forever.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    double x;
    std::memcpy(&x, &state, sizeof x);
    // Random bits can form infinities and NaNs; these are left out here and one of each is added
    // by hand below.
    if (std::isfinite(x)) values.push_back(x);
  }
  values.insert(values.end(), {-0.0, std::numeric_limits<double>::infinity(), std::nan("")});
  int mismatches = 0;
  for (double x : values) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    const std::string expected(buf, res.ptr);
    const std::string got = platform::shortestRoundTrip(x);
    // The counter grows on each mismatch, but only the first ten are reported, so a broad failure
    // does not flood the output. Both comparisons share this count.
    if (got != expected && ++mismatches <= 10) ADD_FAILURE() << expected << " written as " << got;
    if (platform::formatNumberPortable(x) != formatNumber(x) && ++mismatches <= 10)
      ADD_FAILURE() << formatNumber(x) << " printed as " << platform::formatNumberPortable(x);
  }
  EXPECT_EQ(mismatches, 0) << "of " << values.size();
}

#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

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

TEST(Numbers, FormatNumberReadsBackExactly) {
  for (double x : {1e21, 3.14159e25, 1e-300, 5e-324, 1.7976931348623157e308, -4.2e-12}) {
    const std::string s = formatNumber(x);
    EXPECT_EQ(s.find('e'), std::string::npos) << s;
    EXPECT_EQ(std::strtod(s.c_str(), nullptr), x) << s;
  }
}

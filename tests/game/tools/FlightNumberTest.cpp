// The flight number: a random number in [0, 1) times 899, plus 100, the sum rounded up.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/Tools.h"

namespace {

TEST(FlightNumberTest, SpansOneHundredToNineNineNine) {
  EXPECT_EQ(Tools::flightNumberFrom(0), 100);
  EXPECT_EQ(Tools::flightNumberFrom(1e-9), 101);
  EXPECT_EQ(Tools::flightNumberFrom(0.5), 550);  // 449.5 + 100 = 549.5
  EXPECT_EQ(Tools::flightNumberFrom(std::nextafter(1.0, 0.0)), 999);
}

TEST(FlightNumberTest, TheSumIsRoundedUpNotTheProduct) {
  // A product one step above a whole number n (412 to 511) is absorbed when 100 is added,
  // since sums of 512 and more are spaced twice as finely apart: the sum rounds to n + 100
  // exactly. Rounding the product up alone would give n + 101.
  int found = 0;
  for (int n = 412; n < 512; ++n) {
    double product = std::nextafter(static_cast<double>(n), 1e9);
    double r = product / 899;
    if (r * 899 != product || product + 100 != n + 100.0) continue;
    ++found;
    EXPECT_EQ(Tools::flightNumberFrom(r), n + 100) << n;
    EXPECT_EQ(static_cast<int>(std::ceil(r * 899)) + 100, n + 101) << n;  // the other reading
  }
  EXPECT_GT(found, 0);
}

}  // namespace

/*
 * Checks the helpers for headings, distances and random draws against worked values. Wrapping and
 * frame choice are called with plain numbers. The aircraft tests place one Aircraft on a headless
 * platform and show that the bearing starts from its picture and the distance from posX and posY.
 * Draws are checked from fixed fractions, then over 3000 values of a generator.
 */
#include "tools/Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "general/Aircraft.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

struct Case {
  double in;
  double out;
};

// At most one turn is added or taken off, so far inputs stay outside the range: -400 gives -40 and
// 725 gives 365. Values below 1 gain a turn, so 0.5 becomes 360.5.
TEST(ToolsFixDegrees, WrapsOnceIntoOneTo360) {
  const Case cases[] = {
      {1, 1},       {360, 360},       {180, 180}, {360.2, 0.2}, {361, 1},    {720, 360},
      {0.5, 360.5}, {0.999, 360.999}, {0, 360},   {-5, 355},    {-400, -40}, {725, 365},
  };
  for (const auto& c : cases) EXPECT_NEAR(Tools::FixDegrees(c.in), c.out, 1e-9) << "in " << c.in;
}

// Each of the 72 frames is centred on a multiple of 5: 2.4 is still frame 1, 2.5 is frame 2, and
// from 357.5 on the count returns to 1.
TEST(ToolsSetRotation, FramesCoverFiveDegreeSectorsHalfUp) {
  const Case cases[] = {
      {0, 1},   {360, 1},  {357.5, 1}, {357.4, 72}, {2.5, 2},    {2.4, 1},    {5, 2},
      {90, 19}, {180, 37}, {270, 55},  {355, 72},   {352.5, 72}, {352.4, 71}, {362, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Tools::setRotation(c.in, "level"), c.out) << "heading " << c.in;
}

class ToolsAircraftTest : public ::testing::Test {
 protected:
  platform::HeadlessPlatform hp;
  std::shared_ptr<Aircraft> a = std::make_shared<Aircraft>(hp.platform());
};

TEST_F(ToolsAircraftTest, DirectPointUsesTheDrawnPicture) {
  // Ground at (100, 140), altitude 800: the picture is 40 px higher, at (100, 100).
  a->posX = 100;
  a->posY = 140;
  a->altitude = 800;
  // Seen from the ground position, (200, 100) would bear about 68 instead of 90.
  a->setPicturePos(100, 100);
  struct Row {
    double x, y, bearing;
  } rows[] = {
      {100, 0, 360},                 // straight up: raw 0 wraps to 360
      {200, 100, 90},                // right
      {100, 200, 180},               // down
      {0, 100, 270},                 // left: raw 270
      {200, 0, 45},    {0, 0, 315},  // raw -45 wraps to 315
      {0, 200, 225},
  };
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(Tools::directPoint(*a, r.x, r.y), r.bearing) << r.x << "," << r.y;
}

TEST_F(ToolsAircraftTest, DirectPointRoundsHalvesUpward) {
  a->setPicturePos(0, 0);
  // A point 30 degrees right of up.
  double rad = 30 * Aircraft::mathPiDiv180;
  EXPECT_DOUBLE_EQ(Tools::directPoint(*a, std::sin(rad) * 100, -std::cos(rad) * 100), 30);
  // Just left of up rounds to 360 (raw -0.4 -> 0 -> 360), a whole number always.
  EXPECT_DOUBLE_EQ(Tools::directPoint(*a, -0.7, -100), 360);
  // Raw -0.57 rounds to -1, which wraps to 359.
  EXPECT_DOUBLE_EQ(Tools::directPoint(*a, -1, -100), 359);
}

TEST_F(ToolsAircraftTest, GetDistanceUsesTheGroundPosition) {
  a->posX = 3;
  a->posY = 4;
  a->altitude = 800;
  // From the picture, the distance to (0, 0) would be about 36 instead of 5.
  a->setPicturePos(3, -36);
  EXPECT_DOUBLE_EQ(Tools::getDistance(*a, 0, 0), 5);
  EXPECT_DOUBLE_EQ(Tools::getDistance(*a, 3, 4), 0);
  EXPECT_DOUBLE_EQ(Tools::getDistance(*a, 3, 14), 10);
}

TEST(ToolsDraw, RoundsUpAndTurnsTheExactZeroIntoOne) {
  const struct {
    double r;
    int n, v;
  } rows[] = {{0, 3, 1},        {0.0001, 3, 1}, {1.0 / 3, 3, 1}, {0.34, 3, 2},    {0.67, 3, 3},
              {0.999999, 3, 3}, {0, 6, 1},      {0.5, 6, 3},     {0.99, 899, 891}};
  // The product is rounded up: 0.34 * 3 = 1.02 gives 2.
  for (const auto& row : rows) EXPECT_EQ(Tools::drawFrom(row.r, row.n), row.v) << row.r << " of " << row.n;
}

TEST(ToolsDraw, NeverLeavesOneToN) {
  platform::Random r(7);
  int seen[4] = {0, 0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    int v = Tools::draw(r, 3);
    // The bounds stop the test before v could index outside seen.
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    ++seen[v];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

}  // namespace

// The separation pass on its own: a pool of bare aircraft (no level, no display tree) and
// a collision handler that records what it is told.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "general/Aircraft.h"
#include "levels/AircraftPool.h"
#include "levels/SeparationPass.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

class SeparationPassTest : public ::testing::Test {
 protected:
  SeparationPassTest() {
    for (int i = 0; i < 6; ++i) {
      pool.aircraft.push_back(std::make_shared<Aircraft>(hp.platform()));
      pool.aircraft.back()->arrayPos = i;
    }
  }

  // Slot `slot` in play, drawn at (x, y) on the ground.
  Aircraft& put(int slot, double x, double y, double speed, double heading) {
    Aircraft& a = *pool.aircraft[slot];
    a.active = true;
    a.posX = x;
    a.posY = y;
    a.altitude = 0;
    a.speed = a.speedAssigned = speed;
    a.heading = heading;
    a.headingAssigned = 45;
    a.setPicturePos(x, y);
    return a;
  }

  platform::HeadlessPlatform hp;
  AircraftPool pool;
  double speedFactor = 1;
  std::vector<std::pair<int, int>> collisions;
  SeparationPass pass{pool, speedFactor, [this](Aircraft& lower, Aircraft& higher) {
                        collisions.emplace_back(lower.arrayPos, higher.arrayPos);
                      }};
};

TEST_F(SeparationPassTest, TheSlowAircraftPointingAtTheOtherWaitsWithItsHeadingFrozen) {
  Aircraft& a = put(1, 300, 300, 40, 90);  // points straight at slot 4
  Aircraft& b = put(4, 320, 300, 40, 180);
  pass.run();
  EXPECT_EQ(a.stopForTraffic, 4);
  EXPECT_TRUE(a.givingWay);
  EXPECT_EQ(a.headingAssigned, 90);
  EXPECT_EQ(a.headingAssignedBeforeGivingWay, 45);
  EXPECT_FALSE(b.givingWay);
  EXPECT_TRUE(collisions.empty());

  // Apart again beyond the resume distance: the wait ends and the old assignment returns.
  b.setPicturePos(350, 300);
  pass.run();
  EXPECT_EQ(a.stopForTraffic, -1);
  EXPECT_FALSE(a.givingWay);
  EXPECT_EQ(a.headingAssigned, 45);
}

TEST_F(SeparationPassTest, OneCollisionAFrameIsReportedLowerSlotFirst) {
  put(3, 300, 300, 140, 90);
  put(0, 315, 300, 40, 270);
  put(2, 600, 500, 140, 90);
  put(5, 615, 500, 40, 270);
  pass.run();
  EXPECT_EQ(collisions, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(SeparationPassTest, NoCollisionIsReportedForALowerSlotNearTheEdgeOrTwoWrecks) {
  put(0, 30, 300, 140, 90);
  put(1, 45, 300, 40, 270);
  pass.run();
  put(2, 300, 300, 140, 90).crashed = true;
  put(3, 315, 300, 40, 270).crashed = true;
  pass.run();
  EXPECT_TRUE(collisions.empty());
}

TEST_F(SeparationPassTest, DoubleSpeedRaisesTheBumpSpeedForTheRestOfTheShift) {
  put(0, 300, 300, 120, 90);
  put(1, 320, 300, 40, 270);
  speedFactor = 2;
  pass.run();
  EXPECT_EQ(pass.bumpSpeed, 140);
  EXPECT_TRUE(collisions.empty());  // 120 gives way at double speed
  speedFactor = 1;
  pass.run();
  EXPECT_EQ(pass.bumpSpeed, 140);
}

TEST_F(SeparationPassTest, ReleasingASlotEndsEveryWaitForIt) {
  Aircraft& a = put(0, 300, 300, 40, 90);
  Aircraft& c = put(2, 340, 300, 40, 270);
  put(1, 320, 300, 0, 180);
  pass.run();
  ASSERT_EQ(a.stopForTraffic, 1);
  ASSERT_EQ(c.stopForTraffic, 1);
  pass.releaseWaitsFor(1);
  EXPECT_EQ(a.stopForTraffic, -1);
  EXPECT_EQ(c.stopForTraffic, -1);
  EXPECT_EQ(a.headingAssigned, 45);
}

}  // namespace

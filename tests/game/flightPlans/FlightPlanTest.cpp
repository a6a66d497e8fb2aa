// The capture test and the bearing helper every route relies on.
#include <cmath>

#include "flightPlans/FlightPlan.h"
#include "flightPlans/Vectors.h"
#include "flightPlans/Waypoint.h"
#include "game/flightPlans/RouteFixture.h"
#include "tools/Tools.h"

namespace flightplans_test {
namespace {

class FlightPlanTest : public RouteFixture {
 protected:
  FlightPlanTest() {
    makeSlot(1);
    a->active = true;
    plan = std::make_shared<Vectors>(*a);
    a->flightPlan = plan;
  }
  std::shared_ptr<Vectors> plan;
};

struct CaptureCase {
  double dx, dy;
  bool captured;
};

TEST_F(FlightPlanTest, CaptureBoxIsTwentyOnePixelsWithEdgesInside) {
  const CaptureCase cases[] = {
      {0, 0, true},      {10, 10, true},     {-10, -10, true},   {10, -10, true},       {10.01, 0, false},
      {0, 10.01, false}, {-10.01, 5, false}, {3, -10.01, false}, {10.01, 10.01, false}, {9.99, 9.99, true},
  };
  for (const auto& c : cases) {
    Waypoint wp{400, 300};
    place(400 + c.dx, 300 + c.dy, 90, 100, 0);
    EXPECT_EQ(plan->myHitTest(*a, wp), c.captured) << c.dx << ", " << c.dy;
    EXPECT_EQ(wp.active, !c.captured) << c.dx << ", " << c.dy;
  }
}

TEST_F(FlightPlanTest, CaptureSpendsThePointForGood) {
  Waypoint wp{400, 300};
  place(400, 300, 90, 100, 0);
  EXPECT_TRUE(plan->myHitTest(*a, wp));
  EXPECT_FALSE(plan->myHitTest(*a, wp));
  EXPECT_FALSE(wp.active);
}

TEST_F(FlightPlanTest, SnapOnOneAxisOnly) {
  Waypoint wp{500, 350, 0, 352};
  place(505, 343, 180, 100, 200);
  ASSERT_TRUE(plan->myHitTest(*a, wp));
  EXPECT_DOUBLE_EQ(a->posX, 505);
  EXPECT_DOUBLE_EQ(a->posY, 352);
  EXPECT_DOUBLE_EQ(a->pictureX(), 505);
  EXPECT_DOUBLE_EQ(a->pictureY(), 352 - 0.05 * 200);
}

TEST_F(FlightPlanTest, SnapOnBothAxes) {
  Waypoint wp{521, 60, 511.9, 60};
  place(512.5, 61, 90, 140, 300);
  ASSERT_TRUE(plan->myHitTest(*a, wp));
  EXPECT_DOUBLE_EQ(a->posX, 511.9);
  EXPECT_DOUBLE_EQ(a->posY, 60);
  EXPECT_DOUBLE_EQ(a->pictureX(), 511.9);
  EXPECT_DOUBLE_EQ(a->pictureY(), 60 - 15);
}

TEST_F(FlightPlanTest, NoSnapLeavesThePositionAlone) {
  Waypoint wp{400, 300};
  place(406, 297, 90, 100, 0);
  ASSERT_TRUE(plan->myHitTest(*a, wp));
  EXPECT_DOUBLE_EQ(a->posX, 406);
  EXPECT_DOUBLE_EQ(a->posY, 297);
}

struct BearingCase {
  double assigned;
  double rawBearing;  // -90 to 270, as atan2 gives it
  double expected;
};

TEST_F(FlightPlanTest, DirectWaypointHoldsWithinFiveDegreesOfTheRawBearing) {
  const BearingCase cases[] = {
      {358, 262, 262},  // far from the assignment
      {268, 265, 268},  // within 5 of the assignment
      {360, -3, 357},   // a point at 357 has the raw bearing -3: 363 from 360, no hold
      {359, 2, 2},      // raw 2 is 357 away from 359: no hold
      {2, -1, 2},       // raw -1 (359 after the wrap) lies within 5 of 2
      {90, 94, 90},    {90, 95, 95}, {90, 85, 85}, {90, 86, 90}, {200, -60, 300},  // no hold: the wrap of -60
      {1, 0, 1},                                                                   // raw 0 (north) held by 1
      {30, 0, 360},                                                                // raw 0 becomes 360
  };
  for (const auto& c : cases) {
    place(500, 400, 90, 100, 0);
    a->headingAssigned = c.assigned;
    double rad = (c.rawBearing - 90) / Tools::oneEightyDivMathPi;
    Waypoint wp{500 + 200 * std::cos(rad), 400 + 200 * std::sin(rad)};
    EXPECT_DOUBLE_EQ(plan->directWaypoint(*a, wp), c.expected)
        << "assigned " << c.assigned << " raw " << c.rawBearing;
  }
}

TEST_F(FlightPlanTest, DirectWaypointRoundsHalvesUpFromTheGroundPosition) {
  // The picture is 40 px above the ground position; the bearing uses the ground.
  place(500, 400, 90, 100, 800);
  a->headingAssigned = 180;
  // atan2 of (1, 1) is 45 degrees: 45 + 90 = 135 exactly.
  EXPECT_DOUBLE_EQ(plan->directWaypoint(*a, Waypoint{600, 500}), 135);
  // Due east: 90.
  EXPECT_DOUBLE_EQ(plan->directWaypoint(*a, Waypoint{700, 400}), 90);
}

}  // namespace
}  // namespace flightplans_test

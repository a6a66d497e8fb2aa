// The capture of a runway change at its threshold and the hand-over to the runway's
// arrival route; the bedposts that lie on or beyond a band edge; the float base.
#include <cmath>
#include <string>
#include <vector>

#include "flightPlans/Route.h"
#include "game/flightPlans/ChangeFixture.h"
#include "general/Livery.h"

namespace runwaychanges_test {
namespace {

class RunwayChangeCapture : public ChangeFixture {
 protected:
  // Perpendicular distance of the ground position from the course line through (x, y).
  double offCentreLine(double x, double y, double heading) const {
    const double rad = heading * Aircraft::mathPiDiv180;
    return std::fabs((a->posX - x) * -std::cos(rad) - (a->posY - y) * std::sin(rad));
  }
};

TEST_F(RunwayChangeCapture, Airport1SetsTheRunwayLineAndTheArrivalTouchesDownNextFrame) {
  airborne(1, 686, 357, 268);
  auto route = dropRunway("RunwayChange_27L");
  this->frame();
  ASSERT_TRUE(a->flightPlan);
  ASSERT_EQ(a->flightPlan->routeName(), "Runway_27L_arrival");
  EXPECT_EQ(a->flightPhase, "landing_roll");
  EXPECT_DOUBLE_EQ(a->posY, 352);
  EXPECT_DOUBLE_EQ(a->heading, 270);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 270);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 50);
  EXPECT_DOUBLE_EQ(a->altitude, 0);
  EXPECT_DOUBLE_EQ(a->altitudeAssigned, 0);
  EXPECT_EQ(a->panelInfoParameter, "RUNWAY 27L");
  EXPECT_FALSE(route->threshold->active);
  // The arrival's own threshold catches it on the next frame: its roll-out target.
  this->frame();
  EXPECT_DOUBLE_EQ(a->speedAssigned, 2 * a->taxiSpeed);
  auto arrival = std::dynamic_pointer_cast<Route>(a->flightPlan);
  ASSERT_TRUE(arrival);
  EXPECT_FALSE(arrival->waypoint(3)->active);
  EXPECT_TRUE(arrival->waypoint(1)->active);  // the entry lies off the roll-out
}

TEST_F(RunwayChangeCapture, Runway05IsPutShortOfTheCapturePoint) {
  airborne(1, 395, 580, 51);
  dropRunway("RunwayChange_05");
  this->frame();
  ASSERT_EQ(a->flightPlan->routeName(), "Runway_05_arrival");
  EXPECT_DOUBLE_EQ(a->posX, 390.4);
  EXPECT_DOUBLE_EQ(a->posY, 581.9);
  EXPECT_DOUBLE_EQ(a->heading, 51);
  this->frame();
  EXPECT_DOUBLE_EQ(a->speedAssigned, 70);
}

TEST_F(RunwayChangeCapture, FarEdgeOfTheBoxRollsOnWithTheCaptureValues) {
  // Caught 9.5 px past the threshold: one frame's roll leaves the arrival's box.
  airborne(1, 670.2, 352, 270);
  dropRunway("RunwayChange_27L");
  this->frame();
  ASSERT_EQ(a->flightPlan->routeName(), "Runway_27L_arrival");
  this->frame();
  auto arrival = std::dynamic_pointer_cast<Route>(a->flightPlan);
  EXPECT_TRUE(arrival->waypoint(3)->active);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 50);
  EXPECT_EQ(a->flightPhase, "landing_roll");
}

struct CentreLineCase {
  int airport;
  const char* route;
  double x, y;  // the capture point
  double landingHeading;
  const char* target;  // "" while the target route is not built
  double speedTarget;  // 0: unchanged
  const Livery* livery = &Livery::B737_red;
};

// Airports 2 to 6 put the aircraft on the runway's centre line at the capture, so the
// arrival route's later points catch it; a float plane comes down to the water.
TEST_F(RunwayChangeCapture, CaptureAtAirports2To6IsOnTheCentreLine) {
  const std::vector<CentreLineCase> cases = {
      {2, "RunwayChange_03", 678, 449, 30, "Runway_03_arrival", 50},
      {2, "RunwayChange_09", 471, 101, 90, "Runway_09_arrival", 50},
      {2, "RunwayChange_33", 603, 451, 330, "Runway_33_arrival", 50},
      {3, "RunwayChange_03_3", 316, 379, 30, "Runway_03_arrival_3", 50},
      {3, "RunwayChange_27_3", 587, 304, 270, "Runway_27_arrival", 50},
      {3, "RunwayChange_33_3", 544, 381, 330, "Runway_33_arrival_3", 50},
      {3, "RunwayChange_floatBase", 129, 238, 15, "FloatPlane_arrival", 40, &Livery::FloatPlane_red},
      {4, "RunwayChange_10_4", 470, 241, 93.3, "Runway_10_arrival", 50},
      {4, "RunwayChange_06_4", 531, 523, 63.1, "Runway_06_arrival", 50},
      {5, "RunwayChange_28_5", 543, 215, 278.4, "Runway_28_arrival", 0},
      {5, "RunwayChange_29_5", 276, 598, 67.4, "Runway_29_arrival", 0},
      {6, "RunwayChange_34_6", 277, 377, 340.4, "Runway_34_arrival", 50},
      {6, "RunwayChange_27_6", 426, 161, 270, "Runway_27_arrival_6", 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    // 7 px beside the line, 4 px short, on a heading 20 degrees off the course.
    const double rad = c.landingHeading * Aircraft::mathPiDiv180;
    const double dx = std::sin(rad), dy = -std::cos(rad);
    airborne(c.airport, c.x - 4 * dx + 7 * -dy, c.y - 4 * dy + 7 * dx,
             Tools::FixDegrees(c.landingHeading + 20), *c.livery);
    const double speedBefore = a->speedAssigned;
    hp.platform().log.clear();
    auto route = dropRunway(c.route);
    ASSERT_TRUE(route);
    this->frame();
    ASSERT_FALSE(route->threshold->active);
    EXPECT_LT(offCentreLine(c.x, c.y, c.landingHeading), 1e-9);
    EXPECT_EQ(a->flightPhase, "landing_roll");
    EXPECT_DOUBLE_EQ(a->heading, c.landingHeading);
    EXPECT_DOUBLE_EQ(a->headingAssigned, c.landingHeading);
    EXPECT_DOUBLE_EQ(a->altitude, 0);
    EXPECT_DOUBLE_EQ(a->altitudeAssigned, 0);
    EXPECT_DOUBLE_EQ(a->speedAssigned, c.speedTarget == 0 ? speedBefore : c.speedTarget);
    if (*c.target) {
      ASSERT_TRUE(a->flightPlan);
      EXPECT_EQ(a->flightPlan->routeName(), c.target);
    } else {
      EXPECT_TRUE(hp.platform().log.contains("no route")) << "a missing target is logged";
    }
  }
}

// The bedposts whose bearing to the threshold, rounded, lies in no band.
TEST_F(RunwayChangeCapture, SixBedpostsLieOutsideTheirBands) {
  struct Row {
    int airport;
    const char* route;
  };
  const std::vector<Row> all = {
      {1, "RunwayChange_27L"},  {1, "RunwayChange_27R"},       {1, "RunwayChange_18"},
      {1, "RunwayChange_05"},   {2, "RunwayChange_03"},        {2, "RunwayChange_09"},
      {2, "RunwayChange_33"},   {3, "RunwayChange_03_3"},      {3, "RunwayChange_27_3"},
      {3, "RunwayChange_33_3"}, {3, "RunwayChange_floatBase"}, {4, "RunwayChange_10_4"},
      {4, "RunwayChange_06_4"}, {5, "RunwayChange_28_5"},      {5, "RunwayChange_29_5"},
      {6, "RunwayChange_34_6"}, {6, "RunwayChange_27_6"}};
  std::vector<std::string> outside;
  for (const Row& r : all) {
    airborne(r.airport, 500, 500, 90);
    auto route = std::dynamic_pointer_cast<RunwayChange>(createRoute(r.route, *a));
    ASSERT_TRUE(route);
    for (const auto& bp : {route->firstBedpost, route->secondBedpost}) {
      place(bp->x, bp->y, 90, 140, 400);
      a->headingAssigned = 999;  // no hysteresis: the plain bearing
      if (!RunwayChange::bandOf(route->table().bands, route->directWaypoint(*a, *route->threshold)))
        outside.push_back(std::string(r.route) + " " + bp->name);
    }
  }
  EXPECT_EQ(outside,
            (std::vector<std::string>{"RunwayChange_03 bedpost_west", "RunwayChange_03 bedpost_east",
                                      "RunwayChange_09 bedpost_west", "RunwayChange_33 bedpost_west",
                                      "RunwayChange_33_3 bedpost_west", "RunwayChange_06_4 bedpost_west"}));
}

// An aircraft sent to one of those bedposts goes on to the threshold instead of circling it.
TEST_F(RunwayChangeCapture, AircraftSentToAnEdgeBedpostLands) {
  struct Row {
    int airport;
    const char* route;
    bool second;
    const char* target;
  };
  const std::vector<Row> rows = {{2, "RunwayChange_03", false, "Runway_03_arrival"},
                                 {2, "RunwayChange_03", true, "Runway_03_arrival"},
                                 {2, "RunwayChange_09", false, "Runway_09_arrival"},
                                 {2, "RunwayChange_33", false, "Runway_33_arrival"},
                                 {3, "RunwayChange_33_3", false, "Runway_33_arrival_3"},
                                 {4, "RunwayChange_06_4", false, "Runway_06_arrival"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.route) + (r.second ? " second" : " first"));
    airborne(r.airport, 0, 0, 90);
    auto probe = std::dynamic_pointer_cast<RunwayChange>(createRoute(r.route, *a));
    const auto bp = r.second ? probe->secondBedpost : probe->firstBedpost;
    // 150 px beyond the bedpost on the line from the threshold, heading for the bedpost.
    const double ux = bp->x - probe->threshold->x, uy = bp->y - probe->threshold->y;
    const double len = std::hypot(ux, uy);
    const double sx = bp->x + 150 * ux / len, sy = bp->y + 150 * uy / len;
    place(sx, sy, 90, a->arrivalSpeed, 400);
    a->heading = a->headingAssigned = Tools::FixDegrees(
        platform::roundHalfUp(std::atan2(bp->y - sy, bp->x - sx) * FlightPlan::oneEightyDivMathPi + 90));
    auto route = dropRunway(r.route);
    ASSERT_EQ(route->directThisBedpost->name, bp->name);
    ASSERT_TRUE(flyUntilHandedOver(route, 24 * 120));
    EXPECT_TRUE(route->bedpostReached);
    ASSERT_TRUE(a->flightPlan);
    EXPECT_EQ(a->flightPlan->routeName(), r.target);
  }
}

// A bedpost inside a band keeps the plain rule: steer at the bedpost (a new heading only
// when it differs by more than 5 degrees) until the bearing to the threshold falls into a
// band. Airport 2, runway 33: a drop at (550, -50) heading 45 goes for the east bedpost,
// keeps heading 165 on the way and lands on the path of that rule.
TEST_F(RunwayChangeCapture, ADropTowardASoundBedpostFliesThePlainRule) {
  airborne(2, 550, -50, 45);
  auto route = dropRunway("RunwayChange_33");
  ASSERT_EQ(route->directThisBedpost->name, "bedpost_east");
  EXPECT_FALSE(RunwayChange::outsideEveryBand(route->table(), 865, 607));
  int landedAt = -1;
  double assignedAt784 = -1;
  for (int frame = 0; frame < 24 * 120 && landedAt < 0; ++frame) {
    this->frame();
    if (frame == 784) assignedAt784 = a->headingAssigned;
    if (a->flightPlan != route) landedAt = frame;
  }
  EXPECT_FALSE(route->bedpostReached);
  EXPECT_DOUBLE_EQ(assignedAt784, 165);
  EXPECT_EQ(landedAt, 1196);
  ASSERT_TRUE(a->flightPlan);
  EXPECT_EQ(a->flightPlan->routeName(), "Runway_33_arrival");
}

TEST_F(RunwayChangeCapture, FloatPlaneIsOnTheWaterAfterTheCapture) {
  airborne(3, 131, 246, 15, Livery::FloatPlane_red, 200);
  auto route = dropRunway("RunwayChange_floatBase");
  this->frame();  // the glide puts it a little above 0, then the capture
  ASSERT_FALSE(route->threshold->active);
  EXPECT_DOUBLE_EQ(a->altitude, 0);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 40);
  // On the water it turns at the ground rate.
  a->headingAssigned = 90;
  const double before = a->heading;
  a->headingChange();
  EXPECT_DOUBLE_EQ(a->heading - before, a->groundTurnRate);
}

}  // namespace
}  // namespace runwaychanges_test

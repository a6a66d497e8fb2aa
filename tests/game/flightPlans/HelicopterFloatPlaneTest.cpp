// Helicopters at the pads of airports 1, 2, 3 and 5 and the float plane of airport 3: the
// whole cycle from the spawn to the recycle (entry, touchdown or dock with its booking,
// loading, request, clearance, lift-off or rotation with its booking, the world's edge),
// the turns in place on the pads and at the dock, the spray and the float-base change.
#include <gtest/gtest.h>

#include <cmath>

#include "flightPlans/HelicopterDeparture.h"
#include "game/flightPlans/RouteFixture.h"
#include "general/Livery.h"
#include "tools/Tools.h"

namespace {

// A level that counts its landing hook.
class CountingLevel : public Level {
 public:
  using Level::Level;
  void planeCounter() override { ++landings; }
  int landings = 0;
};

class HeliFloat : public flightplans_test::RouteFixture {
 protected:
  HeliFloat() {
    addAsset(Aircraft::loadingBarAsset, 360);
    makeLevel = [this](Main& m, int airport) {
      counting = std::make_shared<CountingLevel>(m, airport);
      return counting;
    };
    level = nullptr;
    useLevel(1);
  }

  // Frames until `done` holds; the frame count, or -1 when it never held.
  template <class F>
  int until(F done, int maxFrames = 24 * 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return i;
      if (!a->active) return -1;
      frame();
    }
    return done() ? maxFrames : -1;
  }

  std::string planName() const { return a->flightPlan ? a->flightPlan->routeName() : ""; }
  bool visible() const { return a->body && a->body->visible; }

  std::shared_ptr<CountingLevel> counting;
};

struct HeliCase {
  int airport;
  double spawnX, spawnY, spawnHeading, spawnSpeed;  // the airport's spawn stream
  double entryX, entryY;
  double entryHeading;      // -1: kept
  double padX, padY;        // the position set at touchdown
  double touchdownHeading;  // -1: kept from the approach
  double padHeading;        // assigned at touchdown
  int gate;
  double liftoffSpeed, liftoffSpeedAssigned, climbHeading /* -1: kept */, climbAltitude;
  double requestHeading;  // -1: none
  bool restackToTop;
  int landingsCounted;
};

const HeliCase heliCases[] = {
    {1, 900, -300, 180, 140, 900, 0, 204, 706, 441, 180, 180, 11, 10, 105, 1, 400, -1, true, 0},
    {2, -300, 590, 60, 110, 0, 416, -1, 637, 47, 61, 61, 11, 20, 110, 240, 200, -1, true, 0},
    {3, 1212, -300, 239.1, 90, 707, 0, -1, 340, 219, 0, 239, 8, 10, 80, 60, 400, -1, true, 1},
    {5, 1255, -300, 217, 90, 1024, 10, -1, 535, 664, -1, 41.4, 11, 40, 90, -1, 400, 43, false, 0},
};

class HelicopterCycle : public HeliFloat, public testing::WithParamInterface<HeliCase> {};

TEST_P(HelicopterCycle, LandsOnThePadLoadsAsksToGoLiftsOffAndLeaves) {
  const HeliCase c = GetParam();
  makeSlot(c.airport);
  spawn("Helicopter_arrival", c.spawnX, c.spawnY, c.spawnHeading, Livery::Apache);
  a->speed = a->speedAssigned = c.spawnSpeed;
  EXPECT_EQ(a->panelInfoParameter, "ON HELIPAD");
  EXPECT_EQ(a->gate, c.gate);
  EXPECT_FALSE(visible());

  // The entry point shows it at its arrival speed.
  ASSERT_GE(until([&] { return visible(); }), 0);
  EXPECT_NEAR(a->posX, c.entryX, 10);
  EXPECT_NEAR(a->posY, c.entryY, 10);
  EXPECT_DOUBLE_EQ(a->speedAssigned, a->arrivalSpeed);
  if (c.entryHeading > 0) {
    EXPECT_DOUBLE_EQ(a->heading, c.entryHeading);
  }

  // The touchdown: on the pad, loading, the arrival booked once.
  double approachHeading = a->heading;
  ASSERT_GE(until([&] {
              if (a->flightPhase != "inbound") return true;
              approachHeading = a->heading;
              return false;
            }),
            0);
  EXPECT_EQ(a->flightPhase, "loading");
  EXPECT_EQ(planName(), "Helicopter_departure");
  EXPECT_EQ(a->panelInfoParameter, "FROM HELIPAD");
  EXPECT_DOUBLE_EQ(a->posX, c.padX);
  EXPECT_DOUBLE_EQ(a->posY, c.padY);
  EXPECT_DOUBLE_EQ(a->speed, 0);
  EXPECT_LE(a->altitude, 0);  // on the ground: it turns in place
  EXPECT_DOUBLE_EQ(a->headingAssigned, c.padHeading);
  if (c.touchdownHeading < 0) {
    EXPECT_NEAR(a->heading, approachHeading, 2.4 + 1e-9);
  }
  EXPECT_EQ(level->book.arrivals, 1);
  EXPECT_EQ(level->book.departures, 0);
  EXPECT_EQ(counting->landings, c.landingsCounted);
  EXPECT_TRUE(a->loadingAnimationOn);

  // Loading: it turns to the pad heading long before the 15 s end, then asks to go.
  const double loadingStart = hp.scheduler().now();
  frames(120);
  EXPECT_DOUBLE_EQ(a->heading, c.padHeading);
  hp.advance(loadingStart + HelicopterDeparture::loadingTime - 100 - hp.scheduler().now());
  EXPECT_EQ(a->flightPhase, "loading");
  a->fuel = 50;
  hp.advance(200);
  EXPECT_EQ(a->flightPhase, "heli_request_departure");
  EXPECT_DOUBLE_EQ(a->fuel, 100);
  EXPECT_EQ(a->arrivalOrDeparture, "departure");
  if (c.requestHeading > 0) {
    EXPECT_DOUBLE_EQ(a->heading, c.requestHeading);
    EXPECT_DOUBLE_EQ(a->headingAssigned, c.requestHeading);
  }
  const double padHeading = a->heading;
  frames(100);  // not cleared: it stays
  EXPECT_DOUBLE_EQ(a->posX, c.padX);
  EXPECT_EQ(level->book.departures, 0);

  // Cleared: ahead along the pad heading to the lift-off point, then climbing away.
  a->cleared_for_takeoff();
  ASSERT_GE(until([&] { return a->flightPhase == "heli_climb"; }, 200), 0);
  EXPECT_DOUBLE_EQ(a->speed, c.liftoffSpeed);
  EXPECT_DOUBLE_EQ(a->speedAssigned, c.liftoffSpeedAssigned);
  EXPECT_DOUBLE_EQ(a->headingAssigned, c.climbHeading > 0 ? c.climbHeading : padHeading);
  EXPECT_DOUBLE_EQ(a->altitudeAssigned, c.climbAltitude);
  EXPECT_FALSE(a->loadingAnimationOn);
  EXPECT_EQ(level->book.departures, 1);
  frames(24 * 40);
  EXPECT_GT(a->altitude, 0);
  ASSERT_GE(until([&] { return !a->active; }, 24 * 200), -1);
  EXPECT_FALSE(a->active);  // recycled at the world's edge
  EXPECT_EQ(level->book.departures, 1);
  EXPECT_EQ(level->book.arrivals, 1);
}

INSTANTIATE_TEST_SUITE_P(FourPads, HelicopterCycle, testing::ValuesIn(heliCases),
                         [](const auto& info) { return "airport" + std::to_string(info.param.airport); });

TEST_F(HeliFloat, AtAirportThreeTheHelicopterPointsUpAtTouchdownThenTurnsBackTo239) {
  makeSlot(3);
  spawn("Helicopter_arrival", 1212, -300, 239.1, Livery::Apache);
  ASSERT_GE(until([&] { return a->flightPhase == "loading"; }), 0);
  // Set to 0 (up) by the touchdown, whose setter call makes the first turn step at once.
  EXPECT_DOUBLE_EQ(a->heading, 360 - 2.4);
  int turning = 0;
  while (turning < 100 && a->heading != 239) {
    const double before = a->heading;
    frame();
    EXPECT_LT(a->heading, before) << "counterclockwise";
    ++turning;
  }
  EXPECT_DOUBLE_EQ(a->heading, 239);
  EXPECT_NEAR(turning, 50, 2);
}

TEST_F(HeliFloat, ALoadingTimerOfAnEndedFlightDoesNothing) {
  makeSlot(1);
  spawn("Helicopter_arrival", 900, -300, 180, Livery::Apache);
  ASSERT_GE(until([&] { return a->flightPhase == "loading"; }), 0);
  a->recycle();
  a->active = true;
  a->flightPhase = "vectors";
  hp.advance(HelicopterDeparture::loadingTime + 100);
  EXPECT_EQ(a->flightPhase, "vectors");
}

TEST_F(HeliFloat, TheFloatPlaneLandsOnTheWaterDocksLoadsRunsRotatesAndLeaves) {
  makeSlot(3);
  spawn("FloatPlane_arrival", -93, 1068, 15, Livery::FloatPlane_blue);
  a->speed = a->speedAssigned = 90;
  EXPECT_EQ(a->panelInfoParameter, "AT FLOATBASE");
  EXPECT_EQ(a->gate, 9);
  ASSERT_GE(until([&] { return visible(); }), 0);
  EXPECT_NEAR(a->posY, 720, 10);

  // The water threshold: landing roll heading 15, spray on, the landing counted.
  ASSERT_GE(until([&] { return a->flightPhase == "landing_roll"; }), 0);
  EXPECT_DOUBLE_EQ(a->heading, 15);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 40);
  EXPECT_LE(a->altitude, 0);
  EXPECT_TRUE(a->oceanSprayOn);
  EXPECT_EQ(counting->landings, 1);
  EXPECT_EQ(level->book.arrivals, 0);

  ASSERT_GE(until([&] { return a->flightPhase == "taxi_in"; }), 0);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 90);
  EXPECT_TRUE(a->oceanSprayOn);
  ASSERT_GE(until([&] { return !a->oceanSprayOn; }), 0);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 191.4);

  // The dock, reached at speed 40 facing 191.4; then it turns in place to 208.
  double speedBefore = 0, headingBefore = 0;
  ASSERT_GE(until([&] {
              if (a->flightPhase == "loading") return true;
              speedBefore = a->speed;
              headingBefore = a->heading;
              return false;
            }),
            0);
  EXPECT_NEAR(speedBefore, 40, 1);
  EXPECT_DOUBLE_EQ(headingBefore, 191.4);
  EXPECT_EQ(planName(), "FloatPlane_departure");
  EXPECT_EQ(a->panelInfoParameter, "FROM FLOATBASE");
  EXPECT_DOUBLE_EQ(a->speed, 0);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 208);
  EXPECT_EQ(level->book.arrivals, 1);
  EXPECT_TRUE(a->loadingAnimationOn);
  frames(40);
  EXPECT_DOUBLE_EQ(a->heading, 208);

  hp.advance(HelicopterDeparture::loadingTime + 100);
  EXPECT_EQ(a->flightPhase, "heli_request_departure");
  a->cleared_for_takeoff();
  ASSERT_GE(until([&] { return a->flightPhase == "float_dep"; }, 200), 0);
  EXPECT_TRUE(a->oceanSprayOn);
  EXPECT_FALSE(a->loadingAnimationOn);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 231);
  EXPECT_EQ(level->book.departures, 0);

  // Rotation when the speed passes 60, not at a point: once, with the spray off.
  double speedAtRotation = 0;
  ASSERT_GE(until([&] {
              if (a->flightPhase == "climbout") return true;
              speedAtRotation = a->speed;
              return false;
            }),
            0);
  EXPECT_LE(speedAtRotation, a->rotationSpeed);  // the frame before
  EXPECT_GT(a->speed, a->rotationSpeed);
  EXPECT_TRUE(a->rotated);
  EXPECT_FALSE(a->oceanSprayOn);
  EXPECT_DOUBLE_EQ(a->altitudeAssigned, 500);
  EXPECT_EQ(level->book.departures, 1);
  ASSERT_GE(until([&] { return !a->active; }, 24 * 200), -1);
  EXPECT_FALSE(a->active);
  EXPECT_EQ(level->book.departures, 1);
  EXPECT_EQ(counting->landings, 1);
}

// Dropped on the float base, the float plane is handed over at the water threshold in
// "landing_roll"; the threshold point fires on the next frame and counts the landing once.
TEST_F(HeliFloat, AFloatBaseDropCountsOneLandingOnTheFrameAfterTheHandOver) {
  makeSlot(3);
  a->setAircraftType(Livery::FloatPlane_red);
  a->active = true;
  place(131, 246, 15, a->arrivalSpeed, 200);
  auto change = createRoute("RunwayChange_floatBase", *a);
  ASSERT_TRUE(change);
  a->manipulateAircraft({.flightPlan = change, .flightPhase = "runway_change"});
  ASSERT_GE(until([&] { return planName() == "FloatPlane_arrival"; }, 100), 0);
  EXPECT_EQ(a->flightPhase, "landing_roll");
  EXPECT_EQ(counting->landings, 0);
  frame();
  EXPECT_EQ(counting->landings, 1);
  EXPECT_TRUE(a->oceanSprayOn);
  ASSERT_GE(until([&] { return a->flightPhase == "loading"; }), 0);
  EXPECT_EQ(counting->landings, 1);
  EXPECT_EQ(level->book.arrivals, 1);
}

}  // namespace

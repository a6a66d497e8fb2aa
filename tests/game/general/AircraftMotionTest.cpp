/*
 * Pins the arithmetic of a single frame of flight, with a counting flight plan in place of a real
 * route. moveAircraft moves along the old heading, then applies the turn, speed and altitude steps
 * and has the plan make its own test; some tests call one of those steps alone to isolate its
 * numbers. The order matters, since the move uses the heading from before the turn and the glide
 * path uses the position after the move. The arguments of fly are position, heading and its
 * assignment, speed and its assignment, then altitude.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flightPlans/Waypoint.h"
#include "game/general/AircraftFixture.h"
#include "tools/Tools.h"

namespace aircraft_test {
namespace {

using Motion = AircraftFixture;

// Speed 140 x 0.007 gives 0.98 px. The plan is asked exactly once per frame.
TEST_F(Motion, Heading90AtSpeed140Moves098PxPerFrameToTheRight) {
  fly(100, 200, 90, 90, 140, 140, 500);
  for (int i = 1; i <= 10; ++i) {
    a->moveAircraft();
    EXPECT_NEAR(a->posX, 100 + 0.98 * i, 1e-9);
    EXPECT_DOUBLE_EQ(a->posY, 200);
  }
  EXPECT_EQ(plan->checks, 10);
}

TEST_F(Motion, HeadingsMoveClockwiseFromScreenUp) {
  const struct {
    double heading, dx, dy;
  } rows[] = {{360, 0, -0.98}, {180, 0, 0.98}, {270, -0.98, 0}, {90, 0.98, 0}};
  for (const auto& r : rows) {
    fly(500, 400, r.heading, r.heading, 140, 140, 500);
    a->moveAircraft();
    // A tolerance is needed even for 0, because the sine and cosine of these angles in radians are
    // not exactly zero.
    EXPECT_NEAR(a->posX - 500, r.dx, 1e-12) << r.heading;
    EXPECT_NEAR(a->posY - 400, r.dy, 1e-12) << r.heading;
  }
}

// Turning first would already shift y by 0.98 x sin(1.2 degrees), about 0.02.
TEST_F(Motion, MovesWithTheHeadingFromBeforeThisFramesTurn) {
  fly(0, 0, 90, 180, 140, 140, 500);
  a->moveAircraft();
  EXPECT_NEAR(a->posX, 0.98, 1e-12);
  EXPECT_NEAR(a->posY, 0, 1e-12);
  EXPECT_DOUBLE_EQ(a->heading, 91.2);
}

TEST_F(Motion, PictureIsDrawnAboveTheGroundByAltitudeOfThePreviousFrame) {
  fly(100, 300, 90, 90, 0, 0, 800);
  a->flightPhase = "vectors";
  a->altitudeAssigned = 1000;
  a->moveAircraft();
  // Drawn with altitude 800, then climbed to 801.
  EXPECT_DOUBLE_EQ(a->altitude, 801);
  EXPECT_DOUBLE_EQ(a->pictureY(), 300 - 40);
  EXPECT_DOUBLE_EQ(a->body->y, 260);
  EXPECT_DOUBLE_EQ(a->shadow->x, 100 + 800 * 0.15 + 2);
  EXPECT_DOUBLE_EQ(a->shadow->y, 300 + 800 * 0.15 + 2);
}

// The snap compares raw numbers before the wrap: 359 and 360.2 both look far from 2, so they take
// whole steps although they are within 5 degrees of it across north.
TEST_F(Motion, WrapsOnceBeforeTurningThroughNorth) {
  fly(500, 400, 359, 2, 140, 140, 500);
  a->moveAircraft();
  EXPECT_NEAR(a->heading, 360.2, 1e-9);  // right turn; no wrap after the step
  a->moveAircraft();
  EXPECT_NEAR(a->heading, 1.4, 1e-9);  // 360.2 wrapped to 0.2, then turned
  a->moveAircraft();
  EXPECT_DOUBLE_EQ(a->heading, 2);  // within 5: snap
}

// 0.5 + 360 + 1.2 makes 361.7. The next call wraps that to 1.7 and adds 1.2, which gives 2.9.
TEST_F(Motion, AHeadingBelowOneGainsThreeSixtyBeforeItsTurn) {
  fly(500, 400, 0.5, 90, 140, 140, 500);
  a->headingChange();
  EXPECT_NEAR(a->heading, 361.7, 1e-9);
  a->headingChange();
  EXPECT_NEAR(a->heading, 2.9, 1e-9);
}

// The shorter way round wins, also across north: 300 to 20 is 80 degrees to the right, not 280 to
// the left. Only an exact reversal depends on which half the heading is in.
TEST_F(Motion, TurnDirectionTable) {
  const struct {
    double heading, assigned, after;
  } rows[] = {
      {10, 100, 11.2},  {100, 10, 98.8},   {180, 360, 181.2},  // reversal at 180: right
      {190, 10, 188.8},                                        // reversal above 180: left
      {90, 270, 91.2},  {270, 90, 268.8},  {300, 20, 301.2},
      {20, 300, 18.8},  {200, 350, 201.2}, {350, 200, 348.8},
  };
  for (const auto& r : rows) {
    fly(500, 400, r.heading, r.assigned, 140, 140, 500);
    a->headingChange();
    EXPECT_NEAR(a->heading, r.after, 1e-9) << r.heading << " -> " << r.assigned;
  }
}

// The window includes its edge: 85 is 5 away and snaps, 84.9 steps to 86.1. 357 to 2 does not
// snap, because the raw difference is 355.
TEST_F(Motion, SnapWidthIsFiveDegrees) {
  const struct {
    double heading, assigned, after;
  } rows[] = {{85, 90, 90}, {95, 90, 90}, {84.9, 90, 86.1}, {95.1, 90, 93.9}, {357, 2, 358.2}};
  for (const auto& r : rows) {
    fly(500, 400, r.heading, r.assigned, 140, 140, 500);
    a->headingChange();
    EXPECT_NEAR(a->heading, r.after, 1e-9) << r.heading << " -> " << r.assigned;
  }
}

TEST_F(Motion, ATurnStepWiderThanTheSnapWindowEndsOnTheAssignment) {
  // At 2000 (the shuttle's departure speed) a step is 1.2 x 2000 / 140 = 17.14 degrees.
  const double step = 1.2 * 2000 / 140;
  const struct {
    double heading, assigned, after;
  } rows[] = {
      {90, 100, 100},              // right, 10 to go: would jump to 107.1 and swing back for ever
      {100, 90, 90},               // left
      {90, 90 + step, 90 + step},  // exactly one step to go
      {90, 150, 90 + step},        // further than one step: a whole step
      {355, 8, 8},                 // right through north
      {5, 350, 350},               // left through north
  };
  // A step wider than the window is cut short when no more than a step remains, and here the
  // distance is measured across north: 355 to 8 leaves 13 degrees, 5 to 350 leaves 15, both less
  // than 17.14.
  for (const auto& r : rows) {
    fly(500, 400, r.heading, r.assigned, 2000, 2000, 500);
    a->headingChange();
    EXPECT_NEAR(a->heading, r.after, 1e-9) << r.heading << " -> " << r.assigned;
  }
  // Flown on, it settles on the assignment and stays there.
  fly(500, 400, 90, 100, 2000, 2000, 500);
  for (int i = 0; i < 20; ++i) a->headingChange();
  EXPECT_DOUBLE_EQ(a->heading, 100);
  // A step within the window is taken whole, as before.
  fly(500, 400, 90, 96, 140 * 4 / 1.2, 140 * 4 / 1.2, 500);  // a 4 degree step, 6 to go
  a->headingChange();
  EXPECT_NEAR(a->heading, 94, 1e-9);
}

// The rate scales with speed, from 1.2 at 140 in the air and from 2.4 at 40 on the ground.
// Standing still would scale the ground rate to zero, so that case uses the full 2.4 instead.
TEST_F(Motion, TurnRatesFollowSpeedAndGroundStandsStillTurnsInPlace) {
  fly(500, 400, 100, 200, 70, 70, 500);
  a->headingChange();
  EXPECT_NEAR(a->heading, 100.6, 1e-12);  // 1.2 x 70 / 140
  // The computed rate is written back to the field, so it holds the last step's value, not a
  // constant.
  EXPECT_NEAR(a->airborneTurnRate, 0.6, 1e-12);

  fly(500, 400, 100, 200, 20, 20, 0);
  a->headingChange();
  EXPECT_NEAR(a->heading, 101.2, 1e-12);  // 2.4 x 20 / 40 on the ground
  EXPECT_NEAR(a->groundTurnRate, 1.2, 1e-12);

  fly(500, 400, 100, 200, 0, 0, 0);
  a->headingChange();
  EXPECT_NEAR(a->heading, 102.4, 1e-12);  // standing still: 2.4 x ffwd

  fly(500, 400, 100, 200, 0, 0, 300);
  a->headingChange();
  EXPECT_DOUBLE_EQ(a->heading, 100);  // airborne at speed 0: no turn
}

// Glide altitude can dip below 0 near the threshold, so zero and below must both count as ground.
// Treated as airborne, the step would be only 1.2 x 40 / 140 = 0.34 degrees.
TEST_F(Motion, NegativeGlideAltitudeCountsAsGround) {
  fly(500, 400, 100, 200, 40, 40, -3);
  a->headingChange();
  EXPECT_NEAR(a->heading, 102.4, 1e-12);  // ground rate 2.4 x 40 / 40
  EXPECT_EQ(a->body->currentFrame(), 1);
  EXPECT_NEAR(a->body->rotation, 102.4, 1e-12);
}

// Two ways of drawing must not mix. While turning, frame 1, 73 or 74 is rotated by the real
// heading. Once on the assignment, a frame already drawn at that angle is used with rotation 0, or
// the heading would be applied twice.
TEST_F(Motion, BankFramesInTheAirUprightOnTheGroundPreDrawnWhenStraight) {
  fly(500, 400, 100, 200, 140, 140, 500);
  a->headingChange();
  EXPECT_EQ(a->body->currentFrame(), 74);  // right bank
  EXPECT_NEAR(a->body->rotation, 101.2, 1e-12);

  fly(500, 400, 200, 100, 140, 140, 500);
  a->headingChange();
  EXPECT_EQ(a->body->currentFrame(), 73);  // left bank
  EXPECT_NEAR(a->body->rotation, 198.8, 1e-12);

  fly(500, 400, 93.9, 100, 140, 140, 500);
  a->headingChange();  // 95.1 after the step: within 5 of the assignment, upright
  EXPECT_EQ(a->body->currentFrame(), 1);
  EXPECT_NEAR(a->body->rotation, 95.1, 1e-12);

  fly(500, 400, 100, 200, 20, 20, 0);
  a->headingChange();
  EXPECT_EQ(a->body->currentFrame(), 1);  // no bank on the ground
  EXPECT_NEAR(a->body->rotation, 101.2, 1e-12);

  fly(500, 400, 97, 100, 140, 140, 500);
  a->headingChange();  // snap: the pre-drawn frame of 100, unrotated
  EXPECT_EQ(a->body->currentFrame(), Tools::setRotation(100));
  // Pre-drawn frames are 5 degrees apart and start at 1: 100 / 5 + 1 = 21.
  EXPECT_EQ(a->body->currentFrame(), 21);
  EXPECT_DOUBLE_EQ(a->body->rotation, 0);
}

// An aircraft less than 1 below its target stays there, so code must not wait for speed to equal
// speedAssigned. 138.9 is 1.1 short, gains 0.2 once and then rests at 139.1.
TEST_F(Motion, SpeedSettlesWithinOneOfTheTarget) {
  fly(0, 0, 90, 90, 139.5, 140, 500);
  for (int i = 0; i < 5; ++i) a->speedChange();
  EXPECT_DOUBLE_EQ(a->speed, 139.5);

  fly(0, 0, 90, 90, 138.9, 140, 500);
  a->speedChange();
  EXPECT_NEAR(a->speed, 139.1, 1e-12);
  a->speedChange();
  EXPECT_NEAR(a->speed, 139.1, 1e-12);

  fly(0, 0, 90, 90, 150, 140, 500);
  a->speedChange();
  EXPECT_DOUBLE_EQ(a->speed, 149.75);
}

// 100 is 1.1 short, so 2 is added. The resulting 102 is above the target, and the same call takes
// 0.25 off again.
TEST_F(Motion, OvershootIsPulledBackInTheSameStep) {
  fly(0, 0, 90, 90, 100, 101.1, 500);
  a->acceleration = 2;
  a->deceleration = 0.25;
  a->speedChange();
  EXPECT_DOUBLE_EQ(a->speed, 101.75);
}

TEST_F(Motion, GlidePathAltitudeIsTheDistanceToTheThresholdLessTwelve) {
  for (const char* phase : {"inbound", "final_approach", "runway_change"}) {
    fly(100, 400, 90, 90, 140, 140, 800);
    a->flightPhase = phase;
    // The extra 0.98 cancels this frame's move, leaving sides of 300 and 400 and so a distance of
    // 500.
    a->threshold = std::make_shared<Waypoint>(Waypoint{400.98, 0});
    a->moveAircraft();
    // Measured from the ground position after this frame's move: (100.98, 400).
    EXPECT_NEAR(a->altitude, 500 - 12, 1e-9) << phase;
  }
  // The phase is still "runway_change" from the last pass, and altitudeChange alone does not move
  // the aircraft, so the distance is exactly 5 and the altitude 5 - 12.
  a->threshold = std::make_shared<Waypoint>(Waypoint{a->posX + 5, a->posY});
  a->altitudeChange();
  EXPECT_NEAR(a->altitude, -7, 1e-9);  // below 0 near the threshold
}

// A climb stops when less than a whole step remains, rather than overshooting: from 233.7 in steps
// of 1 it ends at 499.7 after 266 calls, and the other calls change nothing. A climbRate of 3000
// makes the step 3.
TEST_F(Motion, ClimbPhasesSettleAtMostOneStepBelowTheTarget) {
  for (const char* phase : {"go_around", "hold", "climbout", "heli_climb", "vectors"}) {
    fly(0, 0, 90, 90, 140, 140, 233.7);
    a->flightPhase = phase;
    a->altitudeAssigned = 500;
    for (int i = 0; i < 400; ++i) a->altitudeChange();
    EXPECT_NEAR(a->altitude, 499.7, 1e-9) << phase;
  }
  fly(0, 0, 90, 90, 140, 140, 800);
  a->flightPhase = "vectors";
  a->altitudeAssigned = 400;
  a->climbRate = 3000;
  a->altitudeChange();
  EXPECT_DOUBLE_EQ(a->altitude, 797);
}

// Only particular phases change altitude; an unknown or empty phase leaves it alone, even with a
// different altitude assigned.
TEST_F(Motion, OtherPhasesKeepTheirAltitude) {
  for (const char* phase : {"landing_roll", "taxi_in", "loading", "takeoff_roll", "no_such_phase", ""}) {
    fly(0, 0, 90, 90, 140, 140, 321);
    a->altitudeAssigned = 0;
    a->flightPhase = phase;
    a->altitudeChange();
    EXPECT_DOUBLE_EQ(a->altitude, 321) << phase;
  }
}

TEST_F(Motion, GivingWayFreezesEverything) {
  fly(100, 200, 90, 180, 140, 160, 500);
  // One free frame first, so that the picture and shadow have been drawn and the plan's count is 1
  // before the freeze.
  a->moveAircraft();
  double x = a->posX, h = a->heading, s = a->speed, bx = a->body->x, sx = a->shadow->x;
  a->stopForTraffic = 7;
  for (int i = 0; i < 5; ++i) a->moveAircraft();
  EXPECT_DOUBLE_EQ(a->posX, x);
  EXPECT_DOUBLE_EQ(a->heading, h);
  EXPECT_DOUBLE_EQ(a->speed, s);
  EXPECT_DOUBLE_EQ(a->body->x, bx);
  EXPECT_DOUBLE_EQ(a->shadow->x, sx);
  EXPECT_EQ(plan->checks, 1);
}

// Heading and altitude have assignments they would otherwise follow, so their standing still is
// due to exploding alone. The plan is still asked.
TEST_F(Motion, AWreckMovesAndAcceleratesButNeitherTurnsNorChangesAltitude) {
  fly(100, 200, 90, 180, 140, 160, 500);
  a->flightPhase = "vectors";
  a->altitudeAssigned = 900;
  a->exploding = true;
  a->moveAircraft();
  EXPECT_NEAR(a->posX, 100.98, 1e-12);
  EXPECT_DOUBLE_EQ(a->heading, 90);
  EXPECT_NEAR(a->speed, 140.2, 1e-12);
  EXPECT_DOUBLE_EQ(a->altitude, 500);
  EXPECT_EQ(plan->checks, 1);
}

// The running callback belongs to the plan being replaced, so moveAircraft has to hold its own
// reference until the test returns. Without it, the read through self would touch a destroyed
// plan.
TEST_F(Motion, ThePlanMayReplaceItselfDuringItsOwnTest) {
  fly(100, 200, 90, 90, 140, 140, 500);
  bool replaced = false;
  plan->onCheck = [&] {
    if (replaced) return;
    replaced = true;
    auto next = std::make_shared<CountingPlan>(*a);
    auto* self = plan.get();
    plan.reset();  // the aircraft holds the only reference now
    a->manipulateAircraft({.flightPlan = next, .flightPhase = "vectors"});
    EXPECT_EQ(self->removes, 1);  // still alive while its own test runs
  };
  a->moveAircraft();
  EXPECT_TRUE(replaced);
  EXPECT_EQ(a->flightPhase, "vectors");
}

// The descent is 5 a frame: 12, 7, 2, -3. At 2 it is still flying; the crash comes in the same
// call that takes the altitude to 0 or below.
TEST_F(Motion, AnEmergencyDescentCrashesOnTheFrameItReachesTheGround) {
  fly(100, 200, 90, 90, 140, 140, 12);
  a->flightPhase = "aboutToCrash";
  a->moveAircraft();
  EXPECT_DOUBLE_EQ(a->altitude, 7);
  a->moveAircraft();
  EXPECT_DOUBLE_EQ(a->altitude, 2);
  EXPECT_FALSE(a->exploding);
  a->moveAircraft();
  EXPECT_DOUBLE_EQ(a->altitude, -3);
  EXPECT_TRUE(a->exploding);
  EXPECT_TRUE(a->crashed);
}

}  // namespace
}  // namespace aircraft_test

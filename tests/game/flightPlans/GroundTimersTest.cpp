// The route timers (loading, turn pauses) run on while paused and act only for the same
// flight, the same plan and a running level; speeds as multiples of taxiSpeed follow
// double speed while literal speeds do not; the loading bar's placement and art.
#include <algorithm>
#include <string>

#include "flightPlans/ApronDeparture.h"
#include "flightPlans/Vectors.h"
#include "game/flightPlans/GroundFixture.h"
#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"
#include "tools/SetLoadingBarPos.h"

namespace routes_test {
namespace {

// Exercises the ground routes through timers, speeds and level events on an otherwise empty
// airport. A test places an aircraft on a route at the phase and position where that route takes
// over, then advances the clock for timer behaviour or runs frames until a point is captured. The
// outcome is read from the aircraft, the gate flags and the bookings and popups that the fixture's
// observer records. Call startShift first, because place() takes its slot from that level's pool.
class GroundTimersTest : public GroundFixture {
 protected:
  // A departure just built at its stand by the arrival's stand point.
  std::shared_ptr<Aircraft> atStand(const std::string& route, int gate, const RouteArgs& args = {}) {
    // The same coordinates serve whatever the route, airport and gate, since the tests using this
    // helper look at the loading timer and bar and not at where the aircraft stands.
    return place(route, "loading", 353, 192, 360, 0, gate, args);
  }
};

struct RequestCase {
  int airport;
  double ffwd;
  const char* route;
  int gate;
  // In milliseconds of scheduler time, and already adjusted for ffwd: the test does not divide it
  // again.
  double delay;  // loading time expected
  RouteArgs args;
};

class RequestTiming : public GroundTimersTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestTiming, FiresItsLoadingTimeAfterTheStandAndIsNotDelayedByPause) {
  const RequestCase& c = GetParam();
  startShift(c.airport, c.ffwd);
  auto a = atStand(c.route, c.gate, c.args);
  // Paused before any time passes, so the whole loading time elapses during the pause.
  level->pause();
  hp.advance(c.delay - 1);
  EXPECT_EQ(a->flightPhase, "loading");
  // Spoiled one millisecond before the timer is due, so the 100 and 1500 checked below must have
  // been written by the timer and cannot be left over from place().
  a->fuel = 40;
  a->cashBonus = 2;
  hp.advance(1);
  EXPECT_EQ(a->flightPhase, "request_taxi");
  EXPECT_EQ(a->fuel, 100);
  EXPECT_EQ(a->cashBonus, 1500);
  EXPECT_EQ(a->arrivalOrDeparture, "departure");
  EXPECT_TRUE(a->loadingAnimationOn);
}

// Double speed cuts airport 1's loading from 15000 to 5000 ms, a third and not a half, while
// airport 2 keeps 15000. The row with delay 100 shows that the route argument replaces the
// standard time.
INSTANTIATE_TEST_SUITE_P(Routes, RequestTiming,
                         ::testing::Values(RequestCase{1, 1, "Apron1_departure", 1, 15000, {}},
                                           RequestCase{1, 2, "Apron1_departure", 1, 5000, {}},
                                           RequestCase{1, 2, "Apron3_departure", 9, 5000, {}},
                                           RequestCase{2, 1, "Apron3_departure", 4, 15000, {}},
                                           RequestCase{2, 2, "Apron1_departure", 2, 15000, {}},
                                           RequestCase{3, 1, "Apron1_departure", 1, 15000, {}},
                                           RequestCase{3, 1, "Apron2_departure", 4, 100, {.delay = 100}},
                                           RequestCase{4, 1, "Apron2_departure", 3, 15000, {}},
                                           RequestCase{6, 1, "Apron1_departure", 2, 15000, {}}));

TEST_F(GroundTimersTest, TheLoadingTimerDoesNothingForAnotherFlightOrPlanOrAClosedLevel) {
  startShift(1);
  auto recycled = atStand("Apron1_departure", 1);
  auto replaced = atStand("Apron1_departure", 2);
  auto closing = atStand("Apron1_departure", 3);
  // All three timers are now a third of the way through their 15 s, so the changes below happen
  // while they are pending.
  hp.advance(5000);
  recycled->recycle();
  recycled->active = true;  // the slot flies again
  recycled->manipulateAircraft(createRoute("Runway_18_arrival", *recycled), "inbound", -300, 60, 140, 140, 90,
                               90, 800, 0);
  replaced->manipulateAircraft(
      {.flightPlan = std::make_shared<Vectors>(*replaced), .flightPhase = "vectors"});
  // Reaches 15 s for all three. The untouched aircraft, closing, is the control: its request
  // proves the timers came due while the other two flights were left alone.
  hp.advance(10000);
  EXPECT_EQ(recycled->flightPhase, "inbound");
  EXPECT_EQ(replaced->flightPhase, "vectors");
  EXPECT_EQ(closing->flightPhase, "request_taxi");

  auto late = atStand("Apron1_departure", 4);
  level->close("showProfile");
  // Longer than the 15 s loading time, so the timer would have come due after the level was
  // closed.
  hp.advance(20000);
  EXPECT_EQ(late->flightPhase, "loading");
}

TEST_F(GroundTimersTest, AirportThreeWithoutLoadingShowsNoBarAndNeverRequests) {
  startShift(3);
  // The delay of 100 ms would run out almost at once, so with loadingAnimation off the absence of
  // a request is not a matter of waiting too briefly.
  auto a =
      place("Apron1_departure", "taxi_out", 505, 193, 150, 40, 99, {.delay = 100, .loadingAnimation = false});
  EXPECT_FALSE(a->loadingBar);
  EXPECT_FALSE(a->loadingAnimationOn);
  watched = a;
  *level->ground.gateTaken(1) = *level->ground.gateTaken(2) = *level->ground.gateTaken(3) = true;
  // Tracks the lowest speed over all frames, because a turn pause sets the speed to 0 only for a
  // while and a check at the end could miss it.
  double slowest = a->speed;
  for (int i = 0; i < 360; ++i) {
    frame();
    slowest = std::min(slowest, a->speed);
  }
  EXPECT_NE(a->flightPhase, "request_taxi");
  // Gate 99 spends the gate-tested pushback points without a turn and frees nothing.
  for (const char* p : {"wpt1", "wpt2", "wpt3"})
    EXPECT_GE(captured(std::string("Apron1_departure.") + p), 0) << p;
  EXPECT_GT(slowest, 0);
  EXPECT_EQ(a->body->scaleX, 1);
  EXPECT_TRUE(*level->ground.gateTaken(1) && *level->ground.gateTaken(2) && *level->ground.gateTaken(3));
}

TEST_F(GroundTimersTest, ASecondPushbackIsRefusedAndLogged) {
  startShift(2);
  // Standing at gate 1 in the loading phase. A pushback is refused here and again in taxi_out; it
  // is accepted in between, once the 15 s of loading have led to the request.
  auto a = place("Apron1_departure", "loading", 602, 287, 90, 0, 1);
  a->pushBack();  // still loading
  EXPECT_EQ(a->flightPhase, "loading");
  EXPECT_TRUE(hp.log().contains("pushback ignored"));
  hp.advance(15000);
  a->pushBack();
  EXPECT_EQ(a->flightPhase, "taxi_out");
  // The accepted pushback mirrors the body. A second run of the same step would mirror it back to
  // 1, which makes scaleY a witness for the repeated call below.
  EXPECT_EQ(a->body->scaleY, -1);
  a->pushBack();
  EXPECT_EQ(a->body->scaleY, -1) << "not flipped back by a repeated call";
}

// A turn pause that ends while the game is paused restores the speed at once; the
// aircraft moves on only when the game resumes.
TEST_F(GroundTimersTest, ATurnPauseEndsDuringThePause) {
  startShift(3);
  auto a = place("Apron2_arrival", "taxi_in", 370, 339, 90, 40);
  watched = a;
  // With the gates free the arrival is given gate 4 and stops for its turn pause. Both conditions
  // are needed, since the gate alone does not show that the pause has begun.
  ASSERT_TRUE(runUntil([&] { return a->gate == 4 && a->speed == 0; }, 200));
  level->pause();
  // The full turn pause at ffwd 1; the pause is divided by ffwd, as the gate registry's test shows
  // with 780 ms at factor 2.
  hp.advance(1560);
  EXPECT_EQ(a->speed, a->taxiSpeed);
  double x = a->posX, y = a->posY;
  frames(10);
  EXPECT_EQ(a->posX, x);
  EXPECT_EQ(a->posY, y);
  level->unPause();
  frames(10);
  EXPECT_NE(a->posY, y);
}

struct SpeedCase {
  int airport;
  double ffwd;
  const char* route;
  double x, y, heading;  // where the apron route hands over
  // Speeds after the line-up point with an immediate clearance, then after the take-off point with
  // a normal and an immediate one.
  double lineUpImmediate, startCleared, startImmediate;
};

class RunwaySpeeds : public GroundTimersTest, public ::testing::WithParamInterface<SpeedCase> {
 protected:
  // The speed right after the capture of the route's n-th point.
  double speedAtPoint(Aircraft& a, int n) {
    // Holds the point itself, so the loop still watches the right one if the aircraft changes
    // plan. Call it before the point is captured; otherwise it returns the current speed without
    // running a frame.
    auto p = static_cast<Route&>(*a.flightPlan).waypoint(n);
    for (int i = 0; i < 2000 && p->active; ++i) frame();
    EXPECT_FALSE(p->active);
    return a.speed;
  }
};

TEST_P(RunwaySpeeds, MultiplesOfTaxiSpeedFollowDoubleSpeedLiteralsDoNot) {
  const SpeedCase& c = GetParam();
  startShift(c.airport, c.ffwd);
  // Starts at speed 0, so the clearance is what sets the aircraft moving.
  auto immediate = place(c.route, "past_hold_line", c.x, c.y, c.heading, 0);
  immediate->cleared_immediate_takeoff();
  EXPECT_DOUBLE_EQ(speedAtPoint(*immediate, 2), c.lineUpImmediate);
  EXPECT_DOUBLE_EQ(speedAtPoint(*immediate, 3), c.startImmediate);
  // Returned to the pool so that the second aircraft has the runway to itself.
  immediate->recycle();

  auto cleared = place(c.route, "past_hold_line", c.x, c.y, c.heading, 0);
  cleared->cleared_for_takeoff();
  EXPECT_DOUBLE_EQ(speedAtPoint(*cleared, 3), c.startCleared);
  EXPECT_EQ(cleared->flightPhase, "takeoff_roll");
}

// taxiSpeed is 40 at factor 1 and 65 at factor 2. Multiples of 1.75, 1.5 and 2 therefore give 70,
// 60, 80 and then 113.75, 97.5, 130. Literal speeds show as 69, 60, 80 at either factor. Airport 3
// mixes the two: a literal 69 for lining up, multiples for the roll.
INSTANTIATE_TEST_SUITE_P(
    Routes, RunwaySpeeds,
    ::testing::Values(SpeedCase{1, 1, "Runway_27L_departure", 667, 372, 360, 70, 60, 80},
                      SpeedCase{1, 2, "Runway_27L_departure", 667, 372, 360, 113.75, 97.5, 130},
                      SpeedCase{1, 2, "Runway_18_departure", 542, 220, 90, 113.75, 97.5, 130},
                      SpeedCase{2, 1, "Runway_33_departure", 614, 428, 190, 69, 60, 80},
                      SpeedCase{2, 2, "Runway_33_departure", 614, 428, 190, 69, 60, 80},
                      SpeedCase{3, 2, "Runway_27_departure", 570, 286, 150, 69, 97.5, 130},
                      SpeedCase{4, 2, "Runway_10_departure", 484, 263, 309, 69, 60, 80},
                      SpeedCase{6, 2, "Runway_27_departure", 447, 176, 360, 69, 60, 80}));

TEST_F(GroundTimersTest, AirportSixChargesTheSnowFineAtTheTakeOffPointWhateverTheInstruction) {
  startShift(6);
  // The closed runway is the ground for the fine, which is charged when point 3 is spent.
  level->ground.setRunwayClosed(34, true);
  auto a = place("Runway_34_departure", "past_hold_line", 297, 387, 250, 40);
  a->instruction = "hold_short";  // passes the line-up point, starts no roll
  watched = a;
  ASSERT_TRUE(runUntil([&] { return !static_cast<Route&>(*a->flightPlan).waypoint(3)->active; }, 600));
  EXPECT_EQ(bookingsOf("adjustment"), 1);
  ASSERT_FALSE(bookings.empty());
  EXPECT_EQ(bookings.back().amount, -10000);
  EXPECT_EQ(a->flightPhase, "past_hold_line") << "no roll started without a take-off clearance";
  // The roll point raises the target all the same: it lifts off in the same phase.
  ASSERT_TRUE(runUntil([&] { return a->rotated; }, 1500));
  EXPECT_EQ(bookingsOf("departure"), 1);
}

// Replaces the level's own counter without calling it, so the test sees the bare number of calls.
class CountingLevel3 : public Level3 {
 public:
  using Level3::Level3;
  void departureCounter() override { ++counted; }
  int counted = 0;
};

TEST_F(GroundTimersTest, AirportThreeCountsEachLiftOffOnceForTheLevel) {
  // Set before the level is constructed, the order startShift follows for the levels it builds
  // itself.
  main->level = 3;
  auto l = std::make_shared<CountingLevel3>(*main);
  startShift(3, 1, l);
  // Standing on runway 03 inside its entry point's box, moved only by a clearance.
  auto a = place("Runway_03_departure", "past_hold_line", 317, 379, 30, 0);
  watched = a;
  // Two seconds of frames inside the entry point's box, to show that lying on the point does not
  // start the aircraft.
  frames(48);
  EXPECT_EQ(a->speed, 0);
  a->cleared_for_takeoff();
  // Runs until the aircraft has left the world, so a second count anywhere in the climb would be
  // noticed.
  ASSERT_TRUE(runUntil([&] { return !a->active; }, 3000));
  EXPECT_EQ(l->counted, 1);
  EXPECT_EQ(bookingsOf("departure"), 1);
}

TEST_F(GroundTimersTest, TheLoadingBarSitsAtItsGatesPositionAndStartsTwoThirdsFullAtDoubleSpeed) {
  startShift(1, 2);
  auto a = atStand("Apron2_departure", 6);
  ASSERT_TRUE(a->loadingBar);
  EXPECT_EQ(a->loadingBar->x, 665);
  EXPECT_EQ(a->loadingBar->y, 483);
  EXPECT_EQ(a->loadingBar->scaleX, 1.5);
  // 240 of the 360 frames are already behind it, two thirds, matching the loading time that drops
  // from 15 s to 5 s. The remaining 119 frames take just under 5 s at 24 frames a second.
  EXPECT_EQ(a->loadingBar->currentFrame(), 241);
  hp.advance(5000);
  EXPECT_EQ(a->loadingBar->currentFrame(), 360);
}

TEST(SetLoadingBarPosTest, TableByAirportAndGateAndUnlistedGatesKeepThePosition) {
  platform::HeadlessPlatform hp;
  Aircraft a(hp.platform());
  struct Row {
    int airport, gate;
    double x, y;
  };
  // The order of the rows matters: the last one leaves 349, 292 on the aircraft, and the misses
  // further down must find exactly that position unchanged.
  for (const Row& r : {Row{1, 0, 487, 193}, Row{1, 11, 716, 421}, Row{2, 4, 542, 199}, Row{3, 9, 247, 124},
                       Row{4, 4, 474, 415}, Row{5, 11, 516, 709}, Row{6, 1, 349, 292}}) {
    a.gate = r.gate;
    EXPECT_TRUE(SetLoadingBarPos::setParams(a, r.airport));
    EXPECT_EQ(a.loadingBarPosX, r.x);
    EXPECT_EQ(a.loadingBarPosY, r.y);
  }
  // Gate 10 at airport 2 (and a challenge's 99) keep the previous bar's position.
  for (auto [airport, gate] : {std::pair{2, 10}, std::pair{3, 99}, std::pair{7, 1}}) {
    a.gate = gate;
    EXPECT_FALSE(SetLoadingBarPos::setParams(a, airport));
    EXPECT_EQ(a.loadingBarPosX, 349);
    EXPECT_EQ(a.loadingBarPosY, 292);
  }
}

TEST(LoadingBarArtTest, ThreeHundredSixtyFramesFromEmptyToFullOfOneStrip) {
  platform::Catalog catalog;
  catalog.loadFile(std::string(ATC_ASSET_DIR) + "/catalog.json");  // other areas' faults aside
  const platform::AssetInfo* bar = catalog.find("LoadingBar");
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->frameCount(), 360);
  ASSERT_EQ(bar->images.size(), 1u);
  // A window of fixed width slides from the empty half of the strip to the full half.
  double lastX = bar->frames[0].src.x + 1;
  for (const auto& f : bar->frames) {
    EXPECT_EQ(f.image, 0);
    EXPECT_LT(f.src.x, lastX);
    EXPECT_EQ(f.src.w, bar->frames[0].src.w);
    lastX = f.src.x;
  }
  EXPECT_EQ(bar->frames.back().src.x, 0);
  // The window starts exactly one window width into the strip and ends at 0, so over the 360
  // frames it travels its own width.
  EXPECT_EQ(bar->frames.front().src.x, bar->frames.front().src.w);
}

}  // namespace
}  // namespace routes_test

namespace routes_test {
namespace {

using GroundEdges = GroundTimersTest;

// Rotation needs a speed strictly above the rotation speed; the world box keeps its borders.
TEST_F(GroundEdges, RotationIsStrictAndTheWorldBoxIncludesItsBorders) {
  startShift(2);
  auto a = place("Runway_09_departure", "takeoff_roll", 700, 101, 90, 0);
  // Speed and assigned speed are set together, so the aircraft stays exactly at the threshold
  // instead of drifting across it during the five frames.
  a->manipulateAircraft({.speed = a->rotationSpeed, .speedAssigned = a->rotationSpeed});
  frames(5);
  EXPECT_FALSE(a->rotated);
  EXPECT_EQ(bookingsOf("departure"), 0);
  a->manipulateAircraft({.speed = a->rotationSpeed + 0.01, .speedAssigned = a->rotationSpeed + 0.01});
  frame();
  EXPECT_TRUE(a->rotated);
  EXPECT_EQ(a->flightPhase, "climbout");
  frames(24);
  EXPECT_EQ(bookingsOf("departure"), 1) << "once per flight";

  // Standing on the border: still in the world; a step beyond it: back to the pool.
  a->manipulateAircraft({.posX = 1324, .posY = 101, .speed = 0, .speedAssigned = 0});
  frame();
  EXPECT_TRUE(a->active);
  a->manipulateAircraft({.posX = 1324.01});
  frame();
  EXPECT_FALSE(a->active);
}

TEST_F(GroundEdges, TheTaxiInHintShowsOnceForANewHire) {
  startShift(1);
  // The hint depends on the rank, so the test first makes sure that the fixture's profile is a new
  // hire.
  ASSERT_EQ(main->currentProfile.Rank(), "Nervous New Hire");
  place("Apron1_arrival", "taxi_in", 330, 308, 360, 40);
  runUntil([&] { return !popups.empty(); }, 300);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0],
            "\nThe aircraft will taxi to the nearest parking gate.  It will avoid collisions by itself "
            "during taxi.");
  EXPECT_TRUE(main->tutorialSeen.taxiIn);
  auto second = place("Apron2_arrival", "taxi_in", 589, 560, 360, 40);
  // place() starts the aircraft with gate 0, so a nonzero gate means it has passed its gate check,
  // late enough for the hint to have reappeared.
  ASSERT_TRUE(runUntil([&] { return second->gate != 0; }, 300));
  // The hint again no more (a new hire's coaching on the first arrival may follow).
  EXPECT_EQ(std::count(popups.begin(), popups.end(), popups[0]), 1);
}

TEST_F(GroundEdges, AirportThreeGateTwoIsRefuelledAtItsLaneTurnAndAgainAtTheStand) {
  startShift(3);
  *level->ground.gateTaken(1) = true;
  auto a = place("Apron1_arrival", "taxi_in", 495, 150, 150, 40);
  watched = a;
  ASSERT_TRUE(runUntil([&] { return a->gate == 2; }, 200));
  // Lowered here and again after the lane turn, so each reading of 100 needs a refuelling of its
  // own.
  a->fuel = 50;
  ASSERT_TRUE(runUntil([&] { return a->speed == 0; }, 400));
  EXPECT_EQ(a->fuel, 100) << "at the lane turn";
  a->fuel = 50;
  ASSERT_TRUE(runUntil([&] { return a->flightPhase == "loading"; }, 600));
  EXPECT_EQ(a->fuel, 100);
  // The tight tolerance checks that the aircraft ends on the stand itself, not merely within 10 px
  // of it as a capture box would allow.
  EXPECT_NEAR(a->posX, 566, 0.6);
  EXPECT_NEAR(a->posY, 209, 0.6);
}

}  // namespace
}  // namespace routes_test

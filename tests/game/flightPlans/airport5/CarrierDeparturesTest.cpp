// Airport 5's deck departures: the route built on the spot (the slot's first call, the taxi
// request), the pushback forward, the hold line, the catapults with their line-up stop,
// creep and shot, the lift-off booking, the freed spots and the departure lifts they start.
#include <string>
#include <vector>

#include "game/flightPlans/airport5/CarrierFixture.h"

namespace routes_test {
namespace {

// Drives carrier departures from their deck spot to the climb-out, and checks the route points,
// radio calls, money and spot flags on the way. A row of spots() describes one gate, and
// standing() turns it into an aircraft waiting for taxi. The launch tests step the simulation
// through a predicate that both records what happened and gives the clearances, so the order of
// its checks matters. The gate flags on level->ground are shared by the aircraft that free them
// and the lifts that take them again, and the probe counts the lift starts. startCarriers() must
// run before an aircraft is placed.
struct Spot {
  int gate;
  const char* taxi;
  const char* catapult;
  double x, y, heading;  // where the opening departure stands
  // Capture names in the order flown, without the route prefix; the launch test puts the taxi
  // route's name before each.
  std::vector<std::string> taxiPoints;
  // Expected twice: as the aircraft's panel parameter and as the runway part of its taxi call.
  const char* panelText;
};

const std::vector<Spot>& spots() {
  static const std::vector<Spot> all = {
      {6,
       "Apron1_departureORIG",
       "Runway_29_departureORIG",
       322,
       90,
       195,
       {"gate6turn", "holdLine", "catapultEntry"},
       "286"},
      {7,
       "Apron1_departure",
       "Runway_29_departure",
       348,
       98,
       195,
       {"gate7turn", "gateRelease", "turn", "holdLine", "catapultEntry"},
       "286"},
      {8, "Apron2_departure", "Runway_30_departure", 514, 449, 148, {"holdLine", "catapultEntry"}, "295"},
  };
  return all;
}

class CarrierDepartureTest : public CarrierFixture {
 protected:
  // The flag goes on each inactive slot because deck() picks the slot itself, and it must be set
  // before deck() builds the route, which uses it up: it reads false afterwards.
  std::shared_ptr<Aircraft> standing(const Spot& s, bool firstCall = true) {
    // The slot's first carrier departure makes no call: the opening traffic already used
    // the first slots, so take a slot that never carried one.
    for (auto& a : level->pool.aircraft)
      if (!a->active) a->firstCall = firstCall;
    return deck(s.taxi, "request_taxi", s.x, s.y, s.heading, 0, s.gate);
  }
  // gateTaken() gives a pointer to the live flag, so this reads the state at the moment of the
  // call. The gate must be one that has a flag, since the pointer is not checked.
  bool spotTaken(int gate) { return *level->ground.gateTaken(gate); }
};

TEST_F(CarrierDepartureTest, TheRouteIsBuiltOnTheSpotAndAsksForTaxiUnlessItIsTheSlotsFirst) {
  startCarriers();
  for (const Spot& s : spots()) {
    for (bool firstCall : {true, false}) {
      SCOPED_TRACE(std::string(s.taxi) + (firstCall ? " first call" : " later call"));
      readBacks.clear();
      auto a = level->pool.firstFree();
      // The free slot gets a fuel and a bonus that differ from the expected 100 and 1500, so
      // values merely left over from its last use would fail the checks below.
      a->cashBonus = 300;
      a->fuel = 20;
      a = standing(s, firstCall);
      EXPECT_EQ(a->panelInfoParameter, s.panelText);
      EXPECT_EQ(a->fuel, 100);
      EXPECT_EQ(a->cashBonus, 1500);
      EXPECT_FALSE(a->firstCall);
      if (firstCall) {
        EXPECT_TRUE(readBacks.empty());
        EXPECT_EQ(a->arrivalOrDeparture, "arrival");
      } else {
        EXPECT_EQ(readBacks, std::vector<std::string>{std::string("request_taxi ") + s.panelText});
        EXPECT_EQ(a->arrivalOrDeparture, "departure");
      }
      auto& route = static_cast<Route&>(*a->flightPlan);
      if (s.gate != 8) {
        EXPECT_FALSE(route.waypoint(1)->active) << "the spot turns stay dark on the lift";
        EXPECT_FALSE(route.waypoint(2)->active);
      }
      // Hands the slot back so that the next pass again starts from a free one.
      a->recycle();
    }
  }
}

TEST_F(CarrierDepartureTest, ThePushbackRollsForwardFromRequestTaxiOnly) {
  startCarriers();
  const Spot& s = spots()[0];
  auto a = standing(s);
  // standing() leaves the aircraft in request_taxi, so the phase is set back to loading to reach
  // the refused case first.
  a->manipulateAircraft({.flightPhase = "loading"});
  a->pushBack();
  EXPECT_EQ(a->flightPhase, "loading") << "on the lift nothing moves";
  EXPECT_EQ(a->speed, 0);
  EXPECT_TRUE(hp.platform().log.contains("pushback ignored"));

  a->manipulateAircraft({.flightPhase = "request_taxi"});
  // Emptied so that the list compared below holds the pushback's answer alone. The fixture joins
  // key and runway with a space, which is why the expected text ends in one.
  readBacks.clear();
  a->pushBack();
  EXPECT_EQ(a->flightPhase, "taxi_out");
  EXPECT_EQ(a->speed, 40);
  EXPECT_EQ(a->speedAssigned, 40);
  EXPECT_EQ(a->altitudeAssigned, 500);
  EXPECT_EQ(a->heading, s.heading) << "forward, on its parked heading";
  auto& route = static_cast<Route&>(*a->flightPlan);
  EXPECT_TRUE(route.waypoint(1)->active);
  EXPECT_TRUE(route.waypoint(2)->active);
  EXPECT_EQ(readBacks, std::vector<std::string>{"roger "});
}

// The order is tied to the name table in walkName(), which is indexed by the enumerator's value.
enum class Clearance { Early, AtTheHoldLine, LineUpFirst };

struct Walk {
  Spot spot;
  Clearance clearance;
};

class CarrierLaunch : public CarrierDepartureTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(CarrierLaunch, TaxisToTheCatapultIsShotOffBookedAtLiftOffAndLeaves) {
  const Spot& s = GetParam().spot;
  const Clearance c = GetParam().clearance;
  startCarriers();
  // The other spots of the deck stay taken, so no lift starts but ship 2's.
  *level->ground.gateTaken(6) = *level->ground.gateTaken(7) = *level->ground.gateTaken(8) = true;
  watched = standing(s);
  watched->pushBack();
  if (c == Clearance::Early) watched->cleared_for_takeoff();

  bool stoppedAtHoldLine = false, stoppedAtLineUp = false, wasRolling = false;
  bool spotFreeBeforeLiftOff = false, liftBeforeLiftOff = false;
  double cashAtLiftOff = -1;
  // The predicate acts as the controller: it clears the aircraft at the poll where it sees it
  // standing, then records the state. It ends when the aircraft has left and its slot is inactive.
  ASSERT_TRUE(runUntil(
      [&] {
        const std::string p = plan(*watched);
        // Speed 0 alone would not prove a stop at the line, so the phase, the route and the
        // recorded capture of holdLine must agree as well.
        if (watched->speed == 0 && watched->flightPhase == "taxi_out" && p == s.taxi &&
            captured(std::string(s.taxi) + ".holdLine") >= 0) {
          stoppedAtHoldLine = true;
          if (c == Clearance::AtTheHoldLine) watched->cleared_for_takeoff();
          if (c == Clearance::LineUpFirst) watched->line_up();
        }
        // The clearance is given here in each variant, so an unexpected stop at the line-up point
        // still lets the run finish and shows up in the stoppedAtLineUp check instead of as a
        // timeout.
        if (watched->speed == 0 && watched->flightPhase == "past_hold_line") {
          stoppedAtLineUp = true;
          watched->cleared_for_takeoff();
        }
        wasRolling = wasRolling || watched->flightPhase == "takeoff_roll";
        // The -1 means that lift-off has not been seen. The bonus is stored before the block below
        // is tested, so the poll that first sees the rotation no longer counts as before lift-off;
        // gate 6, freed at that moment, depends on this order.
        if (watched->rotated && cashAtLiftOff < 0) cashAtLiftOff = watched->cashBonus;
        if (cashAtLiftOff < 0) {
          spotFreeBeforeLiftOff = spotFreeBeforeLiftOff || !spotTaken(s.gate);
          liftBeforeLiftOff = liftBeforeLiftOff || probe->count("departureElevator 2") > 0;
        }
        return !watched->active;
      },
      4000));

  // The whole sequence is compared, so a missed, repeated or misplaced capture fails. Gate 8 gives
  // 2 taxi points and 5 catapult points, 7 in all; gate 7 gives 5 + 5 = 10.
  std::vector<std::string> expected;
  for (const auto& p : s.taxiPoints) expected.push_back(std::string(s.taxi) + "." + p);
  for (const char* p : {"lineUpTurn", "lineUpStop", "creep", "shot", "run"})
    expected.push_back(std::string(s.catapult) + "." + p);
  EXPECT_EQ(captures, expected);
  EXPECT_EQ(stoppedAtHoldLine, c != Clearance::Early) << "the hold line stops it under \"hold_short\"";
  EXPECT_EQ(stoppedAtLineUp, c == Clearance::LineUpFirst)
      << "the line-up stop holds it under \"line_up\" only";
  EXPECT_TRUE(wasRolling);
  ASSERT_EQ(bookings.size(), 1u);
  EXPECT_EQ(bookings[0].kind, "departure");
  EXPECT_EQ(bookings[0].amount, cashAtLiftOff);
  // Gate 7 is freed on its taxi path and gate 8 at its hold line, gate 6 at lift-off.
  EXPECT_EQ(spotFreeBeforeLiftOff, s.gate != 6);
  // Ship 1's spot stays free (the other is taken); ship 2's lift takes its spot again.
  EXPECT_EQ(spotTaken(s.gate), s.gate == 8);
  EXPECT_EQ(probe->count("departureElevator 1"), 0) << "the other ship-1 spot is still taken";
  EXPECT_EQ(probe->count("departureElevator 2"), s.gate == 8 ? 1 : 0);
  EXPECT_EQ(liftBeforeLiftOff, s.gate == 8) << "ship 2's lift starts at the catapult shot";
  EXPECT_EQ(watched->altitudeAssigned, s.gate == 8 ? 383 : 500);
  EXPECT_EQ(watched->flightPhase, "climbout");
}

// Crosses the 3 spots with the 3 clearances, which makes 9 launches.
std::vector<Walk> walks() {
  std::vector<Walk> out;
  for (const Spot& s : spots())
    for (Clearance c : {Clearance::Early, Clearance::AtTheHoldLine, Clearance::LineUpFirst})
      out.push_back({s, c});
  return out;
}

// Googletest needs a distinct name for each case, made of letters, digits and underscores; gate
// and clearance together give that, as in gate8_linedUpFirst.
std::string walkName(const ::testing::TestParamInfo<Walk>& info) {
  static const char* const when[] = {"clearedEarly", "clearedAtTheHoldLine", "linedUpFirst"};
  return "gate" + std::to_string(info.param.spot.gate) + "_" + when[static_cast<int>(info.param.clearance)];
}

INSTANTIATE_TEST_SUITE_P(Spots, CarrierLaunch, ::testing::ValuesIn(walks()), walkName);

// Ship 1's departure lift waits for both of its spots, whichever is freed second.
class ShipOneLift : public CarrierDepartureTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShipOneLift, StartsWhenTheSecondSpotIsFreed) {
  const bool gate7first = GetParam();
  startCarriers();
  *level->ground.gateTaken(6) = *level->ground.gateTaken(7) = true;
  auto six = standing(spots()[0]);
  auto seven = standing(spots()[1]);
  // Only the first aircraft is released to begin with. The second stands on its spot meanwhile, so
  // the zero count after the first spot is freed shows that one free spot does not start the lift.
  auto first = gate7first ? seven : six;
  auto second = gate7first ? six : seven;
  first->pushBack();
  first->cleared_for_takeoff();
  ASSERT_TRUE(runUntil([&] { return !spotTaken(first->gate); }, 3000));
  EXPECT_EQ(probe->count("departureElevator 1"), 0);
  second->pushBack();
  second->cleared_for_takeoff();
  ASSERT_TRUE(runUntil([&] { return probe->count("departureElevator 1") > 0; }, 3000));
  EXPECT_EQ(probe->count("departureElevator 1"), 1);
  EXPECT_TRUE(*level->ground.gateTaken(6) && *level->ground.gateTaken(7))
      << "the lift takes both spots again";
  if (gate7first)
    EXPECT_TRUE(second->rotated) << "gate 6 frees its spot at lift-off";
  else
    EXPECT_FALSE(second->rotated) << "gate 7 frees its spot on its taxi path";
}

INSTANTIATE_TEST_SUITE_P(Orders, ShipOneLift, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "gate7First" : "gate6First"; });

// An uncleared aircraft at the shot point creeps on, speeds up at the run point without a
// take-off roll, and still lifts off, books and climbs; ship 2's lift starts all the same.
TEST_F(CarrierDepartureTest, AnUnclearedShotCreepsOnAndStillLiftsOff) {
  startCarriers();
  struct Row {
    const char* catapult;
    double x, y, heading;
    int lifts;
  };
  // Each row starts beyond the hold line at speed 40, already on the catapult route, and no
  // clearance is given, so the instruction is still hold_short at the shot point.
  for (const Row& r :
       {Row{"Runway_29_departureORIG", 315, 155, 197, 0}, Row{"Runway_29_departure", 410, 231, 192, 0},
        Row{"Runway_30_departure", 528, 466, 148, 1}}) {
    SCOPED_TRACE(r.catapult);
    bookings.clear();
    // The probe counts over the whole shift, so it is emptied for each row; otherwise a lift start
    // from one row would count in the next.
    probe->hooks.clear();
    *level->ground.gateTaken(6) = *level->ground.gateTaken(7) = true;
    watched = deck(r.catapult, "past_hold_line", r.x, r.y, r.heading, 40, 7);
    ASSERT_EQ(watched->instruction, "hold_short");
    bool rolled = false, crept = false;
    ASSERT_TRUE(runUntil(
        [&] {
          rolled = rolled || watched->flightPhase == "takeoff_roll";
          crept = crept || watched->speed == 10;
          return watched->rotated;
        },
        2000));
    EXPECT_TRUE(crept);
    EXPECT_FALSE(rolled);
    EXPECT_EQ(watched->flightPhase, "climbout");
    EXPECT_EQ(watched->speedAssigned, watched->departureSpeed);
    EXPECT_EQ(bookingsOf("departure"), 1);
    EXPECT_EQ(probe->count("departureElevator 2"), r.lifts);
    // The loop above stops at the rotation, not at the departure's end, so the aircraft is still
    // flying and its slot has to be returned here.
    watched->recycle();
  }
}

}  // namespace
}  // namespace routes_test

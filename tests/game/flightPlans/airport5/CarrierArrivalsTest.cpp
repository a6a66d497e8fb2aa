// Airport 5's carrier arrivals and deck taxi-ins: the catch on a green deck, the splash on a
// red one, the lift spots with ship 1's pairing, the waiting slot and its wake.
#include <string>
#include <vector>

#include "flightPlans/ApronArrival.h"
#include "flightPlans/airport5/DeckTaxiIn.h"
#include "game/flightPlans/airport5/CarrierFixture.h"
#include "general/Livery.h"

namespace routes_test {
namespace {

// Flies aircraft onto airport 5's two carriers and follows them from the approach to the lift
// spot, or into the sea when the deck is red. The Ship table feeds the full arrivals, which
// compare the captured waypoints, bookings and level hooks with exact lists. The CarrierDeck tests
// mostly skip the approach and put an aircraft at the taxi-in point, to study how gates, lift
// lists and holding slots work together. Each test calls startCarriers() before it places an
// aircraft, and a waiting aircraft moves on once its gate is free and its slot is woken, in that
// order.
struct Ship {
  int ship;
  const char* arrival;
  const char* deckRoute;
  std::vector<std::string> approach;    // the arrival's points up to the lights, in order
  std::vector<std::string> deckPoints;  // a lone aircraft's points on the deck route
  double spotX, spotY, spotHeading;
  int gate;
  double taxiInHeading;
};

const std::vector<Ship>& ships() {
  // Points stand in the order they are passed. A lone aircraft on ship 1 runs over the gate 2 spot
  // to reach gate 1, so both spots appear in its deck points although it parks at the second.
  static const std::vector<Ship> all = {
      {1,
       "Runway_28_arrival",
       "Apron1_arrival",
       {"entry", "turn", "final", "touchdown", "lights"},
       {"gateCheck", "gate2spot", "gate1spot"},
       506,
       146,
       196,
       1,
       63},
      {2,
       "Runway_29_arrival",
       "Apron2_arrival",
       {"entry", "firstTurn", "secondTurn", "final", "touchdown", "lights"},
       {"gateCheck", "gate3spot"},
       365,
       498,
       150,
       3,
       330},
  };
  return all;
}

class CarrierArrivals : public CarrierFixture, public ::testing::WithParamInterface<Ship> {};

TEST_P(CarrierArrivals, AGreenDeckCatchesBooksAndParksOnTheLift) {
  const Ship& s = GetParam();
  startCarriers();
  watched = inbound(s.ship);
  ASSERT_TRUE(watched);
  double touchdownSpeed = -1;
  bool handedOver = false;
  // The predicate also samples the flight while it runs. The -1 in touchdownSpeed and the
  // handedOver flag make each sample happen once, at the first look after the change, before later
  // steps alter speed or heading.
  ASSERT_TRUE(runUntil(
      [&] {
        if (touchdownSpeed < 0 && watched->flightPhase == "landing_roll") touchdownSpeed = watched->speed;
        if (!handedOver && plan(*watched) == s.deckRoute) {
          handedOver = true;
          EXPECT_EQ(watched->flightPhase, "taxi_in");
          EXPECT_EQ(watched->speedAssigned, 40);
          EXPECT_EQ(watched->headingAssigned, s.taxiInHeading);
          EXPECT_EQ(bookingsOf("arrival"), 1) << "booked before the hand-over";
        }
        return watched->flightPhase == "loading";
      },
      8000));
  EXPECT_EQ(watched->panelInfoParameter, s.ship == 1 ? "278" : "293");
  EXPECT_EQ(touchdownSpeed, watched->arrivalSpeed) << "the touchdown keeps the approach speed";

  // Equality with the whole list also rules out extra points, such as the splash point on a green
  // deck. Ship 2 passes its six approach points, then arrest and taxiIn, and then gateCheck and
  // gate3spot on the deck route.
  std::vector<std::string> expected;
  for (const auto& p : s.approach) expected.push_back(std::string(s.arrival) + "." + p);
  expected.push_back(std::string(s.arrival) + ".arrest");
  expected.push_back(std::string(s.arrival) + ".taxiIn");
  for (const auto& p : s.deckPoints) expected.push_back(std::string(s.deckRoute) + "." + p);
  EXPECT_EQ(captures, expected);

  ASSERT_EQ(bookings.size(), 1u);
  EXPECT_EQ(bookings[0].kind, "arrival");
  EXPECT_EQ(bookings[0].amount, 1500);
  // Ship 1's list ends with the cable, because a lone aircraft at gate 1 does not start the lift.
  std::vector<std::string> hooks = {s.ship == 1 ? "toggleLargeShipLights" : "toggleSmallShipLights",
                                    "arrestorCable " + std::to_string(s.ship)};
  if (s.ship == 2) hooks.push_back("arrivalElevator 2");  // its one spot starts the lift
  EXPECT_EQ(probe->hooks, hooks);

  // Parked on its spot: gate taken, listed for the lift with its flight, refuelled, and
  // still stopped once its turn pauses have run out.
  EXPECT_EQ(watched->gate, s.gate);
  EXPECT_TRUE(*level->ground.gateTaken(s.gate));
  const auto& list = s.ship == 1 ? probe->carriers().array_aircraftCarrier1_arrivalElevator
                                 : probe->carriers().array_aircraftCarrier2_arrivalElevator;
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].aircraft, watched);
  // The flight number matters beside the pointer, since the pool uses the same aircraft object
  // again for later flights.
  EXPECT_EQ((*list)[0].flight, watched->flightNumber());
  EXPECT_EQ(watched->fuel, 100);
  EXPECT_NEAR(watched->posX, s.spotX, 10);
  EXPECT_NEAR(watched->posY, s.spotY, 10);
  // After the 1560 ms turn pause, before ship 2's lift rolls its aircraft off (2 s).
  frames(43);
  EXPECT_EQ(watched->speed, 0);
  EXPECT_EQ(watched->speedAssigned, 0);
  EXPECT_EQ(watched->headingAssigned, s.spotHeading);
  EXPECT_EQ(static_cast<airport5::DeckTaxiIn&>(*watched->flightPlan).taxiSpeed, 0);
}

TEST_P(CarrierArrivals, ARedDeckCatchesNothingAndTheAircraftSplashesOffTheBow) {
  const Ship& s = GetParam();
  startCarriers();
  // The deck turns red before the aircraft is created, so the whole approach is flown against red
  // lights.
  setLights(s.ship, false);
  watched = inbound(s.ship);
  ASSERT_TRUE(watched);
  // Starts far above any speed, so if the landing roll were never seen, the comparison with the
  // arrival speed below would fail rather than pass unnoticed.
  double lowest = 1e9;
  ASSERT_TRUE(runUntil(
      [&] {
        if (watched->flightPhase == "landing_roll") lowest = std::min(lowest, watched->speed);
        return !watched->active;
      },
      8000));
  // The list stops at the lights point: no arrest and no taxiIn, hence no hand-over to the deck
  // route.
  std::vector<std::string> expected;
  for (const auto& p : s.approach) expected.push_back(std::string(s.arrival) + "." + p);
  EXPECT_EQ(captures, expected) << "the deck points went dark";
  // The splash point caught it (and returned it to the pool, away from the point).
  auto& route = static_cast<Route&>(*watched->flightPlan);
  EXPECT_FALSE(route.waypoint("splash")->active);
  EXPECT_EQ(route.routeName(), s.arrival);
  // The lowest speed seen in the roll equals the arrival speed, so nothing braked the aircraft on
  // the deck.
  EXPECT_EQ(lowest, watched->arrivalSpeed) << "it rolls off at its touchdown speed";
  ASSERT_EQ(bookings.size(), 1u);
  EXPECT_EQ(bookings[0].kind, "crash");
  EXPECT_EQ(level->book.arrivals, 0);
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(probe->hooks, std::vector<std::string>{"splash " + std::to_string(s.ship)});
  EXPECT_FALSE(lightsGreen(s.ship));
}

INSTANTIATE_TEST_SUITE_P(Ships, CarrierArrivals, ::testing::ValuesIn(ships()),
                         [](const auto& info) { return "ship" + std::to_string(info.param.ship); });

class CarrierDeck : public CarrierFixture {
 protected:
  // An aircraft handed to the deck taxi-in route at the taxi-in point, as a catch does.
  std::shared_ptr<Aircraft> caught(int ship) {
    auto a = ship == 1 ? deck("Apron1_arrival", "taxi_in", 377, 190, 278.4, 40)
                       : deck("Apron2_arrival", "taxi_in", 400, 549, 67.4, 40);
    // Repeats the turn that a catch orders at the hand-over: the aircraft still points along the
    // deck but is told to steer for 63 or 330, the headings in the Ship table.
    a->manipulateAircraft({.headingAssigned = ship == 1 ? 63 : 330});
    return a;
  }
  std::shared_ptr<Aircraft> parked(int ship) {
    auto a = caught(ship);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. On
    // a timeout the aircraft is still returned and the caller's own checks go on.
    EXPECT_TRUE(runUntil([&] { return a->flightPhase == "loading"; }, 2000));
    return a;
  }
};

TEST_F(CarrierDeck, ShipOneLowersItsArrivalsInPairs) {
  startCarriers();
  auto first = parked(1);
  EXPECT_EQ(first->gate, 1);
  EXPECT_NEAR(first->posX, 506, 10);
  EXPECT_NEAR(first->posY, 146, 10);
  // Twenty seconds at 24 frames a second, to tell waiting for a partner from a lift that is merely
  // slow to start.
  frames(24 * 20);
  EXPECT_EQ(first->flightPhase, "loading") << "a lone gate-1 aircraft waits on its spot";
  EXPECT_EQ(first->speed, 0);
  EXPECT_EQ(probe->count("arrivalElevator 1"), 0);

  // Gate 1 is still held by the first aircraft, so the second gets gate 2 and completes the pair.
  auto second = parked(1);
  EXPECT_EQ(second->gate, 2);
  EXPECT_NEAR(second->posX, 479, 10);
  EXPECT_NEAR(second->posY, 130, 10);
  EXPECT_EQ(probe->count("arrivalElevator 1"), 1) << "the gate-2 aircraft starts the lift";
  const auto& list = *probe->carriers().array_aircraftCarrier1_arrivalElevator;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].aircraft, first);
  EXPECT_EQ(list[1].aircraft, second);
  EXPECT_TRUE(*level->ground.gateTaken(1));
  EXPECT_TRUE(*level->ground.gateTaken(2));
}

struct Waiter {
  int ship;
  std::vector<int> gates;
  int slot;
  double checkX, checkY;
  int firstGate;  // the spot the woken waiter takes
};

class CarrierWaiter : public CarrierDeck, public ::testing::WithParamInterface<Waiter> {};

TEST_P(CarrierWaiter, AFullShipHoldsTheArrivalAtTheGateCheckUntilTheLiftCallsItIn) {
  const Waiter& w = GetParam();
  startCarriers();
  // Marking the gates taken is enough to make the ship full; no aircraft need stand on them.
  for (int g : w.gates) *level->ground.gateTaken(g) = true;
  auto a = caught(w.ship);
  // A reference to the slot itself, so the later check sees that waking has emptied it.
  auto& held = *level->ground.holdingSlot(w.slot);
  ASSERT_TRUE(runUntil([&] { return held == a; }, 2000));
  frames(24 * 5);
  EXPECT_EQ(a->speed, 0);
  EXPECT_EQ(a->flightPhase, "taxi_in");
  EXPECT_NEAR(a->posX, w.checkX, 10);
  EXPECT_NEAR(a->posY, w.checkY, 10);
  EXPECT_EQ(bookingsOf("arrival"), 0) << "the carrier arrival books, not the deck";

  // The lift's end frees its spots and wakes the slot.
  for (int g : w.gates) *level->ground.gateTaken(g) = false;
  ApronArrival::wake(level->ground, w.slot);
  EXPECT_EQ(a->gate, w.firstGate);
  EXPECT_TRUE(*level->ground.gateTaken(w.firstGate));
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(a->speed, 40);
  EXPECT_TRUE(runUntil([&] { return a->flightPhase == "loading"; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(Ships, CarrierWaiter,
                         ::testing::Values(Waiter{1, {1, 2}, 1, 438, 150, 1}, Waiter{2, {3}, 2, 380, 521, 3}),
                         [](const auto& info) { return "ship" + std::to_string(info.param.ship); });

TEST_F(CarrierDeck, TheWakeOfOneShipLeavesASlotThatNowWaitsAtTheOther) {
  startCarriers();
  *level->ground.gateTaken(1) = *level->ground.gateTaken(2) = *level->ground.gateTaken(3) = true;
  auto a = caught(1);
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == a; }, 2000));
  // The flight ends (a go-around, a crash) and the slot flies again, now waiting at ship 2,
  // while ship 1's slot still names it.
  a->recycle();
  auto again = caught(2);
  // The recycled object must come back for the new flight; otherwise the two slots would name
  // different aircraft and the case would not arise.
  ASSERT_EQ(again, a);
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(2) == a; }, 2000));
  ASSERT_EQ(*level->ground.holdingSlot(1), a);

  *level->ground.gateTaken(1) = *level->ground.gateTaken(2) = false;
  // Both slots now hold the same pointer, so the pointer alone cannot tell which ship the aircraft
  // waits at. The wake must leave it stopped, take neither of ship 1's gates and keep its place in
  // slot 2.
  ApronArrival::wake(level->ground, 1);
  EXPECT_EQ(a->speed, 0) << "ship 1's spots are not for it";
  EXPECT_FALSE(*level->ground.gateTaken(1));
  EXPECT_FALSE(*level->ground.gateTaken(2));
  EXPECT_EQ(*level->ground.holdingSlot(2), a);
}

TEST_F(CarrierDeck, TheLiftsEndCallsInNoWreck) {
  startCarriers();
  *level->ground.gateTaken(3) = true;
  auto a = caught(2);
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(2) == a; }, 2000));
  // The crash comes while the aircraft waits in slot 2, and no frame runs before the wake, so the
  // wake itself has to pass over the wreck instead of giving it gate 3.
  a->crash();
  *level->ground.gateTaken(3) = false;
  ApronArrival::wake(level->ground, 2);
  EXPECT_FALSE(*level->ground.gateTaken(3)) << "the spot stays free for the next arrival";
  EXPECT_NE(a->gate, 3);
}

TEST_F(CarrierDeck, ADropOntoADeckLandsThroughTheCarrierArrival) {
  startCarriers();
  // Airborne east of ship 1's deck on its final, dragged onto the deck.
  auto a = deck("Vectors", "vectors", 700, 238, 278.4, 250, 0, 150, Livery::Viking);
  auto drop = createRoute("RunwayChange_28_5", *a);
  ASSERT_TRUE(drop);
  // Plan and phase change in one call, so the aircraft does not fly the new route in its old
  // phase.
  a->manipulateAircraft({.flightPlan = drop, .flightPhase = "runway_change"});
  watched = a;
  ASSERT_TRUE(runUntil([&] { return a->flightPhase == "loading"; }, 4000));
  EXPECT_EQ(bookingsOf("arrival"), 1);
  EXPECT_EQ(probe->count("arrestorCable 1"), 1);
  // captured() gives -1 for a point that was not passed. The drop joins after the entry, yet the
  // landing still takes the cable and books one arrival.
  EXPECT_EQ(captured("Runway_28_arrival.entry"), -1) << "it joins the deck at the touchdown";
  EXPECT_GE(captured("Runway_28_arrival.touchdown"), 0);
}

}  // namespace
}  // namespace routes_test

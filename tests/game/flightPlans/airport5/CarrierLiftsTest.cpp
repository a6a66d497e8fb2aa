// Airport 5's carriers on the virtual clock: the props in their order, the deck lights
// with their 15 s timers (also during a pause), the cable and the splash, the four lifts
// frame by frame, and the lift lists' mends (a slot that flies again, a late parker, a
// create frame during a pause, a full pool).
#include <string>
#include <vector>

#include "flightPlans/ApronArrival.h"
#include "flightPlans/airport5/Airport5Hook.h"
#include "game/flightPlans/airport5/CarrierFixture.h"
#include "general/AircraftType.h"
#include "general/Livery.h"

namespace routes_test {
namespace {

// Plays the carriers' lifts, lights, cables and splashes on the virtual clock and compares frames,
// positions, drawing order and gate flags with fixed expectations. Aircraft reach an arrival lift
// through its ship's list, which parkedOn() fills as the taxi-in route would, while a departure
// lift fills its own list at its create frame. Each list entry pairs a slot with its flight
// number, because slots are reused while a lift is still running. toFrame() moves the clock to the
// frame whose effect is checked. startCarriers() has to come first, since it makes the probe that
// c() reads.
class CarrierLifts : public CarrierFixture {
 protected:
  // Reaches the same object as probe->carriers(), so a change made through one is seen through the
  // other.
  airport5::Carriers& c() { return *static_cast<airport5::Airport5Hook&>(probe->hook()).carriers; }

  // An aircraft parked on a lift spot (just outside its capture box), listed on its ship's
  // arrival lift as the deck taxi-in route lists it.
  std::shared_ptr<Aircraft> parkedOn(int ship, int gate, double x, double y, double heading) {
    auto a = deck(ship == 1 ? "Apron1_arrival" : "Apron2_arrival", "loading", x, y, heading, 0, gate);
    auto& route = static_cast<Route&>(*a->flightPlan);
    // Waypoints are numbered from 1. One left active could capture the aircraft when the lift
    // shifts it or rolls it off, and so spoil the positions and speeds the tests expect.
    for (int n = 1; n <= route.waypointCount(); ++n) route.waypoint(n)->active = false;  // spent on its way
    *level->ground.gateTaken(gate) = true;
    auto& list = ship == 1 ? probe->carriers().array_aircraftCarrier1_arrivalElevator
                           : probe->carriers().array_aircraftCarrier2_arrivalElevator;
    // The flight number is stored beside the slot so that the lift can tell this flight from a
    // later one in the same slot.
    list->push_back({a, a->flightNumber()});
    return a;
  }
  // Runs display frames until the lift shows `frame` (it plays one frame per display frame).
  void toFrame(platform::Clip& lift, int frame) {
    // Does nothing if the lift already shows the frame. A frame already passed is met again only
    // in a later run, and the limit of 400 ends the wait if the lift rests elsewhere. The ASSERT
    // leaves only this helper, so the calling test goes on after a failure.
    for (int i = 0; i < 400 && lift.currentFrame() != frame; ++i) frames(1);
    ASSERT_EQ(lift.currentFrame(), frame);
  }
};

TEST_F(CarrierLifts, TheTwelvePropsLieRightAboveTheSeaInTheirOrder) {
  startCarriers();
  struct Row {
    const char* name;
    double x, y;
    bool mirrored;
  };
  const Row rows[] = {{"Elevator1_1", 300, 59, false},     {"Elevator1_2", 447, 105, false},
                      {"Elevator2_1", 549, 418, true},     {"Elevator2_2", 404, 474, true},
                      {"LargeCarrier", 43, 33, false},     {"SmallCarrier", 155, 349, false},
                      {"Arrestor_large", 430, 147, false}, {"Arrestor_small", 363, 537, true},
                      {"SmallShipLights", 252, 592, true}, {"LargeShipLights", 593, 186, false},
                      {"Splash", 89, 123, false},          {"Splash", 570, 431, false}};
  ASSERT_EQ(level->getChildIndex(level->field.bg.get()), 0);
  // Child 0 is the background, so the props take places 1 to 12 and the first place above them is
  // 13. They are fetched by index because the two splashes share one name.
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(rows[i].name);
    auto child = level->getChildAt(i + 1);
    EXPECT_EQ(child->name, rows[i].name);
    EXPECT_EQ(child->x, rows[i].x);
    EXPECT_EQ(child->y, rows[i].y);
    EXPECT_EQ(child->scaleX, rows[i].mirrored ? -1 : 1);
    EXPECT_FALSE(child->mouseEnabled);
  }
  // A landing aircraft goes "bottom": the first place above the props.
  auto a = inbound(1);
  level->setAircraftIndex(*a, "bottom");
  EXPECT_EQ(level->getChildIndex(a.get()), 13);
}

TEST_F(CarrierLifts, ACatchTurnsTheLightsRedForFifteenSecondsAlsoDuringAPause) {
  startCarriers();
  struct Ship {
    int ship;
    platform::Clip* lights;
    platform::Clip* cable;
    int reset;
  };
  for (const Ship& s : {Ship{1, c().largeShipLights.get(), c().arrestor_large.get(), 63},
                        Ship{2, c().smallShipLights.get(), c().arrestor_small.get(), 61}}) {
    SCOPED_TRACE(s.ship);
    // The second pass repeats the catch in a paused level with the same expected times, so neither
    // the 15 s timer nor the cable may depend on the level running.
    for (bool paused : {false, true}) {
      if (paused) level->pause();
      // Lights and cable are set off directly, with no landing, so that the clock starts exactly
      // here.
      s.ship == 1 ? probe->carriers().toggleLargeShipLights() : probe->carriers().toggleSmallShipLights();
      probe->carriers().animation_arrestorCable(s.ship);
      EXPECT_FALSE(lightsGreen(s.ship));
      EXPECT_EQ(s.lights->currentFrame(), 2);
      EXPECT_EQ(s.cable->currentFrame(), 2);
      // Stops 1 ms short of 15 s, so the next advance of 1 ms pins the change to 15000 ms exactly.
      hp.advance(14999);
      EXPECT_FALSE(lightsGreen(s.ship));
      EXPECT_EQ(s.lights->currentFrame(), 2);
      EXPECT_EQ(s.cable->currentFrame(), s.reset - 1) << "the cable lies slack until the lights turn green";
      hp.advance(1);
      EXPECT_TRUE(lightsGreen(s.ship)) << (paused ? "while paused" : "");
      EXPECT_EQ(s.lights->currentFrame(), 1);
      // A display frame may fall in the same millisecond as the timer, so one further frame is
      // allowed: 63 or 64 on ship 1, 61 or 62 on ship 2.
      EXPECT_GE(s.cable->currentFrame(), s.reset) << "its reset plays";
      EXPECT_LE(s.cable->currentFrame(), s.reset + 1);
      hp.advance(1000);
      EXPECT_EQ(s.cable->currentFrame(), 1) << "and rests taut again";
      // A timer that repeated every 15 s would fire again within these 20 s and turn the lights
      // back to red.
      hp.advance(20000);
      EXPECT_TRUE(lightsGreen(s.ship)) << "green stays green";
      level->unPause();
    }
  }
}

TEST_F(CarrierLifts, AnArrivalWithinFifteenSecondsOfACatchOnItsShipSplashes) {
  startCarriers();
  for (int ship : {1, 2}) {
    SCOPED_TRACE(ship);
    bookings.clear();
    // The first aircraft changes to the deck route once it has been caught, so from then on its
    // ship's lights are red and the 15 s are running.
    auto first = inbound(ship);
    ASSERT_TRUE(
        runUntil([&] { return plan(*first) == (ship == 1 ? "Apron1_arrival" : "Apron2_arrival"); }, 8000));
    // The second is placed on the final so that it reaches the lights within 15 s.
    auto second =
        ship == 1 ? deck("Runway_28_arrival", "final_approach", 700, 238, 278.4, 250, 0, 150, Livery::Viking)
                  : deck("Runway_29_arrival", "final_approach", 150, 655, 67.4, 250, 0, 150, Livery::Viking);
    // The second slot goes inactive through the crash. One arrival and one crash booked then show
    // that the first landing was paid and the second was not.
    ASSERT_TRUE(runUntil([&] { return !second->active; }, 2000));
    EXPECT_EQ(bookingsOf("arrival"), 1);
    EXPECT_EQ(bookingsOf("crash"), 1);
    EXPECT_GE((ship == 1 ? c().splash1 : c().splash2)->currentFrame(), 2) << "the splash plays";
    EXPECT_EQ(probe->count("splash " + std::to_string(ship)), 1);
    hp.advance(16000);  // green again
    first->recycle();
  }
}

TEST_F(CarrierLifts, TheSplashAndTheCablePlayFromFrameTwoAndComeToRest) {
  startCarriers();
  probe->carriers().splashAnimation(1);
  probe->carriers().splashAnimation(2);
  EXPECT_EQ(c().splash1->currentFrame(), 2);
  EXPECT_EQ(c().splash2->currentFrame(), 2);
  // More frames than the splash's 30, counted from frame 2. A clip that kept looping would stand
  // at 12 by now (2 + 40 - 30), so resting on frame 1 shows that it stopped.
  frames(40);
  EXPECT_EQ(c().splash1->currentFrame(), 1);
  EXPECT_FALSE(c().splash1->playing());
}

// Frame numbers for one ship's lowering run. The steps lie 10 frames apart, and ship 2 does each
// of them, and its end, one frame before ship 1.
struct ArrivalLift {
  int ship;
  std::vector<int> steps;  // the lowering steps; the last also rolls the aircraft off
  int complete;
};

class ArrivalLifts : public CarrierLifts, public ::testing::WithParamInterface<ArrivalLift> {};

TEST_P(ArrivalLifts, LowerRollOffRecycleThenFreeTheSpotsAndCallInTheWaiter) {
  const ArrivalLift& t = GetParam();
  startCarriers();
  std::vector<std::shared_ptr<Aircraft>> parked;
  if (t.ship == 1) {
    parked.push_back(parkedOn(1, 1, 495, 141, 196));
    parked.push_back(parkedOn(1, 2, 468, 134, 196));
  } else {
    parked.push_back(parkedOn(2, 3, 374, 509, 150));
  }
  // A waiter stands at the gate check in the ship's slot.
  auto waiter = deck(t.ship == 1 ? "Apron1_arrival" : "Apron2_arrival", "taxi_in", t.ship == 1 ? 438 : 380,
                     t.ship == 1 ? 150 : 521, 63, 0);
  // Called by hand in place of the route's own gate check. The ship's spots are already taken by
  // the parked aircraft, so the waiter must stop and hold.
  waiter->flightPlan->checkAvailableGates();
  ASSERT_EQ(waiter->speed, 0);
  // Remembers the list this run began with, so that the end of the test can tell a replaced list
  // from one that was only emptied.
  auto runList = t.ship == 1 ? probe->carriers().array_aircraftCarrier1_arrivalElevator
                             : probe->carriers().array_aircraftCarrier2_arrivalElevator;
  auto& lift = t.ship == 1 ? *c().elevator1_2 : *c().elevator2_2;
  probe->carriers().animation_arrivalElevator(t.ship);
  EXPECT_EQ(lift.currentFrame(), 2);
  // From here on the name deck means the carrier picture and hides the fixture's deck(), so the
  // aircraft have to be placed above this line.
  auto deck = t.ship == 1 ? c().largeCarrier : c().smallCarrier;
  for (auto& a : parked)
    EXPECT_LT(level->getChildIndex(a.get()), level->getChildIndex(deck.get())) << "beneath the deck";

  std::vector<platform::Point> start;
  for (auto& a : parked) start.push_back({a->posX, a->posY});
  int steps = 0;
  // Starts at 3 because the lift already shows frame 2 when its run is started.
  for (int frame = 3; frame <= t.complete; ++frame) {
    const double before = parked[0]->posY;
    toFrame(lift, frame);
    // A lowering step moves the aircraft 1 down while it stands; the limit of 0.99 leaves room for
    // rounding. The last step comes with speed 40 and is not counted, so ship 1 scores at 11, 21,
    // 31 and 41, but not at 51.
    if (parked[0]->active && parked[0]->posY - before > 0.99 && parked[0]->speed == 0) ++steps;
    const bool offLoaded = frame >= t.steps.back();
    if (frame < 93) {
      for (auto& a : parked) {
        EXPECT_TRUE(a->active) << frame;
        EXPECT_EQ(a->speed, offLoaded ? 40 : 0) << frame;
      }
    } else {
      for (auto& a : parked) EXPECT_FALSE(a->active) << "recycled at frame 93, seen at " << frame;
    }
    if (frame == t.steps.back() - 1) {
      // Four steps of (-0.6, +1) so far, standing still; the fifth comes with the roll-off.
      for (size_t i = 0; i < parked.size(); ++i) {
        EXPECT_NEAR(parked[i]->posX - start[i].x, -2.4, 1e-9);
        EXPECT_NEAR(parked[i]->posY - start[i].y, 4, 1e-9);
      }
    }
    if (frame < t.complete) {
      // Until the last frame a spot must be either taken or already the waiter's, so freeing it
      // too early is caught at the frame where it happens.
      for (int g : t.ship == 1 ? std::vector<int>{1, 2} : std::vector<int>{3})
        EXPECT_TRUE(*level->ground.gateTaken(g) || waiter->gate == g) << frame;
    }
  }
  EXPECT_EQ(steps, 4) << "four steps before the roll-off frame's own";
  EXPECT_FALSE(lift.playing()) << "it rests on its last action frame";
  EXPECT_NE(t.ship == 1 ? probe->carriers().array_aircraftCarrier1_arrivalElevator
                        : probe->carriers().array_aircraftCarrier2_arrivalElevator,
            runList)
      << "a new empty list for the next run";
  EXPECT_TRUE(lift.planeArray->empty());
  // The waiter took the first freed spot and rolls on.
  EXPECT_EQ(waiter->gate, t.ship == 1 ? 1 : 3);
  EXPECT_EQ(waiter->speed, 40);
  EXPECT_EQ(level->ground.holdingSlot(t.ship)->get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ships, ArrivalLifts,
                         ::testing::Values(ArrivalLift{1, {11, 21, 31, 41, 51}, 161},
                                           ArrivalLift{2, {10, 20, 30, 40, 50}, 160}),
                         [](const auto& info) { return "ship" + std::to_string(info.param.ship); });

// dx and dy are the sums over 18 equal steps: ship 1 moves (0.3, -1) a step and ship 2 (0.5, 0.6).
// A single step is checked first and the whole way at the end.
struct DepartureLift {
  int ship;
  int create;
  std::vector<int> gates;
  double dx, dy;  // the 18 steps together
  int complete;
};

class DepartureLifts : public CarrierLifts, public ::testing::WithParamInterface<DepartureLift> {};

TEST_P(DepartureLifts, TakeTheSpotsCreateAtTheCreateFrameRaiseAndHandOverToTheTaxiRequest) {
  const DepartureLift& t = GetParam();
  startCarriers();
  // The lift must find its spots free, so what the opening traffic left in the flags is cleared.
  for (int g : t.gates) *level->ground.gateTaken(g) = false;
  auto& lift = t.ship == 1 ? *c().elevator1_1 : *c().elevator2_1;
  probe->carriers().animation_departureElevator(t.ship);
  for (int g : t.gates) EXPECT_TRUE(*level->ground.gateTaken(g)) << "taken at once";

  // The last frame before the create frame, 50 on ship 1 and 49 on ship 2, must not have made an
  // aircraft yet. The create frame itself cannot be waited for, because the lift has jumped on to
  // 55 when the display frame ends.
  toFrame(lift, t.create - 1);
  EXPECT_EQ(probe->count("createCarrierDepartures " + std::to_string(t.ship)), 0);
  toFrame(lift, 55);  // the create frame jumps to 55, whose step runs at once
  EXPECT_EQ(probe->count("createCarrierDepartures " + std::to_string(t.ship)), 1);
  const auto& list = *(t.ship == 1 ? probe->carriers().array_aircraftCarrier1_departureElevator
                                   : probe->carriers().array_aircraftCarrier2_departureElevator);
  ASSERT_EQ(list.size(), t.gates.size());
  struct Made {
    std::shared_ptr<Aircraft> a;
    double x0, y0;
  };
  std::vector<Made> made;
  // Ship 1's starting points in the order of its gates, 6 and then 7. After the first step the
  // aircraft for gate 6 stands at x = 315 + 0.3 = 315.3.
  const double starts[][2] = {{315, 109}, {342, 117}};
  for (size_t i = 0; i < list.size(); ++i) {
    auto a = list[i].aircraft;
    EXPECT_EQ(a->gate, t.gates[i]);
    EXPECT_EQ(a->flightPhase, "loading");
    // The type is not the same in each run, so one of three is accepted.
    EXPECT_TRUE(a->type == &AircraftType::Hawkeye || a->type == &AircraftType::Tomcat ||
                a->type == &AircraftType::Viking)
        << a->type->name;
    EXPECT_TRUE(a->body && a->body->visible);
    const double x0 = t.ship == 1 ? starts[i][0] : 507, y0 = t.ship == 1 ? starts[i][1] : 436;
    EXPECT_NEAR(a->posX, x0 + t.dx / 18, 1e-9) << "one step already";
    // The aircraft are kept here because the lift's own list is empty by the end of the run, while
    // their final positions are still to be checked.
    made.push_back({a, x0, y0});
  }
  const std::string deckName = t.ship == 1 ? "LargeCarrier" : "SmallCarrier";
  auto deck = level->getChildByName(deckName);
  // Just below the deck picture, above the lifts.
  const int liftIndex = level->getChildIndex(&lift);
  for (auto& m : made) {
    EXPECT_LT(level->getChildIndex(m.a.get()), level->getChildIndex(deck.get()));
    EXPECT_GT(level->getChildIndex(m.a.get()), liftIndex);
  }

  toFrame(lift, t.complete - 1);
  for (auto& m : made) EXPECT_EQ(m.a->flightPhase, "loading") << "no standing cost on the lift";
  // Three things change together on this frame: the last step is done, the phase allows the taxi
  // request, and the aircraft moves above the deck picture. One frame earlier it is still loading.
  toFrame(lift, t.complete);
  for (auto& m : made) {
    EXPECT_NEAR(m.a->posX - m.x0, t.dx, 1e-9);
    EXPECT_NEAR(m.a->posY - m.y0, t.dy, 1e-9);
    EXPECT_EQ(m.a->flightPhase, "request_taxi");
    EXPECT_EQ(m.a->speed, 0);
    EXPECT_GT(level->getChildIndex(m.a.get()), level->getChildIndex(deck.get())) << "on the deck";
  }
  EXPECT_TRUE(lift.playing()) << "it plays on to its end";
  // The clip has 170 frames, so ship 1's lift is back at 1 ten frames after 161. The other ten
  // show that it rests there; a looping clip would have reached 11.
  frames(20);
  EXPECT_EQ(lift.currentFrame(), 1);
  EXPECT_FALSE(lift.playing());
  EXPECT_TRUE((t.ship == 1 ? probe->carriers().array_aircraftCarrier1_departureElevator
                           : probe->carriers().array_aircraftCarrier2_departureElevator)
                  ->empty());
}

INSTANTIATE_TEST_SUITE_P(Ships, DepartureLifts,
                         ::testing::Values(DepartureLift{1, 51, {6, 7}, 5.4, -18, 161},
                                           DepartureLift{2, 50, {8}, 9, 10.8, 160}),
                         [](const auto& info) { return "ship" + std::to_string(info.param.ship); });

TEST_F(CarrierLifts, ADepartureLiftCreatesItsDeparturesThroughAThreeSecondPause) {
  startCarriers();
  *level->ground.gateTaken(8) = false;
  probe->carriers().animation_departureElevator(2);
  // Takes the lift from frame 2 to 32, still short of its create frame at 50, which the 72 paused
  // frames then pass.
  frames(30);
  level->pause();  // the bar, the device in the background, a dialog
  frames(72);      // 3 s: the create frame falls in the pause
  EXPECT_EQ(probe->carriers().array_aircraftCarrier2_departureElevator->size(), 1u);
  level->unPause();
  // Frame 1 is the resting frame, so reaching it means that the run is over and the aircraft has
  // been handed to the deck.
  ASSERT_TRUE(runUntil([&] { return c().elevator2_1->currentFrame() == 1; }, 400));
  auto a = level->pool.aircraft[0]->active ? level->pool.aircraft[0] : nullptr;
  for (auto& s : level->pool.aircraft)
    if (s->active && s->gate == 8) a = s;
  ASSERT_TRUE(a);
  EXPECT_EQ(a->flightPhase, "request_taxi");
  EXPECT_TRUE(*level->ground.gateTaken(8)) << "its spot is its own";
}

TEST_F(CarrierLifts, AFullPoolFreesTheSpotsAndTheLiftTriesAgain) {
  startCarriers();
  for (auto& a : level->pool.aircraft)
    if (!a->active) deck("Vectors", "vectors", 900, 700, 90, 0, 0, 3000);
  ASSERT_FALSE(level->pool.firstFree());
  *level->ground.gateTaken(6) = *level->ground.gateTaken(7) = false;
  probe->carriers().animation_departureElevator(1);
  // With no slot to be had, the create step must give back the two spots that the lift took at its
  // start.
  toFrame(*c().elevator1_1, 55);
  EXPECT_FALSE(*level->ground.gateTaken(6));
  EXPECT_FALSE(*level->ground.gateTaken(7));
  // A slot comes free; the run's end starts the lift again, which now raises one.
  level->pool.aircraft[39]->recycle();
  // The count of 2 includes the start made by the test, so the second one came from the lift
  // itself.
  ASSERT_TRUE(runUntil([&] { return probe->count("departureElevator 1") == 2; }, 200));
  EXPECT_EQ(c().elevator1_1->currentFrame(), 2);
  EXPECT_TRUE(*level->ground.gateTaken(6) && *level->ground.gateTaken(7));
  toFrame(*c().elevator1_1, 55);
  // Exactly one slot is free for the second run. Gate 6 is served first and gets it, and gate 7's
  // spot is released again.
  EXPECT_EQ(level->pool.aircraft[39]->gate, 6);
  EXPECT_TRUE(*level->ground.gateTaken(6));
  EXPECT_FALSE(*level->ground.gateTaken(7)) << "the second found no slot";
}

TEST_F(CarrierLifts, ALiftLeavesASlotThatFliesAnotherFlightAndRecyclesNoSlotTwice) {
  startCarriers();
  auto first = parkedOn(1, 1, 495, 141, 196);
  auto second = parkedOn(1, 2, 468, 134, 196);
  // The first crashes on the deck and its slot flies again before the lift acts.
  first->recycle();
  // deck() takes the first inactive slot, which the assertion below confirms is the one just
  // recycled. The lift's list still holds it under the old flight number, and that difference must
  // keep the lift away from it.
  auto again = deck("Vectors", "vectors", 800, 600, 90, 0, 0, 3000);
  ASSERT_EQ(again, first);
  // The new flight is placed with speed 0, so a change of position could only come from the lift.
  const double x = again->posX, y = again->posY;
  probe->carriers().animation_arrivalElevator(1);
  ASSERT_TRUE(runUntil([&] { return !c().elevator1_2->playing(); }, 400));
  EXPECT_TRUE(again->active) << "not recycled by the lift";
  EXPECT_EQ(again->posX, x);
  EXPECT_EQ(again->posY, y);
  EXPECT_EQ(again->speed, 0);
  EXPECT_FALSE(second->active);
}

TEST_F(CarrierLifts, AnAircraftParkingDuringARunRidesItAndOneParkingAfterTheRecycleGoesAtItsEnd) {
  startCarriers();
  auto gate1 = parkedOn(1, 1, 495, 141, 196);
  auto gate2 = parkedOn(1, 2, 468, 134, 196);
  probe->carriers().animation_arrivalElevator(1);
  auto& lift = *c().elevator1_2;
  // The steps at 11 and 21 are over by now, so the newcomer gets only those that are left.
  toFrame(lift, 25);
  // Listed during the run, before the recycle frame: stepped, rolled off and recycled with
  // it, and drawn above the deck (only those present at the start went beneath it).
  auto during = deck("Apron2_arrival", "loading", 600, 300, 196, 0, 0);
  // The entry alone puts the aircraft on this lift: it has no spot of ship 1 and flies the other
  // ship's taxi-in route.
  probe->carriers().array_aircraftCarrier1_arrivalElevator->push_back({during, during->flightNumber()});
  const double y0 = during->posY;
  toFrame(lift, 50);
  EXPECT_NEAR(during->posY - y0, 2, 1e-9) << "the steps at 31 and 41";
  EXPECT_GT(level->getChildIndex(during.get()), level->getChildIndex(c().largeCarrier.get()));
  toFrame(lift, 93);
  EXPECT_FALSE(during->active);
  // Listed after the recycle frame: never lowered, but not left on a freed spot either.
  auto late = deck("Apron2_arrival", "loading", 600, 300, 196, 0, 0);
  probe->carriers().array_aircraftCarrier1_arrivalElevator->push_back({late, late->flightNumber()});
  toFrame(lift, 160);
  EXPECT_TRUE(late->active);
  toFrame(lift, 161);
  EXPECT_FALSE(late->active) << "recycled at the run's end";
  // The run's end also clears the gate flags, so the spot is free although an aircraft joined the
  // list after the recycle frame.
  EXPECT_FALSE(*level->ground.gateTaken(1));
  EXPECT_FALSE(gate1->active);
  EXPECT_FALSE(gate2->active);
}

}  // namespace
}  // namespace routes_test
